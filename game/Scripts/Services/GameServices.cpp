#include "Scripts/Services/GameServices.h"

#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <cstdint>

namespace {
uint64_t g_rewardAsked = 0;   // serial of the last rewarded request
// The request on its way (0 when none); it belongs to the world the request was made in.
struct PendingReward {
    uint64_t serial = 0;
};
uint64_t& rewardPending() { return engine::World::get().Local<PendingReward>().serial; }
} // namespace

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

void ShowInterstitial(const std::string& where, std::function<void()> onComplete) {
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowInterstitial(where, std::move(onComplete));
}

bool ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where) {
    if (rewardPending()) {
        engine::log::info("GameServices: a rewarded video is already on its way; \"" + where + "\" waits for it");
        return false;
    }
    AdsManager* ads = AdsManager::Ins();
    if (!ads) return false;
    const uint64_t serial = ++g_rewardAsked;
    rewardPending() = serial;
    auto over = [serial] {
        if (rewardPending() == serial) rewardPending() = 0;
    };
    // The answer frees the buttons before it acts, so what it opens takes taps at once.
    ads->ShowRewardedVideo([over, onComplete = std::move(onComplete)](bool rewarded) {
        over();
        if (onComplete) onComplete(rewarded);
    }, where, over);
    return true;
}

bool RewardedPending() { return rewardPending() != 0; }

float SecondToRenew() { return AdsManager::secondToRenew(); }

void LogEvent(const std::string& name, const Params& params) {
    if (params.empty()) return FirebaseUtils::LogEventsAPI(name);
    EventParams p;
    for (const auto& [k, v] : params) p.emplace_back(k, ParamValue(v));
    FirebaseUtils::LogEventsAPI(name, p);
}

} // namespace GameServices
