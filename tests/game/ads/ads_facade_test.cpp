/*
 * Drives AdsManager over two simulated ad networks and checks which network serves a request, what
 * the caller is told, and when the shared flag AdsManager::isOnShowAd rises and falls. Most tests
 * queue load or show outcomes by ad unit, build the facade, advance virtual time with frames() or
 * seconds(), make a request, and then read the full-screen state and the event journal. The waits
 * are sums of the fixture's times: 0.5 s for a load, 3 s for an interstitial, 4 s for a rewarded
 * video, plus 1 s between the end of a show and the fall of the flag.
 */
#include "ads_fixture.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/SDK/Ads/AdsDemo.h"
#include "Scripts/SDK/Ads/AdsRules.h"
#include "Scripts/Toast/Toast.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "harness/finger.h"

using engine::Time;

class AdsFacadeTest : public AdsTest {};

// The new order is read after SetConsentPass(), which is the call this test uses to have the list
// sorted again. The sort has to be stable: with both priorities at 0, direct stays in front
// because it comes first in the tree.
TEST_F(AdsFacadeTest, NetworksAreOrderedByPriorityThenByPlaceInTheTree) {
    build();
    frames(1);
    ASSERT_EQ(mgr->Networks().size(), 2u);
    EXPECT_EQ(mgr->Networks()[0], static_cast<IAds*>(direct));   // 5 before 0
    EXPECT_EQ(mgr->Networks()[1], static_cast<IAds*>(max));

    direct->SetOrderExecute(0);   // equal: the order they were found in
    mgr->SetConsentPass();
    EXPECT_EQ(mgr->Networks()[0], static_cast<IAds*>(direct));
    // 9 against 0 moves the mediation adapter to the front although it was found second.
    max->SetOrderExecute(9);
    mgr->SetConsentPass();
    EXPECT_EQ(mgr->Networks()[0], static_cast<IAds*>(max));
    // Nobody has answered the consent form on this device: that is a no.
    EXPECT_FALSE(engine::sdk::mediation::Mediation::HasUserConsent());
}

TEST_F(AdsFacadeTest, RequestsBeforeInitializationAreDroppedAndOnlyTheRewardedOneTellsThePlayer) {
    struct Case { bool rewarded; int language; std::string toast; };
    const Case cases[] = {
        {true, 0, "Ads are currently unavailable"},
        {true, 1, "Quảng cáo hiện không khả dụng"},
        {false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // Each case needs a world of its own, but gtest runs SetUp() once per test, so the loop
        // repeats it by hand. The reset comes first, because SetUp() then installs the simulation
        // settings, the services and the toast hook into the fresh runtime.
        engine::Runtime::Reset();
        engine::Runtime::UseVirtualClock(true);
        resetServices();
        SetUp();
        // The vector belongs to the fixture and outlives the reset, so the previous case's toast
        // would still be counted below.
        toasts.clear();
        Singleton<GameModel>::Instance().SetLanguage(c.language);
        // No frame runs between build() and the request, which is what keeps the facade
        // uninitialized at that moment.
        build();
        int calls = 0;
        if (c.rewarded) mgr->ShowRewardedVideo([&](bool) { ++calls; }, "TimeUp");
        else mgr->ShowInterstitial("", [&] { ++calls; });
        EXPECT_TRUE(mgr->IsInitialized());   // the request started it
        // A dropped request must not raise the flag, or the repeated request at the end of the
        // case would find the gate closed.
        EXPECT_FALSE(AdsManager::isOnShowAd);
        if (c.rewarded) {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].first, c.toast);
            EXPECT_FLOAT_EQ(toasts[0].second, 2.0f);
        } else {
            EXPECT_TRUE(toasts.empty());
        }
        // Long enough for the networks to load and for the 5 s rewarded wait to pass, so a request
        // that had been kept instead of dropped would show up here.
        seconds(10);
        // The dropped rewarded request still answers (with failure), so its button isn't left waiting.
        EXPECT_EQ(calls, c.rewarded ? 1 : 0);
        EXPECT_FALSE(adsim::fullscreen::active());
        EXPECT_TRUE(events("attribution", "af_rewarded_logicgame ").empty());
        // The interstitial request is journaled even when it is dropped, whereas the rewarded one
        // leaves no such line.
        EXPECT_EQ(events("attribution", "af_inters_logicgame").size(), c.rewarded ? 0u : 1u);

        // Asked again once initialized, the request goes through.
        if (c.rewarded) mgr->ShowRewardedVideo([&](bool) { ++calls; }, "TimeUp");
        else mgr->ShowInterstitial("", [&] { ++calls; });
        frames(2);
        EXPECT_TRUE(adsim::fullscreen::active());
    }
}

