// The one entry point through which the game asks for advertisements. The network adapters
// (AdmobAds, MaxAds) sit on objects under the facade; every request goes to the first of them,
// in OrderExecute order, that has that format ready. The facade also keeps isOnShowAd, waits
// up to maxTimeWaitRewardLoad seconds for a rewarded video that is not loaded yet, logs the
// success events and tells the game its interstitial renewal period.
//
// A request made before the facade has initialized starts the initialization and is dropped.
// A rewarded request is answered with true once the reward is earned, with false when no video
// could be shown (not initialized, nothing ready, or the wait ran out); a video closed before
// its reward is not answered at all. Either way the request ends once: the caller that passes
// `onEnded` hears it when the answer has come, the wait has given up, or the video has left
// the screen without one.
#pragma once
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/SDK/Ads/AdPosition.h"
#include "Scripts/SDK/Ads/IAds.h"
#include "engine/time/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdsManager : public MonoSingleton<AdsManager> {
public:
    // A full-screen ad (interstitial, rewarded or app-open) is on screen, or ended less than
    // timeOffsetAdShown seconds ago.
    static inline bool isOnShowAd = false;
    static inline bool isShowRewardAd = false;   // = false: selects the longer renewal period

    LoggerType loggerType = LoggerType::NoLog;   // which ad-event logger the networks receive
    bool isAutoSkipOnEditor = true;              // in the desktop editor requests complete at once
    float timeOffsetAdShown = 1;                 // seconds from a show's end to clearing isOnShowAd
    static constexpr float kRewardWaitSeconds = 5;   // how long a rewarded request waits for a video
    float maxTimeWaitRewardLoad = kRewardWaitSeconds;   // longest wait for a rewarded video; forced-reload lock
    float maxTimeWaitAdmobRewardLoad = 2;        // first part of the wait: only the first network
    std::shared_ptr<IAdsLogger> Logger;          // made at initialization

    static float secondToRenew();                // 90 with isShowRewardAd, else 60
    static bool IsEditor();                      // the desktop editor on Windows or macOS

    // ---- called by the game ----
    void ShowBanner();
    void ShowMRecBanner(AdPosition adPos);
    void HideMRecBanner();                       // on every network
    void ShowInterstitial(const std::string& where, std::function<void()> onComplete);
    void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where,
                           std::function<void()> onEnded = {});

    // ---- further operations ----
    void Initialize();
    bool CheckInitialized();                     // false (and initializes) the first time
    void SetLogger(std::shared_ptr<IAdsLogger> logger);
    bool IsBannerAvailable();
    bool IsMrecBannerAvailable();
    bool IsInterstitialAvailable();              // false while isOnShowAd is set
    bool IsRewardedVideoAvailable();
    bool IsAppOpenAdsAvailable();
    void HideBanner();
    void DestroyBanner();
    void ShowAppOpenAds(std::function<void()> onComplete);
    void SetConsentPass();                       // gather the networks again and pass consent on
    void ResetAdsStatus();                       // clears isOnShowAd
    void SetAdsStatus();                         // sets isOnShowAd (a new show begins)
    void SetRequestVideoFalse();

    // Adapters call this whenever a full-screen ad closes or fails to open, whether or not a
    // completion was due, so the on-screen flag can never stay set after the ad is gone. Call
    // it before the completion: a completion may already start the next show.
    static void OnFullScreenAdEnded();

    // How the facade shows its notices; the game's toast unless replaced (tests).
    static inline std::function<void(const std::string& text, float seconds)> ShowToast;

    // The facade object with both adapters and the game's unit identifiers, all formats on.
    static engine::Template DefaultTemplate();

    const std::vector<IAds*>& Networks() const { return _ads; }
    bool IsInitialized() const { return !_isNotInitialized; }
    bool IsWaitingForReward() const { return static_cast<bool>(_waitReward); }

protected:
    void SingletonAwakened() override;
    void SingletonStarted() override;

private:
    std::vector<IAds*> GatherNetworks() const;
    void ScheduleResetAdsStatus(uint64_t serial); // clears the flag later unless a newer show began
    // `completion` goes to the network that shows; `onComplete` alone hears a wait that gives up.
    struct RewardRequest;
    void IEWaitLoadAdToShow(std::function<void(bool)> completion, std::function<void(bool)> onComplete,
                            std::shared_ptr<RewardRequest> request);
    // The video of `request` is handed to a network: from now on the end of a full-screen ad
    // without an answer ends the request.
    void HandOver(IAds* network, std::function<void(bool)> completion, std::shared_ptr<RewardRequest> request);
    void EndRewardOnScreenSoon();
    void ForceTryRequest();
    void Toast(const std::string& text, float seconds);

    std::vector<IAds*> _ads;
    bool _isNotInitialized = true;
    bool _isOnRequestVideo = false;
    engine::TaskHandle _waitReward;
    std::shared_ptr<RewardRequest> _rewardOnScreen;   // the request whose video a network shows
    static inline uint64_t _showSerial = 0;       // which show the flag currently belongs to
    static inline engine::Weak<AdsManager> _live; // the kept instance, without creating one
};
