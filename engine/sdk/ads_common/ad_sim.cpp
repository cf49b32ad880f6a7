/*
 * Simulates ad networks: ads.json, queued outcomes and seeded dice decide how loads and shows turn
 * out, and the state of one full-screen ad and of the banner-type views is kept here. A caller
 * takes an outcome from nextLoad or nextShow, hands the show outcome to present and hears back
 * through callbacks that deliverAfter puts on the main-thread queue. The state sits in one
 * SimState behind S(), filled from the file on first need and dropped by a hook that
 * Runtime::Reset runs. The overlay on the host object reads it each frame.
 */
#include "engine/sdk/ads_common/ad_sim.h"

#include "engine/core/object.h"
#include "engine/sdk/ads_common/ad_overlay.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/json_file.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/runtime.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

#include <algorithm>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

namespace engine::sdk::ads {

// These strings are also the keys looked up under "revenue_usd" in ads.json, so changing one
// changes the file format; displayName holds the wording for the screen.
const char* toString(AdFormat f) {
    switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::MRec: return "mrec";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app_open";
    }
    return "?";
}

const char* displayName(AdFormat f) {
    switch (f) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::MRec: return "Medium rectangle";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::AppOpen: return "App open";
    }
    return "?";
}

namespace {

// Rates of one ad unit; a rate left unset falls back to the general setting when an outcome is
// rolled.
struct UnitRates {
    std::optional<double> fillRate, failureRate, showFailRate;
};

// The maps by unit hold outcomes still to be used up, first in, first out. A std::map keeps its
// elements in place, which is why views can hand out references and pointers to entries while
// others are added or removed.
struct SimState {
    bool loaded = false;
    bool overridden = false;
    Settings settings;
    std::map<std::string, UnitRates> unitRates;
    std::map<std::string, std::deque<LoadOutcome>> loads;
    std::map<std::string, std::deque<ShowOutcome>> shows;
    std::mt19937 dice{1};
    // Full screen.
    std::optional<FullScreenState> screen;
    FullScreenEvents screenEvents;
    ShowOutcome screenOutcome;
    // Goes up with each ad shown and with each reset, so a callback left from an earlier ad can
    // tell that the screen is no longer its own.
    uint64_t screenId = 0;
    // Banner-type views.
    std::map<std::string, AdView> views;
    // Host.
    Weak<Object> host;
};

SimState& S() {
    static SimState s;
    return s;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Reads one number, warning (once per load) when the file holds something else there.
void readNumber(const nlohmann::json& j, const char* key, double& out, double lo, double hi) {
    // A missing key leaves out at the value it came in with, which is how defaults survive; a
    // number outside the range is clamped without a warning.
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number()) {
        log::warning(std::string("ADS: ads.json: \"") + key + "\" must be a number; keeping " + std::to_string(out));
        return;
    }
    out = std::clamp(it->get<double>(), lo, hi);
}

// Reads "complete", "fail", "fail:message", "close_early" or "close_early:seconds".
// "close_early:3.5" closes at 3.5 seconds; without a number the time stays -1 and present picks
// one. An entry that isn't a string ends as complete, with a warning.
ShowOutcome parseShow(const nlohmann::json& e) {
    std::string s = e.is_string() ? e.get<std::string>() : "";
    if (s.rfind("fail", 0) == 0) {
        auto colon = s.find(':');
        return ShowOutcome::FailToOpen(colon == std::string::npos ? "Failed to show" : s.substr(colon + 1));
    }
    if (s.rfind("close_early", 0) == 0) {
        auto colon = s.find(':');
        double at = -1;
        if (colon != std::string::npos) at = std::atof(s.c_str() + colon + 1);
        return ShowOutcome::CloseEarly(at);
    }
    if (s != "complete") log::warning("ADS: ads.json: unknown show outcome \"" + s + "\"; using \"complete\"");
    return ShowOutcome::Complete();
}

// Takes either an object with ok, message and delay, or the short forms "ok", "fail" and
// "fail:message". An object's delay is -1 when absent or not a number, and nextLoad then fills in
// a rolled one.
LoadOutcome parseLoad(const nlohmann::json& e) {
    if (e.is_object()) {
        LoadOutcome o;
        o.ok = e.value("ok", true);
        o.message = e.value("message", o.ok ? "" : "No fill");
        o.delay = e.contains("delay") && e["delay"].is_number() ? e["delay"].get<double>() : -1;
        return o;
    }
    std::string s = e.is_string() ? e.get<std::string>() : "";
    if (s.rfind("fail", 0) == 0) {
        auto colon = s.find(':');
        return LoadOutcome::Fail(colon == std::string::npos ? "No fill" : s.substr(colon + 1));
    }
    if (s != "ok") log::warning("ADS: ads.json: unknown load outcome \"" + s + "\"; using \"ok\"");
    return LoadOutcome::Ok();
}

// Starts again from the defaults, so a key absent from the file means its default and not the
// value of an earlier load. A missing file is no error: the defaults stand and the dice are still
// seeded.
void loadFile() {
    SimState& st = S();
    st.loaded = true;
    st.settings = Settings{};
    st.unitRates.clear();
    std::string text;
    if (data::readFile(settingsPath(), text)) {
        auto j = data::parseJson(text);
        if (!j.is_object()) {
            log::error("ADS: " + settingsPath() + " is not a JSON object (or nests too deep); using the default ad settings");
        } else {
            Settings& s = st.settings;
            // readNumber works on doubles, which hold each 32-bit integer exactly; the clamp keeps
            // the conversion back within range.
            double seed = s.seed;
            readNumber(j, "seed", seed, 0, 4294967295.0);
            s.seed = static_cast<uint32_t>(seed);
            if (auto it = j.find("load_delay"); it != j.end()) {
                if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
                    s.loadDelayMin = std::clamp((*it)[0].get<double>(), 0.0, 3600.0);
                    // The lower bound is the minimum just read, so a reversed pair can't give a
                    // negative span: [5, 2] becomes 5 to 5.
                    s.loadDelayMax = std::clamp((*it)[1].get<double>(), s.loadDelayMin, 3600.0);
                } else if (it->is_number()) {
                    s.loadDelayMin = s.loadDelayMax = std::clamp(it->get<double>(), 0.0, 3600.0);
                } else {
                    log::warning("ADS: ads.json: \"load_delay\" must be seconds or [min, max]");
                }
            }
            readNumber(j, "fill_rate", s.fillRate, 0, 1);
            readNumber(j, "failure_rate", s.failureRate, 0, 1);
            readNumber(j, "show_fail_rate", s.showFailRate, 0, 1);
            if (auto it = j.find("durations"); it != j.end() && it->is_object()) {
                readNumber(*it, "interstitial", s.interstitialSeconds, 0, 600);
                readNumber(*it, "rewarded", s.rewardedSeconds, 0, 600);
                readNumber(*it, "app_open", s.appOpenSeconds, 0, 600);
            }
            readNumber(j, "interstitial_close_after", s.interstitialCloseAfter, 0, 600);
            readNumber(j, "banner_refresh", s.bannerRefreshSeconds, 1, 3600);
            readNumber(j, "screen_density", s.screenDensity, 0.5, 8);
            // The numeric value of the format is the index into revenueUsd, the same one
            // revenueFor uses.
            if (auto it = j.find("revenue_usd"); it != j.end() && it->is_object())
                for (int f = 0; f < 5; ++f) readNumber(*it, toString(static_cast<AdFormat>(f)), s.revenueUsd[f], 0, 1000);
            if (auto it = j.find("units"); it != j.end() && it->is_object()) {
                for (auto& [unit, u] : it->items()) {
                    if (!u.is_object()) continue;
                    UnitRates r;
                    if (u.contains("fill_rate") && u["fill_rate"].is_number()) r.fillRate = clamp01(u["fill_rate"].get<double>());
                    if (u.contains("failure_rate") && u["failure_rate"].is_number()) r.failureRate = clamp01(u["failure_rate"].get<double>());
                    if (u.contains("show_fail_rate") && u["show_fail_rate"].is_number()) r.showFailRate = clamp01(u["show_fail_rate"].get<double>());
                    st.unitRates[unit] = r;
                    if (u.contains("load") && u["load"].is_array())
                        for (auto& e : u["load"]) st.loads[unit].push_back(parseLoad(e));
                    if (u.contains("show") && u["show"].is_array())
                        for (auto& e : u["show"]) st.shows[unit].push_back(parseShow(e));
                }
            }
        }
    }
    // Seeding comes last, once the seed is known; the same seed and the same sequence of requests
    // give the same rolls.
    st.dice.seed(st.settings.seed);
}

