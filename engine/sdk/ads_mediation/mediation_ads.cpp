/*
 * Simulates an ad mediation network in memory, from start-up through loading and showing to event
 * delivery. A full-screen load puts one ad in its unit's stock; a show takes it out and hands the
 * overlay callbacks that raise the format's events. Banner-type ads live in a view held by
 * ads::views, which loads after creation, earns revenue once it is both loaded and visible, and
 * can be refreshed by a per-frame task. Both paths share one State keyed by unit id and answer
 * through ads::deliverAfter. InitializeSdk must have finished before a full-screen load or a new
 * view's first load goes ahead.
 */
#include "engine/sdk/ads_mediation/mediation_ads.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/sdk/ads_common/ad_sim.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

#include <map>
#include <optional>

namespace engine::sdk::mediation {

namespace {

// First half of the key under which ads::views holds this network's views; the unit id is the
// second half. Lookup and removal have to use the same pair.
constexpr const char* kViewNetwork = "mediation";
// The simulated demand partners; each ad says which of them served it.
const char* const kSources[] = {"Alpha Exchange", "Beta Bidding", "Gamma Network"};

// Bookkeeping for one unit id, made on first lookup. destroyView keeps the entry, because its
// generation must outlive the view for late answers to be recognised.
struct Unit {
    std::optional<AdInfo> stock;            // a loaded full-screen ad waiting to be shown
    bool loading = false;
    // Counts requests, not ads: a request that is refused, answered from stock or merged into a
    // running load counts too, as do the loads made by createView and the refresh task.
    int loads = 0;
    uint64_t generation = 0;                // bumps on destroy: answers of older loads are dropped
    TaskHandle refresh;
};

struct State {
    bool initialized = false;
    bool initStarted = false;
    bool consent = false;
    bool verbose = true;
    // One counter for all units and formats; makeInfo turns it into the next demand partner.
    uint64_t served = 0;
    // The format is not part of the key, so one id used for two formats would share its stock,
    // loading flag and load count.
    std::map<std::string, Unit> units;
};

// Built on first use, so it does not depend on the order in which static objects are initialized.
State& S() {
    static State s;
    return s;
}

// The event lists are function-local statics that are emptied on reset but not replaced. Pointers
// to them captured by queued callbacks and references held by callers therefore stay valid.
FullScreenEvents& interEvents() {
    static FullScreenEvents e;
    return e;
}
RewardedEvents& rewardedEvents() {
    static RewardedEvents e;
    return e;
}
FullScreenEvents& appOpenEvents() {
    static FullScreenEvents e;
    return e;
}
AdViewEvents& bannerEvents() {
    static AdViewEvents e;
    return e;
}
AdViewEvents& mrecEvents() {
    static AdViewEvents e;
    return e;
}

// A template so that it accepts RewardedEvents as well. The reward event is not part of the shared
// set, so the reset hook clears it separately.
template <class E> void clearFullScreen(E& e) {
    e.OnAdLoadedEvent.RemoveAllListeners();
    e.OnAdLoadFailedEvent.RemoveAllListeners();
    e.OnAdDisplayedEvent.RemoveAllListeners();
    e.OnAdDisplayFailedEvent.RemoveAllListeners();
    e.OnAdClickedEvent.RemoveAllListeners();
    e.OnAdHiddenEvent.RemoveAllListeners();
    e.OnAdRevenuePaidEvent.RemoveAllListeners();
}
void clearView(AdViewEvents& e) {
    e.OnAdLoadedEvent.RemoveAllListeners();
    e.OnAdLoadFailedEvent.RemoveAllListeners();
    e.OnAdClickedEvent.RemoveAllListeners();
    e.OnAdRevenuePaidEvent.RemoveAllListeners();
    e.OnAdExpandedEvent.RemoveAllListeners();
    e.OnAdCollapsedEvent.RemoveAllListeners();
}

// A runtime reset is a fresh launch for the network; registered once, at start-up.
const bool kResetRegistered = (Runtime::AddResetHook([] {
        // Stop the refresh tasks while their handles are still here; the assignment below replaces
        // the whole map.
        for (auto& [k, u] : S().units) u.refresh.stop();
        S() = State{};
        Mediation::OnSdkInitializedEvent().RemoveAllListeners();
        clearFullScreen(interEvents());
        clearFullScreen(rewardedEvents());
        rewardedEvents().OnAdReceivedRewardEvent.RemoveAllListeners();
        clearFullScreen(appOpenEvents());
        clearView(bannerEvents());
        clearView(mrecEvents());
    }), true);

// An unknown id gets an empty Unit, so a ready query on it answers false and leaves an entry
// behind.
Unit& unitOf(const std::string& id) {
    return S().units[id];
}

const char* formatCode(ads::AdFormat f) {
    switch (f) {
    case ads::AdFormat::Banner: return "BANNER";
    case ads::AdFormat::MRec: return "MREC";
    case ads::AdFormat::Interstitial: return "INTER";
    case ads::AdFormat::Rewarded: return "REWARDED";
    case ads::AdFormat::AppOpen: return "APPOPEN";
    }
    return "?";
}

// Each call stands for one newly served ad because it advances the shared counter; call it once
// per ad and pass the result on. The placement stays empty here and is filled in by
// showFullScreen.
AdInfo makeInfo(const std::string& unit, ads::AdFormat f) {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = formatCode(f);
    // The partners take turns: served 0 gives index 0, served 2 gives index 2, and served 3 gives
    // 3 % 3 = 0, the first one again.
    info.networkName = kSources[S().served++ % 3];
    info.networkPlacement = unit + "-placement";
    info.revenue = ads::revenueFor(f);
    return info;
}

ErrorInfo errorOf(const std::string& message) {
    // Only the exact text "No fill" maps to 204; any other message is reported as -1009 with its
    // text unchanged.
    return ErrorInfo{message == "No fill" ? 204 : -1009, message};
}

// Rewarded comes back as its base type, so the reward event can't be reached through this
// reference. Formats not named here get the interstitial list.
FullScreenEvents& eventsOf(ads::AdFormat f) {
    if (f == ads::AdFormat::Rewarded) return rewardedEvents();
    if (f == ads::AdFormat::AppOpen) return appOpenEvents();
    return interEvents();
}

// Answers one load request in one of four ways: failure before start-up, the ad already in stock,
// silence while a load is running, or a new simulated load.
void loadFullScreen(const std::string& id, ads::AdFormat f) {
    Unit& u = unitOf(id);
    u.loads++;
    FullScreenEvents* ev = &eventsOf(f);
    if (!S().initialized) {
        // Even an immediate answer is queued instead of being raised inside the caller's Load
        // call.
        ads::deliverAfter(0, [ev, id] { ev->OnAdLoadFailedEvent.Invoke(id, ErrorInfo{-1, "The SDK is not initialized"}); });
        return;
    }
    // A stocked ad is announced again without asking ads::nextLoad or serving a new ad, so
    // repeated loads don't use up outcomes or shift the partner rotation.
    if (u.stock) {
        AdInfo info = *u.stock;
        ads::deliverAfter(0, [ev, id, info] { ev->OnAdLoadedEvent.Invoke(id, info); });
        return;
    }
    if (u.loading) return;   // the answer of the running load will come
    u.loading = true;
    // The outcome is drawn when the load is requested, so outcomes follow the order of requests
    // even when their delays differ.
    ads::LoadOutcome o = ads::nextLoad(id);
    uint64_t gen = u.generation;
    ads::deliverAfter(o.delay, [ev, id, f, o, gen] {
        // Looked up again by id because a reset may have replaced the map while the answer was
        // under way.
        Unit& unit = unitOf(id);
        if (unit.generation != gen) return;
        // Cleared before the events are raised, so a failure listener can call Load again from its
        // handler and start a new load.
        unit.loading = false;
        if (!o.ok) {
            ev->OnAdLoadFailedEvent.Invoke(id, errorOf(o.message));
            return;
        }
        unit.stock = makeInfo(id, f);
        ev->OnAdLoadedEvent.Invoke(id, *unit.stock);
    });
}

double secondsOf(ads::AdFormat f) {
    const auto& s = ads::settings();
    if (f == ads::AdFormat::Rewarded) return s.rewardedSeconds;
    if (f == ads::AdFormat::AppOpen) return s.appOpenSeconds;
    return s.interstitialSeconds;
}

// Spends the unit's stocked ad on one full-screen show. The overlay's callbacks are translated
// into this format's events, each carrying the same AdInfo.
void showFullScreen(const std::string& id, const std::string& placement, ads::AdFormat f) {
    Unit& u = unitOf(id);
    FullScreenEvents* ev = &eventsOf(f);
    // With nothing in stock the failure carries only the unit and format: the network name is
    // empty and the revenue stays at -1. No outcome is drawn from ads::nextShow.
    if (!u.stock) {
        AdInfo info;
        info.adUnitIdentifier = id;
        info.adFormat = formatCode(f);
        ads::deliverAfter(0, [ev, id, info] { ev->OnAdDisplayFailedEvent.Invoke(id, ErrorInfo{-24, "No ad is ready"}, info); });
        return;
    }
    // Copy the ad out, then empty the stock before presenting. The ad is spent even if the overlay
    // then fails to open, and a second Show without a new load ends in the branch above.
    AdInfo info = *u.stock;
    info.placement = placement;
    u.stock.reset();
    ads::FullScreenInfo desc;
    desc.format = f;
    desc.network = std::string(kMediationName) + " / " + info.networkName;
    desc.unit = id;
    desc.seconds = secondsOf(f);
    // App-open ads share the interstitial's close setting; only rewarded ads get 0.
    desc.closableAfter = f == ads::AdFormat::Rewarded ? 0 : ads::settings().interstitialCloseAfter;
    ads::FullScreenEvents fe;
    // The callbacks hold their own copies of id and info because they run after this function's
    // locals are gone. Revenue follows the displayed event, so a show that fails to open reports
    // none.
    fe.opened = [ev, id, info] {
        ev->OnAdDisplayedEvent.Invoke(id, info);
        ev->OnAdRevenuePaidEvent.Invoke(id, info);
    };
    fe.failedToOpen = [ev, id, info](const std::string& msg) { ev->OnAdDisplayFailedEvent.Invoke(id, ErrorInfo{-23, msg}, info); };
    // Set for rewarded ads only. It goes to rewardedEvents() directly because ev has the base
    // type; Reward{} is 1 "coins".
    if (f == ads::AdFormat::Rewarded)
        fe.rewardEarned = [id, info] { rewardedEvents().OnAdReceivedRewardEvent.Invoke(id, Reward{}, info); };
    fe.closed = [ev, id, info] { ev->OnAdHiddenEvent.Invoke(id, info); };
    ads::fullscreen::present(desc, std::move(fe), ads::nextShow(id));
}

// ---- banner-type views ----------------------------------------------------------------------

AdViewEvents& viewEventsOf(ads::AdFormat f) { return f == ads::AdFormat::MRec ? mrecEvents() : bannerEvents(); }

// Loads a view's ad for createView and the refresh task. There is no stock here: success marks the
// view itself as loaded.
void loadView(const std::string& id, ads::AdFormat f) {
    Unit& u = unitOf(id);
    u.loads++;
    if (u.loading) return;
    u.loading = true;
    ads::LoadOutcome o = ads::nextLoad(id);
    uint64_t gen = u.generation;
    ads::deliverAfter(o.delay, [id, f, o, gen] {
        Unit& unit = unitOf(id);
        // Leave without touching the loading flag, which may belong to a newer load. For example,
        // a load starts at generation 0, destroyView raises it to 1 and a new load captures 1; the
        // old answer finds 0 != 1 and changes nothing.
        if (unit.generation != gen) return;
        unit.loading = false;
        AdViewEvents& ev = viewEventsOf(f);
        ads::AdView& v = ads::views::get(kViewNetwork, id);
        if (!o.ok) {
            ev.OnAdLoadFailedEvent.Invoke(id, errorOf(o.message));
            return;
        }
        // Revenue belongs to the moment a view is first both loaded and visible. If ShowBanner
        // came before this answer, showView saw an empty view and reported nothing, so it is
        // reported here. If the answer comes first, the view is still hidden and showView reports
        // it later.
        bool wasLoaded = v.loaded;
        v.loaded = true;
        AdInfo info = makeInfo(id, f);
        ev.OnAdLoadedEvent.Invoke(id, info);
        if (v.visible && !wasLoaded) ev.OnAdRevenuePaidEvent.Invoke(id, info);
    });
}

void createView(const std::string& id, ads::AdFormat f, ads::ViewAnchor anchor, Vec2 customDp) {
    ads::AdView& v = ads::views::get(kViewNetwork, id);
    v.format = f;
    v.anchor = anchor;
    v.customDp = customDp;
    // Consent is read once, at creation; a later SetHasUserConsent does not alter this view.
    v.personalised = S().consent;
    v.visible = false;
    // The view keeps its settings but no load is requested.
    if (!S().initialized) {
        log::warning("ADS: ad view created before the mediation network was initialized; it stays empty");
        return;
    }
    loadView(id, f);
}

void showView(const std::string& id, ads::AdFormat f) {
    ads::AdView& v = ads::views::get(kViewNetwork, id);
    // Showing a visible view again serves no ad and pays nothing. Hiding it and showing it once
    // more does count as a new impression, with the next partner in turn.
    if (v.visible) return;
    v.visible = true;
    if (v.loaded) {
        AdInfo info = makeInfo(id, f);
        ads::deliverAfter(0, [id, f, info] { viewEventsOf(f).OnAdRevenuePaidEvent.Invoke(id, info); });
    }
}

// Changes visibility only: the loaded ad stays, and a running refresh goes on counting without
// reporting revenue while the view is hidden.
void hideView(const std::string& id) { ads::views::get(kViewNetwork, id).visible = false; }

// Ends the view but not its Unit. Clearing the loading flag lets a view re-created under this id
// load at once, and the new generation makes an answer still under way be dropped.
void destroyView(const std::string& id) {
    Unit& u = unitOf(id);
    u.refresh.stop();
    u.loading = false;
    u.generation++;
    ads::views::remove(kViewNetwork, id);
}

// Each period a shown view swaps in a new ad (a new impression); an empty one tries again.
void startRefresh(const std::string& id, ads::AdFormat f) {
    Unit& u = unitOf(id);
    // One refresh per unit: a second task would double the impressions.
    if (u.refresh) return;
    // Read when the refresh starts; a changed setting applies to refreshes started later.
    double period = ads::settings().bannerRefreshSeconds;
    // The countdown must last between frames, and the lambda can't modify its by-value captures,
    // so it sits behind a shared pointer.
    auto left = std::make_shared<double>(period);
    // Counts unscaled frame time, so the game's time scale doesn't stretch the period. The task is
    // ended through the unit's handle.
    u.refresh = Scheduler::EveryFrame(nullptr, [id, f, left, period] {
        *left -= Time::unscaledDeltaTime();
        // Overshoot is not carried over: with a 10-second period, a frame that ends at -0.5 starts
        // the next countdown at 10, not 9.5.
        if (*left > 0) return true;
        *left = period;
        ads::AdView& v = ads::views::get(kViewNetwork, id);
        // An empty view tries to load whether visible or not; a loaded one gets a new ad only
        // while visible.
        if (!v.loaded) {
            loadView(id, f);
        } else if (v.visible) {
            AdInfo info = makeInfo(id, f);
            // A swapped-in ad raises only the revenue event, not a second loaded event.
            ads::deliverAfter(0, [id, f, info] { viewEventsOf(f).OnAdRevenuePaidEvent.Invoke(id, info); });
        }
        return true;
    });
}

// Converts by number, so both enums must list these positions in the same order: BottomCenter, for
// one, is 7 and has to be 7 in ViewAnchor too. A position added to one needs its match in the
// other.
ads::ViewAnchor anchorOf(AdViewPosition p) { return static_cast<ads::ViewAnchor>(static_cast<int>(p)); }

} // namespace

// ---- start-up -------------------------------------------------------------------------------

void Mediation::SetVerboseLogging(bool on) { S().verbose = on; }

void Mediation::InitializeSdk() {
    ads::host();
    if (S().initialized) {   // a later caller (a new scene's adapter) hears it too
        ads::deliverAfter(0, [] { OnSdkInitializedEvent().Invoke(SdkConfiguration{}); });
        return;
    }
    // Start-up is already running; the event it raises serves this caller as well.
    if (S().initStarted) return;
    S().initStarted = true;
    ads::deliverAfter(0.2, [] {
        // Set before the event is raised, so a listener can load ads straight from its handler.
        S().initialized = true;
        if (S().verbose) log::info("ADS: mediation network initialized");
        OnSdkInitializedEvent().Invoke(SdkConfiguration{});
    });
}

bool Mediation::IsInitialized() { return S().initialized; }

Event<SdkConfiguration>& Mediation::OnSdkInitializedEvent() {
    static Event<SdkConfiguration> e;
    return e;
}

void Mediation::SetHasUserConsent(bool consent) {
    S().consent = consent;
}
bool Mediation::HasUserConsent() { return S().consent; }

float Mediation::ScreenDensity() { return static_cast<float>(ads::views::density()); }

// ---- full screen ----------------------------------------------------------------------------

void Mediation::LoadInterstitial(const std::string& u) { loadFullScreen(u, ads::AdFormat::Interstitial); }
bool Mediation::IsInterstitialReady(const std::string& u) { return unitOf(u).stock.has_value(); }
void Mediation::ShowInterstitial(const std::string& u, const std::string& p) { showFullScreen(u, p, ads::AdFormat::Interstitial); }
void Mediation::LoadRewardedAd(const std::string& u) { loadFullScreen(u, ads::AdFormat::Rewarded); }
bool Mediation::IsRewardedAdReady(const std::string& u) { return unitOf(u).stock.has_value(); }
void Mediation::ShowRewardedAd(const std::string& u, const std::string& p) { showFullScreen(u, p, ads::AdFormat::Rewarded); }
void Mediation::LoadAppOpenAd(const std::string& u) { loadFullScreen(u, ads::AdFormat::AppOpen); }
bool Mediation::IsAppOpenAdReady(const std::string& u) { return unitOf(u).stock.has_value(); }
void Mediation::ShowAppOpenAd(const std::string& u, const std::string& p) { showFullScreen(u, p, ads::AdFormat::AppOpen); }

// ---- banner ---------------------------------------------------------------------------------

void Mediation::CreateBanner(const std::string& u, AdViewPosition pos) { createView(u, ads::AdFormat::Banner, anchorOf(pos), {}); }
void Mediation::SetBannerBackgroundColor(const std::string& u, Color c) { ads::views::get(kViewNetwork, u).background = c; }
void Mediation::ShowBanner(const std::string& u) { showView(u, ads::AdFormat::Banner); }
void Mediation::HideBanner(const std::string& u) { hideView(u); }
void Mediation::DestroyBanner(const std::string& u) { destroyView(u); }
void Mediation::StartBannerAutoRefresh(const std::string& u) { startRefresh(u, ads::AdFormat::Banner); }
// Stops only the timer; the view and its loaded ad stay as they are.
void Mediation::StopBannerAutoRefresh(const std::string& u) { unitOf(u).refresh.stop(); }

// ---- medium rectangle -----------------------------------------------------------------------

void Mediation::CreateMRec(const std::string& u, AdViewPosition pos) { createView(u, ads::AdFormat::MRec, anchorOf(pos), {}); }
void Mediation::CreateMRec(const std::string& u, float x, float y) { createView(u, ads::AdFormat::MRec, ads::ViewAnchor::Custom, {x, y}); }
void Mediation::UpdateMRecPosition(const std::string& u, AdViewPosition pos) { ads::views::get(kViewNetwork, u).anchor = anchorOf(pos); }
void Mediation::UpdateMRecPosition(const std::string& u, float x, float y) {
    ads::AdView& v = ads::views::get(kViewNetwork, u);
    // Anchor and offset are set together, since the offset is meant for the Custom anchor.
    v.anchor = ads::ViewAnchor::Custom;
    v.customDp = {x, y};
}
void Mediation::ShowMRec(const std::string& u) { showView(u, ads::AdFormat::MRec); }
void Mediation::HideMRec(const std::string& u) { hideView(u); }
void Mediation::DestroyMRec(const std::string& u) { destroyView(u); }
void Mediation::StartMRecAutoRefresh(const std::string& u) { startRefresh(u, ads::AdFormat::MRec); }
void Mediation::StopMRecAutoRefresh(const std::string& u) { unitOf(u).refresh.stop(); }

// ---- events ---------------------------------------------------------------------------------

FullScreenEvents& Mediation::Interstitial() { return interEvents(); }
RewardedEvents& Mediation::Rewarded() { return rewardedEvents(); }
FullScreenEvents& Mediation::AppOpen() { return appOpenEvents(); }
AdViewEvents& Mediation::Banner() { return bannerEvents(); }
AdViewEvents& Mediation::MRec() { return mrecEvents(); }

int Mediation::LoadCount(const std::string& u) { return unitOf(u).loads; }

} // namespace engine::sdk::mediation
