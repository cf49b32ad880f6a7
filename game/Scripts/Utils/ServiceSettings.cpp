/*
 * Looks a setting up in three layers: the environment, then a cached copy of the settings file,
 * then the built-in table. The file is read on the first lookup the environment doesn't answer and
 * is kept until Reload drops it. One mutex covers both the cache and its loading, while the
 * environment is read outside it.
 */
#include "Scripts/Utils/ServiceSettings.h"

#include "engine/log/log.h"
#include "engine/prefs/json_file.h"
#include "engine/prefs/prefs.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

namespace {
std::mutex g_mutex;
// No value means not loaded yet; an empty map means loaded with nothing usable, so the file isn't
// read again.
std::optional<std::map<std::string, std::string>> g_file;

const std::map<std::string, std::string>& defaults() {
    // Built-in values kept so that installs from before these became settings still read
    // their stored data. The link settings are cipher texts under the built-in link key.
    static const std::map<std::string, std::string> d = {
        {ServiceSettings::kStorageKey, "d3bK2cDUINYA5tawPmHfhg=="},
        {ServiceSettings::kLinkKey, "iwwI0TPQI/"},
        {ServiceSettings::kLinkAddress, "XJUG4Z8R+zYJoFkeB7RWUQJT05jNPWBMM8uNmGErLUc="},
        {ServiceSettings::kLinkDomainPrefix, "XJUG4Z8R+zYJoFkeB7RWUVuu0eahb5VhD65L2SFxY5E="},
        {ServiceSettings::kLinkIosBundleId, "scEJnbeyWUK47t+0jKmDtIKHsbiVifB9233SDe3l1cc="},
        {ServiceSettings::kAttributionSdkKey, "xm528C5R41XvvCDa244fF8"},
        {ServiceSettings::kAttributionAppId, ""},
        {ServiceSettings::kAttributionDevMode, "false"},
    };
    return d;
}

// The caller must hold g_mutex, since this fills g_file and returns a reference into it that
// Reload would invalidate.
const std::map<std::string, std::string>& fileValues() {
    if (g_file) return *g_file;
    // Set before the early returns below, so a missing or broken file is remembered and its
    // warning isn't repeated on each lookup.
    g_file.emplace();
    const std::string path = engine::data::path(ServiceSettings::FileName());
    if (!std::filesystem::exists(path)) return *g_file;
    std::string text;
    if (!engine::data::readFile(path, text)) {
        engine::log::warning("SETTINGS: can't read settings.json; using the built-in settings");
        return *g_file;
    }
    auto j = engine::data::parseJson(text);
    if (j.is_discarded() || !j.is_object()) {
        engine::log::warning("SETTINGS: settings.json is not a JSON object (or nests too deep); using the built-in settings");
        return *g_file;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string()) (*g_file)[it.key()] = it->get<std::string>();
        else if (it->is_boolean()) (*g_file)[it.key()] = it->get<bool>() ? "true" : "false";
        else engine::log::warning("SETTINGS: \"" + it.key() + "\" in settings.json must be text; ignored");
    }
    return *g_file;
}
} // namespace

std::string ServiceSettings::EnvName(const std::string& key) {
    std::string name = "TIDYHANDS_";
    // Taken as unsigned char because std::isalnum is undefined for negative values. "a.b" and
    // "a_b" both end in A_B and so share one variable.
    for (unsigned char c : key) name.push_back(std::isalnum(c) ? char(std::toupper(c)) : '_');
    return name;
}

std::string ServiceSettings::Default(const std::string& key) {
    auto it = defaults().find(key);
    return it == defaults().end() ? "" : it->second;
}

std::string ServiceSettings::Get(const std::string& key) {
    // An empty variable counts as unset, whereas an empty text in the file wins over the default.
    if (const char* env = std::getenv(EnvName(key).c_str()); env && *env) return env;
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto& file = fileValues();
    if (auto it = file.find(key); it != file.end()) return it->second;
    return Default(key);
}

void ServiceSettings::Reload() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_file.reset();
}
