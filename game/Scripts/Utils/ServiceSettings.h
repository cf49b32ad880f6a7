// Settings of the service layer that must not live in the code: keys, link settings, the
// attribution developer key. Each is read from the environment (TIDYHANDS_ + the key in upper
// case, e.g. TIDYHANDS_STORAGE_KEY), else from <data dir>/settings.json (a JSON object of
// text values), else the built-in default. Values are never logged; only key names are.
#pragma once
#include <string>

struct ServiceSettings {
    // Key names (the same names are used in settings.json).
    static constexpr const char* kStorageKey = "storage_key";            // Base64 of 16 bytes
    static constexpr const char* kLinkKey = "link_key";                  // key text of the link settings
    static constexpr const char* kLinkAddress = "link_address";          // Base64 cipher text
    static constexpr const char* kLinkDomainPrefix = "link_domain_prefix"; // Base64 cipher text
    static constexpr const char* kLinkIosBundleId = "link_ios_bundle_id";  // Base64 cipher text
    static constexpr const char* kAttributionSdkKey = "attribution_sdk_key";
    static constexpr const char* kAttributionAppId = "attribution_app_id";
    static constexpr const char* kAttributionDevMode = "attribution_dev_mode"; // "true" / "false"

    static std::string Get(const std::string& key);     // the value, or the key's built-in default
    static std::string Default(const std::string& key); // "" for an unknown key
    static std::string EnvName(const std::string& key); // TIDYHANDS_STORAGE_KEY, ...
    static std::string FileName() { return "settings.json"; }
    static void Reload();                               // forget the cached file (tests, after edits)
};
