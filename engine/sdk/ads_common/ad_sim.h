// What the two simulated ad networks share: the settings file, the scripted outcomes, the
// seeded dice, the one full-screen ad on screen and the banner-type views.
//
// [SECTION] Settings   — <data dir>/ads.json: delays, fill and failure rates, lengths, revenue
// [SECTION] Script     — per ad unit, queued load and show outcomes (tests, headless runs)
// [SECTION] Decisions  — what the next load or show of a unit does: script first, then dice
// [SECTION] FullScreen — the one interstitial / rewarded / app-open ad being shown
// [SECTION] AdViews    — banners and medium rectangles the networks have placed
// [SECTION] Host       — the hidden object that carries the overlays and hears app pauses
//
// Nothing here calls back directly: every network answer is posted through the main-thread
// queue, so it arrives at the start of a later frame as a real SDK's would.
#pragma once
#include "engine/core/math.h"
#include "engine/signal/event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace engine::sdk::ads {

enum class AdFormat { Banner = 0, MRec = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4 };
const char* toString(AdFormat f);           // "banner", "mrec", "interstitial", "rewarded", "app_open"
const char* displayName(AdFormat f);        // "Banner", "Medium rectangle", "Interstitial", ...

// [SECTION] Settings
// <data dir>/ads.json, every key optional (a missing file means all defaults):
//   {
//     "seed": 1,                          the dice of fill and failures (own generator)
//     "load_delay": [0.4, 1.2],           seconds, or one number
//     "fill_rate": 1.0,                   0..1
//     "failure_rate": 0.0,                0..1, loads failing with "Network error"
//     "show_fail_rate": 0.0,              0..1, shows failing to open
//     "durations": {"interstitial": 5, "rewarded": 6, "app_open": 4},
//     "interstitial_close_after": 2,      seconds before the close button appears
//     "banner_refresh": 30,               seconds
//     "screen_density": 2.75,             pixels per dp (default: 2.75 per canvas pixel, see views)
//     "revenue_usd": {"banner": 0.0004, "mrec": 0.0012, "interstitial": 0.011,
//                     "rewarded": 0.021, "app_open": 0.006},
//     "units": {"<unit id>": {"fill_rate": 0.5, "failure_rate": 0.1, "show_fail_rate": 0,
//                             "load": ["ok", "fail:No fill", {"ok": true, "delay": 3}],
//                             "show": ["complete", "close_early:1.5", "fail:Timeout"]}}
//   }
// Per-unit "load" and "show" lists are played in order before the dice take over. A value of
// the wrong type is reported and its default kept; a file that is not a JSON object is
// reported and ignored.
struct Settings {
    uint32_t seed = 1;                      // = 1: the dice of fill and failures
    double loadDelayMin = 0.4;              // seconds from a load request to its answer
    double loadDelayMax = 1.2;
    double fillRate = 1.0;                  // share of loads that get an ad; the rest: "No fill"
    double failureRate = 0.0;               // share of loads that fail with a network error
    double showFailRate = 0.0;              // share of shows that fail to open
    double interstitialSeconds = 5;         // length of each full-screen format
    double rewardedSeconds = 6;
    double appOpenSeconds = 4;
    double interstitialCloseAfter = 2;      // the close button of interstitials / app-open appears then
    double bannerRefreshSeconds = 30;       // auto-refresh: a new impression (and revenue) each period
    double screenDensity = 0;               // screen pixels per dp; 0: views::density()'s default
    double revenueUsd[5] = {0.0004, 0.0012, 0.011, 0.021, 0.006};   // per impression, by AdFormat
};
const Settings& settings();                 // read from the file on first use
void reloadSettings();                      // read the file again (tests, after editing it)
void setSettings(const Settings& s);        // tests: use these, ignoring the file
std::string settingsPath();                 // <data dir>/ads.json

