#include "engine/audio/null_audio.h"

#include "engine/audio/synth.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

NullAudio::NullAudio(ClockFn clock)
    : clock_(clock ? std::move(clock) : ClockFn([] { return Time::realtimeSinceStartup(); })) {}

void NullAudio::Channel::start_(double now, bool looping) {
    start = now;
    loop = looping;
    // A clip of no length has nothing to repeat: it is over as soon as it starts.
    active = length > 0;
    end = now + length;
}

void NullAudio::record(AudioRecord::Kind kind, std::string name, bool flag, double seconds) {
    if (records_.size() >= kMaxRecords) records_.pop_front();
    records_.push_back(AudioRecord{kind, std::move(name), flag, seconds, now()});
}

void NullAudio::playEffect(std::string_view name, bool loop) {
    if (!knownOrWarn(name)) return;
    effect_.name = std::string(name);
    effect_.length = clipLength(name);
    effect_.start_(now(), loop);
    record(AudioRecord::Kind::PlayEffect, effect_.name, loop);
}

void NullAudio::setEffectLoop(bool loop) {
    const double t = now();
    if (effect_.playingAt(t) && effect_.loop && !loop) {
        // Let the pass that is sounding now run to its end.
        double passes = std::floor((t - effect_.start) / effect_.length) + 1.0;
        effect_.end = effect_.start + passes * effect_.length;
    } else if (!effect_.playingAt(t)) {
        effect_.active = false;
    }
    effect_.loop = loop;
    record(AudioRecord::Kind::EffectLoop, effect_.name, loop);
}

void NullAudio::replayEffect() {
    if (effect_.name.empty()) return;
    effect_.start_(now(), effect_.loop);
    record(AudioRecord::Kind::ReplayEffect, effect_.name, effect_.loop);
}

void NullAudio::stopEffect() {
    effect_.active = false;
    record(AudioRecord::Kind::StopEffect, effect_.name, effect_.loop);
}

bool NullAudio::isEffectPlaying() { return effect_.playingAt(now()); }

void NullAudio::setEffectMute(bool mute) {
    effectMute_ = mute;
    record(AudioRecord::Kind::EffectMute, effect_.name, mute);
}

void NullAudio::pruneOneShots(double t) {
    std::erase_if(oneShots_, [t](const OneShot& s) { return s.end <= t; });
}

void NullAudio::playOneShot(std::string_view name, double seconds) {
    if (!knownOrWarn(name)) return;
    const double t = now(), len = clipLength(name);
    const double asked = seconds < 0 ? len : seconds;
    pruneOneShots(t);
    if (asked > 0 && len > 0) oneShots_.push_back(OneShot{std::string(name), t + std::min(asked, len)});
    record(AudioRecord::Kind::OneShot, std::string(name), false, asked);
}

int NullAudio::oneShotsPlaying() {
    pruneOneShots(now());
    return int(oneShots_.size());
}

bool NullAudio::isOneShotPlaying(std::string_view name) {
    pruneOneShots(now());
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return s.name == name; });
}

void NullAudio::playMusic(std::string_view name, bool loop) {
    if (!knownOrWarn(name)) return;
    music_.name = std::string(name);
    music_.length = clipLength(name);
    music_.start_(now(), loop);
    record(AudioRecord::Kind::PlayMusic, music_.name, loop);
}

void NullAudio::stopMusic() {
    music_.active = false;
    record(AudioRecord::Kind::StopMusic, music_.name, music_.loop);
}

void NullAudio::setMusicMute(bool mute) {
    musicMute_ = mute;
    record(AudioRecord::Kind::MusicMute, music_.name, mute);
}

bool NullAudio::isMusicPlaying() { return music_.playingAt(now()); }

} // namespace engine::audio
