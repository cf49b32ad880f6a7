/*
 * Keeps one unit's load state and decides what follows each network answer. A load clears the
 * failure count and the pending retry, while a failure counts up and schedules one. Show results
 * run the caller's callback first and then the reload.
 */
#include "Scripts/SDK/Ads/AdsUnitInfo.h"

#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/Utils/RvUtils.h"

#include <algorithm>
#include <climits>

const std::string& AdsUnitInfo::AdUnitId() const { return RvUtils::IsIOS() ? iOSAdId : androidAdId; }

void AdsUnitInfo::OnAdLoaded(const std::string& placementId) {
    if (placementId != AdUnitId()) return;
    reloadCount = 0;
    isLoaded = true;
    _reloadTask.stop();
}

// The clamp keeps the shift within 0 to 6: 3 failures give 8 seconds, 6 or more give 64.
double AdsUnitInfo::RetryDelay(int failures) { return static_cast<double>(1 << std::clamp(failures, 0, 6)); }

// Only the last step is cut: 5 gives 32, while 6 gives 64, lowered to 60.
double AdsUnitInfo::ReloadDelay(int count) { return std::min(60.0, RetryDelay(count)); }

void AdsUnitInfo::OnLoadFail(const std::string& placementId, std::function<void()> reloadAction) {
    if (placementId != AdUnitId()) return;
    if (reloadCount < INT_MAX) ++reloadCount;
    // Stopping the old task keeps one pending reload per unit.
    _reloadTask.stop();
    // The retry belongs to the facade, so it stops with the facade and not with the adapter.
    AdsManager* owner = AdsManager::Ins();
    // Without a facade the failure is still counted, but no reload is scheduled.
    if (!owner) return;
    _reloadTask = engine::Scheduler::After(owner, ReloadDelay(reloadCount), [reloadAction = std::move(reloadAction)] {
        if (reloadAction) reloadAction();
    });
}

void AdsUnitInfo::OnShowFail(const std::string& placementId, std::function<void()> reloadAction,
                             std::function<void()> callbackFail) {
    if (placementId != AdUnitId()) return;
    if (callbackFail) callbackFail();
    if (reloadAction) reloadAction();
}

void AdsUnitInfo::OnShowSuccess(const std::string& placementId, std::function<void()> reloadAction,
                                std::function<void()> callbackSuccess) {
    if (placementId != AdUnitId()) return;
    if (callbackSuccess) callbackSuccess();
    if (reloadAction) reloadAction();
}
