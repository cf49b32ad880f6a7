// One advertising unit as authored on an adapter: its identifiers, whether it is used, and
// the state of its loads, including the growing delay between failed loads.
#pragma once
#include "engine/time/scheduler.h"

#include <functional>
#include <string>

struct AdsUnitInfo {
    bool isActive = false;          // an inactive unit is never requested nor reported available
    std::string androidAdId;
    std::string iOSAdId;
    int reloadCount = 0;            // consecutive failed loads
    bool isLoaded = false;
    engine::TaskHandle _reloadTask; // the pending delayed reload

    AdsUnitInfo() = default;
    AdsUnitInfo(bool active, std::string androidId, std::string iosId)
        : isActive(active), androidAdId(std::move(androidId)), iOSAdId(std::move(iosId)) {}

    const std::string& AdUnitId() const;   // the iOS id on iOS, the Android id everywhere else

    // Each of these does nothing when placementId is not this unit's AdUnitId.
    void OnAdLoaded(const std::string& placementId);
    // Counts the failure and reloads after ReloadDelay(reloadCount) seconds of game time.
    void OnLoadFail(const std::string& placementId, std::function<void()> reloadAction);
    void OnShowFail(const std::string& placementId, std::function<void()> reloadAction, std::function<void()> callbackFail);
    void OnShowSuccess(const std::string& placementId, std::function<void()> reloadAction,
                       std::function<void()> callbackSuccess);

    // 2, 4, 8, 16, 32, then 60 seconds; the exponent is capped so no count can overflow it.
    static double ReloadDelay(int reloadCount);
    // The networks' own retries: 2, 4, 8, 16, 32, then 64 seconds (1 for no failure yet).
    static double RetryDelay(int failures);
};
