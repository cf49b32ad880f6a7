// A press that lands on a popup or an ad belongs to it and never reaches the level below: the
// pizza's erasable sauce takes no rubbing through the pause popup, and a loose topping is not
// carried onto its spot through it. Played in the shipped game.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/MucBang/Lv1/PizzaArt.h"
#include "Scripts/GamePlay/MucBang/Lv1/lvOneMuc.h"
#include "Scripts/Popup/Pause.h"

#include "Rubfoil/Scripts/EraseProgress.h"

#include "engine/input/input.h"

using namespace engine;
using harness::Finger;

class OverlayPress : public ShippedGameTest {
protected:
    static constexpr float kHold = ToppingCopy::kHoldAbove * kUnitsPerWorld;

    lvOneMuc* enterPizza() {
        Signals::Get<ShowLevelSignals>().Dispatch(levelNamed("lvOneMuc"));
        for (int i = 0; i < 60 && !dynamic_cast<lvOneMuc*>(level()); ++i) frames(1);
        lv = dynamic_cast<lvOneMuc*>(level());
        if (lv) seconds(1.6);   // the pin is in
        return lv;
    }

    // Over the dough and back until the sheet is rolled; the shelf of sauce and cheese comes up.
    void roll() {
        const Vec2 mid = Finger::CanvasCentre(lv->thot);
        finger.press(lv->canBot).moveTo(Finger::At(mid), 0.3);
        for (int i = 0; i < 8; ++i) finger.moveTo(Finger::At(mid + Vec2{i % 2 ? -120.0f : 120.0f, 40}), 0.35);
        finger.release();
        seconds(2.2);
    }

    // Back and forth over the pizza, the way a player rubs a layer on.
    void scrub() {
        const Vec2 c = Finger::CanvasCentre(lv->pizza->gameObject());
        const float r = PizzaArt::kSauceR + 20;
        finger.press(Finger::At(c + Vec2{-r, r}));
        bool right = true;
        for (float y = r; y >= -r; y -= 40) {
            finger.moveTo(Finger::At(c + Vec2{right ? r : -r, y}), 0.15);
            finger.moveTo(Finger::At(c + Vec2{right ? r : -r, y - 40}), 0.03);
            right = !right;
        }
        finger.release();
        frames(2);
    }

    Pause* openPause() {
        finger.tap("Timer");   // the countdown opens the plain pause
        seconds(0.8);
        return openPopup<Pause>();
    }

    void closePause(Pause* pause) {
        finger.tap(pause->btnClose);
        seconds(1);
        ASSERT_TRUE(PopupManager::IsAllPopupOff());
    }

    lvOneMuc* lv = nullptr;
};

TEST_F(OverlayPress, RubbingOverThePausePopupErasesNothingBelow) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    ASSERT_NE(enterPizza(), nullptr);
    roll();
    ASSERT_TRUE(shown(lv->btnSotCaChua->gameObject()));
    finger.tap(lv->btnSotCaChua);
    frames(2);
    EraseProgress* sauce = lv->pizza->scCachua->Progress;
    ASSERT_NE(sauce, nullptr);
    Pause* pause = openPause();
    ASSERT_NE(pause, nullptr);
    const Vec2 c = Finger::CanvasCentre(lv->pizza->gameObject());
    ASSERT_FALSE(input::RaycastTop(Screen::CanvasToScreen(c))->IsChildOf(lv->gameObject()))
        << "the popup and its medium rectangle cover the pizza";
    scrub();
    EXPECT_EQ(sauce->GetProgress(), 0) << "rubbed through the popup";
    ASSERT_EQ(openPopup<Pause>(), pause);
    closePause(pause);
    scrub();
    EXPECT_GT(sauce->GetProgress(), 0) << "the same rubbing once the popup has gone";
}

TEST_F(OverlayPress, ALooseToppingIsNotCarriedOntoItsSpotThroughThePausePopup) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    ASSERT_NE(enterPizza(), nullptr);
    roll();
    finger.tap(lv->btnSotCaChua);
    frames(2);
    scrub();
    ASSERT_TRUE(shown(lv->btnChess->gameObject()));
    finger.tap(lv->btnChess);
    frames(2);
    scrub();
    ASSERT_TRUE(shown(lv->btnXucXich->gameObject()));
    // A copy let go beside the pizza stays loose there.
    finger.press(lv->btnXucXich);
    ThitPizza* copy = lv->pizza->_xucXich;
    ASSERT_NE(copy, nullptr);
    const Vec2 pizza = Finger::CanvasCentre(lv->pizza->gameObject());
    finger.moveTo(Finger::At(pizza + Vec2{-380, -420}), 0.5).release();
    seconds(0.5);
    ASSERT_TRUE(copy->enableDrag) << "loose";
    const Object* spot = lv->pizza->xucXichInfo[0].rect;
    auto carry = [&] {
        finger.press(Finger::At(Finger::CanvasCentre(copy->gameObject()) - Vec2{0, kHold}))
            .moveTo(Finger::At(Finger::CanvasCentre(spot) - Vec2{0, kHold}), 0.5)
            .release();
        frames(2);
    };
    const Vec2 lying = Finger::CanvasCentre(copy->gameObject());
    Pause* pause = openPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_LT((Finger::CanvasCentre(copy->gameObject()) - lying).length(), 0.5)
        << "the medium rectangle that came with the popup moved it";
    ASSERT_FALSE(input::RaycastTop(Screen::CanvasToScreen(lying - Vec2{0, kHold}))->IsChildOf(lv->gameObject()))
        << "the popup and its medium rectangle cover the copy";
    carry();
    EXPECT_TRUE(copy->enableDrag) << "placed through the popup";
    EXPECT_LT((Finger::CanvasCentre(copy->gameObject()) - lying).length(), 0.5) << "it didn't move";
    ASSERT_EQ(openPopup<Pause>(), pause);
    closePause(pause);
    carry();
    EXPECT_FALSE(copy->enableDrag) << "placed once the popup has gone";
}
