// The shipped game never leaves the player at a dead end: every rewarded button answers, even
// with no ad to show, and the time-up popup is never lost under another one.
#include "game/shipped_game_fixture.h"

#include "Scripts/Services/GameServices.h"
#include "Scripts/Menu/ItemLevel.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/RewardedWait.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/Popup/TimeUp.h"

#include "engine/ui/scroll_list.h"

#include <functional>

namespace {

class NoDeadEndTest : public ShippedGameTest {
protected:
    // Plays on until the countdown has run out and the time-up popup is up.
    void runOutOfTime() {
        seconds(static_cast<double>(GameManager::kLevelSeconds) + 1);
    }
};

} // namespace

TEST_F(NoDeadEndTest, EveryRewardedButtonStillActsWhenNoAdCanBeShown) {
    struct Case {
        const char* name;
        std::function<void()> press;   // from a running level 2 or the menu
        std::function<bool()> done;    // what the button leads to
    };
    const Case cases[] = {
        {"time-up revive",
         [this] {
             runOutOfTime();
             ASSERT_NE(openPopup<TimeUp>(), nullptr);
             finger.tap(openPopup<TimeUp>()->btnRevive);
         },
         [this] {
             return !openPopup<TimeUp>() && level() && gm->txtTimeLeft->text != "00:00";
         }},
        {"time-up skip",
         [this] {
             runOutOfTime();
             ASSERT_NE(openPopup<TimeUp>(), nullptr);
             finger.tap(openPopup<TimeUp>()->btnSkip);
         },
         [] {
             ResultGame* r = openPopup<ResultGame>();
             return r && r->resultPlay() == ResultPlay::Lose && !openPopup<TimeUp>();
         }},
        {"lost result's next",
         [this] {
             runOutOfTime();
             ASSERT_NE(openPopup<TimeUp>(), nullptr);
             finger.tap(openPopup<TimeUp>()->btnSkip);
             seconds(6);
             ASSERT_NE(openPopup<ResultGame>(), nullptr);
             finger.tap(openPopup<ResultGame>()->btnSkip);
         },
         [this] { return !openPopup<ResultGame>() && level() && model().CurrentLevel() == 3; }},
        {"skip popup",
         [this] {
             finger.tap(gm->uiGamePlay->FindDeep("BtnSkip")).wait(0.4);
             ASSERT_NE(openPopup<SkipLevel>(), nullptr);
             finger.tap(openPopup<SkipLevel>()->btnSkip);
         },
         [this] { return !openPopup<SkipLevel>() && level() && model().CurrentLevel() == 3; }},
        {"hint",
         [this] { finger.tap(gm->btnHint); },
         [] { return openPopup<HintPopup>() != nullptr; }},
        {"locked level in the list",
         [this] {
             finger.tap(gm->uiGamePlay->FindDeep("BtnBack")).frames(3);
             ItemLevel* locked = listButton(3);
             ASSERT_NE(locked, nullptr);
             ASSERT_FALSE(model().LeveDataSave(3)->isUnlock);
             finger.tap(locked);
         },
         [this] { return level() && model().CurrentLevel() == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith(R"({"fill_rate": 0})");
        model().SetKey(5);   // keys are not what this is about
        enterAndShow(2);
        ASSERT_NE(level(), nullptr);
        c.press();
        if (HasFatalFailure()) return;
        seconds(6);   // longer than the facade waits for a video
        EXPECT_TRUE(c.done());
        EXPECT_FALSE(AdsManager::isOnShowAd);
    }
}

TEST_F(NoDeadEndTest, TimeUpComesBackAfterAHintWhoseVideoEndedPastZero) {
    writeAds(R"({"load_delay": 0.2, "units": {"mediation-rewarded": {"fill_rate": 0}}})");
    load();
    enterAndShow(2);
    // Asked for with three seconds left: the six-second video outlasts the countdown.
    seconds(static_cast<double>(GameManager::kLevelSeconds) - 3);
    finger.tap(gm->btnHint);
    seconds(8);
    ASSERT_NE(openPopup<HintPopup>(), nullptr) << "the watched video pays its hint";
    EXPECT_EQ(gm->txtTimeLeft->text, "00:00");

    finger.tap(openPopup<HintPopup>()->btnClose).wait(0.6);
    EXPECT_EQ(openPopup<HintPopup>(), nullptr);
    TimeUp* timeUp = openPopup<TimeUp>();
    ASSERT_NE(timeUp, nullptr) << "time is still up once the hint is read";

    // And it still works once the interstitial of that close is over: revive gives the level
    // its thirty seconds.
    seconds(6);
    ASSERT_FALSE(engine::sdk::ads::fullscreen::active());
    ASSERT_EQ(openPopup<TimeUp>(), timeUp);
    finger.tap(timeUp->btnRevive);
    seconds(8);
    EXPECT_EQ(openPopup<TimeUp>(), nullptr);
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(gm->txtTimeLeft->text, "00:00");
}

TEST_F(NoDeadEndTest, WhileAVideoIsOnItsWayTheGameShowsItWaitsAndHoldsEveryOtherTap) {
    struct Case {
        const char* name;
        std::function<void()> ask;           // a rewarded button, from a running level 2 or the list
        std::function<void()> other;         // what the player taps next, while it is on its way
        std::function<bool()> done;          // once the facade's wait has given up
    };
    const Case cases[] = {
        {"hint, then the hint again", [this] { finger.tap(gm->btnHint); }, [this] { finger.tap(gm->btnHint); },
         [this] { return openPopup<HintPopup>() != nullptr; }},
        {"hint, then home", [this] { finger.tap(gm->btnHint); }, [this] { finger.tap("BtnBack"); },
         [this] { return openPopup<HintPopup>() != nullptr && level() && !shown(gm->menu->gameObject()); }},
        {"skip offer, then its close",
         [this] {
             finger.tap(gm->uiGamePlay->FindDeep("BtnSkip")).wait(0.4);
             ASSERT_NE(openPopup<SkipLevel>(), nullptr);
             finger.tap(openPopup<SkipLevel>()->btnSkip);
         },
         [this] { finger.tap(openPopup<SkipLevel>()->btnClose); },
         [this] { return !openPopup<SkipLevel>() && level() && model().CurrentLevel() == 3; }},
        {"locked level, then the free first level",
         [this] {
             finger.tap(gm->uiGamePlay->FindDeep("BtnBack")).frames(3);
             ASSERT_NE(listButton(3), nullptr);
             finger.tap(listButton(3));
         },
         [this] { finger.tap(listButton(0)); },
         [this] { return level() && model().CurrentLevel() == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith(R"({"fill_rate": 0})");
        model().SetKey(5);
        enterAndShow(2);
        ASSERT_NE(level(), nullptr);
        c.ask();
        if (HasFatalFailure()) return;
        auto* wait = engine::World::get().FindFirst<RewardedWait>();
        ASSERT_NE(wait, nullptr);
        frames(1);
        EXPECT_TRUE(wait->isShown()) << "the player sees the game waiting";
        finger.wait(0.5);
        c.other();
        finger.wait(0.5);
        EXPECT_EQ(logged("attribution", "af_rewarded_logicgame ").size(), 1u) << "no second request";
        EXPECT_TRUE(logged("analytics", "show_level_0").empty()) << "no other level started";
        seconds(5);   // the facade gives up: no ad to show, the button goes on as after a failed show
        EXPECT_TRUE(c.done());
        EXPECT_FALSE(wait->isShown()) << "every button takes taps again";
        EXPECT_FALSE(GameServices::RewardedPending());
    }
}

TEST_F(NoDeadEndTest, AWatchedVideoPaysEvenWhenAnEarlierLoadFailsWhileItPlays) {
    // The first load of the direct network's video answers late, with a failure; the reload it
    // schedules comes while the player is watching the video the hint asked for.
    writeAds(R"({"load_delay": 0.2, "units": {
        "direct-rewarded": {"load": [{"ok": false, "delay": 3}, {"ok": true, "delay": 0.2}]},
        "mediation-rewarded": {"fill_rate": 0}}})");
    load();
    enterAndShow(2);
    finger.tap(gm->btnHint);
    seconds(1);
    ASSERT_TRUE(engine::sdk::ads::fullscreen::active()) << "the video is on screen";
    seconds(7);
    EXPECT_FALSE(engine::sdk::ads::fullscreen::active());
    EXPECT_NE(openPopup<HintPopup>(), nullptr) << "the hint the video earned";
    EXPECT_EQ(logged("analytics", "reward_ads_success").size(), 1u);
    seconds(1.5);
    EXPECT_FALSE(AdsManager::isOnShowAd);
}

// A video the player closes before its reward ends the request there and then: the skip offer
// takes the next tap at once (no fixed lock), the closed video pays nothing, and the next one
// watched to its end skips the level.
TEST_F(NoDeadEndTest, AVideoClosedBeforeItsRewardFreesTheSkipAtOnceAndPaysNothing) {
    writeAds(R"({"load_delay": 0.1, "durations": {"rewarded": 3}, "units": {
        "direct-rewarded": {"show": ["close_early:1.5", "complete"]},
        "mediation-rewarded": {"fill_rate": 0}}})");
    load();
    enterAndShow(2);
    finger.tap(gm->uiGamePlay->FindDeep("BtnSkip")).wait(0.4);
    SkipLevel* skip = openPopup<SkipLevel>();
    ASSERT_NE(skip, nullptr);
    finger.tap(skip->btnSkip);
    for (int i = 0; i < 600 && !engine::sdk::ads::fullscreen::active(); ++i) frames(1);
    ASSERT_TRUE(engine::sdk::ads::fullscreen::active()) << "the video is on screen";
    while (engine::sdk::ads::fullscreen::active()) frames(1);
    frames(2);
    EXPECT_FALSE(GameServices::RewardedPending()) << "the request is over with its video";
    EXPECT_EQ(model().CurrentLevel(), 2) << "a video closed early pays nothing";
    ASSERT_EQ(openPopup<SkipLevel>(), skip);

    finger.tap(skip->btnSkip);   // at once, not after some fixed lock
    EXPECT_EQ(logged("attribution", "af_rewarded_logicgame ").size(), 2u) << "the second tap asks again";
    seconds(6);
    EXPECT_EQ(openPopup<SkipLevel>(), nullptr);
    EXPECT_EQ(model().CurrentLevel(), 3) << "the video watched to its end skips";
}
