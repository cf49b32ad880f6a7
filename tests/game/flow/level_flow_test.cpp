// The level flow over fixture levels: starting behind the flash, the countdown with time-up,
// revive and skip, the result and the next level, the menu, replays, interstitial pacing, and
// what happens to a level's pending work when the player leaves it.
#include "flow_fixture.h"

#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/PauseGame.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/Popup/TimeUp.h"

// Plays the game manager as a player would, stepping simulated time, then checks screens,
// countdown text, popups, sounds and event counts. A level is created at once, but its view and
// countdown start about 0.15 s later, when the flash is white. Tests that need a running level
// therefore begin with enterAndShow, and those about that gap with enter. Flash, countdown and
// delayed win outlive the call that starts them, so the tests that leave a level wait past the
// pending moment to show that nothing arrives. Rewarded actions take effect after watchRewarded.
TEST_F(FlowTest, HintButtonOnlyForLevelsThatHaveOne) {
    const std::vector<std::pair<int, bool>> cases = {{0, false}, {1, false}, {2, true}, {6, true}, {7, false}, {8, false}};
    for (auto [lv, hint] : cases) {
        model().SetKey(5);
        gm->PlayLevel(lv);
        // PlayLevel does not move the current level, so the test sets it before the frame that
        // precedes the check.
        model().SetCurrentLevel(lv);
        frames(1);
        EXPECT_EQ(gm->hintShown(), hint) << "level " << lv;
    }
}

TEST_F(FlowTest, LevelShowsBehindTheFullFlashWithAFreshCountdown) {
    EXPECT_TRUE(shown(menu()->gameObject()));
    EXPECT_FALSE(shown(gm->uiGamePlay));
    // A marker the countdown would overwrite: finding it unchanged after enter proves that no time
    // has been written yet.
    gm->txtTimeLeft->text = "--";
    enter(2);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(model().CurrentLevel(), 2);
    EXPECT_EQ(level()->shown, 0) << "not before the flash is white";
    EXPECT_TRUE(shown(gm->uiGamePlay));
    EXPECT_FALSE(shown(menu()->gameObject()));
    EXPECT_EQ(gm->txtTimeLeft->text, "--");
    EXPECT_EQ(count("show_level_2"), 0);

    seconds(0.16);
    EXPECT_EQ(level()->shown, 1);
    EXPECT_EQ(gm->txtTimeLeft->text, "02:15");
    EXPECT_EQ(count("show_level_2"), 1);
    EXPECT_EQ(rec->soundCount("sound_ui/new_level"), 1);
    seconds(1.0);
    EXPECT_EQ(gm->txtTimeLeft->text, "02:14");
    EXPECT_TRUE(viewShown(engine::sdk::ads::AdFormat::Banner)) << "the banner is up during the level";
    EXPECT_EQ(level()->shown, 1) << "ShowView runs once per level";
}

TEST_F(FlowTest, TimeUpOpensOnceThenReviveGivesThirtySecondsAndSkipLosesTheLevel) {
    enterAndShow(2);
    // The countdown is 135 s, so half a second is left here, and the next 1.5 s carry it past
    // zero.
    seconds(134.5);
    EXPECT_EQ(openPopup<TimeUp>(), nullptr);
    seconds(1.5);
    ASSERT_NE(openPopup<TimeUp>(), nullptr);
    EXPECT_EQ(gm->txtTimeLeft->text, "00:00");
    seconds(3);
    EXPECT_EQ(count("show_popup_TimeUp"), 1) << "one time-up popup per countdown, also when 0 and -1 are both reported";
    EXPECT_NE(level(), nullptr) << "the level stays under the popup";

    seconds(0.5);
    openPopup<TimeUp>()->OnClickRevive();
    watchRewarded();
    frames(1);
    EXPECT_EQ(gm->txtTimeLeft->text, "00:30");
    seconds(29.5);
    EXPECT_EQ(count("show_popup_TimeUp"), 1);
    seconds(2);
    EXPECT_EQ(count("show_popup_TimeUp"), 2) << "the revived countdown may run out again";

    seconds(0.5);
    openPopup<TimeUp>()->OnClickSkip();
    watchRewarded();
    frames(1);
    ResultGame* result = openPopup<ResultGame>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->resultPlay(), ResultPlay::Lose);
    EXPECT_EQ(count("result_Lose_level2"), 1);

    seconds(0.5);
    // Level 3 costs one key, and the move to a next level is refused without its price.
    model().SetKey(1);
    result->OnClickNext();
    watchRewarded();
    frames(1);
    EXPECT_EQ(model().CurrentLevel(), 3) << "the loss leads on to the next level";
    ASSERT_NE(level(), nullptr);
    seconds(0.2);
    EXPECT_EQ(level()->shown, 1);
    EXPECT_EQ(rec->soundCount("sound_ui/chuyen_lv"), 1);
}