void ensureLoaded() {
    if (!S().loaded) loadFile();
}

// Yields 0 up to but not including 1, so "roll() < rate" never hits at rate 0 and always does at
// rate 1.
double roll() { return std::uniform_real_distribution<double>(0.0, 1.0)(S().dice); }

// ---- full screen ----------------------------------------------------------------------------

void finishScreen(uint64_t id, bool completed) {
    SimState& st = S();
    // Acts only for the ad that is still on screen, so a late call for an ad that has ended
    // delivers nothing twice.
    if (!st.screen || st.screenId != id) return;
    // Events are moved out and the screen is emptied before the answers are queued, so a closed
    // callback can present the next ad without being refused.
    FullScreenEvents ev = std::move(st.screenEvents);
    st.screenEvents = {};
    bool rewarded = completed && st.screen->desc.format == AdFormat::Rewarded;
    st.screen.reset();
    // The reward is queued ahead of closed. It needs both a completed run and the rewarded format.
    if (rewarded && ev.rewardEarned) deliverAfter(0, ev.rewardEarned);
    if (ev.closed) deliverAfter(0, ev.closed);
}

// The host: carries the overlays and hears the application going to and from the background.
class AdHost : public Component {
public:
    // Passes the pause on to appPaused, so listeners needn't be components themselves.
    void OnApplicationPause(bool paused) override { appPaused().Invoke(paused); }
};

