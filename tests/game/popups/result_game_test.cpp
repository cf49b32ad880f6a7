/*
 * Checks what a finished level pays out and how the player leaves the result popup. ShowView does
 * the granting, saving, logging and sound inside the OpenPopup callback, so the first test can
 * inspect everything as soon as OpenPopup returns. The other two tests press btnSkip: a win moves
 * on at once, while a loss first goes through a rewarded video. The model and the fixture's
 * counters outlive a loop pass, so the loops reset what they compare.
 */
#include "popup_fixture.h"

#include "Scripts/Popup/ResultGame.h"

#include "engine/prefs/prefs.h"

namespace {
// One finish of a level and the state expected after it. The expected values assume the default
// save, where entry 0 is unlocked, and a balance of 3 keys.
struct ResultCase {
    ResultPlay result;
    // Stored inverted: the test sets the entry's isHasLock to !firstFinish, so true in that flag
    // means the key was already granted.
    bool firstFinish;
    int current;            // 2 is the last entry
    int keyDelta;
    // Wraps around after the last entry: finishing 0 opens 1, finishing 1 opens 2, and finishing 2
    // gives 0, which is unlocked already.
    int nextOpened;
    // Compared as an exact string, so field order and entry order count too. A first win on 0 sets
    // isHasLock on entry 0 and isUnlock on entry 1. A loss saves the same way as a win.
    const char* saved;      // "level-save" afterwards
    const char* event;
    const char* sound;
};
} // namespace

TEST_F(PopupTest, ResultGrantsTheFirstFinishKeyOpensTheNextEntryAndSaves) {
    const ResultCase cases[] = {
        {ResultPlay::Win, true, 0, 1, 1,
         R"([{"level":0,"isUnlock":true,"isHasLock":true},{"level":1,"isUnlock":true,"isHasLock":false},{"level":2,"isUnlock":false,"isHasLock":false}])",
         "result_Win_level0", "chuyen_lv"},
        {ResultPlay::Win, false, 0, 0, 1,
         R"([{"level":0,"isUnlock":true,"isHasLock":true},{"level":1,"isUnlock":true,"isHasLock":false},{"level":2,"isUnlock":false,"isHasLock":false}])",
         "result_Win_level0", "chuyen_lv"},
        {ResultPlay::Lose, true, 1, 1, 2,
         R"([{"level":0,"isUnlock":true,"isHasLock":false},{"level":1,"isUnlock":false,"isHasLock":true},{"level":2,"isUnlock":true,"isHasLock":false}])",
         "result_Lose_level1", "sound_ui/minigame_wrong"},
        {ResultPlay::Win, true, 2, 1, 0,
         R"([{"level":0,"isUnlock":true,"isHasLock":false},{"level":1,"isUnlock":false,"isHasLock":false},{"level":2,"isUnlock":false,"isHasLock":true}])",
         "result_Win_level2", "chuyen_lv"},
        {ResultPlay::Lose, false, 2, 0, 0,
         R"([{"level":0,"isUnlock":true,"isHasLock":false},{"level":1,"isUnlock":false,"isHasLock":false},{"level":2,"isUnlock":false,"isHasLock":true}])",
         "result_Lose_level2", "sound_ui/minigame_wrong"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.firstFinish ? " first" : " again"));
        // Without a fresh save, the entries unlocked by the previous case would show up in this
        // one's expected string.
        model().levelSaveGame = model().LevelDefault();
        model().SetCurrentLevel(c.current);
        model().LeveDataSave(c.current)->isHasLock = !c.firstFinish;
        model().SetKey(3);
        clearEvents();
        harness::Recorder rec;

        auto sprite = engine::sprites::Emoji("🚲");
        ResultGame* popup = nullptr;
        // Taken after the setup above, so that writes made by the setup don't count towards the
        // single one allowed.
        const int writes = engine::prefs::WriteCount();
        PopupManager::OpenPopup<ResultGame>([&](ResultGame* p) { popup = p; p->ShowView(sprite, c.result, [] {}); });
        ASSERT_NE(popup, nullptr);
        // A crash at any moment leaves the state before the finish or after it, never a key
        // paid for a level still marked as unrewarded.
        EXPECT_EQ(engine::prefs::WriteCount() - writes, 1) << "the grants reach the disk in one write";

        EXPECT_EQ(model().Key(), 3 + c.keyDelta);
        // The balance is checked in memory and in the stored prefs: 4 after a first finish, still
        // 3 after a repeat.
        EXPECT_EQ(engine::prefs::GetInt("key"), 3 + c.keyDelta);
        EXPECT_TRUE(model().LeveDataSave(c.nextOpened)->isUnlock);
        EXPECT_EQ(engine::prefs::GetString("level-save"), c.saved);
        EXPECT_EQ(count(c.event), 1);
        EXPECT_EQ(rec.sounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(shown(popup->objGetKey), c.firstFinish);
        EXPECT_EQ(shown(popup->objWin), c.result == ResultPlay::Win);
        EXPECT_EQ(shown(popup->objLose), c.result == ResultPlay::Lose);
        // The ad icon goes with losing, where moving on costs a rewarded video.
        EXPECT_EQ(shown(popup->imgIconAds), c.result == ResultPlay::Lose);
        EXPECT_EQ(popup->imgLevel->sprite, sprite);
        PopupManager::CloseAllPopup();
    }
}

