// A silent audio device for headless runs and tests. It keeps no samples, only the timeline:
// every call is logged with the clock's time, and "is it playing" is answered from the clip
// lengths and the elapsed time, so a test on a virtual clock sees the same channel states the
// player would hear.
#pragma once
#include "engine/audio/audio.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine::audio {

struct AudioRecord {
    enum class Kind { PlayEffect, EffectLoop, ReplayEffect, StopEffect, EffectMute,
                      OneShot, PlayMusic, StopMusic, MusicMute };
    Kind kind;
    std::string name;       // the clip ("" for calls on a channel with nothing given yet)
    bool flag = false;      // loop for plays and EffectLoop, mute for the mute kinds
    double seconds = 0;     // OneShot: how long it was asked to play (clip length for < 0)
    double time = 0;        // the clock's time of the call
};

class NullAudio : public AudioDevice {
public:
    using ClockFn = std::function<double()>;
    static constexpr size_t kMaxRecords = 10000;   // oldest dropped first: a long headless run stays small

    explicit NullAudio(ClockFn clock = {});        // default: Time::realtimeSinceStartup

    void playEffect(std::string_view name, bool loop) override;
    void setEffectLoop(bool loop) override;
    void replayEffect() override;
    void stopEffect() override;
    bool isEffectPlaying() override;
    void setEffectMute(bool mute) override;
    std::string effectName() const override { return effect_.name; }
    bool effectLoop() const override { return effect_.loop; }

    void playOneShot(std::string_view name, double seconds) override;

    void playMusic(std::string_view name, bool loop) override;
    void stopMusic() override;
    void setMusicMute(bool mute) override;
    bool isMusicPlaying() override;

    // For tests.
    const std::deque<AudioRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    int oneShotsPlaying();                         // at the clock's current time
    bool isOneShotPlaying(std::string_view name);
    bool effectMuted() const { return effectMute_; }
    bool musicMuted() const { return musicMute_; }

private:
    struct Channel {
        std::string name;
        double start = 0, length = 0, end = 0;     // end is ignored while loop is on
        bool loop = false, active = false;
        bool playingAt(double now) const { return active && (loop || now < end); }
        void start_(double now, bool looping);
    };
    struct OneShot { std::string name; double end; };

    double now() const { return clock_(); }
    void record(AudioRecord::Kind kind, std::string name, bool flag, double seconds = 0);
    void pruneOneShots(double now);

    ClockFn clock_;
    Channel effect_, music_;
    bool effectMute_ = false, musicMute_ = false;
    std::vector<OneShot> oneShots_;
    std::deque<AudioRecord> records_;
};

} // namespace engine::audio