TEST_F(FlowTest, AWinStopsTheCountdownForGood) {
    enterAndShow(2);
    seconds(100);
    harness::Finger().tap(level()->btnWin);
    seconds(2.1);
    ASSERT_NE(openPopup<ResultGame>(), nullptr);
    EXPECT_EQ(openPopup<ResultGame>()->resultPlay(), ResultPlay::Win);
    // The win came with about 33 s left, so 60 s more would pass zero if the countdown still ran.
    // Comparing the text also catches a countdown that ticks on without opening the popup.
    const std::string text = gm->txtTimeLeft->text;
    seconds(60);
    EXPECT_EQ(count("show_popup_TimeUp"), 0);
    EXPECT_EQ(gm->txtTimeLeft->text, text);
}

TEST_F(FlowTest, NexLevelNeedsTheNextPriceTakesNothingAndWrapsAround) {
    // Too few keys: a toast, no level, and the player is back on the list.
    enterAndShow(2);
    model().SetKey(0);
    gm->NexLevel();
    EXPECT_EQ(gm->levelPlay.get(), nullptr);
    EXPECT_EQ(Toast::lastMess(), "You aren't enough keys");
    EXPECT_FALSE(shown(gm->uiGamePlay));
    EXPECT_TRUE(shown(menu()->gameObject()));
    EXPECT_EQ(model().CurrentLevel(), 2);
    seconds(200);
    EXPECT_EQ(count("show_popup_TimeUp"), 0) << "the countdown of the level left behind is gone";

    model().SetLanguage(static_cast<int>(TypeLanguage::VietNam));
    gm->NexLevel();
    EXPECT_EQ(Toast::lastMess(), "Bạn không đủ khóa");
    model().SetLanguage(0);

    // Enough keys: none are taken.
    model().SetKey(1);
    gm->NexLevel();
    EXPECT_EQ(model().CurrentLevel(), 3);
    EXPECT_NE(level(), nullptr);
    EXPECT_EQ(model().Key(), 1);

    // Past the last entry: entry 0 (free).
    model().SetCurrentLevel(kLevels - 1);
    gm->NexLevel();
    EXPECT_EQ(model().CurrentLevel(), 0);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->gameObject()->name, "FixtureLevel0");
}

TEST_F(FlowTest, ReplayAndPlayLevel) {
    enterAndShow(2);
    // Kept for comparison only: Replay destroys this level, so the pointer must not be
    // dereferenced afterwards.
    FixtureLevel* first = level();
    seconds(10);
    model().SetKey(3);
    gm->Replay();
    frames(1);
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(level(), first);
    // Ten seconds were used up, so a countdown carried over would read about 02:05; 02:15 means it
    // began afresh with the new level.
    seconds(0.2);
    EXPECT_EQ(gm->txtTimeLeft->text, "02:15");
    EXPECT_EQ(model().Key(), 3);
    EXPECT_EQ(count("replay_click"), 1);

    gm->PlayLevel(5);
    frames(1);
    EXPECT_EQ(level()->gameObject()->name, "FixtureLevel5");
    EXPECT_EQ(model().CurrentLevel(), 2) << "PlayLevel leaves the current level alone";
}

