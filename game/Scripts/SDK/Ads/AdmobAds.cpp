/*
 * Loads, shows and reloads interstitial, rewarded and app-open ads. Each format keeps its current
 * ad in a member; a new load drops that ad first and, on success, attaches the handlers that deal
 * with the end of its showing. Those handlers tell AdsManager that the full-screen ad has ended
 * before they arrange a reload or pass on a completion. Completions are stored in members before
 * Show, because the handlers read them only later. Callbacks that reach back into this component
 * hold a weak handle and do nothing once it is gone.
 */
#include "Scripts/SDK/Ads/AdmobAds.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/SDK/FirebaseConfig/FRemote.h"
#include "Scripts/SDK/FirebaseConfig/FirebaseRemoteConfig.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Firebase/AppsFlyerUtils.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "engine/core/text.h"
#include "engine/log/log.h"
#include "engine/sdk/analytics.h"
#include "engine/time/time.h"

#include <algorithm>

using namespace engine::sdk;
using Param = FirebaseEvent::Param;

double AdmobAds::Now() { return engine::Time::realtimeSinceStartup(); }

// ---- start ----------------------------------------------------------------------------------

void AdmobAds::Initialize() {
    engine::Weak<AdmobAds> self(this);
    // A listener id of 0 means none is registered, so a second Initialize adds no second listener.
    // OnDestroy sets it back to 0 after removing the listener.
    if (isAutoShowWhenChangeToForeground && !_appStateListener)
        _appStateListener = direct::AppStateChanged().AddListener([self](direct::AppState s) {
            if (AdmobAds* me = self.get()) me->OnAppStateChanged(s);
        });
    // The first loads wait for the SDK to report that it has started. Each format has its own
    // switch, so one can be off while the others load.
    direct::Initialize([self] {
        AdmobAds* me = self.get();
        if (!me) return;
        if (me->isAutoRequestAdOpenApp) me->RequestAppOpenAds();
        if (me->intersAdUnit.isActive) me->RequestInterstitial();
        if (me->rewardAdUnit.isActive) me->RequestRewardedVideo();
    });
}

void AdmobAds::OnDestroy() {
    if (_appStateListener) direct::AppStateChanged().RemoveListener(_appStateListener);
    _appStateListener = 0;
    _countDown.stop();
    _appOpenRetry.stop();
}

// ---- interstitial ---------------------------------------------------------------------------

bool AdmobAds::IsInterstitialAvailable() { return intersAdUnit.isActive && _interAd && _interAd->CanShowAd(); }

void AdmobAds::RequestInterstitial() {
    if (!intersAdUnit.isActive) return;
    // Counts load failures since the last success, as OnInterstitialLoaded sets it back to 0. At
    // the limit the request returns before it touches the ad or the unit, and no further retry is
    // arranged.
    if (_retryCount >= MAX_RETRY_COUNT) {
        engine::log::error("Reached max retry limit. Stopping further attempts.");
        return;
    }
    // From here until the new load succeeds there is no interstitial to show, and
    // IsInterstitialAvailable returns false.
    if (_interAd) {
        _interAd->Destroy();
        _interAd.reset();
    }
    intersAdUnit.isLoaded = false;
    engine::Weak<AdmobAds> self(this);
    direct::InterstitialAd::Load(intersAdUnit.AdUnitId(), [self](std::shared_ptr<direct::InterstitialAd> ad, const direct::AdError* err) {
        AdmobAds* me = self.get();
        if (!me) return;
        // A missing ad counts as a failure even when the SDK gives no error, which is why the log
        // text has a fallback.
        if (err || !ad) {
            me->_retryCount++;
            engine::log::error("Interstitial ad failed to load an ad with error : " + (err ? err->toString() : std::string("no ad")) +
                               ", retrying " + std::to_string(me->_retryCount) + "/" + std::to_string(MAX_RETRY_COUNT));
            // The unit receives the step that requests again; that step passes through the retry
            // limit each time.
            me->intersAdUnit.OnLoadFail(me->intersAdUnit.AdUnitId(), [self] {
                if (AdmobAds* m = self.get()) m->RequestInterstitial();
            });
            return;
        }
        me->OnInterstitialLoaded(std::move(ad));
    });
}

