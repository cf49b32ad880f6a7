/*
 * Follows a rewarded video from the tap that asks for it to the callback it pays for. The skip and
 * revive callbacks just bump counters, so a payment made too early, twice or to the wrong opening
 * shows up as a wrong number. Ad timings come from the JSON given to writeAds, and the waits are
 * chosen around them.
 */
#include "popup_fixture.h"

#include "Scripts/Services/GameServices.h"
#include "Scripts/Popup/PauseGame.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/Popup/TimeUp.h"

TEST_F(PopupTest, TimeUpSkipAndReviveRunOnlyWhenTheRewardedVideoReportsBack) {
    writeAds(R"({"load_delay": 0.1, "durations": {"rewarded": 3}})");
    for (bool revivePressed : {true, false}) {   // revive first, while the first video still loads
        SCOPED_TRACE(revivePressed ? "revive" : "skip");
        int skips = 0, revives = 0;
        clearEvents();
        harness::Recorder rec;
        PopupManager::OpenPopup<TimeUp>([&](TimeUp* p) { p->ShowView([&] { ++skips; }, [&] { ++revives; }); });
        EXPECT_EQ(rec.sounds(), std::vector<std::string>{"sound_ui/fail"});
        seconds(0.4);
        auto* popup = PopupManager::GetPopup<TimeUp>();
        engine::Button* b = revivePressed ? popup->btnRevive : popup->btnSkip;
        tap(b);
        tap(b);
        ASSERT_EQ(rewardedAsked(), 1) << "one request for two taps";
        EXPECT_EQ(count("next_level_click"), revivePressed ? 0 : 1);
        // Shorter than the 3 s video, so it can't have finished yet: neither callback may have run
        // and the popup must still be up.
        seconds(2);
        EXPECT_EQ(skips + revives, 0);
        EXPECT_TRUE(shown(popup));

        watchRewarded();
        EXPECT_EQ(rewardedPaidWhere(), std::vector<std::string>{"TimeUp"});
        EXPECT_EQ(skips, revivePressed ? 0 : 1);
        // The callbacks must not be swapped: reviving leaves skips at 0, and skipping leaves
        // revives at 0.
        EXPECT_EQ(revives, revivePressed ? 1 : 0);
        EXPECT_EQ(interChances, 1);
        seconds(0.5);
        EXPECT_TRUE(PopupManager::IsAllPopupOff());
        interChances = 0;
        seconds(1);   // the facade takes the next show
    }
}

TEST_F(PopupTest, AVideoClosedBeforeItsRewardFreesTheButtonAtOnceAndPaysNothing) {
    // The first video is closed halfway; the second is watched to its end.
    writeAds(R"({"load_delay": 0.1, "durations": {"rewarded": 3},
                 "units": {"direct-rewarded": {"show": ["close_early:1.5", "complete"]}}})");
    int skips = 0;
    PopupManager::OpenPopup<SkipLevel>([&](SkipLevel* p) { p->ShowView([&] { ++skips; }); });
    seconds(0.4);
    auto* popup = PopupManager::GetPopup<SkipLevel>();
    tap(popup->btnSkip);
    ASSERT_EQ(rewardedAsked(), 1);
    EXPECT_TRUE(GameServices::RewardedPending());
    while (!adOnScreen(engine::sdk::ads::AdFormat::Rewarded)) frames(1);
    while (engine::sdk::ads::fullscreen::active()) frames(1);
    frames(2);
    EXPECT_FALSE(GameServices::RewardedPending()) << "the request is over with its video";
    EXPECT_EQ(skips, 0) << "a video closed early pays nothing";
    // The popup stays open after an unpaid video, so the player can try again from the same
    // opening.
    EXPECT_TRUE(shown(popup));

    tap(popup->btnSkip);   // at once, not after some fixed lock
    ASSERT_EQ(rewardedAsked(), 2);
    watchRewarded();
    // Two videos were asked for but one is recorded as paid, the second.
    EXPECT_EQ(rewardedPaidWhere(), std::vector<std::string>{"SkipLevel"});
    EXPECT_EQ(skips, 1);
}

TEST_F(PopupTest, LateRewardForAnEarlierOpeningPaysForNothing) {
    int skips = 0;
    PopupManager::OpenPopup<PauseGame>([&](PauseGame* p) { p->ShowView([&] { ++skips; }); });
    seconds(0.4);
    tap(PopupManager::GetPopup<PauseGame>()->btnSkip);
    ASSERT_EQ(rewardedAsked(), 1);
    PopupManager::CloseAllPopup();
    // Both openings bump the same counter, so a reward handed to either callback would be caught.
    PopupManager::OpenPopup<PauseGame>([&](PauseGame* p) { p->ShowView([&] { ++skips; }); });
    watchRewarded();
    // The ad side still records the reward under the popup's name. It is the popup that has to
    // drop it, because the request belongs to the opening that was closed.
    EXPECT_EQ(rewardedPaidWhere(), std::vector<std::string>{"PauseGame"});
    EXPECT_EQ(skips, 0);
    EXPECT_TRUE(shown(PopupManager::GetPopup<PauseGame>()));
}