TEST_F(FlowTest, BackMenuEndsTheLevel) {
    enterAndShow(2);
    gm->BackMenu();
    EXPECT_EQ(gm->levelPlay.get(), nullptr);
    EXPECT_FALSE(shown(gm->uiGamePlay));
    EXPECT_TRUE(shown(menu()->gameObject()));
    EXPECT_EQ(count("menu_click"), 1);
    // Two, because the menu reports itself once at the start of the game and again on this return.
    EXPECT_EQ(count("menu"), 2);
    seconds(200);
    EXPECT_EQ(count("show_popup_TimeUp"), 0);
}

TEST_F(FlowTest, PopupsOfTheGameScreen) {
    // Enough keys for both skips below, since moving on needs the price of the next level.
    model().SetKey(5);
    enterAndShow(2);
    seconds(0.5);
    gm->ShowHint();
    ASSERT_EQ(rewardedAsked(), 1);
    EXPECT_EQ(openPopup<HintPopup>(), nullptr) << "only once the video reports back";
    watchRewarded();
    EXPECT_EQ(rewardedPaidWhere(), std::vector<std::string>{"GameManager"});
    EXPECT_NE(openPopup<HintPopup>(), nullptr);

    gm->NextLevelPopup();
    ASSERT_NE(openPopup<SkipLevel>(), nullptr);
    seconds(0.5);
    openPopup<SkipLevel>()->OnClickSkip();
    watchRewarded();
    EXPECT_EQ(model().CurrentLevel(), 3);

    seconds(0.5);
    gm->PauseGame2();
    ASSERT_NE(openPopup<PauseGame>(), nullptr);
    seconds(0.5);
    openPopup<PauseGame>()->OnClickSkip();
    watchRewarded();
    EXPECT_EQ(model().CurrentLevel(), 4);
}

TEST_F(FlowTest, AtMostOneInterstitialPerRenewalPeriod) {
    enterAndShow(2);
    gm->BackMenu();
    gm->Replay();
    EXPECT_EQ(interstitialsAsked(), 0) << "none before a full period";
    seconds(60);
    gm->Replay();
    frames(1);
    // The replay has used up this period's interstitial, so neither this popup nor the direct
    // signal may ask for another.
    gm->NextLevelPopup();
    engine::Signals::Get<ShowInterSignals>().Dispatch();
    EXPECT_EQ(interstitialsAsked(), 1);

    seconds(60);
    EXPECT_EQ(interstitialsShownWhere(), std::vector<std::string>{""});
    engine::World::get().ApplicationPause(true);
    EXPECT_EQ(interstitialsAsked(), 1);
    engine::World::get().ApplicationPause(false);
    EXPECT_EQ(interstitialsAsked(), 2) << "back from the background after a period";
}

// ---- leaving a level while something of it is still pending --------------------------------

TEST_F(FlowTest, AFlashStillFadingInStartsNothingAfterTheLevelWasLeft) {
    enter(2);
    seconds(0.05);
    gm->Replay();                  // the first flash is still fading in
    frames(1);
    FixtureLevel* second = level();
    ASSERT_NE(second, nullptr);
    // About 0.15 s after the first enter but under 0.1 s after the replay, so the second flash is
    // not white yet.
    seconds(0.08);                 // the first flash reaches white now
    EXPECT_EQ(second->shown, 0) << "the old flash must not start the new level early";
    seconds(0.1);
    EXPECT_EQ(second->shown, 1);
    // Counted over all fixture levels, so it would also catch the replaced first level being
    // shown, which second->shown cannot.
    EXPECT_EQ(FixtureLevel::totalShown, 1);
    EXPECT_EQ(count("show_level_2"), 1);

    enter(3);
    seconds(0.05);
    gm->BackMenu();
    seconds(1);
    EXPECT_EQ(FixtureLevel::totalShown, 1);
    EXPECT_EQ(count("show_level_3"), 0);
    EXPECT_FALSE(shown(gm->uiGamePlay));
}

