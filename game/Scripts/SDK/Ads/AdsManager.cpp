/*
 * Routes the game's ad requests to the networks under its object, held in _ads. Interstitial and
 * rewarded requests raise isOnShowAd at once, app-open shows a moment later, and each takes a new
 * number from _showSerial; a delayed clearing carries its show's number and does nothing once a
 * newer show has begun. An ad's end arrives through OnFullScreenAdEnded, its answer through the
 * completion given to the network. A rewarded request goes straight to a ready network or waits
 * frame by frame, and its RewardRequest lets onEnded run at most once.
 */
#include "Scripts/SDK/Ads/AdsManager.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/SDK/FirebaseConfig/FRemote.h"
#include "Scripts/SDK/Ads/AdViewCover.h"
#include "Scripts/SDK/Ads/AdsRules.h"
#include "Scripts/SDK/Firebase/AppsFlyerUtils.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "Scripts/Toast/Toast.h"
#include "Scripts/Utils/RvUtils.h"
#include "engine/time/time.h"

#include <algorithm>

float AdsManager::secondToRenew() { return isShowRewardAd ? 90.0f : 60.0f; }

bool AdsManager::IsEditor() { return RvUtils::IsEditor(); }

void AdsManager::SingletonAwakened() {
    // The facade of a fresh world (a launch) starts with no ad on screen.
    isOnShowAd = false;
    isShowRewardAd = false;
    _live = engine::Weak<AdsManager>(this);
}

void AdsManager::SingletonStarted() {
    engine::Weak<AdsManager> self(this);
    // Both callbacks hold the facade weakly: once it is gone, the first answers false and the
    // second does nothing, so `done` is not called either.
    AdsRules::SetInterstitials({
        [self] { return self && self->IsInterstitialAvailable(); },
        [self](const std::string& where, std::function<void()> done) {
            if (AdsManager* me = self.get()) me->ShowInterstitial(where, std::move(done));
        },
    });
    Initialize();
    // Whatever the ad views come to cover, the game hears of it in that frame (it keeps its
    // draggables where a finger can take them).
    auto cover = std::make_shared<AdViewCover>();
    engine::Scheduler::EveryFrame(this, [cover] {
        if (cover->Grew()) engine::Signals::Get<AdViewsGrewSignals>().Dispatch();
        return true;
    }, engine::Lifetime::UntilDestroyed);
}

// ---- initialization -------------------------------------------------------------------------

std::vector<IAds*> AdsManager::GatherNetworks() const {
    std::vector<IAds*> found;
    for (engine::Component* c : gameObject()->GetComponentsInChildren<engine::Component>())
        if (auto* ads = dynamic_cast<IAds*>(c)) found.push_back(ads);
    // Higher OrderExecute comes first, and equal values keep the order in which the components
    // were found. Of two networks with 5 and 10, the one with 10 is asked first.
    std::stable_sort(found.begin(), found.end(), [](IAds* a, IAds* b) { return a->OrderExecute() > b->OrderExecute(); });
    return found;
}

void AdsManager::Initialize() {
    if (!_isNotInitialized) return;
    _ads = GatherNetworks();
    // Cleared before the networks start, so a call back into the facade from their Initialize
    // passes CheckInitialized instead of starting all over.
    _isNotInitialized = false;
    std::shared_ptr<IAdsLogger> logger;
    try {
        logger = LoggerFactory::CreateLogger(loggerType);
    } catch (const ArgumentOutOfRangeError& e) {
        // A bad scene value must not leave every network uninitialized for the session.
        LogError(std::string("loggerType is out of range, ads run without an event logger: ") + e.what());
        logger = LoggerFactory::CreateLogger(LoggerType::NoLog);
    }
    // The logger is handed out before the networks initialize, so their first loads can already
    // report to it.
    SetLogger(logger);
    for (IAds* ads : _ads) {
        ads->SetAfterCheckGDPR();
        ads->Initialize();
    }
}

bool AdsManager::CheckInitialized() {
    if (!_isNotInitialized) return true;
    Initialize();
    return false;
}

void AdsManager::SetLogger(std::shared_ptr<IAdsLogger> logger) {
    Logger = logger;
    for (IAds* ads : _ads) ads->SetLogger(logger);
}

// Leaves _isNotInitialized alone: called early, it passes consent on, but the networks still start
// later, from the gathering that Initialize makes itself.
void AdsManager::SetConsentPass() {
    _ads = GatherNetworks();
    for (IAds* ads : _ads) ads->SetAfterCheckGDPR();
}

// ---- availability ---------------------------------------------------------------------------

