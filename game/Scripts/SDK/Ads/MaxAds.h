// The mediation ad network: the only source of banners and medium rectangles, the second
// source of interstitials and rewarded videos, and its own app-open ad shown on every return
// from the background. Reports every paid impression to analytics and attribution and writes
// the interstitial and rewarded events to the ad-event logger. Failed loads of interstitials,
// rewarded videos and a banner not yet loaded retry after AdsUnitInfo::RetryDelay.
#pragma once
#include "Scripts/SDK/Ads/AdsUnitInfo.h"
#include "Scripts/SDK/Ads/IAds.h"
#include "engine/core/object.h"
#include "engine/sdk/ads_mediation/mediation_ads.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AppOpenManager {
    AdsUnitInfo aoaUnit;
    void LoadAppOpenAd();                          // when the unit is active
    void ShowAdIfReady();                          // shows a ready ad, else loads one
};

class MaxAds : public engine::Component, public IAds {
public:
    AdsUnitInfo bannerAdUnit;
    AdsUnitInfo mRecBannerAdUnit;
    AdsUnitInfo intersAdUnit;
    AdsUnitInfo rewardAdUnit;
    AppOpenManager appOpenApp;
    bool isLoadBannerAfterStart = true;            // show the banner as soon as it loads
    float mRectBottomOffset = 350;                 // dp from the safe area's bottom up to the top edge
    float mRectSizeWidth = 300;                    // dp, to centre it
    std::string networkDisplayName = engine::sdk::mediation::kMediationName;   // in revenue reports

    // Where the medium rectangle goes: its top-left corner in dp from the screen's top left.
    static engine::Vec2 MRecCustomPosition(float screenWidthPx, float safeAreaHeightPx, float density,
                                           float sizeWidth, float bottomOffset);

    // ---- IAds ----
    int OrderExecute() const override { return _orderExecute; }
    void SetOrderExecute(int order) override { _orderExecute = order; }
    void SetAfterCheckGDPR() override;
    void Initialize() override;
    std::shared_ptr<IAdsLogger> Logger() const override { return _logger; }
    void SetLogger(std::shared_ptr<IAdsLogger> logger) override { _logger = std::move(logger); }
    bool IsBannerAvailable() override { return bannerAdUnit.isActive && bannerAdUnit.isLoaded; }
    bool IsMRECBannerAvailable() override { return mRecBannerAdUnit.isActive && mRecBannerAdUnit.isLoaded; }
    bool IsInterstitialAvailable() override;
    bool IsRewardedVideoAvailable() override;
    bool IsAppOpenAdsAvailable() override { return false; }   // app-open runs on its own here
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowMRECBanner(AdPosition position) override;
    void HideMRECBanner() override;
    void DestroyMRECBanner() override;
    void ShowInterstitial(std::function<void()> onComplete) override;
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override;
    void ShowAppOpenAds(std::function<void()> onComplete) override;
    void RequestBanner() override;
    void RequestMRECBanner() override;
    void RequestInterstitial() override;
    void RequestRewardedVideo() override;
    void RequestAppOpenAds() override {}
    void ForceTryRequestRewardAd() override;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnSdkInitialized();
    void InitRewarded();
    void InitInterstitial();
    void InitBanner();
    void InitMRec();
    engine::Vec2 MRecBottomPosition() const;   // MRecCustomPosition on this screen
    void InterstitialEnded();
    void OnAdPaidRevenue(const engine::sdk::mediation::AdInfo& info);
    void Log(const std::string& event, const std::optional<EventParams>& params = std::nullopt);
    void RetryLater(AdsUnitInfo& unit, std::function<void()> request);

    int _orderExecute = 0;
    std::shared_ptr<IAdsLogger> _logger;
    std::function<void(bool)> _onRewardedAdComplete;
    std::function<void()> _onCompleteInters;
    bool _invokedInterComplete = false;
    std::vector<std::function<void()>> _unsubscribe;   // our listeners on the network's event lists
    // Listens to a network event for as long as this adapter lives; fn gets the adapter first.
    template <class Ev, class Fn>
    void Subscribe(Ev& event, Fn fn) {
        engine::Weak<MaxAds> self(this);
        int id = event.AddListener([self, fn](auto... args) {
            if (MaxAds* me = self.get()) fn(me, args...);
        });
        _unsubscribe.push_back([&event, id] { event.RemoveListener(id); });
    }
};