TEST_F(AdsFacadeTest, RewardedOnlyTheSecondNetworkHasIsShownAfterTheFirstNetworkWindow) {
    // Twenty failures outlast the retries of this test, so the direct network never has a video,
    // yet it still holds first place in the list.
    failLoads(kDirectReward, 20);
    // The mediation network's first load fails, so nothing is ready when the player asks.
    adsim::script::queueLoad(kMedReward, adsim::LoadOutcome::Fail("No fill", 0.2));
    // This success is meant for the reload that the request forces. After the first failure the
    // network's own retry waits 2 s, so at the 1 s mark it has not happened yet and no video is
    // available.
    adsim::script::queueLoad(kMedReward, adsim::LoadOutcome::Ok(0.3));
    build();
    seconds(1.0);
    ASSERT_FALSE(mgr->IsRewardedVideoAvailable());

    int directLoads = engine::sdk::direct::stats().loads[int(adsim::AdFormat::Rewarded)];
    int medLoads = engine::sdk::mediation::Mediation::LoadCount(kMedReward);
    std::vector<bool> results;
    double asked = Time::time();
    mgr->ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "GameManager");
    mgr->ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "GameManager");   // within 5 s: no second reload
    EXPECT_TRUE(AdsManager::isOnShowAd);
    // One request asks both networks to reload at once, before any frame runs, and the second
    // request adds nothing to either counter.
    EXPECT_EQ(engine::sdk::direct::stats().loads[int(adsim::AdFormat::Rewarded)], directLoads + 1);
    EXPECT_EQ(engine::sdk::mediation::Mediation::LoadCount(kMedReward), medLoads + 1);

    double shownAt = -1;
    // Steps a frame at a time to catch the moment the ad appears. The cap of 400 frames ends the
    // loop if it never does, and shownAt then stays at -1 and fails the assertion.
    for (int i = 0; i < 400 && shownAt < 0; ++i) {
        frames(1);
        if (adsim::fullscreen::active()) shownAt = Time::time();
    }
    ASSERT_GT(shownAt, 0);
    // The first network keeps its 2 s of the wait to itself, so the second one's video is held
    // back until then even though it loaded much earlier.
    EXPECT_GE(shownAt - asked, 2.0);         // the mediation video was ready at about 0.4 s
    EXPECT_LT(shownAt - asked, 2.1);
    EXPECT_EQ(adsim::fullscreen::current()->desc.format, adsim::AdFormat::Rewarded);

    seconds(4.5);   // the countdown runs out: rewarded
    // The second request found nothing left to show within its wait and was answered first.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // Two requests were made but one video was watched, so success is reported once, with the
    // place the caller passed in.
    EXPECT_EQ(events("analytics", "reward_ads_success").size(), 1u);
    EXPECT_EQ(events("analytics", "reward_ads_success")[0]["params"]["where"], "GameManager");
    // The video ended 4 s after it opened and the flag falls 1 s later, at 5 s. This wait reaches
    // about 5.7 s.
    seconds(1.2);
    EXPECT_FALSE(AdsManager::isOnShowAd);
}

TEST_F(AdsFacadeTest, RewardedWaitGivesUpAfterFiveSecondsWithTheFlagClearAndAnswersFailure) {
    failLoads(kDirectReward, 20);
    failLoads(kMedReward, 20);
    build();
    seconds(1);
    std::vector<bool> answers;
    // Starts as true so that the check below also fails if the callback never writes to it.
    bool flagWhenAnswered = true;
    mgr->ShowRewardedVideo([&](bool ok) {
        answers.push_back(ok);
        flagWhenAnswered = AdsManager::isOnShowAd;
    }, "SkipLevel");
    EXPECT_TRUE(mgr->IsWaitingForReward());
    // 4.9 s and then 0.2 s more straddle the 5 s limit: still waiting with the flag up at 4.9 s,
    // finished at 5.1 s.
    seconds(4.9);
    EXPECT_TRUE(AdsManager::isOnShowAd);
    EXPECT_TRUE(answers.empty());
    seconds(0.2);
    EXPECT_FALSE(mgr->IsWaitingForReward());
    EXPECT_FALSE(AdsManager::isOnShowAd);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(flagWhenAnswered) << "the caller may ask again at once";
    // Time enough for a second answer or a late show to appear, and neither may happen once the
    // wait has been given up.
    seconds(10);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(adsim::fullscreen::active());
    EXPECT_TRUE(events("analytics", "reward_ads_success").empty());
}

