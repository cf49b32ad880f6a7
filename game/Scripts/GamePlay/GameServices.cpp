/*
 * Passes the game's ad and analytics requests on to AdsManager and FirebaseUtils, so game code
 * needs neither of them directly.
 */
#include "Scripts/GamePlay/GameServices.h"

#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"

namespace GameServices {

void ShowBanner() {
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowBanner();
}

void ShowMRecBanner() {
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowMRecBanner(AdPosition::BottomCenter);
}

void HideMRecBanner() {
    if (AdsManager* ads = AdsManager::Ins()) ads->HideMRecBanner();
}

// When there is no ads manager the request is dropped and onComplete is not called.
void ShowInterstitial(const std::string& where, std::function<void()> onComplete) {
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowInterstitial(where, std::move(onComplete));
}

void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where) {
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowRewardedVideo(std::move(onComplete), where);
}

float SecondToRenew() { return AdsManager::secondToRenew(); }

void LogEvent(const std::string& name, const Params& params) {
    // Events without parameters take the overload that has none; otherwise each pair is converted
    // to a ParamValue in the order given.
    if (params.empty()) return FirebaseUtils::LogEventsAPI(name);
    EventParams p;
    for (const auto& [k, v] : params) p.emplace_back(k, ParamValue(v));
    FirebaseUtils::LogEventsAPI(name, p);
}

} // namespace GameServices