// [SECTION] Script
struct LoadOutcome {
    bool ok = true;
    std::string message;                    // the error message of a failed load
    double delay = -1;                      // seconds; below 0: the settings' delay
    static LoadOutcome Ok(double delay = -1) { return {true, "", delay}; }
    static LoadOutcome Fail(std::string msg, double delay = -1) { return {false, std::move(msg), delay}; }
};
enum class ShowKind { Complete, CloseEarly, FailToOpen };
struct ShowOutcome {
    ShowKind kind = ShowKind::Complete;
    std::string message;                    // FailToOpen: the error message
    double at = -1;                         // CloseEarly: seconds after opening; below 0: a default
    static ShowOutcome Complete() { return {}; }
    static ShowOutcome CloseEarly(double at = -1) { return {ShowKind::CloseEarly, "", at}; }
    static ShowOutcome FailToOpen(std::string msg) { return {ShowKind::FailToOpen, std::move(msg), -1}; }
};
namespace script {
void queueLoad(const std::string& unit, LoadOutcome o);
void queueShow(const std::string& unit, ShowOutcome o);
size_t pendingLoads(const std::string& unit);
void clear();
} // namespace script

// [SECTION] Decisions
LoadOutcome nextLoad(const std::string& unit);
ShowOutcome nextShow(const std::string& unit);
double revenueFor(AdFormat f);

// Posts an answer to the main-thread queue after `seconds` of unscaled time (0: next frame).
void deliverAfter(double seconds, std::function<void()> answer);

// [SECTION] FullScreen
struct FullScreenInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string network;                    // shown in the overlay's small print
    std::string unit;
    double seconds = 5;
    double closableAfter = 2;               // rewarded: 0 (closing early forfeits the reward)
};
struct FullScreenEvents {
    std::function<void()> opened;
    std::function<void(const std::string&)> failedToOpen;
    std::function<void()> rewardEarned;     // rewarded only, when the countdown ends
    std::function<void()> closed;
};
struct FullScreenState {
    FullScreenInfo desc;
    double elapsed = 0;
    bool rewardEarned = false;
    double remaining() const { return desc.seconds > elapsed ? desc.seconds - elapsed : 0; }
    float progress() const { return desc.seconds > 0 ? static_cast<float>(elapsed / desc.seconds) : 1.0f; }
    bool canClose() const { return elapsed >= desc.closableAfter; }
};
namespace fullscreen {
// Shows an ad unless one is already on screen (then it fails to open). The outcome says how
// the show goes without a player; a player may also close it once it can be closed.
void present(const FullScreenInfo& desc, FullScreenEvents events, const ShowOutcome& outcome);
bool active();
const FullScreenState* current();           // null when nothing is shown
bool requestClose();                        // the close button; false while it can't close yet
} // namespace fullscreen

// [SECTION] AdViews
enum class ViewAnchor { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight,
                        BottomLeft, BottomCenter, BottomRight, Custom };
struct AdView {
    std::string network;
    std::string unit;
    AdFormat format = AdFormat::Banner;     // Banner or MRec
    ViewAnchor anchor = ViewAnchor::BottomCenter;
    Vec2 customDp;                          // Custom: top-left corner, dp from the screen's top left
    Color background = Color::white();
    bool loaded = false;
    bool visible = false;
    bool personalised = true;
};
namespace views {
AdView& get(const std::string& network, const std::string& unit);   // created on first use
void remove(const std::string& network, const std::string& unit);
std::vector<const AdView*> visible();
// Screen pixels per dp: ads.json's "screen_density", else 2.75 per pixel of the canvas as
// the window shows it, so in any window an ad takes the share of the screen it takes on a
// 1080-pixel-wide phone (a small window doesn't get a banner the width of a phone's).
double density();
Vec2 sizeDp(AdFormat f);                    // banner 320 x 50, medium rectangle 300 x 250
// The view's rectangle in canvas units (minimum corner and size) on the current screen.
Rect canvasRect(const AdView& v);
} // namespace views

// [SECTION] Host
// Created on the persistent root when missing, with the overlay view (ad_overlay.h) on it.
Object* host();
Event<bool>& appPaused();                   // true: to the background; false: back

} // namespace engine::sdk::ads