TEST_F(AdsFacadeTest, InterstitialCompletionRunsTheCallerFirstAndIsRoutedToTheFirstReadyNetwork) {
    // Three failures in a row are the limit at which the direct network stops asking, so there is
    // no fourth load that could succeed and win the show by priority.
    failLoads(kDirectInter, 3);   // the direct network gives up; the mediation one serves
    build();
    seconds(8);
    ASSERT_TRUE(mgr->IsInterstitialAvailable());
    std::vector<std::string> order;
    // Records the flag's state as the caller sees it. The completion runs while the flag is still
    // up, so IsInterstitialAvailable() is false inside it.
    mgr->ShowInterstitial("", [&] { order.push_back(AdsManager::isOnShowAd ? "caller, flag up" : "caller, flag down"); });
    EXPECT_FALSE(mgr->IsInterstitialAvailable());   // the flag closes the gate
    frames(2);
    ASSERT_TRUE(adsim::fullscreen::active());
    // Searches for the mediation name within the reported network name, because the two need not
    // be equal.
    EXPECT_NE(adsim::fullscreen::current()->desc.network.find(engine::sdk::mediation::kMediationName), std::string::npos);
    seconds(3.2);
    EXPECT_EQ(order, std::vector<std::string>{"caller, flag up"});
    EXPECT_EQ(events("analytics", "inter_ads_success").size(), 1u);
    EXPECT_EQ(events("analytics", "inter_ads_success")[0]["params"]["where"], "");
    // events() compares whole strings, so the trailing space is part of this event's name and has
    // to be kept.
    EXPECT_EQ(events("attribution", "af_inters_displayed ").size(), 1u);
    // The ad closes at 3 s and the flag falls 1 s later. The clock is now at about 4.3 s.
    seconds(1.1);
    EXPECT_FALSE(AdsManager::isOnShowAd);
}

// Unlike a rewarded request, which answers false when its wait runs out, an interstitial request
// with nothing ready returns without starting a wait and without calling back.
TEST_F(AdsFacadeTest, NoInterstitialAnywhereLeavesTheFlagClearAndCallsNothing) {
    failLoads(kDirectInter, 3);
    // Far more failures than there can be retries in the 6 s of this test, so no late load can
    // succeed.
    failLoads(kMedInter, 50);
    build();
    seconds(1);
    bool called = false;
    mgr->ShowInterstitial("", [&] { called = true; });
    EXPECT_FALSE(AdsManager::isOnShowAd);
    seconds(5);
    EXPECT_FALSE(called);
}