TEST_F(PopupTest, WonResultMovesOnOnceAfterTwoInterstitialChances) {
    int next = 0;
    PopupManager::OpenPopup<ResultGame>([&](ResultGame* p) { p->ShowView(nullptr, ResultPlay::Win, [&] { ++next; }); });
    seconds(0.4);
    auto* popup = PopupManager::GetPopup<ResultGame>();
    tap(popup->btnSkip);
    EXPECT_EQ(interChances, 2) << "one of its own, one from the close";
    EXPECT_EQ(next, 1);
    tap(popup->btnSkip);   // the popup is still shrinking
    // Calling the handler directly bypasses whatever blocks taps during the close, so the handler
    // itself has to ignore a second run. Otherwise next would reach 2 and the level after would be
    // skipped.
    popup->OnClickNext();  // and a handler call that slips past the input block
    seconds(0.5);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(interChances, 2);
    ASSERT_EQ(count("next_level_click"), 1);
    EXPECT_EQ(rewardedAsked(), 0);
    EXPECT_TRUE(PopupManager::IsAllPopupOff());
}

TEST_F(PopupTest, LostResultMovesOnOnlyAfterTheRewardedVideo) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched to the end" : "failed to open");   // the outcome isn't looked at
        clearEvents();
        interChances = 0;
        // Both units are told to fail, so the request fails whichever of them serves it.
        if (!watched)
            for (const char* unit : {"direct-rewarded", "mediation-rewarded"})
                engine::sdk::ads::script::queueShow(unit, engine::sdk::ads::ShowOutcome::FailToOpen("Timeout"));
        int next = 0;
        PopupManager::OpenPopup<ResultGame>([&](ResultGame* p) { p->ShowView(nullptr, ResultPlay::Lose, [&] { ++next; }); });
        seconds(0.4);
        auto* popup = PopupManager::GetPopup<ResultGame>();
        tap(popup->btnSkip);
        tap(popup->btnSkip);   // impatient second tap while the video loads
        // The second tap neither asks for another video nor logs another click.
        ASSERT_EQ(rewardedAsked(), 1);
        EXPECT_EQ(count("next_level_click"), 1);
        if (watched) {   // a failed show answers at once
            EXPECT_EQ(next, 0);
            EXPECT_EQ(interChances, 0);
            watchRewarded();
        }
        // A failed video is not recorded as paid, yet the player still moves on: next is 1 in both
        // passes.
        EXPECT_EQ(rewardedPaidWhere(), watched ? std::vector<std::string>{"ResultGame"} : std::vector<std::string>{});
        EXPECT_EQ(next, 1);
        // One chance here against two after a win: the close raises its own, and the lost path
        // adds no extra one.
        EXPECT_EQ(interChances, 1);
        for (auto& e : events()) {
            if (e.name == "next_level_click") {
                EXPECT_EQ(e.params, (GameServices::Params{{"where", "ResultGame"}}));
            }
        }
        seconds(1.5);   // the popup has shrunk away and the facade takes the next show
        engine::sdk::ads::script::clear();
    }
}
