// Plays the game's sounds by path name (below "sound/"): one effect channel, one clip at a time
// and optionally looped (a spray, a brush, a running fridge), overlapping one-shots, and the
// music channel; holds the sound and music switches ("key-sound", "key-music": "True"/"False").
//
// Our clips are synthesized in memory, so a play starts at once rather than a frame later:
// a loop started and stopped in the same frame is simply stopped.
#pragma once
#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

#include <string>

class SoundManager : public engine::Component {
public:
    static constexpr const char* KeySound = "key-sound";
    static constexpr const char* KeyMusic = "key-music";

    // The scene's sound manager; made on a persistent object when the scene has none.
    static SoundManager* Instance();

    void PlayGameSound(const std::string& nameSound, bool loop);      // effect channel
    void PlaySoundAtPoint(const std::string& nameSound, float timePlay);   // one-shot; < 0: the clip's length
    void OffSound();                        // stop the effect channel
    bool IsSoundPlaying() const;
    void SetLoopSoundGame(bool loop);       // off: a looping effect ends after its current pass
    void PlaySourceGame();                  // the effect channel's clip again

    static bool SoundGame();
    static void SetSoundGame(bool on);
    static bool MusicGame();
    static void SetMusicGame(bool on);
    void SetSound();                        // flip the sound switch and apply it
    void SetMusic();                        // flip the music switch and apply it

    void Start() override;

private:
    GameModel* _gameModel = &Singleton<GameModel>::Instance();
    // Kept by the world: the manager found or made, and the switch texts cached since.
    struct Kept {
        engine::Weak<SoundManager> instance;
        std::string sound;   // cached switch texts; empty until written this run
        std::string music;
    };
    static Kept& kept() { return engine::World::get().Local<Kept>(); }
};
