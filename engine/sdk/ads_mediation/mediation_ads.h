// Stand-in for a mediation advertising network: banner, medium rectangle, interstitial,
// rewarded and app-open ads addressed by unit identifier, with per-format event lists. Loads
// answer after a delay, shows are full-screen overlays or on-screen views (ads_common/ad_sim.h),
// and every event comes back through the main-thread queue. Each ad is "served" by one of a
// few simulated networks, so revenue reports carry a source name.
#pragma once
#include "engine/core/math.h"
#include "engine/signal/event.h"

#include <string>

namespace engine::sdk::mediation {

constexpr const char* kMediationName = "MediationHub";   // the mediation network's display name

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;                   // "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"
    std::string networkName;                // the network that served the ad
    std::string networkPlacement;
    std::string placement;                  // what the app passed to Show (may be empty)
    double revenue = -1;                    // USD; -1 when unknown
};

struct ErrorInfo {
    int code = 0;                           // 204: no fill, -1009: network error, -23: display failed
    std::string message;
};

struct Reward {
    std::string label = "coins";
    int amount = 1;
};

struct SdkConfiguration {
    bool isSuccessfullyInitialized = true;
};

enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight,
                            BottomLeft, BottomCenter, BottomRight };

using UnitEvent = Event<std::string, AdInfo>;
using FailEvent = Event<std::string, ErrorInfo>;
using DisplayFailEvent = Event<std::string, ErrorInfo, AdInfo>;

struct FullScreenEvents {
    UnitEvent OnAdLoadedEvent;
    FailEvent OnAdLoadFailedEvent;
    UnitEvent OnAdDisplayedEvent;
    DisplayFailEvent OnAdDisplayFailedEvent;
    UnitEvent OnAdClickedEvent;
    UnitEvent OnAdHiddenEvent;
    UnitEvent OnAdRevenuePaidEvent;
};
struct RewardedEvents : FullScreenEvents {
    Event<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;   // before hidden; not on early close
};
struct AdViewEvents {
    UnitEvent OnAdLoadedEvent;
    FailEvent OnAdLoadFailedEvent;
    UnitEvent OnAdClickedEvent;
    UnitEvent OnAdRevenuePaidEvent;
    UnitEvent OnAdExpandedEvent;
    UnitEvent OnAdCollapsedEvent;
};

struct Mediation {
    // Start-up.
    static void SetVerboseLogging(bool on);
    static void InitializeSdk();            // OnSdkInitializedEvent on a later frame
    static bool IsInitialized();
    static Event<SdkConfiguration>& OnSdkInitializedEvent();
    static void SetHasUserConsent(bool consent);   // = false until set
    static bool HasUserConsent();
    static float ScreenDensity();           // screen pixels per density-independent unit

    // Interstitial, rewarded and app-open: one ad in stock per unit; Show uses it up.
    static void LoadInterstitial(const std::string& unit);
    static bool IsInterstitialReady(const std::string& unit);
    static void ShowInterstitial(const std::string& unit, const std::string& placement = "");
    static void LoadRewardedAd(const std::string& unit);
    static bool IsRewardedAdReady(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit, const std::string& placement = "");
    static void LoadAppOpenAd(const std::string& unit);
    static bool IsAppOpenAdReady(const std::string& unit);
    static void ShowAppOpenAd(const std::string& unit, const std::string& placement = "");

    // Banner: created hidden; it loads by itself and starts showing on ShowBanner.
    static void CreateBanner(const std::string& unit, AdViewPosition pos);
    static void SetBannerBackgroundColor(const std::string& unit, Color c);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void DestroyBanner(const std::string& unit);
    static void StartBannerAutoRefresh(const std::string& unit);
    static void StopBannerAutoRefresh(const std::string& unit);

    // Medium rectangle (300 x 250 dp). Custom positions are dp from the screen's top left.
    static void CreateMRec(const std::string& unit, AdViewPosition pos);
    static void CreateMRec(const std::string& unit, float xDp, float yDp);
    static void UpdateMRecPosition(const std::string& unit, AdViewPosition pos);
    static void UpdateMRecPosition(const std::string& unit, float xDp, float yDp);
    static void ShowMRec(const std::string& unit);
    static void HideMRec(const std::string& unit);
    static void DestroyMRec(const std::string& unit);
    static void StartMRecAutoRefresh(const std::string& unit);
    static void StopMRecAutoRefresh(const std::string& unit);

    // Event lists per format.
    static FullScreenEvents& Interstitial();
    static RewardedEvents& Rewarded();
    static FullScreenEvents& AppOpen();
    static AdViewEvents& Banner();
    static AdViewEvents& MRec();

    // Test side.
    static int LoadCount(const std::string& unit);   // load requests since the last reset
};

} // namespace engine::sdk::mediation
