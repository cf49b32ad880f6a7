/*
 * Reads and writes preferences by two routes: text goes through GetString and SetString, which
 * apply the MainUtils cipher, while numbers, JSON and flags go straight to the store. The
 * kicked-room map and the rated list are each kept as one whole JSON document, so a write replaces
 * the earlier one. Their readers check the shape before converting, since nlohmann::json throws on
 * a mismatched type.
 */
#include "Scripts/Utils/LocalStorageUtils.h"

#include "Scripts/Utils/Cryptor.h"
#include "Scripts/Utils/MainUtils.h"
#include "engine/log/log.h"
#include "engine/prefs/json_file.h"
#include "engine/prefs/prefs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace prefs = engine::prefs;

std::string LocalStorageUtils::GetString(const std::string& key) {
    std::string stored = prefs::GetString(key, "");
    // Text saved by SetString is not empty even for an empty value, because PKCS7 pads it to a
    // full block.
    if (stored.empty()) return "";
    try {
        return MainUtils::Decrypt(stored);
    } catch (const std::exception&) {
        // The value's text stays out of the log: it may hold account data.
        engine::log::warning("STORAGE: the stored value of \"" + key + "\" can't be decrypted; reading it as empty");
        return "";
    }
}

void LocalStorageUtils::SetString(const std::string& key, const std::string& value) {
    prefs::SetString(key, MainUtils::Encrypt(value));
}

void LocalStorageUtils::ClearClientVersion() { prefs::DeleteKey(_CLIENT_VERSION); }
void LocalStorageUtils::DeleteAppleId() { prefs::DeleteKey(_APPLE_ID); }

void LocalStorageUtils::SetFps(int fps) { prefs::SetInt(_FPS_SETTING, fps); }
int LocalStorageUtils::GetFps() { return prefs::GetInt(_FPS_SETTING, 30); }
float LocalStorageUtils::OffAutoNotify() { return prefs::GetFloat(_OFF_NOTICE_TIME, -1.0f); }
void LocalStorageUtils::OffAutoNotify(float value) { prefs::SetFloat(_OFF_NOTICE_TIME, value); }

std::optional<std::map<std::string, int64_t>> LocalStorageUtils::GetKickedRoom() {
    std::map<std::string, int64_t> rooms;
    if (!prefs::HasKey(_KICKED_ROOM)) return rooms;
    auto j = engine::data::parseJson(prefs::GetString(_KICKED_ROOM, ""));
    if (j.is_discarded()) {
        engine::log::warning("STORAGE: the stored value of \"_kicked_room\" is not valid JSON; reading it as empty");
        return rooms;
    }
    // A wrong shape gives nullopt, so a caller can tell it from no data; one bad entry rejects the
    // whole map.
    if (!j.is_object()) return std::nullopt;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it->is_number_integer()) return std::nullopt;
        // get<int64_t> would wrap a larger unsigned value, so 9223372036854775808 is refused
        // instead of turning negative.
        if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX)) return std::nullopt;
        rooms[it.key()] = it->get<int64_t>();
    }
    return rooms;
}

void LocalStorageUtils::SaveKickedRoom(const std::map<std::string, int64_t>& rooms) {
    prefs::SetString(_KICKED_ROOM, nlohmann::json(rooms).dump());
}

std::vector<std::string> LocalStorageUtils::GetRatedApp() {
    std::vector<std::string> list;
    if (!prefs::HasKey(_RATED_APP)) return list;
    auto j = engine::data::parseJson(prefs::GetString(_RATED_APP, ""));
    // all_of is true for an empty array, so [] counts as a valid empty list.
    bool ok = !j.is_discarded() && j.is_array() &&
              std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_string(); });
    if (!ok) {
        engine::log::warning("STORAGE: the stored value of \"_rate_app\" is not a JSON list of texts; reading it as empty");
        return list;
    }
    for (const auto& e : j) list.push_back(e.get<std::string>());
    return list;
}

void LocalStorageUtils::AddRatedApp(const std::string& uid) {
    auto list = GetRatedApp();
    if (std::find(list.begin(), list.end(), uid) == list.end()) list.push_back(uid);
    prefs::SetString(_RATED_APP, nlohmann::json(list).dump());
}

bool LocalStorageUtils::IsShowRate(const std::string& uid) {
    auto list = GetRatedApp();
    return std::find(list.begin(), list.end(), uid) == list.end();
}

bool LocalStorageUtils::IsShowTutorialYet(const std::string& uid) {
    // Presence of the key is the whole test: true means AddShowTutorial has run for this uid,
    // whatever number is stored.
    return prefs::HasKey(std::string(_SHOW_TUTORIAL_PREFIX) + uid);
}

void LocalStorageUtils::AddShowTutorial(const std::string& uid) {
    prefs::SetInt(std::string(_SHOW_TUTORIAL_PREFIX) + uid, 1);
}
