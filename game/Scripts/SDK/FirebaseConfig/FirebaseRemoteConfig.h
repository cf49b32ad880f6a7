// The remotely tunable settings of the services, as plain fields with built-in defaults.
// Once analytics reports ready it fetches the remote configuration; every remote key named
// like one of the fields below overwrites it, converted to the field's type. A value of the
// wrong type (or an int that does not fit 32 bits) is logged and the field keeps its value.
// OnLoaded is raised exactly once: after the values were applied, or once it is certain
// they will not come.
#pragma once
#include "Scripts/Utils/MonoSingleton.h"
#include "engine/sdk/remote_config.h"
#include "engine/signal/signal.h"

#include <string>
#include <variant>
#include <vector>

class FirebaseRemoteConfig : public MonoSingleton<FirebaseRemoteConfig> {
public:
    // Remote keys = these fields.
    bool enableRemoteSync = true;                  // false: no fetch, OnLoaded at once
    bool enable_rate_app = true;
    bool enable_app_open_ad = true;                // the direct network's app-open gate
    int inter_capping_time = 60;                   // seconds, interstitial pacing
    int inter_start_level = 3;
    int level_start_show_rate_app = 3;
    int wave_start_show_ad = 4;
    bool enable_continue_ad_break_button = true;
    bool no_internet_popup_enable = true;
    bool enable_work_around_stuck_loading = true;

    engine::Signal<> OnLoaded;

    bool IsLoaded() const { return _loaded; }
    void EndLoad(bool isNew);
    void ReloadRemoteConfig() {}

    struct FieldInfo {
        std::string name;
        std::variant<bool FirebaseRemoteConfig::*, int FirebaseRemoteConfig::*, float FirebaseRemoteConfig::*,
                     std::string FirebaseRemoteConfig::*> member;
    };
    // The public fields in declaration order, "enableRemoteSync" first.
    static const std::vector<FieldInfo>& GetAllFields();

    // The fetch continuation (public for tests that drive a fetch outcome by hand).
    void LoadRemoteConfig(bool ready);

protected:
    void SingletonAwakened() override;

private:
    void FetchComplete(engine::sdk::TaskStatus status);
    void ApplyKeys();

    bool _loaded = false;
    engine::sdk::RemoteConfigService* _firebaseConfig = nullptr;
};
