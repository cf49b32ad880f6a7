// Stand-in for a direct advertising network: interstitial, rewarded and app-open ads, each a
// loaded object that is shown once. Loads answer after a delay, shows are full-screen
// overlays (ads_common/ad_sim.h), and every answer and event comes back through the
// main-thread queue. The settings file and the per-unit script decide fill and failures.
#pragma once
#include "engine/signal/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::sdk::direct {

constexpr const char* kNetworkName = "DirectAds";   // shown in the overlay's small print

struct AdError {
    int code = 0;                           // 2: network error, 3: no fill, 4: shown twice, 1: internal
    std::string message;
    std::string toString() const;           // "Code 3: No fill"
};

struct AdValue {
    int64_t valueMicros = 0;                // revenue in millionths of the currency unit
    std::string currencyCode = "USD";
};

struct Reward {
    std::string type = "coins";
    double amount = 1;
};

enum class AppState { Foreground, Background };

// Network start-up; the callback comes on a later frame. Loads before it still work.
void Initialize(std::function<void()> onComplete);
bool IsInitialized();

// Raised when the application goes to or returns from the background.
Event<AppState>& AppStateChanged();

// One loaded full-screen ad. Set the handlers before Show().
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void(const AdValue&)> OnAdPaid;

    bool CanShowAd() const { return !shown_ && !destroyed_; }   // each ad is shown at most once
    void Destroy();                         // no more events; CanShowAd turns false
    bool destroyed() const { return destroyed_; }
    const std::string& adUnitId() const { return unit_; }
    std::string GetResponseInfo() const;    // a short description of the serving response

protected:
    FullScreenAd(std::string unit, int kind) : unit_(std::move(unit)), kind_(kind) {}
    void showWith(std::function<void(const Reward&)> onReward);
    std::string unit_;
    int kind_;                              // the ad's format (ads::AdFormat)
    bool shown_ = false;
    bool destroyed_ = false;
    uint64_t responseId_ = 0;
    friend struct Loader;
};

class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)>;
    static void Load(const std::string& adUnitId, LoadCallback done);   // ad or error, on a later frame
    void Show();
    explicit InterstitialAd(std::string unit);
};

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const AdError*)>;
    static void Load(const std::string& adUnitId, LoadCallback done);
    // onUserEarnedReward comes when the countdown ends, before the closed event; never when
    // the player closes the ad early.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    explicit RewardedAd(std::string unit);
};

class AppOpenAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, const AdError*)>;
    static void Load(const std::string& adUnitId, LoadCallback done);
    void Show();
    explicit AppOpenAd(std::string unit);
};

// Test side: counts of what was asked of the network since the last reset.
struct Stats {
    int loads[5] = {0, 0, 0, 0, 0};         // by ads::AdFormat
    int shows[5] = {0, 0, 0, 0, 0};
};
const Stats& stats();

} // namespace engine::sdk::direct
