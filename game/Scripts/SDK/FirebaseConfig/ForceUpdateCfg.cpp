/*
 * Decides whether an installed version is older than the minimum or target version of its
 * platform, and reads such a rule from JSON. The platform is asked on each call, so one object
 * carries both sets of values. Both public checks pass their chosen version to
 * NeedUpdateWithVersion.
 */
#include "Scripts/SDK/FirebaseConfig/ForceUpdateCfg.h"

#include "Scripts/Utils/RvUtils.h"

#include "Scripts/Utils/StringUtils.h"
#include "engine/prefs/json_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

// Returns a reference into this object, so it must not outlive the rule.
const std::string& ForceUpdateCfg::MinVersion() const { return RvUtils::IsAndroid() ? minAndroidVersion : minIOSVersion; }
const std::string& ForceUpdateCfg::TargetVersion() const {
    return RvUtils::IsAndroid() ? targetAndroidVersion : targetIOSVersion;
}
const std::string& ForceUpdateCfg::DownloadUrl() const { return RvUtils::IsAndroid() ? androidDownloadUrl : iOSDownloadUrl; }

bool ForceUpdateCfg::NeedUpdateWithMinVersion(const std::string& localVersion) const {
    return NeedUpdateWithVersion(MinVersion(), localVersion);
}
bool ForceUpdateCfg::NeedUpdateWithTargetVersion(const std::string& localVersion) const {
    return NeedUpdateWithVersion(TargetVersion(), localVersion);
}

bool ForceUpdateCfg::NeedUpdateWithVersion(const std::string& remoteVersion, const std::string& localVersion) {
    auto remote = StringUtils::SplitDots(remoteVersion);
    auto local = StringUtils::SplitDots(localVersion);
    size_t n = std::min(remote.size(), local.size());
    for (size_t i = 0; i < n; ++i) {
        int r = StringUtils::VersionPart(remote[i], remoteVersion);
        int l = StringUtils::VersionPart(local[i], localVersion);
        // The first differing part decides: remote 1.3.0 against local 1.2.9 gives 2 < 3, so true,
        // and the last parts are never read.
        if (l != r) return l < r;
    }
    return false;
}

std::optional<ForceUpdateCfg> ForceUpdateCfg::FromJson(const std::string& json) {
    auto j = engine::data::parseJson(json);
    // Text that does not parse and valid JSON of another kind, such as an array, both end here.
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    ForceUpdateCfg c;
    auto read = [&](const char* name, std::string& field) {
        // A value that is not a string counts as missing, so the default stays.
        if (auto it = j.find(name); it != j.end() && it->is_string()) field = it->get<std::string>();
    };
    read("minAndroidVersion", c.minAndroidVersion);
    read("targetAndroidVersion", c.targetAndroidVersion);
    read("androidDownloadUrl", c.androidDownloadUrl);
    read("minIOSVersion", c.minIOSVersion);
    read("targetIOSVersion", c.targetIOSVersion);
    read("iOSDownloadUrl", c.iOSDownloadUrl);
    return c;
}
