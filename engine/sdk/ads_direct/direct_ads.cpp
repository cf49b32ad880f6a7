/*
 * Serves loads and one-time shows of full-screen ads, plus app pause events, on top of the shared
 * simulator. A load request takes its outcome from the simulator at once, and a posted answer
 * later hands the caller either an error or a new ad object. Showing that object wraps its
 * handlers in events that check the ad still exists and is not destroyed, then passes them to the
 * simulator's full-screen presenter. Counters and start-up flags sit in one process-wide state
 * that a runtime reset replaces.
 */
#include "engine/sdk/ads_direct/direct_ads.h"

#include "engine/runtime/runtime.h"
#include "engine/sdk/ads_common/ad_sim.h"

#include <cmath>

namespace engine::sdk::direct {

namespace {

struct State {
    bool initialized = false;
    bool initializing = false;
    bool listening = false;
    // Last response id given out; it is incremented before use, so the first ad loaded after a
    // reset gets 1.
    uint64_t responses = 0;
    Stats stats;
};

State& S() {
    static State s;
    return s;
}

// A runtime reset is a fresh launch for the network; registered once, at start-up.
const bool kResetRegistered = (Runtime::AddResetHook([] {
                                   // Assigns in place, so references handed out by stats() stay
                                   // valid but read zero after a reset.
                                   S() = State{};
                                   AppStateChanged().RemoveAllListeners();
                               }),
                               true);

// Hears the host's pause notifications once; posts them as app-state events.
void ensureListening() {
    // Every load and Initialize comes through here; without this guard each would add a listener
    // and one pause would be raised several times.
    if (S().listening) return;
    S().listening = true;
    ads::host();
    ads::appPaused().AddListener([](bool paused) {
        ads::deliverAfter(0, [paused] { AppStateChanged().Invoke(paused ? AppState::Background : AppState::Foreground); });
    });
}

// The public header keeps the format as a plain int; the same number also indexes the Stats
// arrays, so it must stay within 0..4.
ads::AdFormat formatOf(int kind) { return static_cast<ads::AdFormat>(kind); }

double secondsOf(ads::AdFormat f) {
    const auto& s = ads::settings();
    switch (f) {
    case ads::AdFormat::Rewarded: return s.rewardedSeconds;
    case ads::AdFormat::AppOpen: return s.appOpenSeconds;
    default: return s.interstitialSeconds;
    }
}

} // namespace

std::string AdError::toString() const { return "Code " + std::to_string(code) + ": " + message; }

void Initialize(std::function<void()> onComplete) {
    ensureListening();
    if (S().initialized) {
        // Even when start-up is already done the callback is posted, so it never runs inside the
        // caller's own call.
        if (onComplete) ads::deliverAfter(0, std::move(onComplete));
        return;
    }
    S().initializing = true;
    ads::deliverAfter(0.1, [cb = std::move(onComplete)] {
        S().initialized = true;
        S().initializing = false;
        if (cb) cb();
    });
}

bool IsInitialized() { return S().initialized; }

Event<AppState>& AppStateChanged() {
    static Event<AppState> e;
    return e;
}

const Stats& stats() { return S().stats; }

// ---- loading --------------------------------------------------------------------------------

struct Loader {
    template <class Ad>
    static void load(const std::string& unit, ads::AdFormat format, std::function<void(std::shared_ptr<Ad>, const AdError*)> done) {
        ensureListening();
        S().stats.loads[static_cast<int>(format)]++;
        // Drawn at request time, not when the answer arrives, so scripted outcomes are used up in
        // the order of the requests.
        ads::LoadOutcome o = ads::nextLoad(unit);
        ads::deliverAfter(o.delay, [unit, o, done = std::move(done)] {
            if (!done) return;
            if (!o.ok) {
                // The code hangs on the exact text: "No fill" gives 3, any other message, such as
                // "Timeout", gives 2. The error is a local, so its pointer is valid only during
                // the callback.
                AdError e{o.message == "No fill" ? 3 : 2, o.message};
                done(nullptr, &e);
                return;
            }
            auto ad = std::make_shared<Ad>(unit);
            ad->responseId_ = ++S().responses;
            done(ad, nullptr);
        });
    }
};

void InterstitialAd::Load(const std::string& unit, LoadCallback done) {
    Loader::load<InterstitialAd>(unit, ads::AdFormat::Interstitial, std::move(done));
}
void RewardedAd::Load(const std::string& unit, LoadCallback done) {
    Loader::load<RewardedAd>(unit, ads::AdFormat::Rewarded, std::move(done));
}
void AppOpenAd::Load(const std::string& unit, LoadCallback done) {
    Loader::load<AppOpenAd>(unit, ads::AdFormat::AppOpen, std::move(done));
}

InterstitialAd::InterstitialAd(std::string unit) : FullScreenAd(std::move(unit), static_cast<int>(ads::AdFormat::Interstitial)) {}
RewardedAd::RewardedAd(std::string unit) : FullScreenAd(std::move(unit), static_cast<int>(ads::AdFormat::Rewarded)) {}
AppOpenAd::AppOpenAd(std::string unit) : FullScreenAd(std::move(unit), static_cast<int>(ads::AdFormat::AppOpen)) {}

void InterstitialAd::Show() { showWith(nullptr); }
void RewardedAd::Show(std::function<void(const Reward&)> onReward) { showWith(std::move(onReward)); }
void AppOpenAd::Show() { showWith(nullptr); }

// ---- showing --------------------------------------------------------------------------------

void FullScreenAd::Destroy() {
    // Events already on their way test this flag and stop. An overlay on screen is not closed by
    // this.
    destroyed_ = true;
    OnAdFullScreenContentOpened = nullptr;
    OnAdFullScreenContentClosed = nullptr;
    OnAdFullScreenContentFailed = nullptr;
    OnAdPaid = nullptr;
}

std::string FullScreenAd::GetResponseInfo() const {
    return std::string("{ network: ") + kNetworkName + ", unit: " + unit_ + ", response: " + std::to_string(responseId_) + " }";
}

void FullScreenAd::showWith(std::function<void(const Reward&)> onReward) {
    ads::AdFormat format = formatOf(kind_);
    // Counted before the checks below, so refused shows are included.
    S().stats.shows[kind_]++;
    // Empty unless a shared_ptr owns the ad, and shared_from_this() further down would then throw;
    // ads must come from Load or make_shared.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    auto failed = [weak](const std::string& msg) {
        auto self = weak.lock();
        if (!self || self->destroyed_ || !self->OnAdFullScreenContentFailed) return;
        auto handler = self->OnAdFullScreenContentFailed;   // the handler may destroy the ad
        handler(AdError{1, msg});
    };
    if (destroyed_ || shown_) {
        std::string msg = destroyed_ ? "The ad was destroyed" : "The ad has already been shown";
        ads::deliverAfter(0, [failed, msg] { failed(msg); });
        return;
    }
    // Set before the outcome is known, so an ad that fails to open is spent too.
    shown_ = true;
    ads::FullScreenInfo desc;
    desc.format = format;
    desc.network = kNetworkName;
    desc.unit = unit_;
    desc.seconds = secondsOf(format);
    desc.closableAfter = format == ads::AdFormat::Rewarded ? 0 : ads::settings().interstitialCloseAfter;
    ads::FullScreenEvents ev;
    ev.opened = [weak, format] {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (auto opened = self->OnAdFullScreenContentOpened) opened();
        if (auto paid = self->OnAdPaid; paid && !self->destroyed_) {
            AdValue v;
            // Dollars to millionths, rounded rather than truncated: 0.011 becomes 11000.
            v.valueMicros = static_cast<int64_t>(std::llround(ads::revenueFor(format) * 1e6));
            paid(v);
        }
    };
    ev.failedToOpen = failed;
    if (onReward)
        ev.rewardEarned = [weak, onReward] {
            auto self = weak.lock();
            if (self && !self->destroyed_) onReward(Reward{});
        };
    ev.closed = [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed_ || !self->OnAdFullScreenContentClosed) return;
        auto handler = self->OnAdFullScreenContentClosed;   // the handler may destroy the ad
        handler();
    };
    // The ad keeps itself alive while it is on screen, as the network holds it.
    auto keep = shared_from_this();
    // Copied out first because ev.closed is replaced by a wrapper that calls it and also holds the
    // owning pointer.
    auto closed = ev.closed;
    ev.closed = [closed, keep] { closed(); };
    // The scripted show outcome is taken only here, so a refused show leaves the queue untouched.
    ads::fullscreen::present(desc, std::move(ev), ads::nextShow(unit_));
}

} // namespace engine::sdk::direct
