/*
 * Plays sounds by name, handing the playback calls to silent_ while the device is closed. An open
 * device gets its chunks from clip(), which keeps one per name and rebuilds it when the synth
 * returns a different Pcm. The mixer can't change the loop count of a sounding chunk, so the
 * effect's name, loop wish and start time are kept here, and setEffectLoop() and update() carry
 * out the change between them. update() has to be called regularly: a loop asked for during a
 * single pass starts there.
 */
#include "engine/platform/sdl_audio.h"

#include "engine/log/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::platform {
namespace {

constexpr int kEffectChannel = 0;
constexpr int kMusicChannel = 1;
constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 64;     // past this many overlapping one-shots, new ones are dropped

// Writes the low byte first whatever the host's byte order, as WAV needs; bits above 16 are
// dropped. Through put32, 0x12345678 becomes 78 56 34 12.
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A minimal RIFF/WAVE file in memory, so the mixer does any rate or channel conversion itself.
std::vector<uint8_t> wavFile(const audio::Pcm& pcm) {
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'}) b.push_back(uint8_t(c));
    // The RIFF size leaves out the first 8 bytes of the 44-byte header. For 100 samples dataBytes
    // is 200, this field 236 and the whole file 244 bytes.
    put32(b, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) b.push_back(uint8_t(c));
    put32(b, 16);
    put16(b, 1);                                  // PCM
    put16(b, 1);                                  // mono
    put32(b, audio::kSampleRate);
    put32(b, audio::kSampleRate * 2);             // bytes per second
    put16(b, 2);                                  // bytes per frame
    put16(b, 16);                                 // bits per sample
    for (char c : {'d', 'a', 't', 'a'}) b.push_back(uint8_t(c));
    put32(b, dataBytes);
    for (int16_t s : pcm) put16(b, uint16_t(s));
    return b;
}

int volumeFor(bool mute) { return mute ? 0 : MIX_MAX_VOLUME; }

} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("AUDIO: no audio driver (") + SDL_GetError() + "); the game runs silent.");
        return;
    }
    // Set before the mixer is tried, so the destructor gives the subsystem back even when
    // Mix_OpenAudio fails.
    sdlInitHere_ = true;
    if (Mix_OpenAudio(audio::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        log::warning(std::string("AUDIO: could not open the sound card (") + Mix_GetError() +
                     "); the game runs silent.");
        return;
    }
    open_ = true;
    oneShotChannels_ = Mix_AllocateChannels(kStartChannels);
    Mix_ReserveChannels(2);                       // effect and music are never handed to one-shots
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [name, c] : clips_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
    }
    if (sdlInitHere_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The returned pointer stays good across later insertions, since map nodes don't move.
const SdlAudio::Clip* SdlAudio::clip(std::string_view name) {
    if (!knownOrWarn(name)) return nullptr;
    std::shared_ptr<const audio::Pcm> pcm = audio::pcm(name);
    auto it = clips_.find(name);
    // The same Pcm object means the chunk is current. A null chunk here records an earlier
    // refusal, which is neither retried nor logged again.
    if (it != clips_.end() && it->second.pcm == pcm) return it->second.chunk ? &it->second : nullptr;
    if (it == clips_.end()) it = clips_.emplace(std::string(name), Clip{}).first;
    Clip& c = it->second;
    if (c.chunk) Mix_FreeChunk(c.chunk);          // the sound was registered anew; the mixer halts its channels
    c.pcm = pcm;
    c.ms = uint32_t(std::lround(double(pcm->size()) * 1000.0 / audio::kSampleRate));
    std::vector<uint8_t> wav = wavFile(*pcm);
    // The 1 makes the mixer close the RWops. The chunk holds its own converted samples, so wav may
    // go out of scope afterwards.
    c.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!c.chunk) {
        log::warning("AUDIO: the mixer refused the sound \"" + std::string(name) + "\" (" + Mix_GetError() + ").");
        return nullptr;
    }
    return &c;
}

void SdlAudio::startEffect(const Clip& c, bool loop) {
    Mix_PlayChannel(kEffectChannel, c.chunk, loop ? -1 : 0);
    effectStartMs_ = SDL_GetTicks();
    // At least 1, because setEffectLoop() takes a remainder by this value and a very short clip
    // can round to 0 ms.
    effectPassMs_ = std::max<uint32_t>(1, c.ms);
    effectPlayedLooping_ = loop;
    relaunchLooping_ = false;
}

void SdlAudio::playEffect(std::string_view name, bool loop) {
    if (!open_) return silent_.playEffect(name, loop);
    const Clip* c = clip(name);
    // An unknown name returns before anything is stored, so the current effect and its remembered
    // name stay as they were.
    if (!c) return;
    effectName_ = std::string(name);
    effectLoop_ = loop;
    startEffect(*c, loop);
}

