// Typed accessors over the preference store for account-like and service data. Text values
// are stored encrypted (MainUtils::Encrypt); a few numbers and JSON values in the clear.
// A stored value that can't be decoded, decrypted or parsed reads as empty: it is logged by
// key name only (never its contents) and the game goes on.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct LocalStorageUtils {
    static constexpr const char* _USERNAME = "_u";
    static constexpr const char* _FACEBOOK = "_fb";
    static constexpr const char* _CLIENT_VERSION = "_v";
    static constexpr const char* _PASSWORD = "_p";
    static constexpr const char* _APPLE_ID = "_a_id";
    static constexpr const char* _FCM_TOKEN = "fcm_token";
    static constexpr const char* _DEVICE_ID = "_dv_id";
    static constexpr const char* _FPS_SETTING = "_fps_setting";
    static constexpr const char* _OFF_NOTICE_TIME = "_notice_time";
    static constexpr const char* _KICKED_ROOM = "_kicked_room";
    static constexpr const char* _RATED_APP = "_rate_app";
    static constexpr const char* _SHOW_TUTORIAL_PREFIX = "_s_tut_";

    static std::string GetString(const std::string& key);               // "" when absent or unreadable
    static void SetString(const std::string& key, const std::string& value);

    static void SetUsername(const std::string& v) { SetString(_USERNAME, v); }
    static std::string GetUsername() { return GetString(_USERNAME); }
    static void SetDataFb(const std::string& v) { SetString(_FACEBOOK, v); }
    static std::string GetDataFb() { return GetString(_FACEBOOK); }
    static void SetChangeLogVersion(const std::string& v) { SetString(_CLIENT_VERSION, v); }
    static std::string GetChangeLogVersion() { return GetString(_CLIENT_VERSION); }
    static void ClearClientVersion();
    static void SetPassword(const std::string& v) { SetString(_PASSWORD, v); }
    static std::string GetPassword() { return GetString(_PASSWORD); }
    static void SetAppleId(const std::string& v) { SetString(_APPLE_ID, v); }
    static std::string GetAppleId() { return GetString(_APPLE_ID); }
    static void DeleteAppleId();
    static void SetFCMToken(const std::string& v) { SetString(_FCM_TOKEN, v); }
    static std::string GetFCMToken() { return GetString(_FCM_TOKEN); }
    static void SetDeviceID(const std::string& v) { SetString(_DEVICE_ID, v); }
    static std::string GetDeviceID() { return GetString(_DEVICE_ID); }

    static void SetFps(int fps);
    static int GetFps();                                   // = 30
    static float OffAutoNotify();                          // = -1
    static void OffAutoNotify(float value);

    // Absent or unreadable -> empty; valid JSON of another shape -> nullopt.
    static std::optional<std::map<std::string, int64_t>> GetKickedRoom();
    static void SaveKickedRoom(const std::map<std::string, int64_t>& rooms);

    static std::vector<std::string> GetRatedApp();         // absent or unreadable -> empty
    static void AddRatedApp(const std::string& uid);       // stored once
    static bool IsShowRate(const std::string& uid);

    static bool IsShowTutorialYet(const std::string& uid);
    static void AddShowTutorial(const std::string& uid);
};
