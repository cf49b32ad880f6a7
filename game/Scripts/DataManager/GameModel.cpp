/*
 * Keeps the game's progress in memory and mirrors it to the preference store. InitData fills
 * levelSaveGame from text, callers can change records through the pointers LeveDataSave and
 * LevelPlay return, and such changes are not stored until SaveData turns the list back into text.
 * The level text, key count and language each have a cached value that wins over the store once
 * set. InitData has to run before records are asked for, since the list starts empty.
 */
#include "Scripts/DataManager/GameModel.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/DataManager/LevelData.h"
#include "engine/log/log.h"
#include "engine/prefs/json_file.h"
#include "engine/prefs/prefs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

const LevelData* GameModel::Catalogue() {
    GlobalDataManager* g = GlobalDataManager::Ins();
    return g && g->levelData ? g->levelData.get() : nullptr;
}

// Out here the plain name means the struct; inside the class it is the method, hence the leading
// :: in the body.
std::vector<LeveDataSave> GameModel::LevelDefault() const {
    std::vector<::LeveDataSave> out;
    if (const LevelData* cat = Catalogue()) {
        for (const LevelGroupInfo& g : cat->levels)
            for (const ItemLevelData& e : g.levelGroup) out.emplace_back(e.level, e.level < 1);
    } else {
        engine::log::warning("GameModel: no level catalogue (GlobalDataManager.levelData is empty); the default progress is empty.");
    }
    return out;
}

std::string GameModel::ToJson(const std::vector<::LeveDataSave>& list) {
    std::string s = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) s += ',';
        s += "{\"level\":" + std::to_string(list[i].level);
        s += std::string(",\"isUnlock\":") + (list[i].isUnlock ? "true" : "false");
        s += std::string(",\"isHasLock\":") + (list[i].isHasLock ? "true" : "false") + "}";
    }
    return s + "]";
}

// All or nothing: out is replaced only after the whole array has parsed. A missing field keeps its
// default and unknown ones are ignored, but a field of the wrong type, such as "isUnlock":1,
// rejects the whole list.
bool GameModel::FromJson(const std::string& text, std::vector<::LeveDataSave>& out) {
    nlohmann::json j = engine::data::parseJson(text);
    if (j.is_discarded() || !j.is_array()) return false;
    std::vector<::LeveDataSave> list;
    list.reserve(j.size());
    for (const auto& o : j) {
        if (!o.is_object()) return false;
        ::LeveDataSave r;
        if (auto it = o.find("level"); it != o.end()) {
            if (!it->is_number()) return false;
            r.level = engine::data::toInt(*it, 0);   // only a label: any number reads soundly
        }
        if (auto it = o.find("isUnlock"); it != o.end()) {
            if (!it->is_boolean()) return false;
            r.isUnlock = it->get<bool>();
        }
        if (auto it = o.find("isHasLock"); it != o.end()) {
            if (!it->is_boolean()) return false;
            r.isHasLock = it->get<bool>();
        }
        list.push_back(r);
    }
    out = std::move(list);
    return true;
}

std::string GameModel::LevelSave() const {
    if (!_levelSave.empty()) return _levelSave;
    if (engine::prefs::HasKey(KeyLevelSave)) return engine::prefs::GetString(KeyLevelSave);
    return ToJson(LevelDefault());
}

void GameModel::SetLevelSave(const std::string& text) {
    _levelSave = text;
    engine::prefs::SetString(KeyLevelSave, text);
}

void GameModel::SaveData() { SetLevelSave(ToJson(levelSaveGame)); }

// Reads the cached text first, so after a SaveData a second call returns to that save and drops
// later changes to the list. Replacing the list also invalidates record pointers handed out
// earlier.
void GameModel::InitData() {
    std::string text = LevelSave();
    std::vector<::LeveDataSave> list;
    if (!FromJson(text, list)) {
        // Keep the unreadable text for inspection and start from a clean default rather than
        // trust it; the default is stored at the next SaveData as usual.
        engine::prefs::SetString(KeyLevelSaveBad, text);
        // Both the key and the cache must go, or LevelSave would keep returning the bad text.
        engine::prefs::DeleteKey(KeyLevelSave);
        _levelSave.clear();
        engine::log::error(std::string("GameModel: the saved progress \"") + KeyLevelSave +
                           "\" is not a JSON array of level records; it was kept under \"" + KeyLevelSaveBad +
                           "\" and the default progress is used. Stored text: " +
                           (text.size() > 300 ? text.substr(0, 300) + "..." : text));
        levelSaveGame = LevelDefault();
        return;
    }
    // The catalogue may have grown since the list was stored: the new entries get their
    // default records so every catalogue index has one.
    std::vector<::LeveDataSave> def = LevelDefault();
    // Matched by position, not by the level field: 3 stored records and 5 catalogue entries append
    // def[3] and def[4]. A longer stored list is kept whole.
    for (size_t i = list.size(); i < def.size(); ++i) list.push_back(def[i]);
    levelSaveGame = std::move(list);
}

LeveDataSave* GameModel::LeveDataSave(int l) {
    if (l < 0 || static_cast<size_t>(l) >= levelSaveGame.size()) {
        engine::log::warning("GameModel: no saved record for level " + std::to_string(l) + " (" +
                             std::to_string(levelSaveGame.size()) + " records); call InitData first and keep indices inside the catalogue.");
        return nullptr;
    }
    return &levelSaveGame[static_cast<size_t>(l)];
}

LeveDataSave* GameModel::LevelPlay() { return LeveDataSave(_currentLevel); }

int GameModel::Key() const {
    // -1 means SetKey has not run yet, so the store is read on each call.
    if (_key >= 0) return _key;
    return std::clamp(engine::prefs::GetInt(KeyLock, 0), 0, KeyMax);
}

void GameModel::SetKey(int value) {
    // Clamped before both writes, so -5 is cached and stored as 0.
    _key = std::clamp(value, 0, KeyMax);
    engine::prefs::SetInt(KeyLock, _key);
}

int GameModel::Language() const {
    // Until SetLanguage sets a value, the store is read each time.
    if (_language != -1) return _language;
    // Anything but a known language (an edited or damaged store) reads as English.
    const int stored = engine::prefs::GetInt(KeyLanguage, static_cast<int>(TypeLanguage::English));
    return stored == static_cast<int>(TypeLanguage::VietNam) ? stored : static_cast<int>(TypeLanguage::English);
}

void GameModel::SetLanguage(int value) {
    _language = value;
    engine::prefs::SetInt(KeyLanguage, value);
}
