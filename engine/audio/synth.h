// Sound synthesizer and the registry of named sounds.
// We ship no sound files: every clip is rendered from a handful of parameters the first time it
// is asked for, then kept. Rendering is deterministic (own noise generator, fixed seed), so a
// clip is the same sample for sample on every run and every machine with the same libm.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

constexpr int kSampleRate = 44100;           // mono, signed 16-bit

enum class Wave : uint8_t { None, Sine, Square, Triangle, Saw };

// One step of a sequence. Each note restarts the envelope and the frequency sweep.
struct Note {
    float freq = 0;                          // Hz of the tone; 0 = no tone (noise only)
    float seconds = 0.1f;                    // length of the step
    float gain = 1;                          // 0 = a rest
};

struct SynthParams {
    Wave wave = Wave::Sine;                  // tone shape; None for pure noise
    float freq = 440;                        // Hz at the start of the sound (or of each note)
    float sweep = 1;                         // frequency multiplier reached at the end (2 = an octave up)
    float layer = 0;                         // 0..1: share of a second tone at layerRatio x freq
    float layerRatio = 2;                    // 2 = octave, 1.5 = fifth, 0.5 = sub-octave

    float noise = 0;                         // 0..1: share of noise in the mix
    float noiseLow = 0;                      // Hz: high-pass corner of the noise (0 = none)
    float noiseHigh = 0;                     // Hz: low-pass corner of the noise (0 = none, white)
    float noiseSweep = 1;                    // low-pass corner multiplier reached at the end (whooshes)
    float crackle = 0;                       // random pops per second on top (sizzle, crunch)

    float attack = 0.005f;                   // seconds to full level
    float decay = 0.05f;                     // seconds from full to the sustain level
    float sustain = 0.8f;                    // 0..1
    float release = 0.05f;                   // seconds of fade at the end

    float length = 0.2f;                     // seconds, when notes is empty
    float tremoloHz = 0, tremoloDepth = 0;   // amplitude wobble; depth 0..1
    float vibratoHz = 0, vibratoDepth = 0;   // pitch wobble; depth is a fraction of the frequency

    std::vector<Note> notes{};               // jingles and bursts; empty = one note of `length`
    int repeat = 1;                          // the whole sound this many times in a row
    float volume = 0.7f;                     // peak level 0..1 (the clip is normalised to it)
    uint32_t seed = 1;                       // noise seed
};

using Pcm = std::vector<int16_t>;

struct Synth {
    static Pcm render(const SynthParams& p);              // mono 16-bit at kSampleRate
    static double durationOf(const SynthParams& p);       // seconds render() will produce
};

// Registry of named sounds. Thread-safe; clips render on first use and stay cached.
void registerSound(std::string name, SynthParams params);  // replaces a sound of the same name
bool hasSound(std::string_view name);
std::shared_ptr<const Pcm> pcm(std::string_view name);     // nullptr for an unknown name
double lengthSeconds(std::string_view name);               // 0 for an unknown name
std::vector<std::string> soundNames();                     // every registered name, sorted
void unregisterSound(std::string_view name);               // tests

} // namespace engine::audio