bool AdsManager::IsBannerAvailable() {
    if (!CheckInitialized()) return false;
    return std::any_of(_ads.begin(), _ads.end(), [](IAds* a) { return a->IsBannerAvailable(); });
}

bool AdsManager::IsMrecBannerAvailable() {
    if (!CheckInitialized()) return false;
    return std::any_of(_ads.begin(), _ads.end(), [](IAds* a) { return a->IsMRECBannerAvailable(); });
}

bool AdsManager::IsAppOpenAdsAvailable() {
    if (!CheckInitialized()) return false;
    return std::any_of(_ads.begin(), _ads.end(), [](IAds* a) { return a->IsAppOpenAdsAvailable(); });
}

bool AdsManager::IsInterstitialAvailable() {
    if (!CheckInitialized()) return false;
    // This gate is not repeated in ShowInterstitial, which asks the networks directly. A caller
    // that wants to keep clear of an ad still on screen or just ended must ask here first.
    if (isOnShowAd) return false;
    return std::any_of(_ads.begin(), _ads.end(), [](IAds* a) { return a->IsInterstitialAvailable(); });
}

bool AdsManager::IsRewardedVideoAvailable() {
    if (IsEditor()) return true;
    if (!CheckInitialized()) return false;
    return std::any_of(_ads.begin(), _ads.end(), [](IAds* a) { return a->IsRewardedVideoAvailable(); });
}

// ---- banner and medium rectangle ------------------------------------------------------------

void AdsManager::ShowBanner() {
    if (!CheckInitialized()) return;
    if (isAutoSkipOnEditor && IsEditor()) return;
    for (IAds* a : _ads)
        if (a->IsBannerAvailable()) return a->ShowBanner();
}

void AdsManager::ShowMRecBanner(AdPosition adPos) {
    if (!CheckInitialized()) return;
    if (isAutoSkipOnEditor && IsEditor()) return;
    for (IAds* a : _ads)
        if (a->IsMRECBannerAvailable()) return a->ShowMRECBanner(adPos);
}

void AdsManager::HideMRecBanner() {
    if (!CheckInitialized()) return;
    if (isAutoSkipOnEditor && IsEditor()) return;
    for (IAds* a : _ads) a->HideMRECBanner();
}

// Networks ahead of the first one with a banner ready have their medium rectangle hidden on the
// way; that one hides its banner and ends the loop, so later networks are not touched.
void AdsManager::HideBanner() {
    if (!CheckInitialized()) return;
    for (IAds* a : _ads) {
        if (a->IsBannerAvailable()) return a->HideBanner();
        a->HideMRECBanner();
    }
}

void AdsManager::DestroyBanner() {
    if (!CheckInitialized()) return;
    for (IAds* a : _ads)
        if (a->IsBannerAvailable()) return a->DestroyBanner();
}

// ---- the on-screen flag ---------------------------------------------------------------------

void AdsManager::ResetAdsStatus() { isOnShowAd = false; }

// The new number also disarms any clearing still scheduled for an earlier show.
void AdsManager::SetAdsStatus() {
    isOnShowAd = true;
    ++_showSerial;
}

void AdsManager::SetRequestVideoFalse() { _isOnRequestVideo = false; }

void AdsManager::ScheduleResetAdsStatus(uint64_t serial) {
    // On the persistent runner: the flag is process-wide and must clear even if the facade's
    // object is switched off meanwhile.
    engine::Scheduler::After(nullptr, timeOffsetAdShown, [serial] {
        // If show 7 has ended and show 8 begins within timeOffsetAdShown, 7 no longer equals
        // _showSerial and the flag stays up for show 8.
        if (serial == _showSerial) isOnShowAd = false;
    });
}

// Reads _showSerial at once, which is why it must run before a completion that may start another
// show: afterwards it would schedule the clearing of the new show's flag. With no live facade
// there is no timeOffsetAdShown to wait for, so the flag falls immediately.
void AdsManager::OnFullScreenAdEnded() {
    if (AdsManager* me = _live.get()) {
        me->ScheduleResetAdsStatus(_showSerial);
        me->EndRewardOnScreenSoon();
    } else {
        isOnShowAd = false;
    }
}

void AdsManager::Toast(const std::string& text, float seconds) {
    // The leading :: is needed because the bare name means this method here.
    if (ShowToast) ShowToast(text, seconds);
    else ::Toast::Show(text, seconds);
}

// ---- interstitial ---------------------------------------------------------------------------