void AdmobAds::OnInterstitialLoaded(std::shared_ptr<direct::InterstitialAd> ad) {
    engine::log::error("InterstitialAd.Load ok");
    intersAdUnit.OnAdLoaded(intersAdUnit.AdUnitId());
    _interAd = ad;
    engine::Weak<AdmobAds> self(this);
    // The handlers below capture the weak handle and this step, not `ad`: an ad holding a shared
    // pointer to itself in its own handlers would never be freed.
    auto reload = [self] {
        if (AdmobAds* m = self.get()) m->RequestInterstitial();
    };
    ad->OnAdFullScreenContentOpened = [] { engine::log::info("Interstitial ad full screen content opened."); };
    ad->OnAdFullScreenContentClosed = [self, reload] {
        AdmobAds* me = self.get();
        if (!me) return;
        engine::log::info("Interstitial ad full screen content closed.");
        AdsManager::OnFullScreenAdEnded();
        // The completion is read when the ad closes, so it is the one given to the latest
        // ShowInterstitial. AdsManager has been told of the end by then, before any follow-up
        // starts.
        me->intersAdUnit.OnShowSuccess(me->intersAdUnit.AdUnitId(), reload, me->_onInterstitialComplete);
    };
    ad->OnAdFullScreenContentFailed = [self, reload](const direct::AdError& e) {
        AdmobAds* me = self.get();
        if (!me) return;
        engine::log::error("Interstitial ad failed to open full screen content with error : " + e.toString());
        AdsManager::OnFullScreenAdEnded();
        // A failed opening hands the unit the same reload step and completion as a normal close.
        me->intersAdUnit.OnShowFail(me->intersAdUnit.AdUnitId(), reload, me->_onInterstitialComplete);
    };
    ad->OnAdPaid = nullptr;
    _retryCount = 0;
}

void AdmobAds::ShowInterstitial(std::function<void()> onComplete) {
    _onInterstitialComplete = std::move(onComplete);
    if (IsInterstitialAvailable()) _interAd->Show();
}

// ---- rewarded -------------------------------------------------------------------------------

bool AdmobAds::IsRewardedVideoAvailable() { return rewardAdUnit.isActive && _rewardedAd && _rewardedAd->CanShowAd(); }

void AdmobAds::RequestRewardedVideo() {
    if (!rewardAdUnit.isActive) return;
    LoadRewarded();
}

// Goes to LoadRewarded without the isActive check that makes RequestRewardedVideo return early. An
// ad that is ready to show is kept.
void AdmobAds::ForceTryRequestRewardAd() {
    if (IsRewardedVideoAvailable()) return;
    LoadRewarded();
}

void AdmobAds::LoadRewarded() {
    if (_rewardedAd) {
        // A reload can come while the video is playing (a late failure of an earlier load
        // schedules one): the video on screen still owes the player the reward and its close.
        if (_rewardedAd != _rewardedOnScreen) _rewardedAd->Destroy();
        // Releases only this reference: a video that is playing stays alive through
        // _rewardedOnScreen until its closed or failed handler resets that one.
        _rewardedAd.reset();
    }
    rewardAdUnit.isLoaded = false;
    engine::Weak<AdmobAds> self(this);
    direct::RewardedAd::Load(rewardAdUnit.AdUnitId(), [self](std::shared_ptr<direct::RewardedAd> ad, const direct::AdError* err) {
        AdmobAds* me = self.get();
        if (!me) return;
        if (err || !ad) {
            engine::log::error("Rewarded ad failed to load an ad with error : " + (err ? err->toString() : std::string("no ad")));
            // Unlike the interstitial, this path keeps no failure count of its own; each failure
            // hands the unit another request step.
            me->rewardAdUnit.OnLoadFail(me->rewardAdUnit.AdUnitId(), [self] {
                if (AdmobAds* m = self.get()) m->RequestRewardedVideo();
            });
            return;
        }
        me->OnRewardedLoaded(std::move(ad));
    });
}

