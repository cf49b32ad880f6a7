/*
 * Adapts the mediation SDK to the ad contract, turning its events into load state, logs, revenue
 * reports and callbacks. Initialize starts the SDK, and its initialized event then sets up each
 * active format. Rewarded videos and interstitials run in a cycle: load, show, hidden or failed to
 * display, load again, with failed loads retried after a growing delay. The banner and the medium
 * rectangle are views that the SDK refreshes by itself once they have loaded. Subscriptions made
 * here are collected in _unsubscribe as closures, which OnDestroy runs.
 */
#include "Scripts/SDK/Ads/MaxAds.h"

#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Ads/Cmp/CmpWrapper.h"
#include "Scripts/SDK/Firebase/AppsFlyerUtils.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "engine/core/world.h"
#include "engine/core/text.h"
#include "engine/log/log.h"
#include "engine/sdk/analytics.h"
#include "engine/time/scheduler.h"

#include <algorithm>

using engine::sdk::mediation::AdInfo;
using engine::sdk::mediation::AdViewPosition;
using engine::sdk::mediation::ErrorInfo;
using engine::sdk::mediation::Mediation;
using engine::sdk::mediation::Reward;
using Ads = FirebaseEvent::Ads;
using Param = FirebaseEvent::Param;

// ---- app-open -------------------------------------------------------------------------------

void AppOpenManager::LoadAppOpenAd() {
    if (aoaUnit.isActive) Mediation::LoadAppOpenAd(aoaUnit.AdUnitId());
}

// An ad that is not ready is only requested. Its arrival does not show it; a later call does.
void AppOpenManager::ShowAdIfReady() {
    if (!aoaUnit.isActive) return;
    if (Mediation::IsAppOpenAdReady(aoaUnit.AdUnitId())) Mediation::ShowAppOpenAd(aoaUnit.AdUnitId());
    else Mediation::LoadAppOpenAd(aoaUnit.AdUnitId());
}

// ---- helpers --------------------------------------------------------------------------------

engine::Vec2 MaxAds::MRecCustomPosition(float widthPx, float safeHeightPx, float density, float sizeWidth, float bottomOffset) {
    // Turns pixels into density-independent units and returns the view's left edge and top. For
    // example, 1080 by 2400 pixels at density 3 is 360 by 800; with a width of 300 and an offset
    // of 250 the result is x = 180 - 150 = 30 and y = 800 - 250 = 550.
    return {widthPx / density * 0.5f - sizeWidth * 0.5f, safeHeightPx / density - bottomOffset};
}

engine::Vec2 MaxAds::MRecBottomPosition() const {
    return MRecCustomPosition(float(engine::Screen::width()), float(engine::Screen::height()), Mediation::ScreenDensity(),
                              mRectSizeWidth, mRectBottomOffset);
}

void MaxAds::Log(const std::string& event, const std::optional<EventParams>& params) {
    if (_logger) _logger->Log(event, params);
}

void MaxAds::RetryLater(AdsUnitInfo& unit, std::function<void()> request) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds and the second
    // 4. The delay stops growing at 64 seconds, from the sixth failure on; the limit of 1000 only
    // bounds the counter.
    if (unit.reloadCount < 1000) unit.reloadCount++;
    unit._reloadTask.stop();
    // The task is tied to this adapter, whereas AdsUnitInfo::OnLoadFail ties its retry to the
    // facade.
    unit._reloadTask = engine::Scheduler::After(this, AdsUnitInfo::RetryDelay(unit.reloadCount), std::move(request));
}

// ---- start ----------------------------------------------------------------------------------

// The network hears the player's own answer; no answer yet counts as no (non-personalised ads).
void MaxAds::SetAfterCheckGDPR() { Mediation::SetHasUserConsent(CmpWrapper::Instance().HasUserConsent()); }