// Every way a full-screen show can end must bring the flag down, or no interstitial is ever
// available again this session.
TEST_F(AdsFacadeTest, EveryEndOfAFullScreenShowClearsTheFlag) {
    struct Case {
        const char* name;
        bool rewarded;
        bool viaDirect;
        adsim::ShowOutcome outcome;
        // The exact sequence of answers: empty means the callback never ran, which differs from a
        // single false.
        std::vector<bool> expected;   // rewarded callbacks
        int interCalls;
    };
    // An early close gives the rewarded caller no answer on either network. A failure to open
    // answers false on the direct network and nothing on mediation, while an interstitial that
    // fails to open still runs its completion once.
    const Case cases[] = {
        {"direct rewarded closed early", true, true, adsim::ShowOutcome::CloseEarly(1.0), {}, 0},
        {"direct rewarded fails to open", true, true, adsim::ShowOutcome::FailToOpen("Internal error"), {false}, 0},
        {"mediation rewarded closed early", true, false, adsim::ShowOutcome::CloseEarly(1.0), {}, 0},
        {"mediation rewarded fails to open", true, false, adsim::ShowOutcome::FailToOpen("Internal error"), {}, 0},
        {"direct interstitial fails to open", false, true, adsim::ShowOutcome::FailToOpen("Internal error"), {}, 1},
        {"mediation interstitial fails to open", false, false, adsim::ShowOutcome::FailToOpen("Internal error"), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime::Reset();
        engine::Runtime::UseVirtualClock(true);
        resetServices();
        SetUp();
        Options o;
        o.direct = c.viaDirect;   // the network under test serves alone
        o.mediation = !c.viaDirect;
        build(o);
        seconds(2);
        const std::string unit = c.viaDirect ? (c.rewarded ? kDirectReward : kDirectInter) : (c.rewarded ? kMedReward : kMedInter);
        // Queued under the unit's id before the request, so the next show of that unit takes this
        // outcome instead of running to its normal end.
        adsim::script::queueShow(unit, c.outcome);
        std::vector<bool> rewards;
        int interCalls = 0;
        if (c.rewarded) mgr->ShowRewardedVideo([&](bool ok) { rewards.push_back(ok); }, "TimeUp");
        else mgr->ShowInterstitial("", [&] { ++interCalls; });
        EXPECT_TRUE(AdsManager::isOnShowAd);
        // In the slowest case the ad closes after 1 s and the flag falls at 2 s, well inside this
        // wait.
        seconds(3.0);   // closed or failed by now, plus the 1 s offset
        EXPECT_FALSE(adsim::fullscreen::active());
        EXPECT_FALSE(AdsManager::isOnShowAd);
        EXPECT_EQ(rewards, c.expected);
        EXPECT_EQ(interCalls, c.interCalls);
        seconds(2);   // reloaded
        // Availability needs both a loaded ad and a lowered flag, so this also shows that the gate
        // has opened again.
        if (!c.rewarded) {
            EXPECT_TRUE(mgr->IsInterstitialAvailable());
        }
    }
}

// Timeline from the request: the interstitial closes at 3 s and the rewarded show starts at that
// moment. The first show's reset falls due at 4 s, the video ends at 7 s and its own reset comes
// at 8 s. The reset at 4 s must recognise that a newer show owns the flag.
TEST_F(AdsFacadeTest, TheDelayedResetOfOneShowLeavesTheNextShowsFlagAlone) {
    build();
    seconds(2);
    bool rewardAsked = false;
    mgr->ShowInterstitial("", [&] {
        // The next show starts from inside the completion, before the facade's own bookkeeping.
        mgr->ShowRewardedVideo([](bool) {}, "ResultGame");
        rewardAsked = true;
    });
    seconds(3.1);
    ASSERT_TRUE(rewardAsked);
    seconds(0.5);
    ASSERT_TRUE(adsim::fullscreen::active());
    EXPECT_EQ(adsim::fullscreen::current()->desc.format, adsim::AdFormat::Rewarded);
    // The clock is at about 4.6 s here, past the interstitial's reset but in the middle of the
    // video.
    seconds(1.0);   // the interstitial's reset is due now
    EXPECT_TRUE(AdsManager::isOnShowAd);
    EXPECT_FALSE(mgr->IsInterstitialAvailable());
    seconds(4);     // the rewarded video ends, then its own offset
    EXPECT_FALSE(AdsManager::isOnShowAd);
}

TEST_F(AdsFacadeTest, LoggerTypeOutOfRangeFallsBackToNoLoggingAndStillStartsTheNetworks) {
    build();
    // A value that no enumerator has. It is set before the first frame because the facade picks
    // its logger when it initializes.
    mgr->loggerType = static_cast<LoggerType>(7);
    engine::LogCapture cap;
    frames(1);
    ASSERT_TRUE(mgr->Logger);
    EXPECT_NE(dynamic_cast<NoLogger*>(mgr->Logger.get()), nullptr);
    // The adapter shares the facade's logger object, so the fallback reaches it as well.
    EXPECT_EQ(max->Logger(), mgr->Logger);
    EXPECT_TRUE(cap.contains("loggerType is out of range")) << cap.all();
    seconds(2);
    EXPECT_TRUE(engine::sdk::direct::IsInitialized());
    EXPECT_TRUE(mgr->IsRewardedVideoAvailable());
}

TEST_F(AdsFacadeTest, MediationEventsReachTheChosenLogger) {
    build();
    mgr->loggerType = LoggerType::Firebase;
    // One failure per unit, queued before the first frame starts the loads. The retry finds the
    // queue empty and succeeds, which gives one failure event and one load event for each format.
    adsim::script::queueLoad(kMedInter, adsim::LoadOutcome::Fail("No fill"));
    adsim::script::queueLoad(kMedReward, adsim::LoadOutcome::Fail("Network error"));
    seconds(1);
    auto fail = events("analytics", "ad_inter_fail");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_EQ(fail[0]["params"]["errormsg"], "No fill");
    auto rewardFail = events("analytics", "ads_reward_show");   // the display's name, with the error
    ASSERT_EQ(rewardFail.size(), 1u);
    EXPECT_EQ(rewardFail[0]["params"]["errormsg"], "Network error");
    seconds(5);   // retried after 2 s
    EXPECT_EQ(events("analytics", "ad_inter_load").size(), 1u);
    EXPECT_EQ(events("analytics", "ads_reward_offer").size(), 1u);
    EXPECT_EQ(events("attribution", "af_inters_successfullyloaded").size(), 1u);
    EXPECT_EQ(events("attribution", "af_rewarded_successfullyloaded ").size(), 1u);
}

// Both members are static, so no facade is built. The period is 60 s, and 90 s once isShowRewardAd
// is set.
TEST_F(AdsFacadeTest, RenewalPeriod) {
    EXPECT_FLOAT_EQ(AdsManager::secondToRenew(), 60.0f);
    AdsManager::isShowRewardAd = true;
    EXPECT_FLOAT_EQ(AdsManager::secondToRenew(), 90.0f);
}

TEST_F(AdsFacadeTest, BannerAndMediumRectangleComeFromTheMediationNetwork) {
    build();
    seconds(2);
    // The banner shows itself once loaded.
    auto visible = adsim::views::visible();
    // Just the banner: the medium rectangle is loaded too, but stays hidden until it is asked for.
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0]->format, adsim::AdFormat::Banner);
    EXPECT_TRUE(mgr->IsMrecBannerAvailable());
    mgr->ShowMRecBanner(AdPosition::BottomCenter);
    EXPECT_EQ(adsim::views::visible().size(), 2u);
    EXPECT_EQ(events("attribution", "af_mrec_displayed ").size(), 1u);
    EXPECT_EQ(events("attribution", "af_banner_displayed ").size(), 1u);
    mgr->HideMRecBanner();
    EXPECT_EQ(adsim::views::visible().size(), 1u);
    mgr->HideBanner();
    EXPECT_TRUE(adsim::views::visible().empty());
}

