/*
 * Checks the two network adapters behind the facade: retry delays and limits, app-open cool-down
 * and expiry, revenue reports, single completion, and where the medium rectangle is placed. Most
 * tests switch off the adapter they do not examine, so that load counters, events and shows can
 * come from one source alone. Time is virtual, which lets minutes of back-off pass frame by frame,
 * and the expiry test adds a clock that can jump by hours.
 */
#include "ads_fixture.h"

#include "Scripts/SDK/FirebaseConfig/FirebaseRemoteConfig.h"
#include "engine/core/world.h"

#include <climits>

using engine::Time;

class AdsNetworkTest : public AdsTest {
protected:
    // Times at which the direct network was asked to load the format.
    std::vector<double> loadTimes(adsim::AdFormat f, double span) {
        std::vector<double> out;
        // Starts from the current count, so loads made before the call are not reported.
        int seen = engine::sdk::direct::stats().loads[int(f)];
        double end = Time::time() + span;
        while (Time::time() < end) {
            frames(1);
            int now = engine::sdk::direct::stats().loads[int(f)];
            // Adds one entry per new load even if several fall within the same frame. The times
            // are therefore exact to one frame, not better.
            for (; seen < now; ++seen) out.push_back(Time::time());
        }
        return out;
    }
    // A pause followed at once by a resume, with no frame between them. The resume is what may
    // bring up an app-open ad, and tests run a few frames afterwards to let it open.
    static void returnFromBackground() {
        engine::World::get().ApplicationPause(true);
        engine::World::get().ApplicationPause(false);
    }
};

TEST_F(AdsNetworkTest, BackOffDelays) {
    // Expected results for one failure count: unit is checked against ReloadDelay() and network
    // against RetryDelay().
    struct Row { int count; double unit; double network; };
    // Both delays double with each failure and differ in their cap. The sixth gives 2 to the power
    // 6 = 64, which ReloadDelay() cuts to 60 and RetryDelay() keeps as its maximum. The rows for
    // 40 and INT_MAX check that a huge count stays at the cap and does not overflow.
    const Row rows[] = {
        {1, 2, 2}, {2, 4, 4}, {3, 8, 8}, {4, 16, 16}, {5, 32, 32},
        {6, 60, 64}, {7, 60, 64}, {40, 60, 64}, {INT_MAX, 60, 64},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        EXPECT_DOUBLE_EQ(AdsUnitInfo::ReloadDelay(r.count), r.unit);
        EXPECT_DOUBLE_EQ(AdsUnitInfo::RetryDelay(r.count), r.network);
    }
}