void AdmobAds::OnRewardedLoaded(std::shared_ptr<direct::RewardedAd> ad) {
    engine::log::info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    rewardAdUnit.OnAdLoaded(rewardAdUnit.AdUnitId());
    _rewardedAd = ad;
    engine::Weak<AdmobAds> self(this);
    ad->OnAdFullScreenContentClosed = [self] {
        AdmobAds* me = self.get();
        if (!me) return;
        me->_rewardedOnScreen.reset();
        AdsManager::OnFullScreenAdEnded();
        // No completion is passed, because success is reported by the reward callback in
        // ShowRewardedVideo. A video closed without a reward reports nothing from here.
        me->rewardAdUnit.OnShowSuccess(me->rewardAdUnit.AdUnitId(), [self] {
            AdmobAds* m = self.get();
            // Both switches are read when the unit runs this step, not when the video closes. With
            // preloading off, closing a video does not request the next one.
            if (m && FRemote::Instance().preload_rewarded_ad && m->rewardAdUnit.isActive) m->RequestRewardedVideo();
        }, nullptr);
    };
    ad->OnAdFullScreenContentFailed = [self](const direct::AdError& e) {
        AdmobAds* me = self.get();
        if (!me) return;
        engine::log::error("Rewarded ad failed to open full screen content with error : " + e.toString());
        me->_rewardedOnScreen.reset();
        AdsManager::OnFullScreenAdEnded();
        // Copied now, so the step below still reports to this showing's caller if a later
        // ShowRewardedVideo replaces the member.
        auto done = me->_onRewardedComplete;
        me->rewardAdUnit.OnShowFail(me->rewardAdUnit.AdUnitId(), [self] {
            if (AdmobAds* m = self.get()) m->RequestRewardedVideo();
        }, [done] {
            if (done) done(false);
        });
    };
    ad->OnAdPaid = nullptr;
}

void AdmobAds::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    _onRewardedComplete = std::move(onComplete);
    if (!IsRewardedVideoAvailable()) return;
    engine::Weak<AdmobAds> self(this);
    // Marked before Show, so that a LoadRewarded arriving during the video recognises the ad as
    // playing and does not destroy it.
    _rewardedOnScreen = _rewardedAd;
    _rewardedAd->Show([self](const direct::Reward&) {
        AdmobAds* me = self.get();
        if (me && me->_onRewardedComplete) {
            // Runs a copy, because the callback may ask for another video, and that would
            // overwrite the stored function while it is still executing.
            auto done = me->_onRewardedComplete;
            done(true);
        }
    });
}

// ---- app-open -------------------------------------------------------------------------------

bool AdmobAds::IsAppOpenAdsAvailable() {
    // App-open ads count as enabled when there is no remote configuration object. The ad must also
    // be loaded and unexpired, with no other full-screen ad showing and nothing left on the
    // countdown started by the last foreground showing: 5 left refuses, 0 allows.
    FirebaseRemoteConfig* remote = FirebaseRemoteConfig::Ins();
    bool enabled = remote ? remote->enable_app_open_ad : true;
    return enabled && !AdsManager::isOnShowAd && _appOpenAd && _appOpenAd->CanShowAd() && _timeShowAd <= 0 &&
           Now() < _adOpenAppExpireTime;
}

void AdmobAds::RequestAppOpenAds() {
    if (_appOpenAd) {
        _appOpenAd->Destroy();
        _appOpenAd.reset();
    }
    engine::Weak<AdmobAds> self(this);
    direct::AppOpenAd::Load(appOpenAdUnitId, [self](std::shared_ptr<direct::AppOpenAd> ad, const direct::AdError* err) {
        AdmobAds* me = self.get();
        if (!me) return;
        if (err || !ad) {
            engine::log::error("App open ad failed  to load an ad with error : " + (err ? err->toString() : std::string("no ad")));
            // The cap limits only the number passed to RetryDelay, not the attempts: after 1000
            // failures the retries go on with the count held at 1000.
            if (me->_retryAoa < 1000) me->_retryAoa++;
            // Drops a retry that is still waiting, so two failures do not leave two requests
            // scheduled.
            me->_appOpenRetry.stop();
            me->_appOpenRetry = engine::Scheduler::After(me, AdsUnitInfo::RetryDelay(me->_retryAoa), [self] {
                if (AdmobAds* m = self.get()) m->RequestAppOpenAds();
            });
            return;
        }
        me->OnAppOpenLoaded(std::move(ad));
    });
}

