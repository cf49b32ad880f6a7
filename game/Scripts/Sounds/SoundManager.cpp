/*
 * Turns play requests into calls on the audio device, subject to the two stored switches. Start
 * loads the clips and starts the music; after that, both play methods first ask SoundGame() and do
 * nothing when it is off. The switches are static and live in the world's Kept record and in the
 * preferences, so they can be read without a manager. SetSound and SetMusic change a switch and
 * the device together, while SetSoundGame and SetMusicGame only store the value.
 */
#include "Scripts/Sounds/SoundManager.h"

#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundSynthTable.h"
#include "engine/audio/audio.h"
#include "engine/audio/synth.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cctype>

namespace {
// "True"/"False" as the store keeps them; case and surrounding blanks don't matter. Anything
// else is not a switch value and reads as on.
bool parseSwitch(const std::string& key, std::string text) {
    // Takes unsigned char because isspace is undefined for negative char values.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() turns the reverse hit into the position just after the last non-blank, so " True " is
    // left as "True".
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    text = engine::text::Lower(std::move(text));
    if (text == "true") return true;
    if (text == "false") return false;
    engine::log::warning("SoundManager: \"" + key + "\" holds \"" + text + "\", not True or False; reading it as True.");
    return true;
}

// The cache is filled only by the setters. Until one has run, each call reads the preferences,
// with "True" for a key not yet stored.
bool readSwitch(const std::string& cached, const char* key) {
    if (!cached.empty()) return parseSwitch(key, cached);
    return parseSwitch(key, engine::prefs::GetString(key, "True"));
}
} // namespace

SoundManager* SoundManager::Instance() {
    // The weak handle gives null once the manager is destroyed, and the search below starts
    // afresh.
    if (SoundManager* s = kept().instance.get()) return s;
    SoundManager* found = engine::World::get().FindFirst<SoundManager>(true);
    if (!found) {
        engine::Object* o = engine::Object::Create("SoundManager", engine::World::get().persistentRoot());
        found = o->AddComponent<SoundManager>();
    }
    kept().instance = engine::Weak<SoundManager>(found);
    return found;
}

void SoundManager::Start() {
    // Has to come first: it registers the recipes, without which the background music would not be
    // found below.
    Sound::LoadSounds("sound");
    auto& dev = engine::audio::device();
    // Music already running is left alone, so another manager starting does not restart the tune.
    if (engine::audio::hasSound(kBackgroundMusic) && !dev.isMusicPlaying()) dev.playMusic(kBackgroundMusic, true);
    // The music is started even when switched off and merely muted, so SetMusic can bring it back
    // by unmuting.
    dev.setMusicMute(!MusicGame());
}

void SoundManager::PlayGameSound(const std::string& nameSound, bool loop) {
    if (!SoundGame()) return;
    auto& dev = engine::audio::device();
    if (!engine::audio::hasSound(nameSound)) {
        dev.playEffect(nameSound, loop);   // warns once and leaves the channel as it was
        return;
    }
    // SetSound may have muted the channel, and SetSoundGame(true) alone does not lift that.
    dev.setEffectMute(false);
    dev.playEffect(nameSound, loop);
}

void SoundManager::PlaySoundAtPoint(const std::string& nameSound, float timePlay) {
    if (!SoundGame()) return;
    auto& dev = engine::audio::device();
    if (!engine::audio::hasSound(nameSound)) {
        dev.playOneShot(nameSound, timePlay);   // warns once, plays nothing
        return;
    }
    dev.setEffectMute(false);
    dev.setEffectLoop(false);   // a looping tool sound finishes its pass and stops
    double seconds = timePlay;
    // The length is scaled by game time: a 2 s clip at time scale 0.5 gets 1 s. At time scale 0
    // the floor of 0.01 keeps the duration above zero.
    if (timePlay < 0) seconds = std::max(0.01, dev.clipLength(nameSound) * engine::Time::timeScale());
    dev.playOneShot(nameSound, seconds);
}

void SoundManager::OffSound() { engine::audio::device().stopEffect(); }
bool SoundManager::IsSoundPlaying() const { return engine::audio::device().isEffectPlaying(); }
void SoundManager::SetLoopSoundGame(bool loop) { engine::audio::device().setEffectLoop(loop); }
void SoundManager::PlaySourceGame() { engine::audio::device().replayEffect(); }

bool SoundManager::SoundGame() { return readSwitch(kept().sound, KeySound); }
bool SoundManager::MusicGame() { return readSwitch(kept().music, KeyMusic); }

void SoundManager::SetSoundGame(bool on) {
    // Cache and preferences are written together, since readSwitch prefers the cache and would
    // otherwise return the old value.
    kept().sound = on ? "True" : "False";
    engine::prefs::SetString(KeySound, kept().sound);
}

void SoundManager::SetMusicGame(bool on) {
    kept().music = on ? "True" : "False";
    engine::prefs::SetString(KeyMusic, kept().music);
}

void SoundManager::SetSound() {
    SetSoundGame(!SoundGame());
    // Reads the switch after the flip, so the mute is the opposite of the new state.
    engine::audio::device().setEffectMute(!SoundGame());
}

void SoundManager::SetMusic() {
    SetMusicGame(!MusicGame());
    engine::log::info(std::string("SetMusic: ") + (MusicGame() ? "True" : "False"));
    engine::audio::device().setMusicMute(!MusicGame());
}