TEST_F(FlowTest, AnOldCountdownNeverReachesTheReplayedLevel) {
    enterAndShow(2);
    // A tenth of a second is left. The 0.5 s after the replay spans the old zero, while the new
    // countdown has lost less than a second and still reads 02:15.
    seconds(134.9);
    gm->Replay();                  // the old countdown would report 0 within the next frames
    seconds(0.5);
    EXPECT_EQ(count("show_popup_TimeUp"), 0);
    EXPECT_EQ(gm->txtTimeLeft->text, "02:15");
}

TEST_F(FlowTest, ADelayedWinOfALevelLeftBehindIsDropped) {
    enterAndShow(2);
    harness::Finger().tap(level()->btnWin);   // the win comes 2 s later
    gm->BackMenu();
    enterAndShow(3);
    // Longer than the 2 s delay of the win. Level 3 is running by now, so a late win would find a
    // level to end; the count also catches a popup that opened and closed again.
    seconds(3);
    EXPECT_EQ(openPopup<ResultGame>(), nullptr);
    EXPECT_EQ(count("show_popup_ResultGame"), 0);
}

TEST_F(FlowTest, ResultSignalWithoutALevelIsIgnored) {
    engine::Signals::Get<ResultGameSignals>().Dispatch(ResultPlay::Win);
    EXPECT_EQ(count("show_popup_ResultGame"), 0);
    // The log line proves that the signal reached its handler, so the missing popup means it was
    // ignored there, not that nobody was listening.
    EXPECT_TRUE(rec->logs().contains("ShowPopupResult: Win"));
}

TEST_F(FlowTest, DeveloperLevelNumberMustNameALevel) {
    struct Case {
        std::string text;
        bool ok;
        int level;
    };
    // The whole text must be a number from 0 to kLevels - 1: 9 passes and 10 does not, and a
    // trailing letter or a leading space is refused too.
    for (const Case& c : std::vector<Case>{{"3", true, 3}, {"0", true, 0}, {"9", true, 9}, {"10", false, 0}, {"-1", false, 0},
                                           {"two", false, 0}, {"", false, 0}, {"3x", false, 0}, {" 3", false, 0}}) {
        // No valid case expects -7, so reporting success without writing the result fails the
        // comparison below.
        int out = -7;
        std::string err;
        EXPECT_EQ(GameManager::ParseLevelNumber(c.text, kLevels, out, err), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(out, c.level);
        else EXPECT_FALSE(err.empty());
    }
    gm->tmp = "4";
    // Unlike PlayLevel, this route also moves the current level.
    gm->PlayLevelIp();
    frames(1);
    EXPECT_EQ(model().CurrentLevel(), 4);
    EXPECT_EQ(level()->gameObject()->name, "FixtureLevel4");
    gm->tmp = "four";
    gm->PlayLevelIp();
    frames(1);
    EXPECT_EQ(level()->gameObject()->name, "FixtureLevel4") << "a bad number starts nothing";
    EXPECT_TRUE(rec->logs().contains("is not a level number"));
}

TEST_F(FlowTest, ACountdownThatOvershootsZeroShowsZero) {
    enterAndShow(2);
    // 133 of the 135 seconds are gone, so the 5 s frame takes the remainder to -3, which must read
    // 00:00 and still open the popup.
    seconds(static_cast<double>(GameManager::kLevelSeconds) - 2);
    EXPECT_EQ(gm->txtTimeLeft->text, "00:02");
    engine::Runtime::StepFrames(1, 5.0f);   // one long frame (a stall, the window dragged): the countdown ends 3 s late
    EXPECT_EQ(gm->txtTimeLeft->text, "00:00");
    ASSERT_NE(openPopup<TimeUp>(), nullptr);
}
