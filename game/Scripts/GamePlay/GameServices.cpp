#include "Scripts/GamePlay/GameServices.h"

#include "Scripts/PopupManager/PopupBridge.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"

#include "engine/runtime/runtime.h"

namespace GameServices {

namespace {
Hooks g_hooks;
bool g_hooked = false;
void hookReset() {
    if (g_hooked) return;
    g_hooked = true;
    engine::Runtime::AddResetHook([] { g_hooks = {}; });
}
} // namespace

void SetHooks(Hooks hooks) {
    hookReset();
    g_hooks = std::move(hooks);
}

void ShowBanner() {
    if (g_hooks.banner) return g_hooks.banner();
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowBanner();
}

void HideMRecBanner() { PopupBridge::HideMRecBanner(); }

void ShowInterstitial(const std::string& where, std::function<void()> onComplete) {
    if (g_hooks.interstitial) return g_hooks.interstitial(where, std::move(onComplete));
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowInterstitial(where, std::move(onComplete));
}

void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where) {
    PopupBridge::ShowRewardedVideo(std::move(onComplete), where);
}

float SecondToRenew() {
    if (g_hooks.secondToRenew) return g_hooks.secondToRenew();
    return AdsManager::secondToRenew();
}

void LogEvent(const std::string& name, const Params& params) {
    if (g_hooks.event) return g_hooks.event(name, params);
    if (params.empty()) return FirebaseUtils::LogEventsAPI(name);
    EventParams p;
    for (const auto& [k, v] : params) p.emplace_back(k, ParamValue(v));
    FirebaseUtils::LogEventsAPI(name, p);
}

} // namespace GameServices