void AdsManager::ShowInterstitial(const std::string& where, std::function<void()> onComplete) {
    // Logged before any check, so it counts requests, including those dropped or left without an
    // ad.
    AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_INTERS_LOGICGAME);
    if (!CheckInitialized()) return;
    SetAdsStatus();
    uint64_t serial = _showSerial;
    engine::Weak<AdsManager> self(this);
    // onComplete may start another show. The serial captured here still belongs to this one, so
    // the clearing scheduled afterwards then leaves the newer show's flag alone.
    auto completion = [self, serial, where, onComplete] {
        if (onComplete) onComplete();
        if (AdsManager* me = self.get()) me->ScheduleResetAdsStatus(serial);
        FirebaseUtils::LogEventsAPI(FirebaseEvent::Ads::INTER_ADS_SUCCESS, EventParams{{FirebaseEvent::Param::WHERE, where}});
    };
    if (isAutoSkipOnEditor && IsEditor()) {
        completion();
        return;
    }
    for (IAds* a : _ads)
        if (a->IsInterstitialAvailable()) return a->ShowInterstitial(completion);
    // No network had an ad: the flag falls without the usual delay and onComplete is not called,
    // so a caller can't count on it to go on.
    ResetAdsStatus();
}

// ---- rewarded -------------------------------------------------------------------------------

// One rewarded request, from the ask until it is over: answered, given up, or its video gone
// from the screen without an answer.
struct AdsManager::RewardRequest {
    std::function<void()> onEnded;
    bool ended = false;
    void End() {
        // Several paths may end the same request, and only the first counts. The mark is set and
        // the callback moved out before it runs, so a callback that leads back here finds nothing
        // left to do.
        if (ended) return;
        ended = true;
        if (auto f = std::move(onEnded)) f();
    }
};

// Takes one of three ways: an immediate reward in the editor, a ready network when
// preload_rewarded_ad is on, or the wait. With that setting off, even a loaded video goes through
// the wait, which first asks the networks to load.
void AdsManager::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where,
                                   std::function<void()> onEnded) {
    auto request = std::make_shared<RewardRequest>();
    request->onEnded = std::move(onEnded);
    if (!CheckInitialized()) {
        bool vietnamese = Singleton<GameModel>::Instance().Language() == static_cast<int>(TypeLanguage::VietNam);
        Toast(vietnamese ? "Quảng cáo hiện không khả dụng" : "Ads are currently unavailable", 2);
        // Callers wait for this answer before their button takes taps again.
        if (onComplete) onComplete(false);
        request->End();
        return;
    }
    AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_REWARDED_LOGICGAME);
    // Raised before a video is found, so the flag covers the wait for loading too.
    SetAdsStatus();
    uint64_t serial = _showSerial;
    engine::Weak<AdsManager> self(this);
    auto completion = [self, serial, where, onComplete, request](bool rewarded) {
        if (onComplete) onComplete(rewarded);
        if (AdsManager* me = self.get()) me->ScheduleResetAdsStatus(serial);
        if (rewarded) FirebaseUtils::LogEventsAPI(FirebaseEvent::Ads::REWARD_ADS_SUCCESS, EventParams{{FirebaseEvent::Param::WHERE, where}});
        // Comes last, so onEnded runs after the caller has had its answer.
        request->End();
    };
    if (isAutoSkipOnEditor && IsEditor()) {
        completion(true);
        return;
    }
    if (FRemote::Instance().preload_rewarded_ad && IsRewardedVideoAvailable()) {
        for (IAds* a : _ads)
            if (a->IsRewardedVideoAvailable()) return HandOver(a, completion, request);
        // Reached when the check above passed but no network has a video, as in the editor, where
        // the check is true without asking them. Nothing was shown, so the flag falls at once and
        // onComplete is called directly.
        ResetAdsStatus();
        if (onComplete) onComplete(false);
        request->End();
        return;
    }
    IEWaitLoadAdToShow(completion, onComplete, request);
}

void AdsManager::HandOver(IAds* network, std::function<void(bool)> completion, std::shared_ptr<RewardRequest> request) {
    // Stored before the network is asked to show, because a show that fails at once may report its
    // end from inside that call, and the request must be found then.
    _rewardOnScreen = std::move(request);
    network->ShowRewardedVideo(std::move(completion));
}

void AdsManager::EndRewardOnScreenSoon() {
    // Taken out right away, so a rewarded show started by the coming completion can store its own
    // request without losing it here. When an ad of another format ends, there is usually nothing
    // stored and the method returns.
    std::shared_ptr<RewardRequest> request = std::move(_rewardOnScreen);
    _rewardOnScreen.reset();
    if (!request || request->ended) return;
    // A failed show answers right after telling us it ended; a video closed before its reward
    // never answers, and its request is over all the same.
    engine::Scheduler::NextFrame(this, [request] { request->End(); }, engine::Lifetime::UntilDestroyed);
}

