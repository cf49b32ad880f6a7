#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace engine::audio {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// xorshift32: tiny, fast and the same everywhere, unlike std::uniform_real_distribution.
struct Noise {
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }   // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }                 // [-1, 1)
};

double onePoleCoeff(double hz) { return 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }

double oscillator(Wave w, double phase) {
    switch (w) {
    case Wave::None: return 0.0;
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Saw: return 2.0 * phase - 1.0;
    }
    return 0.0;
}

// ADSR over one note of length len; the three ramps shrink together when the note is shorter.
double envelope(const SynthParams& p, double t, double len) {
    double a = std::max(0.0, double(p.attack)), d = std::max(0.0, double(p.decay));
    double r = std::max(0.0, double(p.release));
    double s = std::clamp(double(p.sustain), 0.0, 1.0);
    if (a + d + r > len && a + d + r > 0) {
        double k = len / (a + d + r);
        a *= k; d *= k; r *= k;
    }
    auto ads = [&](double x) {
        if (x < a) return x / a;
        if (x < a + d) return 1.0 - (1.0 - s) * (x - a) / d;
        return s;
    };
    double relStart = len - r;
    if (t < relStart) return ads(t);
    if (r <= 0) return 0.0;
    return ads(relStart) * std::max(0.0, (len - t) / r);
}

std::vector<Note> stepsOf(const SynthParams& p) {
    const std::vector<Note> base = p.notes.empty() ? std::vector<Note>{Note{p.freq, p.length, 1}} : p.notes;
    std::vector<Note> steps;
    for (int i = 0; i < std::max(1, p.repeat); ++i) steps.insert(steps.end(), base.begin(), base.end());
    return steps;
}

int samplesOf(double seconds) { return std::max(0, int(std::lround(seconds * kSampleRate))); }

} // namespace

double Synth::durationOf(const SynthParams& p) {
    int n = 0;
    for (const Note& note : stepsOf(p)) n += samplesOf(note.seconds);
    return double(n) / kSampleRate;
}

Pcm Synth::render(const SynthParams& p) {
    const std::vector<Note> steps = stepsOf(p);
    int total = 0;
    for (const Note& note : steps) total += samplesOf(note.seconds);
    std::vector<double> out(size_t(total), 0.0);

    Noise rng(p.seed);
    const double noiseMix = std::clamp(double(p.noise), 0.0, 1.0);
    const double layerMix = std::clamp(double(p.layer), 0.0, 1.0);
    const double totalSec = double(total) / kSampleRate;
    // Band-limiting white noise takes most of its energy away; give some back so that the mix
    // share means roughly the same loudness whatever the band.
    double band = (p.noiseHigh > 0 ? double(p.noiseHigh) : kSampleRate / 2.0) - double(p.noiseLow);
    double noiseGain = std::clamp(std::sqrt((kSampleRate / 2.0) / std::max(50.0, band)), 1.0, 6.0);
    double lpState = 0, hpState = 0, crackleLevel = 0;
    const double hpCoeff = p.noiseLow > 0 ? onePoleCoeff(p.noiseLow) : 0.0;
    const double crackleChance = std::max(0.0, double(p.crackle)) / kSampleRate;
    double phase = 0, layerPhase = 0;

    int pos = 0;
    for (const Note& note : steps) {
        const int n = samplesOf(note.seconds);
        const double len = double(n) / kSampleRate;
        for (int i = 0; i < n; ++i, ++pos) {
            const double t = double(i) / kSampleRate;        // within the note
            const double tg = double(pos) / kSampleRate;     // within the sound
            const double frac = len > 0 ? t / len : 0.0;

            double tone = 0;
            if (p.wave != Wave::None && note.freq > 0) {
                double f = note.freq * std::pow(double(p.sweep), frac);
                if (p.vibratoHz > 0) f *= 1.0 + p.vibratoDepth * std::sin(kTwoPi * p.vibratoHz * tg);
                phase += f / kSampleRate;
                phase -= std::floor(phase);
                layerPhase += f * p.layerRatio / kSampleRate;
                layerPhase -= std::floor(layerPhase);
                tone = (1.0 - layerMix) * oscillator(p.wave, phase) + layerMix * oscillator(p.wave, layerPhase);
            }

            double nz = 0;
            if (noiseMix > 0 || crackleChance > 0) {
                double white = rng.bipolar();
                double x = white;
                if (p.noiseHigh > 0) {
                    double corner = p.noiseHigh * std::pow(double(p.noiseSweep), totalSec > 0 ? tg / totalSec : 0.0);
                    lpState += onePoleCoeff(std::min(corner, kSampleRate * 0.45)) * (x - lpState);
                    x = lpState;
                }
                if (hpCoeff > 0) {
                    hpState += hpCoeff * (x - hpState);
                    x -= hpState;
                }
                nz = x * noiseGain;
                if (crackleChance > 0) {
                    if (rng.uniform() < crackleChance) crackleLevel = 0.5 + 0.5 * rng.uniform();
                    nz += crackleLevel * white * 2.0;
                    crackleLevel *= 0.93;                      // a pop lasts a couple of ms
                }
            }

            double v = (1.0 - noiseMix) * tone + noiseMix * nz;
            if (noiseMix == 0 && crackleChance > 0) v += nz;
            if (p.tremoloHz > 0)
                v *= 1.0 - std::clamp(double(p.tremoloDepth), 0.0, 1.0) * (0.5 + 0.5 * std::sin(kTwoPi * p.tremoloHz * tg));
            out[size_t(pos)] = v * envelope(p, t, len) * note.gain;
        }
    }

    double peak = 0;
    for (double v : out) peak = std::max(peak, std::abs(v));
    const double scale = peak > 0 ? std::clamp(double(p.volume), 0.0, 1.0) * 32767.0 / peak : 0.0;
    Pcm pcm(out.size());
    for (size_t i = 0; i < out.size(); ++i)
        pcm[i] = int16_t(std::clamp(std::lround(out[i] * scale), -32767L, 32767L));
    return pcm;
}

namespace {
struct Entry {
    SynthParams params;
    std::shared_ptr<const Pcm> pcm;                   // rendered on first use
};
std::mutex g_mutex;
std::map<std::string, Entry, std::less<>>& table() {
    static std::map<std::string, Entry, std::less<>> t;
    return t;
}
} // namespace

void registerSound(std::string name, SynthParams params) {
    std::lock_guard<std::mutex> lock(g_mutex);
    table()[std::move(name)] = Entry{std::move(params), nullptr};
}

bool hasSound(std::string_view name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return table().find(name) != table().end();
}

std::shared_ptr<const Pcm> pcm(std::string_view name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = table().find(name);
    if (it == table().end()) return nullptr;
    if (!it->second.pcm) it->second.pcm = std::make_shared<const Pcm>(Synth::render(it->second.params));
    return it->second.pcm;
}

double lengthSeconds(std::string_view name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = table().find(name);
    return it == table().end() ? 0.0 : Synth::durationOf(it->second.params);
}

std::vector<std::string> soundNames() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::string> names;
    for (auto& [name, entry] : table()) names.push_back(name);
    return names;
}

void unregisterSound(std::string_view name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = table().find(name);
    if (it != table().end()) table().erase(it);
}

} // namespace engine::audio
