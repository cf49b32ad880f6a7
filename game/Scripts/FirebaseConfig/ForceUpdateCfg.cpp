/*
 * Decides whether an installed version is older than a configured one, and reads that
 * configuration from JSON. The member checks pick the platform's version and pass it to
 * NeedUpdateWithVersion, which parses and compares the parts in pairs.
 */
#include "Scripts/FirebaseConfig/ForceUpdateCfg.h"

#include "Scripts/Utils/RvUtils.h"

#include "Scripts/Utils/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace {
int64_t part(const std::string& p, const std::string& whole) {
    int64_t v = 0;
    const char* first = p.data();
    const char* last = p.data() + p.size();
    // from_chars doesn't accept a leading plus, so it is skipped here: "+7" reads as 7.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("version part of \"" + whole + "\" is too large");
    // Stopping before the end also counts as failure, so "3b" throws instead of reading as 3; an
    // empty part throws too.
    if (ec != std::errc() || end != last || first == last)
        throw std::invalid_argument("version part \"" + p + "\" of \"" + whole + "\" is not a whole number");
    return v;
}
} // namespace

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
        int64_t r = part(remote[i], remoteVersion);
        int64_t l = part(local[i], localVersion);
        // The first difference decides and later parts are not parsed: remote "2.x" against local
        // "1.0" returns true without throwing.
        if (l != r) return l < r;
    }
    return false;
}

std::optional<ForceUpdateCfg> ForceUpdateCfg::FromJson(const std::string& json) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // line turns into nullopt.
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    ForceUpdateCfg c;
    auto read = [&](const char* name, std::string& field) {
        // A value that isn't a string is treated like a missing one, so the default stays.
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
