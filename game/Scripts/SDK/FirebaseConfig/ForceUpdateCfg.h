// A forced-update rule: the minimum and target versions and the download address per platform.
#pragma once
#include <optional>
#include <string>

struct ForceUpdateCfg {
    std::string minAndroidVersion = "1.0.0";
    std::string targetAndroidVersion = "1.0.0";
    std::string androidDownloadUrl;
    std::string minIOSVersion = "1.0.0";
    std::string targetIOSVersion = "1.0.0";
    std::string iOSDownloadUrl;

    // The Android values on Android, the iOS values elsewhere.
    const std::string& MinVersion() const;
    const std::string& TargetVersion() const;
    const std::string& DownloadUrl() const;

    bool NeedUpdateWithMinVersion(const std::string& localVersion) const;
    bool NeedUpdateWithTargetVersion(const std::string& localVersion) const;
    // Compares the first n parts (n = the shorter version's count) one by one, each read by
    // StringUtils::VersionPart: true when local is older. 1.2.10 vs local 1.2.3 -> true; 1.2 vs
    // local 1.2.3 -> false; equal versions -> false. Part by part rather than as one sum of the
    // parts weighted by powers of 100, which is wrong once a part reaches 100 (1.1.0 vs local
    // 1.0.150); wherever that sum is right the two agree. A bad part throws as VersionPart does.
    static bool NeedUpdateWithVersion(const std::string& remoteVersion, const std::string& localVersion);

    // Reads the JSON form (missing fields keep their defaults); nullopt if it is not an object.
    static std::optional<ForceUpdateCfg> FromJson(const std::string& json);
};
