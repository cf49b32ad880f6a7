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
    // Compares the first n parts (n = the shorter version's count) one by one as integers:
    // true when local is older. 1.2.10 vs local 1.2.3 -> true; 1.2 vs local 1.2.3 -> false.
    // A part that is not a whole number throws std::invalid_argument (std::out_of_range if huge).
    static bool NeedUpdateWithVersion(const std::string& remoteVersion, const std::string& localVersion);

    // Reads the JSON form (missing fields keep their defaults); nullopt if it is not an object.
    static std::optional<ForceUpdateCfg> FromJson(const std::string& json);
};
