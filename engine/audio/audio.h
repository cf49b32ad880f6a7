// The audio device: one effect channel, any number of overlapping one-shots, one music channel.
// Sounds are named clips from the synth registry (engine/audio/synth.h). A name that isn't
// registered logs one warning (per device and name) and plays nothing; it never stops what is
// already playing, so a misspelt path can't silence a level.
#pragma once
#include <set>
#include <string>
#include <string_view>

namespace engine::audio {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Effect channel: one sound at a time; a new play replaces the current one.
    virtual void playEffect(std::string_view name, bool loop) = 0;
    virtual void setEffectLoop(bool loop) = 0;     // while playing; off = the current pass finishes, then stops
    virtual void replayEffect() = 0;               // the current clip again from its start, with the current loop flag
    virtual void stopEffect() = 0;                 // at once
    virtual bool isEffectPlaying() = 0;            // a muted channel still counts as playing
    virtual void setEffectMute(bool mute) = 0;     // the channel keeps running silently
    virtual std::string effectName() const = 0;    // last clip given to playEffect ("" if none)
    virtual bool effectLoop() const = 0;           // the effect channel's loop flag

    // One-shots: independent copies that overlap; seconds < 0 = the clip's own length.
    // A one-shot stops after `seconds` or at the end of its clip, whichever comes first.
    virtual void playOneShot(std::string_view name, double seconds) = 0;

    // Music channel.
    virtual void playMusic(std::string_view name, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicMute(bool mute) = 0;      // keeps playing silently
    virtual bool isMusicPlaying() = 0;

    virtual double clipLength(std::string_view name) const; // seconds; 0 for an unknown name
    virtual void update() {}                       // once per frame from the runtime

protected:
    // True when the registry has the clip; otherwise warns the first time for this name.
    bool knownOrWarn(std::string_view name);

private:
    std::set<std::string, std::less<>> warned_;
};

AudioDevice& device();                 // the installed device; a silent NullAudio until set
void setDevice(AudioDevice* device);   // not owned; nullptr restores the silent default

} // namespace engine::audio
