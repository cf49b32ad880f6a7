// Every popup of the game screen opens from a button a player finds: the bar's pause opens the
// pause with its skip and "give up", the countdown opens the plain pause, the bar's skip the
// skip offer, the hint button the hint. "Give up" ends the level as lost.
#include "game/shipped_game_fixture.h"

#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/Pause.h"
#include "Scripts/Popup/PauseGame.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/SkipLevel.h"

#include <functional>

namespace {

class GameScreenButtons : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        // Quick videos; the medium rectangle stays away from the popups' buttons.
        writeAds(R"({"load_delay": 0.2, "durations": {"rewarded": 2},
                     "units": {"mediation-mrec": {"fill_rate": 0}}})");
        load();
        model().SetKey(5);
        enterAndShow(2);
    }
    engine::Object* bar(const char* name) const { return gm->uiGamePlay->FindDeep(name); }
};

} // namespace

TEST_F(GameScreenButtons, EveryPopupOfTheGameScreenOpensFromItsButton) {
    struct Case {
        const char* button;
        std::function<BaseUIPopup*()> opened;
    };
    const Case cases[] = {
        {"BtnPause", [] { return openPopup<PauseGame>(); }},
        {"Timer", [] { return openPopup<Pause>(); }},
        {"BtnSkip", [] { return openPopup<SkipLevel>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(bar(c.button), nullptr);
        finger.tap(bar(c.button)).wait(0.5);
        BaseUIPopup* popup = c.opened();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->btnClose ? popup->btnClose : popup->btnBgClose, nullptr);
        finger.tap(popup->btnClose ? popup->btnClose : popup->btnBgClose).wait(0.6);
        EXPECT_TRUE(PopupManager::IsAllPopupOff());
        seconds(6);   // past any interstitial the close offered
    }
    finger.tap(gm->btnHint);
    seconds(4);
    EXPECT_NE(openPopup<HintPopup>(), nullptr);
}

TEST_F(GameScreenButtons, GivingUpEndsTheLevelAsLostAndLeadsOnAfterAVideo) {
    finger.tap(bar("BtnPause")).wait(0.5);
    auto* pause = openPopup<PauseGame>();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->btnGiveUp, nullptr);
    finger.tap(pause->btnGiveUp).wait(0.5);
    ResultGame* result = openPopup<ResultGame>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->resultPlay(), ResultPlay::Lose);
    EXPECT_FALSE(logged("analytics", "result_Lose_level2").empty());

    // The lost level's countdown is over: no time-up offer replaces the result.
    seconds(static_cast<double>(GameManager::kLevelSeconds) + 2);
    EXPECT_EQ(openPopup<ResultGame>(), result);

    finger.tap(result->btnSkip);
    seconds(4);
    EXPECT_EQ(logged("analytics", "reward_ads_success").size(), 1u);
    EXPECT_EQ(model().CurrentLevel(), 3);
    EXPECT_NE(level(), nullptr);
}