void resetAll() {
    SimState& st = S();
    // Makes the next use read ads.json again, which also refills the outcome queues cleared below.
    st.loaded = false;
    st.overridden = false;
    st.loads.clear();
    st.shows.clear();
    st.screen.reset();
    st.screenEvents = {};
    // Counted up, not set to zero: a number used before must not match an ad shown after the
    // reset.
    ++st.screenId;
    st.views.clear();
    st.host.reset();
    appPaused().RemoveAllListeners();
}

// A runtime reset is a fresh launch for the simulation; registered once, at start-up.
const bool kResetRegistered = (Runtime::AddResetHook(resetAll), true);

std::string viewKey(const std::string& network, const std::string& unit) { return network + "|" + unit; }

} // namespace

// ---- settings -------------------------------------------------------------------------------

const Settings& settings() {
    // The reference is to the live settings, so its contents change with reloadSettings and
    // setSettings.
    ensureLoaded();
    return S().settings;
}

void reloadSettings() {
    S().overridden = false;
    loadFile();
}

void setSettings(const Settings& s) {
    SimState& st = S();
    // Marks the settings as loaded, or the next call to ensureLoaded would replace them with the
    // file's.
    st.loaded = true;
    st.overridden = true;
    st.settings = s;
    // Rates per unit would override the new general ones, so they go; outcomes already queued
    // stay.
    st.unitRates.clear();
    st.dice.seed(s.seed);
}

std::string settingsPath() { return data::path("ads.json"); }

// ---- script ---------------------------------------------------------------------------------

namespace script {
void queueLoad(const std::string& unit, LoadOutcome o) {
    // Reading the file first puts its outcomes ahead of this one; otherwise a later first load
    // would add them behind it.
    ensureLoaded();
    S().loads[unit].push_back(std::move(o));
}
void queueShow(const std::string& unit, ShowOutcome o) {
    ensureLoaded();
    S().shows[unit].push_back(std::move(o));
}
// Counts what is queued now and doesn't trigger a load, so outcomes listed in the file are
// included only after the settings have been read.
size_t pendingLoads(const std::string& unit) {
    auto it = S().loads.find(unit);
    return it == S().loads.end() ? 0 : it->second.size();
}
void clear() {
    S().loads.clear();
    S().shows.clear();
}
} // namespace script

// ---- decisions ------------------------------------------------------------------------------

LoadOutcome nextLoad(const std::string& unit) {
    ensureLoaded();
    SimState& st = S();
    const Settings& s = st.settings;
    // Rolled before the queue is checked, so a scripted load uses up one roll as well. With delays
    // of 1 to 3 seconds, a roll of 0.25 gives 1.5.
    double delay = s.loadDelayMin + (s.loadDelayMax - s.loadDelayMin) * roll();
    if (auto it = st.loads.find(unit); it != st.loads.end() && !it->second.empty()) {
        LoadOutcome o = it->second.front();
        it->second.pop_front();
        // A scripted outcome with a delay of its own keeps it, zero included; a negative one means
        // none was given.
        if (o.delay < 0) o.delay = delay;
        return o;
    }
    UnitRates r;
    if (auto it = st.unitRates.find(unit); it != st.unitRates.end()) r = it->second;
    // Failure is tested first and fill only on what remains, with separate rolls: a failure rate
    // of 0.1 and a fill rate of 0.8 leave 0.9 x 0.8 = 72% of loads successful.
    if (roll() < r.failureRate.value_or(s.failureRate)) return LoadOutcome::Fail("Network error", delay);
    if (roll() >= r.fillRate.value_or(s.fillRate)) return LoadOutcome::Fail("No fill", delay);
    return LoadOutcome::Ok(delay);
}

