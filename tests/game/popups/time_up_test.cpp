#include "popup_fixture.h"

#include "Scripts/Popup/PauseGame.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/Popup/TimeUp.h"

TEST_F(PopupTest, TimeUpSkipAndReviveRunOnlyWhenTheRewardedVideoReportsBack) {
    for (bool revivePressed : {false, true}) {
        SCOPED_TRACE(revivePressed ? "revive" : "skip");
        int skips = 0, revives = 0;
        events.clear();
        harness::Recorder rec;
        PopupManager::OpenPopup<TimeUp>([&](TimeUp* p) { p->ShowView([&] { ++skips; }, [&] { ++revives; }); });
        EXPECT_EQ(rec.sounds(), std::vector<std::string>{"sound_ui/fail"});
        seconds(0.4);
        auto* popup = PopupManager::GetPopup<TimeUp>();
        engine::Button* b = revivePressed ? popup->btnRevive : popup->btnSkip;
        tap(b);
        tap(b);
        ASSERT_EQ(rewarded.size(), 1u) << "one request for two taps";
        EXPECT_EQ(rewarded[0].where, "TimeUp");
        EXPECT_EQ(eventCount("next_level_click"), revivePressed ? 0 : 1);
        seconds(2);
        EXPECT_EQ(skips + revives, 0);
        EXPECT_TRUE(shown(popup));

        answerRewarded();
        EXPECT_EQ(skips, revivePressed ? 0 : 1);
        EXPECT_EQ(revives, revivePressed ? 1 : 0);
        EXPECT_EQ(interChances, 1);
        seconds(0.5);
        EXPECT_TRUE(PopupManager::IsAllPopupOff());
        interChances = 0;
    }
}

TEST_F(PopupTest, RewardedButtonTakesTapsAgainWhenTheNetworkNeverAnswers) {
    int skips = 0;
    PopupManager::OpenPopup<SkipLevel>([&](SkipLevel* p) { p->ShowView([&] { ++skips; }); });
    seconds(0.4);
    auto* popup = PopupManager::GetPopup<SkipLevel>();
    tap(popup->btnSkip);
    seconds(BaseUIPopup::kRewardWaitSeconds + 0.5);
    tap(popup->btnSkip);
    ASSERT_EQ(rewarded.size(), 2u);
    answerRewarded();
    answerRewarded();   // the lost answer turns up after all
    EXPECT_EQ(skips, 1) << "one level skipped";
}

TEST_F(PopupTest, LateRewardForAnEarlierOpeningPaysForNothing) {
    int skips = 0;
    PopupManager::OpenPopup<PauseGame>([&](PauseGame* p) { p->ShowView([&] { ++skips; }); });
    seconds(0.4);
    tap(PopupManager::GetPopup<PauseGame>()->btnSkip);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].where, "PauseGame");
    PopupManager::CloseAllPopup();
    PopupManager::OpenPopup<PauseGame>([&](PauseGame* p) { p->ShowView([&] { ++skips; }); });
    answerRewarded();
    EXPECT_EQ(skips, 0);
    EXPECT_TRUE(shown(PopupManager::GetPopup<PauseGame>()));
}