TEST_F(AdsNetworkTest, FailingRewardedLoadsRetryWithGrowingDelays) {
    adsim::Settings s = adsim::settings();
    s.loadDelayMin = s.loadDelayMax = 0;   // answers on the next frame: the gaps are the back-off
    adsim::setSettings(s);
    failLoads(kDirectReward, 20);
    Options o;
    o.mediation = false;
    build(o);
    // Called before the first frame, so the very first load is recorded as well. The gaps add up
    // to 2+4+8+16+32+60 = 122 s, which puts the seventh load well within the 200 s.
    auto times = loadTimes(adsim::AdFormat::Rewarded, 200);
    const double expected[] = {2, 4, 8, 16, 32, 60};
    ASSERT_GE(times.size(), 7u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(times[i + 1] - times[i], expected[i], 0.1) << "gap " << i;
    // All the loads so far have failed, so the count of failures equals the count of loads.
    EXPECT_EQ(direct->rewardAdUnit.reloadCount, int(times.size()));

    // A success resets the count and cancels the pending reload.
    adsim::script::clear();
    // With the leftover failures cleared, this forced load succeeds while a back-off reload is
    // still pending.
    direct->ForceTryRequestRewardAd();
    frames(3);
    EXPECT_EQ(direct->rewardAdUnit.reloadCount, 0);
    EXPECT_TRUE(direct->rewardAdUnit.isLoaded);
    // 70 s is longer than the largest delay of 60 s, so a pending reload that had survived the
    // success would show up as a load.
    EXPECT_TRUE(loadTimes(adsim::AdFormat::Rewarded, 70).empty());
}

TEST_F(AdsNetworkTest, InterstitialLoadingStopsAfterThreeFailuresInARow) {
    // More failures than the limit of three, so it is the limit and not an emptied queue that ends
    // the loading.
    failLoads(kDirectInter, 10);
    Options o;
    o.mediation = false;
    build(o);
    engine::LogCapture cap;
    seconds(120);
    EXPECT_EQ(engine::sdk::direct::stats().loads[int(adsim::AdFormat::Interstitial)], 3);
    EXPECT_EQ(cap.count("Reached max retry limit. Stopping further attempts."), 1);
    EXPECT_TRUE(cap.contains("Interstitial ad failed to load an ad with error : Code 3: No fill, retrying 3/3")) << cap.all();
    EXPECT_FALSE(direct->IsInterstitialAvailable());
}

TEST_F(AdsNetworkTest, AppOpenCoolDownOnReturnsToTheForeground) {
    Options o;
    o.mediation = false;
    o.directAppOpen = true;
    build(o);
    seconds(2);
    ASSERT_TRUE(direct->IsAppOpenAdsAvailable());

    // The first return to the foreground shows the ad and starts the 45 s cool-down.
    returnFromBackground();
    frames(3);
    ASSERT_TRUE(adsim::fullscreen::active());
    EXPECT_EQ(adsim::fullscreen::current()->desc.format, adsim::AdFormat::AppOpen);
    EXPECT_FLOAT_EQ(direct->TimeShowAd(), 45.0f);
    EXPECT_TRUE(events("attribution", "af_appopen_displayed ").empty());   // the foreground path sends none

    seconds(30);   // closed after 2 s and reloaded; the cool-down still runs
    EXPECT_FALSE(adsim::fullscreen::active());
    // An ad is loaded again by now, so the cool-down alone keeps this return from showing it.
    returnFromBackground();
    frames(3);
    EXPECT_FALSE(adsim::fullscreen::active());

    seconds(16);   // 46 s after the first show
    EXPECT_LE(direct->TimeShowAd(), 0.0f);
    returnFromBackground();
    frames(3);
    EXPECT_TRUE(adsim::fullscreen::active());
}

TEST_F(AdsNetworkTest, AppOpenIsNotShownWhileAnotherAdIsUpOrWhenSwitchedOff) {
    Options o;
    o.mediation = false;
    o.directAppOpen = true;
    build(o);
    seconds(2);
    // Raised by hand to imitate another ad on screen. The app-open ad is loaded, so the flag is
    // the one thing that holds it back.
    AdsManager::isOnShowAd = true;
    returnFromBackground();
    frames(3);
    EXPECT_FALSE(adsim::fullscreen::active());
    AdsManager::isOnShowAd = false;

    // The remote switch hides the ad without discarding it: availability comes back below as soon
    // as the switch is on again, with no frame in between for a new load.
    FirebaseRemoteConfig::Ins()->enable_app_open_ad = false;
    EXPECT_FALSE(direct->IsAppOpenAdsAvailable());
    int calls = 0;
    // With nothing to show, the app-open request completes within the call, unlike an interstitial
    // request, which then calls nothing.
    mgr->ShowAppOpenAds([&] { ++calls; });
    EXPECT_EQ(calls, 1);   // nothing available: at once
    FirebaseRemoteConfig::Ins()->enable_app_open_ad = true;
    EXPECT_TRUE(direct->IsAppOpenAdsAvailable());
}

// A clock the test can jump: the frames' virtual time plus an offset.
struct JumpClock : engine::Clock {
    // Seconds added to the clock. Changing it moves the time without running frames, so no load or
    // retry happens during the jump.
    double offset = 0;
    double now() const override { return engine::Time::unscaledTime() + offset; }
};

TEST_F(AdsNetworkTest, AppOpenExpiresFourHoursAfterLoading) {
    JumpClock clock;
    // The engine keeps this pointer, which is why later changes of offset take effect. The clock
    // is a local object, so the last line of the test has to switch back to the virtual clock
    // before it goes out of scope.
    engine::Time::setClock(&clock);
    Options o;
    o.mediation = false;
    o.directAppOpen = true;
    build(o);
    seconds(2);
    ASSERT_TRUE(direct->IsAppOpenAdsAvailable());
    // Four hours are 14400 s. The ad loaded about 0.5 s after the start and 2 s have run, so its
    // age is roughly 14391.5 s here and 14402.5 s after the next jump, one on each side of the
    // limit.
    clock.offset = 4 * 3600.0 - 10;
    EXPECT_TRUE(direct->IsAppOpenAdsAvailable());
    clock.offset = 4 * 3600.0 + 1;
    EXPECT_FALSE(direct->IsAppOpenAdsAvailable());
    // The expired ad must not open from the foreground path either, which does not go through the
    // availability call made above.
    returnFromBackground();
    frames(3);
    EXPECT_FALSE(adsim::fullscreen::active());
    engine::Runtime::UseVirtualClock(true);
}

TEST_F(AdsNetworkTest, AppOpenThroughTheFacadeRaisesTheFlagAndReportsRevenue) {
    Options o;
    o.mediation = false;
    o.directAppOpen = true;
    build(o);
    seconds(2);
    int calls = 0;
    mgr->ShowAppOpenAds([&] { ++calls; });
    // Journaled at the request itself, before a frame has run. A show started by returning to the
    // foreground sends no such event.
    EXPECT_EQ(events("attribution", "af_appopen_displayed ").size(), 1u);
    seconds(0.2);
    EXPECT_TRUE(AdsManager::isOnShowAd);
    // The 2 s ad has closed by 2.3 s and the caller has been answered. The flag falls 1 s after
    // the close, which the next wait reaches.
    seconds(2.1);
    EXPECT_EQ(calls, 1);
    seconds(1.1);
    EXPECT_FALSE(AdsManager::isOnShowAd);

    // One impression is reported to two services under different parameter names. Analytics gets
    // the value as a number, while attribution gets it both as text in value and as a number in
    // revenue.
    auto imp = events("analytics", "ad_impression");
    ASSERT_EQ(imp.size(), 1u);
    const auto& p = imp[0]["params"];
    EXPECT_EQ(p["ad_platform"], engine::sdk::direct::kNetworkName);
    EXPECT_EQ(p["ad_source"], engine::sdk::direct::kNetworkName);
    EXPECT_EQ(p["ad_unit_name"], "app_open_ad");
    EXPECT_EQ(p["ad_format"], "app_open_ad");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.006);
    EXPECT_EQ(p["currency"], "USD");
    auto rev = events("attribution", "ad_revenue");
    ASSERT_EQ(rev.size(), 1u);
    const auto& r = rev[0]["params"];
    EXPECT_EQ(r["monetization_network"], "directads");
    EXPECT_EQ(r["ad_platform"], "directads");
    EXPECT_EQ(r["ad_source"], "directads");
    EXPECT_EQ(r["ad_unit_name"], kDirectAppOpen);
    EXPECT_EQ(r["ad_format"], "appOpenAd");
    EXPECT_EQ(r["placement"], "appOpenAd");
    EXPECT_EQ(r["value"], "0.006");
    EXPECT_EQ(r["currency"], "USD");
    EXPECT_DOUBLE_EQ(r["revenue"].get<double>(), 0.006);
}