void MaxAds::Initialize() {
    Mediation::SetVerboseLogging(false);
    engine::Weak<MaxAds> self(this);
    // Subscribed before InitializeSdk is called, so the event cannot be missed even if it is
    // raised during that call.
    int id = Mediation::OnSdkInitializedEvent().AddListener([self](engine::sdk::mediation::SdkConfiguration) {
        if (MaxAds* me = self.get()) me->OnSdkInitialized();
    });
    // The closure keeps the listener's id, so OnDestroy removes exactly this listener and leaves
    // others on the shared event alone.
    _unsubscribe.push_back([id] { Mediation::OnSdkInitializedEvent().RemoveListener(id); });
    Mediation::InitializeSdk();
}

void MaxAds::OnDestroy() {
    // The SDK's events are static and outlive this component, so its listeners have to be taken
    // off by hand.
    for (auto& off : _unsubscribe) off();
    _unsubscribe.clear();
}

void MaxAds::OnSdkInitialized() {
    engine::log::error("Initialized Complete");
    // An inactive unit gets no handlers and no first load, which is why the handlers below do not
    // test isActive again.
    if (rewardAdUnit.isActive) InitRewarded();
    if (intersAdUnit.isActive) InitInterstitial();
    if (bannerAdUnit.isActive) InitBanner();
    if (mRecBannerAdUnit.isActive) InitMRec();
    engine::Weak<MaxAds> self(this);
    // Loads the next app-open ad as soon as one closes, so that it can be ready for the next
    // return to the game.
    int id = Mediation::AppOpen().OnAdHiddenEvent.AddListener([self](std::string, AdInfo) {
        if (MaxAds* me = self.get()) me->appOpenApp.LoadAppOpenAd();
    });
    _unsubscribe.push_back([id] { Mediation::AppOpen().OnAdHiddenEvent.RemoveListener(id); });
    appOpenApp.LoadAppOpenAd();
}

void MaxAds::OnApplicationPause(bool paused) {
    // Coming back to the foreground is the trigger. With an inactive app-open unit, as
    // DefaultTemplate sets it, ShowAdIfReady returns at once.
    if (!paused) appOpenApp.ShowAdIfReady();
}

// ---- rewarded -------------------------------------------------------------------------------

void MaxAds::InitRewarded() {
    auto& ev = Mediation::Rewarded();
    // The handlers capture nothing and receive the adapter as their first argument, so none of
    // them holds a raw this.
    auto on = [this](auto& event, auto fn) { Subscribe(event, fn); };
    on(ev.OnAdLoadedEvent, [](MaxAds* me, std::string, AdInfo) {
        // A load ends the run of failures, so the next failure starts again from the 2-second
        // delay.
        me->rewardAdUnit.reloadCount = 0;
        me->Log(Ads::ADS_REWARD_OFFER);
        AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_REWARDED_SUCCESS_LOADED);
    });
    on(ev.OnAdLoadFailedEvent, [](MaxAds* me, std::string, ErrorInfo e) {
        // The retry runs seconds later, when the adapter may be gone, so it keeps a Weak handle
        // and not me.
        engine::Weak<MaxAds> w(me);
        me->RetryLater(me->rewardAdUnit, [w] {
            if (MaxAds* m = w.get()) m->RequestRewardedVideo();
        });
        // The same event name as a display: that is what the dashboards already count.
        me->Log(Ads::ADS_REWARD_SHOW, EventParams{{Param::ERRORMSG, e.message}});
        engine::log::error("Rewarded Loaded Fail: " + e.message);
    });
    on(ev.OnAdDisplayedEvent, [](MaxAds* me, std::string, AdInfo) {
        me->Log(Ads::ADS_REWARD_SHOW);
        AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_REWARDED_DISPLAYED);
    });
    on(ev.OnAdClickedEvent, [](MaxAds* me, std::string, AdInfo) { me->Log(Ads::ADS_REWARD_CLICK); });
    on(ev.OnAdReceivedRewardEvent, [](MaxAds* me, std::string, Reward, AdInfo) {
        // The callback is copied before it is called. If it starts another show, ShowRewardedVideo
        // replaces the member without destroying the function that is still running. The member is
        // not cleared afterwards.
        if (auto done = me->_onRewardedAdComplete) done(true);
        me->Log(Ads::ADS_REWARD_COMPLETE);
    });
    on(ev.OnAdHiddenEvent, [](MaxAds* me, std::string, AdInfo) {
        // The facade is told first that the full-screen ad is over, then the next video is loaded.
        // The reward callback is not touched here; only the reward event calls it.
        AdsManager::OnFullScreenAdEnded();
        me->RequestRewardedVideo();
    });
    on(ev.OnAdDisplayFailedEvent, [](MaxAds* me, std::string, ErrorInfo, AdInfo) {
        AdsManager::OnFullScreenAdEnded();
        me->RequestRewardedVideo();
    });
    on(ev.OnAdRevenuePaidEvent, [](MaxAds* me, std::string, AdInfo info) { me->OnAdPaidRevenue(info); });
    // The first load goes out after the handlers are attached, so its result reaches them.
    RequestRewardedVideo();
}