// Checks the networks once per frame until one has a video or the time runs out. With the defaults
// of 5 and 2, only the first network is asked for the first 2 seconds, then all in order, and
// after 5 seconds the request is answered with false.
void AdsManager::IEWaitLoadAdToShow(std::function<void(bool)> completion, std::function<void(bool)> onComplete,
                                    std::shared_ptr<RewardRequest> request) {
    // The lambda below can't change its own copies, so both countdowns sit behind shared pointers
    // and keep their values from frame to frame.
    auto t = std::make_shared<float>(maxTimeWaitRewardLoad);
    auto first = std::make_shared<float>(maxTimeWaitAdmobRewardLoad);
    uint64_t serial = _showSerial;
    ForceTryRequest();
    engine::Weak<AdsManager> self(this);
    _waitReward = engine::Scheduler::EveryFrame(this, [self, t, first, serial, completion, onComplete, request] {
        AdsManager* me = self.get();
        if (!me) return false;
        float dt = engine::Time::deltaTime();
        *t -= dt;
        *first -= dt;
        // The search comes before the time check, so a video that becomes ready in the last frame
        // is still shown. _ads is read anew each frame because SetConsentPass may replace it
        // during the wait.
        for (size_t i = 0; i < me->_ads.size(); ++i) {
            IAds* a = me->_ads[i];
            if (a->IsRewardedVideoAvailable()) {
                me->HandOver(a, completion, request);
                return false;
            }
            if (i == 0 && *first > 0) break;   // the first network's window: nobody else yet
        }
        if (*t < 0) {
            // A show begun during the wait has raised _showSerial and owns the flag now, so giving
            // up must not take it down.
            if (serial == _showSerial) me->ResetAdsStatus();
            // Giving up is an answer too: the hint, skip, revive and level buttons go on as
            // after a failed show instead of waiting for good.
            if (onComplete) onComplete(false);
            request->End();
            return false;
        }
        return true;
    }, engine::Lifetime::UntilDestroyed);   // switched off mid-wait, the flag must still come down
}

void AdsManager::ForceTryRequest() {
    // Requests that come while the lock is set still wait for a video, but don't make the networks
    // load again.
    if (_isOnRequestVideo) return;
    for (IAds* a : _ads) a->ForceTryRequestRewardAd();
    _isOnRequestVideo = true;
    engine::Weak<AdsManager> self(this);
    // Bound to the facade's destruction, not to its being switched off: a lost task would leave
    // the lock set and block later forced loads.
    engine::Scheduler::After(this, maxTimeWaitRewardLoad, [self] {
        if (AdsManager* me = self.get()) me->SetRequestVideoFalse();
    }, engine::TimeMode::Scaled, engine::Lifetime::UntilDestroyed);
}

// ---- app-open -------------------------------------------------------------------------------

void AdsManager::ShowAppOpenAds(std::function<void()> onComplete) {
    // Each refusal here still calls onComplete, so a caller may hold its next step until then.
    if (!CheckInitialized()) {
        if (onComplete) onComplete();
        return;
    }
    if ((isAutoSkipOnEditor && IsEditor()) || !IsAppOpenAdsAvailable()) {
        if (onComplete) onComplete();
        return;
    }
    for (IAds* a : _ads) {
        if (!a->IsAppOpenAdsAvailable()) continue;
        // The flag goes up a moment after the show is handed over, unless the ad has already
        // ended by then (a show that fails at once must not leave it set).
        uint64_t serial = ++_showSerial;
        engine::Weak<AdsManager> self(this);
        auto completion = [self, serial, onComplete] {
            if (onComplete) onComplete();
            if (AdsManager* me = self.get()) me->ScheduleResetAdsStatus(serial);
        };
        // Shared by the delayed task and the callback given to the network, so one sees what the
        // other has set.
        auto ended = std::make_shared<bool>(false);
        engine::Scheduler::After(this, 0.1, [serial, ended] {
            // An ad that ends after 0.02 seconds has set `ended` by now, and a newer show has
            // changed _showSerial; in both cases the flag is left as it is.
            if (serial == _showSerial && !*ended) isOnShowAd = true;
        }, engine::TimeMode::Scaled, engine::Lifetime::UntilDestroyed);
        a->ShowAppOpenAds([completion, ended] {
            *ended = true;
            completion();
        });
        return;
    }
}