// Uses a queued outcome first and rolls only without one. Chance can make a show fail to open but
// never close early; that takes a scripted outcome.
ShowOutcome nextShow(const std::string& unit) {
    ensureLoaded();
    SimState& st = S();
    if (auto it = st.shows.find(unit); it != st.shows.end() && !it->second.empty()) {
        ShowOutcome o = it->second.front();
        it->second.pop_front();
        return o;
    }
    UnitRates r;
    if (auto it = st.unitRates.find(unit); it != st.unitRates.end()) r = it->second;
    if (roll() < r.showFailRate.value_or(st.settings.showFailRate)) return ShowOutcome::FailToOpen("Internal error");
    return ShowOutcome::Complete();
}

double revenueFor(AdFormat f) { return settings().revenueUsd[static_cast<int>(f)]; }

// Never calls answer from inside the caller, even with no delay, so callers can finish changing
// their state first. A delayed answer goes through the queue too: Step drains the queue before it
// ticks the scheduler, so a timer that fires in one frame is answered in the next. Unscaled time
// keeps answers coming while the game's time is slowed or stopped.
void deliverAfter(double seconds, std::function<void()> answer) {
    if (seconds <= 0) {
        MainThreadQueue::instance().enqueue(std::move(answer));
        return;
    }
    Scheduler::After(nullptr, seconds, [a = std::move(answer)]() mutable { MainThreadQueue::instance().enqueue(std::move(a)); },
                     TimeMode::Unscaled);
}

// ---- full screen ----------------------------------------------------------------------------

namespace fullscreen {

void present(const FullScreenInfo& desc, FullScreenEvents events, const ShowOutcome& outcome) {
    ensureLoaded();
    SimState& st = S();
    // One full-screen ad at a time: the newcomer is refused through its own failedToOpen and the
    // running ad is left untouched.
    if (st.screen) {
        if (events.failedToOpen) {
            auto f = events.failedToOpen;
            deliverAfter(0, [f] { f("Another full-screen ad is already showing"); });
        }
        return;
    }
    if (outcome.kind == ShowKind::FailToOpen) {
        if (events.failedToOpen) {
            auto f = events.failedToOpen;
            std::string msg = outcome.message;
            deliverAfter(0, [f, msg] { f(msg); });
        }
        return;
    }
    uint64_t id = ++st.screenId;
    st.screen = FullScreenState{desc, 0, false};
    st.screenOutcome = outcome;
    // Picks the moment for an early close that came without one: halfway for a rewarded ad, so 30
    // seconds gives 15, and otherwise as soon as the ad may be closed.
    if (st.screenOutcome.kind == ShowKind::CloseEarly && st.screenOutcome.at < 0)
        st.screenOutcome.at = desc.format == AdFormat::Rewarded ? desc.seconds * 0.5 : desc.closableAfter;
    st.screenEvents = std::move(events);
    if (st.screenEvents.opened) deliverAfter(0, st.screenEvents.opened);
    host();   // the overlay lives under it
    Scheduler::EveryFrame(nullptr, [id] {
        SimState& s = S();
        // Ends this routine once its ad is gone or another has taken the screen; without the id
        // check it would advance the newer ad a second time each frame.
        if (!s.screen || s.screenId != id) return false;
        s.screen->elapsed += Time::unscaledDeltaTime();
        // An early close counts only before the full length. If a long frame takes a 5 second ad
        // from 4.8 to 5.1, an early close set for 4.9 is passed over and the ad completes, with
        // its reward.
        if (s.screenOutcome.kind == ShowKind::CloseEarly && s.screen->elapsed >= s.screenOutcome.at &&
            s.screen->elapsed < s.screen->desc.seconds) {
            finishScreen(id, false);
            return false;
        }
        if (s.screen->elapsed >= s.screen->desc.seconds) {
            s.screen->rewardEarned = s.screen->desc.format == AdFormat::Rewarded;
            finishScreen(id, true);
            return false;
        }
        return true;
    });
}

bool active() { return S().screen.has_value(); }

// The pointer is into the state and holds until the ad ends, so fetch it anew each frame, as the
// overlay does.
const FullScreenState* current() { return S().screen ? &*S().screen : nullptr; }

bool requestClose() {
    // Returns false and changes nothing without an ad or before it may be closed. A rewarded ad
    // closed ahead of its full length reports closed without a reward.
    SimState& st = S();
    if (!st.screen || !st.screen->canClose()) return false;
    bool completed = st.screen->elapsed >= st.screen->desc.seconds;
    finishScreen(st.screenId, completed);
    return true;
}

} // namespace fullscreen