TEST_F(AdsNetworkTest, MediationImpressionRevenueParameters) {
    adsim::Settings s = adsim::settings();
    s.revenueUsd[int(adsim::AdFormat::Interstitial)] = 0.0123456789012;   // more digits than a float keeps
    adsim::setSettings(s);
    Options o;
    o.direct = false;
    // Banner and medium rectangle are off because their own impressions would add to the single
    // event expected below.
    o.medBanner = o.medMrec = false;
    build(o);
    seconds(2);
    // A null completion is allowed: the show goes ahead with nobody to call back.
    mgr->ShowInterstitial("", nullptr);
    seconds(0.2);
    auto imp = events("analytics", "ad_impression");
    ASSERT_EQ(imp.size(), 1u);
    const auto& p = imp[0]["params"];
    EXPECT_EQ(p["ad_platform"], engine::sdk::mediation::kMediationName);
    EXPECT_EQ(p["ad_unit_name"], kMedInter);
    EXPECT_EQ(p["ad_format"], "INTER");
    // Compared exactly and not within a tolerance, so a value that had passed through a float on
    // the way would fail.
    EXPECT_EQ(p["value"].get<double>(), 0.0123456789012);
    EXPECT_EQ(p["currency"], "USD");
    // The simulation chooses the source network, so the test requires that it is present and that
    // both services receive the same one.
    std::string source = p["ad_source"];
    EXPECT_FALSE(source.empty());
    auto rev = events("attribution", "ad_revenue");
    ASSERT_EQ(rev.size(), 1u);
    const auto& r = rev[0]["params"];
    EXPECT_EQ(r["monetization_network"], source);
    EXPECT_EQ(r["mediation_network"], engine::sdk::toString(engine::sdk::MediationNetwork::MediationPlatform));
    EXPECT_EQ(r["ad_platform"], "mediationhub");
    EXPECT_EQ(r["ad_source"], source);
    EXPECT_EQ(r["ad_format"], "INTER");
    EXPECT_EQ(r["placement"], "");
    EXPECT_EQ(r["value"], "0.0123456789012");
    EXPECT_EQ(r["currency"], "USD");
}