bool MaxAds::IsRewardedVideoAvailable() {
    // isActive is tested first, so the network is not asked about a unit that is switched off.
    return rewardAdUnit.isActive && Mediation::IsRewardedAdReady(rewardAdUnit.AdUnitId());
}

void MaxAds::RequestRewardedVideo() { Mediation::LoadRewardedAd(rewardAdUnit.AdUnitId()); }

void MaxAds::ForceTryRequestRewardAd() {
    if (!Mediation::IsRewardedAdReady(rewardAdUnit.AdUnitId())) Mediation::LoadRewardedAd(rewardAdUnit.AdUnitId());
}

void MaxAds::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    // Stored before the show starts, because the reward event reads the callback from this member.
    _onRewardedAdComplete = std::move(onComplete);
    if (Mediation::IsRewardedAdReady(rewardAdUnit.AdUnitId())) Mediation::ShowRewardedAd(rewardAdUnit.AdUnitId());
}

// ---- interstitial ---------------------------------------------------------------------------

void MaxAds::InitInterstitial() {
    auto& ev = Mediation::Interstitial();
    auto on = [this](auto& event, auto fn) { Subscribe(event, fn); };
    on(ev.OnAdLoadedEvent, [](MaxAds* me, std::string, AdInfo) {
        me->intersAdUnit.reloadCount = 0;
        me->Log(Ads::AD_INTER_LOAD);
        AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_INTERS_SUCCESS_LOADED);
    });
    on(ev.OnAdLoadFailedEvent, [](MaxAds* me, std::string, ErrorInfo e) {
        engine::Weak<MaxAds> w(me);
        me->RetryLater(me->intersAdUnit, [w] {
            if (MaxAds* m = w.get()) m->RequestInterstitial();
        });
        me->Log(Ads::AD_INTER_FAIL, EventParams{{Param::ERRORMSG, e.message}});
        engine::log::error("Inters Loaded Fail: " + e.message);
    });
    on(ev.OnAdDisplayedEvent, [](MaxAds* me, std::string, AdInfo) {
        me->Log(Ads::AD_INTER_SHOW);
        AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_INTERS_DISPLAYED);
    });
    on(ev.OnAdClickedEvent, [](MaxAds* me, std::string, AdInfo) { me->Log(Ads::AD_INTER_CLICK); });
    on(ev.OnAdHiddenEvent, [](MaxAds* me, std::string, AdInfo) { me->InterstitialEnded(); });
    on(ev.OnAdDisplayFailedEvent, [](MaxAds* me, std::string, ErrorInfo, AdInfo) { me->InterstitialEnded(); });
    on(ev.OnAdRevenuePaidEvent, [](MaxAds* me, std::string, AdInfo info) { me->OnAdPaidRevenue(info); });
    RequestInterstitial();
}

