// The game model (one for the world, Singleton<GameModel>): the saved state of every level, the key counter, the UI
// language, the level being played, and the timing and position constants the levels share.
//
// Preference keys: "level-save" (one compact JSON array, one object per catalogue entry),
// "key" (int) and "key-language" (int). Keys and language are written on every change; the
// level list only by SaveData (the result popup).
#pragma once
#include "engine/core/math.h"

#include <string>
#include <vector>

struct LevelData;

enum class TypeLanguage { English = 0, VietNam = 1 };

// Saved state of one level.
struct LeveDataSave {
    int level = 0;             // the catalogue entry it was made for
    bool isUnlock = false;     // the level has been opened
    bool isHasLock = false;    // its first-finish key has been granted
    LeveDataSave() = default;
    LeveDataSave(int l, bool unlock) : level(l), isUnlock(unlock) {}
    bool operator==(const LeveDataSave&) const = default;
};

class GameModel {
public:
    static constexpr const char* KeyLevelSave = "level-save";
    static constexpr const char* KeyLock = "key";
    static constexpr const char* KeyLanguage = "key-language";
    // Where a level-save text that could not be read is kept, so a bad write never loses it.
    static constexpr const char* KeyLevelSaveBad = "level-save.bad";

    static constexpr float timeItemInOut = 1.0f;           // seconds to fly in or out
    static constexpr float timeItemStable = 0.5f;
    static constexpr float timeItemMoveCorrectPos = 0.25f; // seconds to snap onto a correct place
    static constexpr float timeWaitItemIn = 0.6f;
    static constexpr float distanceSortCorrect = 0.5f;     // world units
    static constexpr float distancePosUp = 1.0f;           // world units
    static constexpr float distanceAnchrUp = 100.0f;       // canvas units
    static constexpr engine::Vec3 PosOut{10, 0, 0};        // world: off the right edge
    static constexpr engine::Vec3 PosOutLeft{-10, 0, 0};   // world: off the left edge
    static constexpr engine::Vec3 PosOutAnchor{2000, 0, 0};// canvas units

    std::vector<::LeveDataSave> levelSaveGame;   // element i belongs to flat catalogue entry i

    // One record per catalogue entry, only entry 0 open.
    std::vector<::LeveDataSave> LevelDefault() const;

    // The JSON text of the saved list: the cache, else the store, else the default list's text.
    std::string LevelSave() const;
    void SetLevelSave(const std::string& text);   // cache + store at once

    void SaveData();   // stores levelSaveGame
    // Loads the stored list. A list shorter than the catalogue gets the default records of the
    // missing entries; a text that can't be read is moved to KeyLevelSaveBad and the default
    // list is used.
    void InitData();

    // The saved record of flat level l; null (logged) when l is outside the list.
    ::LeveDataSave* LeveDataSave(int l);
    ::LeveDataSave* LevelPlay();                  // the record of CurrentLevel

    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }

    // The key count, always 0 to KeyMax: a stored value outside (an edited store) reads as the
    // nearest end, and a write is kept inside.
    static constexpr int KeyMax = 1'000'000;
    int Key() const;
    void SetKey(int value);
    int Language() const;                         // a TypeLanguage as int; anything else stored reads as English
    void SetLanguage(int value);

    // The catalogue the defaults are built from (GlobalDataManager's); null when there is none.
    static const LevelData* Catalogue();

    // JSON text of a list, exactly: [{"level":0,"isUnlock":true,"isHasLock":false},...]
    static std::string ToJson(const std::vector<::LeveDataSave>& list);
    // Parses such a text; false when it is not a JSON array of level objects.
    static bool FromJson(const std::string& text, std::vector<::LeveDataSave>& out);

private:
    int _currentLevel = 0;
    std::string _levelSave;
    int _key = -1;
    int _language = -1;
};
