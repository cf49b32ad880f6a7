// What the other services read of the remote configuration: forwarded live from
// FirebaseRemoteConfig under these names, plus fixed settings.
#pragma once
#include "Scripts/Utils/MonoSingleton.h"

#include <string>

class FRemote : public Singleton<FRemote> {
public:
    int inter_capping_time() const;          // "inter_capping_time"
    int level_start_show_ad() const;         // "inter_start_level"
    int level_start_show_rate_app() const;   // "level_start_show_rate_app"
    bool enable_rate_app() const;            // "enable_rate_app"
    int wave_start_show_ad() const;          // "wave_start_show_ad"
    bool no_internet_popup_enable() const;   // "no_internet_popup_enable"

    bool preload_rewarded_ad = true;         // show a ready rewarded video at once; reload after close
    std::string forceUpdateCfg =
        R"({"minAndroidVersion":"1.0.0","targetAndroidVersion":"1.0.0","androidDownloadUrl":"",)"
        R"("minIOSVersion":"1.0.0","targetIOSVersion":"1.0.0","iOSDownloadUrl":""})";
};