void SdlAudio::setEffectLoop(bool loop) {
    if (!open_) return silent_.setEffectLoop(loop);
    effectLoop_ = loop;
    relaunchLooping_ = false;
    // With nothing sounding only the wish is kept; replayEffect() uses it later.
    if (!Mix_Playing(kEffectChannel)) return;
    if (effectPlayedLooping_) {
        if (loop) {
            Mix_ExpireChannel(kEffectChannel, 0);  // cancels an end set by an earlier switch-off
        } else {
            // The mixer can't change a playing chunk's loop count, but it can end the channel at a
            // given time: the end of the pass that is sounding now.
            uint32_t elapsed = SDL_GetTicks() - effectStartMs_;
            // With a 500 ms pass and 1200 ms elapsed, 1200 % 500 is 200, so the channel ends in
            // 300 ms. The unsigned subtraction above stays right when the tick counter wraps.
            uint32_t left = effectPassMs_ - elapsed % effectPassMs_;
            Mix_ExpireChannel(kEffectChannel, int(std::max<uint32_t>(1, left)));
        }
    } else {
        relaunchLooping_ = loop;                  // the single pass finishes, then update() loops it
    }
}

void SdlAudio::replayEffect() {
    if (!open_) return silent_.replayEffect();
    if (effectName_.empty()) return;
    if (const Clip* c = clip(effectName_)) startEffect(*c, effectLoop_);
}

void SdlAudio::stopEffect() {
    if (!open_) return silent_.stopEffect();
    Mix_HaltChannel(kEffectChannel);
    // Otherwise update() would see an idle channel and start the stopped effect again.
    relaunchLooping_ = false;
}

bool SdlAudio::isEffectPlaying() {
    if (!open_) return silent_.isEffectPlaying();
    // Starts a pending loop first, so the gap after a single pass isn't reported as the end of the
    // effect.
    update();
    return Mix_Playing(kEffectChannel) != 0;
}

void SdlAudio::setEffectMute(bool mute) {
    if (!open_) return silent_.setEffectMute(mute);
    // Muting changes only the channel's volume: the sound runs on in silence, and the setting
    // holds for later chunks on this channel.
    Mix_Volume(kEffectChannel, volumeFor(mute));
}

std::string SdlAudio::effectName() const { return open_ ? effectName_ : silent_.effectName(); }
bool SdlAudio::effectLoop() const { return open_ ? effectLoop_ : silent_.effectLoop(); }

void SdlAudio::playOneShot(std::string_view name, double seconds) {
    if (!open_) return silent_.playOneShot(name, seconds);
    if (seconds == 0) return;
    const Clip* c = clip(name);
    if (!c) return;
    // Negative seconds play the whole clip; 0.25 gives 250 ticks. The minimum of 1 keeps a tiny
    // duration from rounding to 0, which the mixer takes as no time limit.
    const int ticks = seconds < 0 ? -1 : int(std::max(1L, std::lround(seconds * 1000.0)));
    int ch = Mix_PlayChannelTimed(-1, c->chunk, 0, ticks);
    // A negative channel usually means that all unreserved ones are busy. The pool doubles from 16
    // to 32 to 64 and the sound is tried once more.
    if (ch < 0 && oneShotChannels_ < kMaxChannels) {
        oneShotChannels_ = Mix_AllocateChannels(std::min(kMaxChannels, oneShotChannels_ * 2));
        ch = Mix_PlayChannelTimed(-1, c->chunk, 0, ticks);
    }
    if (ch >= 0) Mix_Volume(ch, MIX_MAX_VOLUME);
}

void SdlAudio::playMusic(std::string_view name, bool loop) {
    if (!open_) return silent_.playMusic(name, loop);
    if (const Clip* c = clip(name)) Mix_PlayChannel(kMusicChannel, c->chunk, loop ? -1 : 0);
}

void SdlAudio::stopMusic() {
    if (!open_) return silent_.stopMusic();
    Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::setMusicMute(bool mute) {
    if (!open_) return silent_.setMusicMute(mute);
    Mix_Volume(kMusicChannel, volumeFor(mute));
}

bool SdlAudio::isMusicPlaying() {
    if (!open_) return silent_.isMusicPlaying();
    return Mix_Playing(kMusicChannel) != 0;
}

void SdlAudio::update() {
    if (!open_ || !relaunchLooping_ || Mix_Playing(kEffectChannel)) return;
    if (const Clip* c = clip(effectName_)) startEffect(*c, true);
    else relaunchLooping_ = false;
}

} // namespace engine::platform