void AdmobAds::OnAppOpenLoaded(std::shared_ptr<direct::AppOpenAd> ad) {
    _retryAoa = 0;
    // The lifetime runs from the moment of loading: an ad loaded at 100 can be shown while Now()
    // is below 100 + kAppOpenLifetime.
    _adOpenAppExpireTime = Now() + kAppOpenLifetime;
    _appOpenAd = ad;
    engine::Weak<AdmobAds> self(this);
    ad->OnAdFullScreenContentClosed = [self] {
        if (AdmobAds* me = self.get()) me->OnAppOpenAdFullScreenContentClosed();
    };
    ad->OnAdFullScreenContentFailed = [self](const direct::AdError& e) {
        if (AdmobAds* me = self.get()) me->OnAppOpenAdFullScreenContentFailed(e);
    };
    ad->OnAdPaid = [self](const direct::AdValue& v) {
        if (AdmobAds* me = self.get()) me->OnAppOpenAddRevenue(v);
    };
    engine::log::info("App open ad loaded with response : " + ad->GetResponseInfo());
}

void AdmobAds::OnAppOpenAdFullScreenContentClosed() {
    AdsManager::OnFullScreenAdEnded();
    // The next ad is requested before the completion runs. That request drops the ad just shown,
    // so the completion does not find it still held.
    if (isAutoRequestAdOpenApp) RequestAppOpenAds();
    if (auto done = _onCompleteAppOpenAd) done();
}

void AdmobAds::OnAppOpenAdFullScreenContentFailed(const direct::AdError& error) {
    engine::log::error("App open ad failed to open full screen content with error : " + error.toString());
    // A failed opening ends like a close, so a caller waiting on the completion still goes on and
    // a fresh ad is requested if the automatic request is on.
    OnAppOpenAdFullScreenContentClosed();
}

// The completion runs at once when no ad can be shown, otherwise when the ad closes or fails to
// open, so a caller can put its next step there.
void AdmobAds::ShowAppOpenAds(std::function<void()> onComplete) {
    _onCompleteAppOpenAd = onComplete;
    if (IsAppOpenAdsAvailable()) {
        _appOpenAd->Show();
        AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_APPOPEN_DISPLAYED);
        return;
    }
    if (onComplete) onComplete();
}

void AdmobAds::OnAppStateChanged(direct::AppState state) {
    if (state != direct::AppState::Foreground) return;
    if (!AdsManager::isOnShowAd && IsAppOpenAdsAvailable()) ShowAppOpenOnForeground();
}

void AdmobAds::ShowAppOpenOnForeground() {
    // Clears the completion left by an earlier ShowAppOpenAds; otherwise closing this ad would run
    // it a second time.
    _onCompleteAppOpenAd = nullptr;
    // Tested before the countdown starts, since a countdown with time left makes the same test
    // fail.
    if (!IsAppOpenAdsAvailable()) return;
    _countDownTimeShowAd = minTimeShowAppOpenAd;
    // Stops the previous countdown, so that two of them do not write _timeShowAd in turn.
    _countDown.stop();
    engine::Weak<AdmobAds> self(this);
    _countDown = engine::Scheduler::StartPersistent(GameExtension::StartCountDownTimer(_countDownTimeShowAd, [self](int64_t left) {
        if (AdmobAds* me = self.get()) me->_timeShowAd = static_cast<float>(left);
    }));
    _appOpenAd->Show();
}

void AdmobAds::OnAppOpenAddRevenue(const direct::AdValue& value) {
    // The SDK reports millionths of a currency unit: 2500 becomes 0.0025.
    double revenue = static_cast<double>(value.valueMicros) * 1e-6;
    AnalyticsService::instance().logEvent(FirebaseEvent::Ads::AD_IMPRESSION, {
        {Param::AD_PLATFORM, networkDisplayName},
        {Param::AD_SOURCE, networkDisplayName},
        {Param::AD_UNIT_NAME, std::string("app_open_ad")},
        {Param::AD_FORMAT, std::string("app_open_ad")},
        {Param::VALUE, revenue},
        {Param::CURRENCY, std::string("USD")},
    });
    // AppsFlyer gets the network name in lower case and the revenue also as text in its
    // parameters, while the analytics event above carries the display name and a number.
    std::string name = engine::text::Lower(networkDisplayName);
    AppsFlyerUtils::LogAdRevenue(name, MediationNetwork::DirectNetwork, revenue, "USD", {
        {Param::AD_PLATFORM, name},
        {Param::AD_SOURCE, name},
        {Param::AD_UNIT_NAME, appOpenAdUnitId},
        {Param::AD_FORMAT, "appOpenAd"},
        {Param::PLACEMENT, "appOpenAd"},
        {Param::VALUE, engine::text::Number(revenue)},
        {Param::CURRENCY, value.currencyCode},
    });
}
