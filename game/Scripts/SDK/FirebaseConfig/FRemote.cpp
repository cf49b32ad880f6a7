#include "Scripts/SDK/FirebaseConfig/FRemote.h"

#include "Scripts/SDK/FirebaseConfig/FirebaseRemoteConfig.h"

namespace {
// The remote component once it is gone (end of the scene) answers with the built-in values.
const FirebaseRemoteConfig& remote() {
    static const FirebaseRemoteConfig defaults;
    const FirebaseRemoteConfig* r = FirebaseRemoteConfig::Ins();
    return r ? *r : defaults;
}
} // namespace

int FRemote::inter_capping_time() const { return remote().inter_capping_time; }
int FRemote::level_start_show_ad() const { return remote().inter_start_level; }
int FRemote::level_start_show_rate_app() const { return remote().level_start_show_rate_app; }
bool FRemote::enable_rate_app() const { return remote().enable_rate_app; }
int FRemote::wave_start_show_ad() const { return remote().wave_start_show_ad; }
bool FRemote::no_internet_popup_enable() const { return remote().no_internet_popup_enable; }
