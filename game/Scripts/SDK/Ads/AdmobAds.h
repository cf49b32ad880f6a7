// The direct ad network: interstitials, rewarded videos and app-open ads. Each format is
// loaded, shown once and reloaded; failed loads retry with a growing delay (interstitials
// give up after MAX_RETRY_COUNT failures in a row). An app-open ad is shown on every return
// to the foreground, at most once per minTimeShowAppOpenAd seconds and never once it is
// older than four hours. Banners and medium rectangles are not served here.
#pragma once
#include "Scripts/SDK/Ads/AdsUnitInfo.h"
#include "Scripts/SDK/Ads/IAds.h"
#include "engine/core/object.h"
#include "engine/sdk/ads_direct/direct_ads.h"
#include "engine/time/scheduler.h"

#include <functional>
#include <memory>
#include <string>

class AdmobAds : public engine::Component, public IAds {
public:
    bool isAutoRequestAdOpenApp = true;            // load an app-open ad at start and after each one
    bool isAutoShowWhenChangeToForeground = true;  // listen for returns to the foreground
    long minTimeShowAppOpenAd = 45;                // seconds of cool-down after a foreground show
    std::string appOpenAdUnitId = "direct-test-app-open";
    std::string networkDisplayName = engine::sdk::direct::kNetworkName;   // in revenue reports
    AdsUnitInfo bannerAdUnit;                      // not used by this network
    AdsUnitInfo intersAdUnit;
    AdsUnitInfo rewardAdUnit;

    static constexpr int MAX_RETRY_COUNT = 3;
    static constexpr double kAppOpenLifetime = 4 * 3600.0;   // seconds a loaded app-open ad may wait

    // The clock of the app-open expiry: seconds on the engine's real-time clock, so tests can
    // jump it.
    static double Now();

    // ---- IAds ----
    int OrderExecute() const override { return _orderExecute; }
    void SetOrderExecute(int order) override { _orderExecute = order; }
    void SetAfterCheckGDPR() override {}
    void Initialize() override;
    std::shared_ptr<IAdsLogger> Logger() const override { return _logger; }
    void SetLogger(std::shared_ptr<IAdsLogger> logger) override { _logger = std::move(logger); }
    bool IsBannerAvailable() override { return false; }
    bool IsMRECBannerAvailable() override { return false; }
    bool IsInterstitialAvailable() override;
    bool IsRewardedVideoAvailable() override;
    bool IsAppOpenAdsAvailable() override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowMRECBanner(AdPosition) override {}
    void HideMRECBanner() override {}
    void DestroyMRECBanner() override {}
    void ShowInterstitial(std::function<void()> onComplete) override;
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override;
    void ShowAppOpenAds(std::function<void()> onComplete) override;
    void RequestBanner() override {}
    void RequestMRECBanner() override {}
    void RequestInterstitial() override;
    void RequestRewardedVideo() override;
    void RequestAppOpenAds() override;
    void ForceTryRequestRewardAd() override;

    // For tests and the debug panel.
    int RetryCount() const { return _retryCount; }
    int RetryAoa() const { return _retryAoa; }
    float TimeShowAd() const { return _timeShowAd; }
    double AppOpenExpireTime() const { return _adOpenAppExpireTime; }

    void OnDestroy() override;

private:
    void LoadRewarded();
    void OnInterstitialLoaded(std::shared_ptr<engine::sdk::direct::InterstitialAd> ad);
    void OnRewardedLoaded(std::shared_ptr<engine::sdk::direct::RewardedAd> ad);
    void OnAppOpenLoaded(std::shared_ptr<engine::sdk::direct::AppOpenAd> ad);
    void OnAppOpenAdFullScreenContentClosed();
    void OnAppOpenAdFullScreenContentFailed(const engine::sdk::direct::AdError& error);
    void OnAppOpenAddRevenue(const engine::sdk::direct::AdValue& value);
    void OnAppStateChanged(engine::sdk::direct::AppState state);
    void ShowAppOpenOnForeground();

    int _orderExecute = 5;
    std::shared_ptr<IAdsLogger> _logger;
    std::shared_ptr<engine::sdk::direct::InterstitialAd> _interAd;
    std::shared_ptr<engine::sdk::direct::RewardedAd> _rewardedAd;
    std::shared_ptr<engine::sdk::direct::RewardedAd> _rewardedOnScreen;   // from its show to its close
    std::shared_ptr<engine::sdk::direct::AppOpenAd> _appOpenAd;
    double _adOpenAppExpireTime = 0;
    std::function<void()> _onInterstitialComplete;
    std::function<void(bool)> _onRewardedComplete;
    std::function<void()> _onCompleteAppOpenAd;
    float _timeShowAd = 0;
    long _countDownTimeShowAd = 0;
    engine::TaskHandle _countDown;
    engine::TaskHandle _appOpenRetry;
    int _retryCount = 0;
    int _retryAoa = 0;
    int _appStateListener = 0;
};
