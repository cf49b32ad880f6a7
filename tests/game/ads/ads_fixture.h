// Fixture for the advertising layer: the service fixture, the measurement services ready,
// simulated networks with fixed short delays, and a facade with both adapters built on demand.
#pragma once
#include "game/services/services_fixture.h"

#include "Scripts/SDK/Ads/AdmobAds.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Ads/MaxAds.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "engine/sdk/ads_common/ad_sim.h"
#include "engine/sdk/ads_direct/direct_ads.h"
#include "engine/sdk/ads_mediation/mediation_ads.h"

#include <string>
#include <utility>
#include <vector>

namespace adsim = engine::sdk::ads;

// These ids configure the adapters in build() and are also the keys under which adsim::script
// queues outcomes. Tests have to use the same constants, or a queued outcome would wait for a unit
// that nobody loads.
inline const std::string kDirectInter = "d-inter";
inline const std::string kDirectReward = "d-reward";
inline const std::string kDirectAppOpen = "d-open";
inline const std::string kMedBanner = "m-banner";
inline const std::string kMedMrec = "m-mrec";
inline const std::string kMedInter = "m-inter";
inline const std::string kMedReward = "m-reward";

// Tests call build() themselves instead of getting a facade from SetUp(), because options,
// settings and queued failures have to be in place before the first frame starts the loads.
class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        adsim::Settings s;
        // Equal bounds fix each unscripted load at exactly 0.5 s, so tests can add up times.
        s.loadDelayMin = s.loadDelayMax = 0.5;
        s.interstitialSeconds = 3;
        s.rewardedSeconds = 4;
        s.appOpenSeconds = 2;
        adsim::setSettings(s);
        engine::sdk::AttributionService::instance().start();
        FirebaseUtils::Ins();
        frames(1);   // the analytics check answers
        // The hook is static and captures this fixture, so TearDown() has to clear it. Otherwise a
        // notice in a later test would write to a destroyed vector.
        AdsManager::ShowToast = [this](const std::string& text, float seconds) { toasts.push_back({text, seconds}); };
    }
    void TearDown() override {
        AdsManager::ShowToast = nullptr;
        ServicesTest::TearDown();
    }

    struct Options {
        bool direct = true;
        bool mediation = true;
        // App-open ads are off by default, so a return to the foreground does not put an
        // unexpected ad on screen in tests about other formats.
        bool directInter = true, directReward = true, directAppOpen = false;
        bool medInter = true, medReward = true, medBanner = true, medMrec = true;
    };

    // Builds the facade with its adapters. Nothing wakes up until the scope closes, and the
    // facade initializes on its first frame.
    AdsManager* build(const Options& o) {
        engine::BuildScope scope;
        engine::Object* root = engine::Object::Create("Ads");
        mgr = root->AddComponent<AdsManager>();
        if (o.direct) {
            direct = engine::Object::Create("AdmobAds", root)->AddComponent<AdmobAds>();
            direct->intersAdUnit = AdsUnitInfo(o.directInter, kDirectInter, kDirectInter);
            direct->rewardAdUnit = AdsUnitInfo(o.directReward, kDirectReward, kDirectReward);
            direct->appOpenAdUnitId = kDirectAppOpen;
            // One option drives both switches: loading the app-open ad without being asked, and
            // showing it on a return to the foreground.
            direct->isAutoRequestAdOpenApp = o.directAppOpen;
            direct->isAutoShowWhenChangeToForeground = o.directAppOpen;
        }
        if (o.mediation) {
            max = engine::Object::Create("MaxAds", root)->AddComponent<MaxAds>();
            max->intersAdUnit = AdsUnitInfo(o.medInter, kMedInter, kMedInter);
            max->rewardAdUnit = AdsUnitInfo(o.medReward, kMedReward, kMedReward);
            max->bannerAdUnit = AdsUnitInfo(o.medBanner, kMedBanner, kMedBanner);
            max->mRecBannerAdUnit = AdsUnitInfo(o.medMrec, kMedMrec, kMedMrec);
            max->appOpenApp.aoaUnit = AdsUnitInfo(false, "m-open", "m-open");
        }
        return mgr;
    }
    AdsManager* build() { return build(Options{}); }

    // Each load of the unit uses up one queued failure, and after the last one loads succeed
    // again. Choose n larger than the number of retries the test leaves time for, unless the
    // recovery is wanted.
    static void failLoads(const std::string& unit, int n, const std::string& msg = "No fill") {
        for (int i = 0; i < n; ++i) adsim::script::queueLoad(unit, adsim::LoadOutcome::Fail(msg));
    }

    // Journal lines of one service and name.
    std::vector<nlohmann::json> events(const std::string& service, const std::string& name) {
        std::vector<nlohmann::json> out;
        // Both fields must match exactly, including any trailing space in the event name.
        for (auto& l : journal())
            if (l["service"] == service && l["name"] == name) out.push_back(l);
        return out;
    }

    // Filled in by build(). A network that is switched off leaves its pointer unchanged, so in a
    // test that builds more than once the pointer may still refer to an object of the earlier
    // world.
    AdsManager* mgr = nullptr;
    AdmobAds* direct = nullptr;
    MaxAds* max = nullptr;
    std::vector<std::pair<std::string, float>> toasts;
};