// ---- views ----------------------------------------------------------------------------------

namespace views {

AdView& get(const std::string& network, const std::string& unit) {
    ensureLoaded();
    // Adds the view on first request and returns the existing one after that. The reference stays
    // valid until the view is removed or the simulation is reset.
    auto [it, fresh] = S().views.try_emplace(viewKey(network, unit));
    if (fresh) {
        it->second.network = network;
        it->second.unit = unit;
        // Makes sure the overlay exists, since it is what draws the view.
        host();
    }
    return it->second;
}

// Only the state goes here; the overlay finds the view absent at its next sync and destroys its
// objects.
void remove(const std::string& network, const std::string& unit) { S().views.erase(viewKey(network, unit)); }

// A view shows only when it is both wanted and loaded. The pointers lead into the state, so use
// them before a view can be removed.
std::vector<const AdView*> visible() {
    std::vector<const AdView*> out;
    for (auto& [k, v] : S().views)
        if (v.visible && v.loaded) out.push_back(&v);
    return out;
}

// Screen pixels per dp. A setting of 0 or less means deriving it from the canvas scale, so ads
// keep their proportion to the rest of the UI: a scale of 2 gives 5.5.
double density() {
    const double set = settings().screenDensity;
    return set > 0 ? set : 2.75 * Screen::canvasScale();
}

Vec2 sizeDp(AdFormat f) {
    if (f == AdFormat::MRec) return {300, 250};
    // A banner's width depends on the screen: 1080 pixels at density 3 make it 360 x 50 dp.
    double d = density();
    return {static_cast<float>(Screen::width() / d), 50};   // phones stretch banners edge to edge
}

Rect canvasRect(const AdView& v) {
    // Works in pixels measured from the top left, then flips y and converts to canvas units. On a
    // 1080 x 1920 screen at density 3, a medium rectangle is 900 x 750; at BottomCenter x is 90
    // and top 1170, so its lower edge lands on 1920 - 1170 - 750 = 0. A canvas scale of 1.5 makes
    // the size 600 x 500.
    float d = static_cast<float>(density());
    float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
    Vec2 sz = sizeDp(v.format) * d;
    float x = 0, top = 0;
    switch (v.anchor) {
    case ViewAnchor::TopLeft: x = 0; top = 0; break;
    case ViewAnchor::TopCenter: x = (W - sz.x) / 2; top = 0; break;
    case ViewAnchor::TopRight: x = W - sz.x; top = 0; break;
    case ViewAnchor::Centered: x = (W - sz.x) / 2; top = (H - sz.y) / 2; break;
    case ViewAnchor::CenterLeft: x = 0; top = (H - sz.y) / 2; break;
    case ViewAnchor::CenterRight: x = W - sz.x; top = (H - sz.y) / 2; break;
    case ViewAnchor::BottomLeft: x = 0; top = H - sz.y; break;
    case ViewAnchor::BottomCenter: x = (W - sz.x) / 2; top = H - sz.y; break;
    case ViewAnchor::BottomRight: x = W - sz.x; top = H - sz.y; break;
    case ViewAnchor::Custom: x = v.customDp.x * d; top = v.customDp.y * d; break;
    }
    Vec2 minScreen{x, H - top - sz.y};   // screen space has y up from the bottom
    Vec2 minCanvas = Screen::ScreenToCanvas(minScreen);
    float k = Screen::canvasScale();
    return {minCanvas.x, minCanvas.y, sz.x / k, sz.y / k};
}

} // namespace views

// ---- host -----------------------------------------------------------------------------------

Object* host() {
    // Created on first need and found again through a weak reference, so a destroyed host is
    // replaced at the next call. It outlives scene loads, and it is stretched because the
    // full-screen panel stretches to it.
    SimState& st = S();
    if (Object* h = st.host.get()) return h;
    Object* h = Object::Create("__ad networks");
    Object::DontDestroyOnLoad(h);
    h->stretchToParent();
    h->AddComponent<AdHost>();
    h->AddComponent<AdOverlayView>();
    st.host = Weak<Object>(h);
    return h;
}

// Lives outside SimState, so resetAll has to remove its listeners separately.
Event<bool>& appPaused() {
    static Event<bool> e;
    return e;
}


} // namespace engine::sdk::ads
