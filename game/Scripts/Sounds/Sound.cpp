/*
 * Registers the synthesized sounds when needed and fills the shared clip map from them, or hands
 * out a single clip by name. LoadSounds must run before hasSound or soundNames can know the game's
 * recipes.
 */
#include "Scripts/Sounds/Sound.h"

#include "engine/audio/null_audio.h"

#include "Scripts/Sounds/SoundSynthTable.h"
#include "engine/log/log.h"
#include "engine/time/scheduler.h"

std::map<std::string, AudioClip>& Sound::soundClips() {
    static std::map<std::string, AudioClip> clips;
    return clips;
}

void Sound::LoadSound(const std::string& soundName, std::function<void(AudioClip)> onComplete) {
    std::string path = std::string(SoundPath) + soundName;
    AudioClip clip = engine::audio::pcm(soundName);
    engine::log::info("Sound: load " + path);
    // Deferred so that onComplete never runs inside the call to LoadSound; an empty callback is
    // tolerated.
    engine::Scheduler::NextFrame(nullptr, [clip, done = std::move(onComplete)] {
        if (done) done(clip);
    });
}

void Sound::LoadSounds(const std::string& parentFolder) {
    // Our clips are synthesized: registering the recipes is the loading.
    if (!engine::audio::hasSound(Sound::sound_chon_do_vat)) RegisterGameSounds();
    std::string folder = parentFolder;
    // Registered names carry no "sound/" prefix, so "sound/sound_ui" becomes "sound_ui" and an
    // empty folder matches everything.
    if (folder == "sound" || folder == "sound/") folder.clear();
    else if (folder.rfind("sound/", 0) == 0) folder = folder.substr(6);
    const bool silent = dynamic_cast<engine::audio::NullAudio*>(&engine::audio::device()) != nullptr;
    for (const std::string& name : engine::audio::soundNames()) {
        if (!folder.empty() && name.rfind(folder, 0) != 0) continue;
        // "sound_ui/fail" is stored as "fail"; "clack" has no slash and stays whole.
        std::string clipName = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
        // A silent device only needs the names and lengths; rendering the samples is wasted time.
        soundClips()[clipName] = silent ? nullptr : engine::audio::pcm(name);
    }
}
