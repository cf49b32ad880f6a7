#include "popup_fixture.h"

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
        seconds(2);
        EXPECT_EQ(skips + revives, 0);
        EXPECT_TRUE(shown(popup));

        watchRewarded();
        EXPECT_EQ(rewardedPaidWhere(), std::vector<std::string>{"TimeUp"});
        EXPECT_EQ(skips, revivePressed ? 0 : 1);
        EXPECT_EQ(revives, revivePressed ? 1 : 0);
        EXPECT_EQ(interChances, 1);
        seconds(0.5);
        EXPECT_TRUE(PopupManager::IsAllPopupOff());
        interChances = 0;
        seconds(1);   // the facade takes the next show
    }
}

TEST_F(PopupTest, RewardedButtonTakesTapsAgainWhenTheNetworkNeverAnswers) {
    // A video that outlasts the popup's own wait; it covers the screen, so the second press
    // comes as a handler call.
    writeAds(R"({"load_delay": 0.1, "durations": {"rewarded": 8}})");
    int skips = 0;
    PopupManager::OpenPopup<SkipLevel>([&](SkipLevel* p) { p->ShowView([&] { ++skips; }); });
    seconds(0.4);
    auto* popup = PopupManager::GetPopup<SkipLevel>();
    tap(popup->btnSkip);
    seconds(BaseUIPopup::kRewardWaitSeconds + 0.5);
    EXPECT_EQ(skips, 0);
    popup->OnClickSkip();
    ASSERT_EQ(rewardedAsked(), 2);
    seconds(3);   // the second request is answered, then the lost answer turns up after all
    EXPECT_FALSE(engine::sdk::ads::fullscreen::active());
    EXPECT_EQ(rewardedPaidWhere(), std::vector<std::string>{"SkipLevel"});
    EXPECT_EQ(skips, 1) << "one level skipped";
}

TEST_F(PopupTest, LateRewardForAnEarlierOpeningPaysForNothing) {
    int skips = 0;
    PopupManager::OpenPopup<PauseGame>([&](PauseGame* p) { p->ShowView([&] { ++skips; }); });
    seconds(0.4);
    tap(PopupManager::GetPopup<PauseGame>()->btnSkip);
    ASSERT_EQ(rewardedAsked(), 1);
    PopupManager::CloseAllPopup();
    PopupManager::OpenPopup<PauseGame>([&](PauseGame* p) { p->ShowView([&] { ++skips; }); });
    watchRewarded();
    EXPECT_EQ(rewardedPaidWhere(), std::vector<std::string>{"PauseGame"});
    EXPECT_EQ(skips, 0);
    EXPECT_TRUE(shown(PopupManager::GetPopup<PauseGame>()));
}