// Hidden and display-failed may both come for one show; the completion runs once.
void MaxAds::InterstitialEnded() {
    AdsManager::OnFullScreenAdEnded();
    if (!_invokedInterComplete) {
        // Set before the completion runs, because that completion may call ShowInterstitial, which
        // clears the flag for its own show. Setting it afterwards would mark the new show as
        // already completed.
        _invokedInterComplete = true;
        if (auto done = _onCompleteInters) done();
    }
    // Sent for each ending event, even when the completion was skipped as a repeat.
    RequestInterstitial();
}

bool MaxAds::IsInterstitialAvailable() {
    return intersAdUnit.isActive && Mediation::IsInterstitialReady(intersAdUnit.AdUnitId());
}

void MaxAds::RequestInterstitial() { Mediation::LoadInterstitial(intersAdUnit.AdUnitId()); }

void MaxAds::ShowInterstitial(std::function<void()> onComplete) {
    // When no ad is ready, onComplete is neither kept nor called, so callers should test
    // IsInterstitialAvailable first. Returning before the assignment also leaves the completion of
    // an earlier show in place.
    if (!Mediation::IsInterstitialReady(intersAdUnit.AdUnitId())) return;
    _onCompleteInters = std::move(onComplete);
    // The callback and the flag must both be ready before the show, since its ending events read
    // them.
    _invokedInterComplete = false;
    Mediation::ShowInterstitial(intersAdUnit.AdUnitId());
}

// ---- banner ---------------------------------------------------------------------------------

void MaxAds::InitBanner() {
    const std::string& id = bannerAdUnit.AdUnitId();
    Mediation::CreateBanner(id, AdViewPosition::BottomCenter);
    Mediation::SetBannerBackgroundColor(id, engine::Color::white());
    auto& ev = Mediation::Banner();
    auto on = [this](auto& event, auto fn) { Subscribe(event, fn); };
    on(ev.OnAdLoadedEvent, [](MaxAds* me, std::string, AdInfo) {
        me->bannerAdUnit.reloadCount = 0;
        // A retry still waiting would create the banner again although it now has an ad.
        me->bannerAdUnit._reloadTask.stop();
        Mediation::StartBannerAutoRefresh(me->bannerAdUnit.AdUnitId());
        if (me->isLoadBannerAfterStart) {
            // This flag is what makes the failure handler below leave later failures to the
            // banner's own refresh.
            me->bannerAdUnit.isLoaded = true;
            me->ShowBanner();
        }
    });
    // Until the banner has an ad nothing else asks for it again: a failed load retries with the
    // growing delay (a load stops the retries). A banner shown with an ad is left to its own
    // refresh, which keeps it filled.
    on(ev.OnAdLoadFailedEvent, [](MaxAds* me, std::string, ErrorInfo e) {
        engine::log::error("Banner Load Fail: " + e.message);
        if (me->bannerAdUnit.isLoaded) return;
        engine::Weak<MaxAds> w(me);
        me->RetryLater(me->bannerAdUnit, [w] {
            if (MaxAds* m = w.get()) m->RequestBanner();
        });
    });
    on(ev.OnAdRevenuePaidEvent, [](MaxAds* me, std::string, AdInfo info) { me->OnAdPaidRevenue(info); });
}

// The banner has no separate load call here: asking again means creating it again at the same
// place, which is also what a retry does.
void MaxAds::RequestBanner() { Mediation::CreateBanner(bannerAdUnit.AdUnitId(), AdViewPosition::BottomCenter); }

void MaxAds::ShowBanner() {
    Mediation::ShowBanner(bannerAdUnit.AdUnitId());
    AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_BANNER_DISPLAYED);
}

void MaxAds::HideBanner() { Mediation::HideBanner(bannerAdUnit.AdUnitId()); }

void MaxAds::DestroyBanner() {
    // A pending retry would otherwise bring the banner back after it was destroyed.
    bannerAdUnit._reloadTask.stop();
    Mediation::DestroyBanner(bannerAdUnit.AdUnitId());
    // With the flag cleared, a failed load after a new RequestBanner is retried again.
    bannerAdUnit.isLoaded = false;
}

// ---- medium rectangle -----------------------------------------------------------------------

