// The audio device over SDL2_mixer. Channel 0 is the effect channel, channel 1 the music, the
// rest are one-shots. Clips are rendered by the synth and handed to the mixer as in-memory WAVs
// (the mixer converts them to whatever format the sound card opened with).
// With no sound card (CI, a muted server) it logs one warning and carries on as a NullAudio.
#pragma once
#include "engine/audio/audio.h"
#include "engine/audio/null_audio.h"
#include "engine/audio/synth.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine::platform {

class SdlAudio : public audio::AudioDevice {
public:
    SdlAudio();                                    // opens the sound card; never throws
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return open_; }          // false = running silent

    void playEffect(std::string_view name, bool loop) override;
    void setEffectLoop(bool loop) override;
    void replayEffect() override;
    void stopEffect() override;
    bool isEffectPlaying() override;
    void setEffectMute(bool mute) override;
    std::string effectName() const override;
    bool effectLoop() const override;

    void playOneShot(std::string_view name, double seconds) override;

    void playMusic(std::string_view name, bool loop) override;
    void stopMusic() override;
    void setMusicMute(bool mute) override;
    bool isMusicPlaying() override;

    void update() override;

private:
    struct Clip {
        std::shared_ptr<const audio::Pcm> pcm;     // what the chunk was made from
        Mix_Chunk* chunk = nullptr;
        uint32_t ms = 0;                           // one pass
    };
    const Clip* clip(std::string_view name);       // nullptr for unknown names (warned once)
    void startEffect(const Clip& c, bool loop);

    bool open_ = false;
    bool sdlInitHere_ = false;
    audio::NullAudio silent_;                      // stands in when the card didn't open
    std::map<std::string, Clip, std::less<>> clips_;

    std::string effectName_;
    bool effectLoop_ = false;
    bool effectPlayedLooping_ = false;             // how the chunk was started on the mixer
    bool relaunchLooping_ = false;                 // loop asked for while a single pass plays
    uint32_t effectStartMs_ = 0;
    uint32_t effectPassMs_ = 1;
    int oneShotChannels_ = 0;
};

} // namespace engine::platform