TEST_F(AdsNetworkTest, MediationInterstitialCompletesOnceWhenHiddenAndDisplayFailedBothArrive) {
    Options o;
    o.direct = false;
    build(o);
    seconds(2);
    // Queued after the first ad has loaded, so that ad can still be shown but nothing replaces it.
    // The last part of the test needs the unit to be unavailable.
    failLoads(kMedInter, 50);   // every reload fails from now on
    int calls = 0;
    max->ShowInterstitial([&] { ++calls; });
    frames(2);
    ASSERT_TRUE(adsim::fullscreen::active());
    engine::sdk::mediation::AdInfo info;
    // Raised by hand while the ad is really on screen. It completes the show at once, and the
    // adapter must then forget the callback so that the real hidden event cannot run it again.
    engine::sdk::mediation::Mediation::Interstitial().OnAdDisplayFailedEvent.Invoke(kMedInter, {-23, "x"}, info);
    EXPECT_EQ(calls, 1);
    seconds(4);   // the real hidden event comes too
    EXPECT_FALSE(adsim::fullscreen::active());
    EXPECT_EQ(calls, 1);

    // Nothing ready: the callback is neither kept nor called.
    ASSERT_FALSE(max->IsInterstitialAvailable());
    // Adds 10 instead of 1, so a callback that was wrongly kept would be easy to tell from a
    // repeated first one.
    max->ShowInterstitial([&] { calls += 10; });
    engine::sdk::mediation::Mediation::Interstitial().OnAdHiddenEvent.Invoke(kMedInter, info);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsNetworkTest, MediumRectanglePosition) {
    // Checked by hand: 1080 / 2.75 = 392.7, and (392.7 - 300) / 2 = 46.4 centres the box. 2000 /
    // 2.75 = 727.3, and 727.3 - 350 = 377.3 leaves 350 units below its top edge.
    engine::Vec2 p = MaxAds::MRecCustomPosition(1080, 2000, 2.75f, 300, 350);
    EXPECT_NEAR(p.x, 46.4, 0.05);
    EXPECT_NEAR(p.y, 377.3, 0.05);

    // On the screen: bottom centre of the custom spot, above the banner strip.
    Options o;
    o.direct = false;
    build(o);
    seconds(2);
    mgr->ShowMRecBanner(AdPosition::BottomCenter);
    const adsim::AdView* mrec = nullptr;
    const adsim::AdView* banner = nullptr;
    // Sorts the visible views by format, since their order in the list is not relied on. Anything
    // that is not a medium rectangle is taken to be the banner.
    for (auto* v : adsim::views::visible()) (v->format == adsim::AdFormat::MRec ? mrec : banner) = v;
    ASSERT_TRUE(mrec && banner);
    engine::Rect m = adsim::views::canvasRect(*mrec), b = adsim::views::canvasRect(*banner);
    EXPECT_NEAR(m.center().x, 0, 0.5);
    EXPECT_NEAR(m.w, 300 * 2.75, 0.5);
    // Canvas coordinates have their origin in the centre and y grows upwards, so y + h is the top
    // edge of the banner and the box has to start above it.
    EXPECT_GT(m.y, b.y + b.h);
    EXPECT_NEAR(b.y, -960, 0.5);   // the strip sits on the bottom edge

    mgr->ShowMRecBanner(AdPosition::TopCenter);
    EXPECT_NEAR(adsim::views::canvasRect(*mrec).y + adsim::views::canvasRect(*mrec).h, 960, 0.5);
}