void MaxAds::InitMRec() {
    engine::log::error("init mrec");
    const std::string& id = mRecBannerAdUnit.AdUnitId();
    engine::Vec2 pos = MRecBottomPosition();
    Mediation::CreateMRec(id, pos.x, pos.y);
    auto& ev = Mediation::MRec();
    auto on = [this](auto& event, auto fn) { Subscribe(event, fn); };
    on(ev.OnAdLoadedEvent, [](MaxAds* me, std::string, AdInfo) {
        me->mRecBannerAdUnit.isLoaded = true;
        Mediation::StartMRecAutoRefresh(me->mRecBannerAdUnit.AdUnitId());
    });
    on(ev.OnAdLoadFailedEvent, [](MaxAds*, std::string, ErrorInfo e) { engine::log::error("MREC Load Fail: " + e.message); });
    on(ev.OnAdRevenuePaidEvent, [](MaxAds* me, std::string, AdInfo info) { me->OnAdPaidRevenue(info); });
}

void MaxAds::RequestMRECBanner() {
    // Worked out on each request from the current screen size and density, not remembered from
    // InitMRec.
    engine::Vec2 pos = MRecBottomPosition();
    Mediation::CreateMRec(mRecBannerAdUnit.AdUnitId(), pos.x, pos.y);
}

void MaxAds::ShowMRECBanner(AdPosition position) {
    if (!IsMRECBannerAvailable()) return;
    const std::string& id = mRecBannerAdUnit.AdUnitId();
    // Only TopCenter uses the SDK's named position. Other values land at the computed bottom
    // place, which is set again before each show because an earlier show may have moved the view
    // to the top.
    if (position == AdPosition::TopCenter) {
        Mediation::UpdateMRecPosition(id, AdViewPosition::TopCenter);
    } else {
        engine::Vec2 pos = MRecBottomPosition();
        Mediation::UpdateMRecPosition(id, pos.x, pos.y);
    }
    Mediation::ShowMRec(id);
    AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_MREC_DISPLAYED);
}

void MaxAds::HideMRECBanner() {
    if (IsMRECBannerAvailable()) Mediation::HideMRec(mRecBannerAdUnit.AdUnitId());
}

void MaxAds::DestroyMRECBanner() {
    Mediation::DestroyMRec(mRecBannerAdUnit.AdUnitId());
    mRecBannerAdUnit.isLoaded = false;
}

void MaxAds::ShowAppOpenAds(std::function<void()>) { appOpenApp.ShowAdIfReady(); }

// ---- revenue --------------------------------------------------------------------------------

void MaxAds::OnAdPaidRevenue(const AdInfo& info) {
    // One paid impression is reported to two services: analytics receives the revenue as a number,
    // and AppsFlyer receives it as an argument and again as text among its parameters.
    double revenue = info.revenue;
    engine::sdk::AnalyticsService::instance().logEvent(Ads::AD_IMPRESSION, {
        {Param::AD_PLATFORM, networkDisplayName},
        {Param::AD_SOURCE, info.networkName},
        {Param::AD_UNIT_NAME, info.adUnitIdentifier},
        {Param::AD_FORMAT, info.adFormat},
        {Param::VALUE, revenue},
        {Param::CURRENCY, std::string("USD")},
    });
    // The platform name is lower-cased here but sent unchanged to analytics, so the two reports
    // differ in that value. The placement is sent only here.
    AppsFlyerUtils::LogAdRevenue(info.networkName, engine::sdk::MediationNetwork::MediationPlatform, revenue, "USD", {
        {Param::AD_PLATFORM, engine::text::Lower(networkDisplayName)},
        {Param::AD_SOURCE, info.networkName},
        {Param::AD_UNIT_NAME, info.adUnitIdentifier},
        {Param::AD_FORMAT, info.adFormat},
        {Param::PLACEMENT, info.placement},
        {Param::VALUE, engine::text::Number(revenue)},
        {Param::CURRENCY, "USD"},
    });
}