TEST_F(AdsFacadeTest, DestroyingTheAdsObjectMidFlightLeavesNothingDangling) {
    failLoads(kDirectInter, 2);
    build();
    seconds(0.3);   // loads in flight, interstitial retries pending on the facade
    // The adapters are children of this object, so they go with it while their loads and timers
    // are still pending.
    engine::Object::Destroy(mgr->gameObject());
    seconds(0.5);
    // Raised by hand after the destruction: a handler still subscribed would run on a destroyed
    // adapter. The resume notification below does the same for the app-state listeners.
    engine::sdk::mediation::Mediation::Interstitial().OnAdHiddenEvent.Invoke(kMedInter, {});
    engine::World::get().ApplicationPause(false);
    seconds(10);
    // Zero subscribers shows that the adapters removed their handlers, not merely that the calls
    // above happened to do no harm.
    EXPECT_EQ(engine::sdk::mediation::Mediation::Interstitial().OnAdHiddenEvent.count(), 0u);
    EXPECT_EQ(engine::sdk::direct::AppStateChanged().count(), 0u);
    EXPECT_FALSE(adsim::fullscreen::active());
}

TEST_F(AdsFacadeTest, PacingGateShowsThroughTheFacade) {
    build();
    AdsRules* rules = AdsRules::Ins();
    // 59 s and then 60.5 s straddle the 60 s that must pass before the first ad may show.
    seconds(59);
    EXPECT_FALSE(rules->IsCanShowAd());
    seconds(1.5);
    ASSERT_TRUE(rules->IsCanShowAd());
    rules->ShowInterstitialWithoutAdBreak("pacing");
    frames(2);
    ASSERT_TRUE(adsim::fullscreen::active());
    rules->ShowInterstitialWithoutAdBreak("pacing");   // the flag is up: nothing more
    // Outlasts the 3 s ad. The gate stays shut afterwards because the show restarted the wait.
    seconds(3.5);
    EXPECT_FALSE(adsim::fullscreen::active());
    EXPECT_FALSE(rules->IsCanShowAd());   // restarted from the capping time
    EXPECT_EQ(events("analytics", "inter_ads_success").size(), 1u);
}

TEST_F(AdsFacadeTest, DebugPanelButtonsDriveTheFacade) {
    build();
    seconds(2);
    // Created once the ads have had time to load. The next frame lets the panel build its buttons
    // before one is tapped by name.
    engine::Object::Create("Debug")->AddComponent<AdsDemo>();
    frames(1);
    engine::LogCapture cap;
    harness::Finger f;
    f.tap("BtnShow Interstitial");
    EXPECT_TRUE(cap.contains("AdsDemo: Show Interstitial")) << cap.all();
    frames(2);
    EXPECT_TRUE(adsim::fullscreen::active());
}

TEST_F(AdsFacadeTest, UnavailableNoticeUsesTheGameToastByDefault) {
    // Removes the hook that SetUp() installed, so the notice takes the default route to Toast.
    AdsManager::ShowToast = nullptr;
    build();
    // No frame has run since build(), so the request is dropped and the notice appears within this
    // call.
    mgr->ShowRewardedVideo([](bool) {}, "ItemLevel");
    EXPECT_EQ(Toast::lastMess(), "Ads are currently unavailable");
}
