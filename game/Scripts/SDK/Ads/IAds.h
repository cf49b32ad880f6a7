// The contract every ad network adapter implements. The facade routes each request to the
// first adapter, in OrderExecute order, whose availability test answers true, so an
// availability answer must mean "a show of that format can start now".
#pragma once
#include "Scripts/SDK/Ads/AdPosition.h"
#include "Scripts/SDK/Ads/AdsLogger/IAdsLogger.h"

#include <functional>
#include <memory>

class IInitialAds {
public:
    virtual ~IInitialAds() = default;
    virtual void Initialize() = 0;
    virtual std::shared_ptr<IAdsLogger> Logger() const = 0;
    virtual void SetLogger(std::shared_ptr<IAdsLogger> logger) = 0;
};

class ICheckValidAds {
public:
    virtual ~ICheckValidAds() = default;
    virtual bool IsBannerAvailable() = 0;
    virtual bool IsMRECBannerAvailable() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool IsAppOpenAdsAvailable() = 0;
};

class IShowAds {
public:
    virtual ~IShowAds() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowMRECBanner(AdPosition position) = 0;
    virtual void HideMRECBanner() = 0;
    virtual void DestroyMRECBanner() = 0;
    // Called when the ad ends (closed or failed to open).
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;
    // Called with true when the reward is earned.
    virtual void ShowRewardedVideo(std::function<void(bool)> onComplete) = 0;
    virtual void ShowAppOpenAds(std::function<void()> onComplete) = 0;
};

class IRequestAds {
public:
    virtual ~IRequestAds() = default;
    virtual void RequestBanner() = 0;
    virtual void RequestMRECBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void RequestAppOpenAds() = 0;
    virtual void ForceTryRequestRewardAd() = 0;   // load a rewarded video unless one is ready
};

class IAds : public IInitialAds, public ICheckValidAds, public IShowAds, public IRequestAds {
public:
    virtual int OrderExecute() const = 0;          // routing priority, higher first
    virtual void SetOrderExecute(int order) = 0;
    virtual void SetAfterCheckGDPR() = 0;          // hand the consent outcome to the network
};
