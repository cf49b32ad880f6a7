// The fruit on the board takes swipes as they come: one that begins on the wall above the board
// or below it and crosses the fruit cuts it. A press on a popup over the level is the popup's
// and never makes a swipe. Played in the shipped game.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/MucBang/Lv4/Lv4Items.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Muc.h"
#include "Scripts/Popup/Pause.h"

using namespace engine;
using harness::Finger;

class FruitSwipe : public ShippedGameTest {
protected:
    // Enters the fruit level and puts its first fruit on the board, ready to be cut.
    Lv4Muc* fruitOnBoard() {
        PopupManager::CloseAllPopup();
        enterAndShow(levelNamed("Lv4Muc"));
        seconds(1.2);   // the basket and the board are in
        auto* lv = dynamic_cast<Lv4Muc*>(level());
        if (!lv) return nullptr;
        fruit = lv->hoaQua.front();
        finger.drag(fruit, Finger::At(Finger::CanvasCentre(lv->posHoaQuaInThot)), 0.4);
        seconds(0.5);
        return lv;
    }
    int pieces(Lv4Muc* lv) const { return lv->sliceFruitSet()->TotalSlice(fruit->typeHoaQua); }
    HoaQua* fruit = nullptr;
};

TEST_F(FruitSwipe, ASwipeCutsWhereverItBeginsButNotFromAPopup) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    const Vec2 fruitAt{0, -220};
    struct Case { const char* what; Vec2 from, to; bool popup; bool cuts; } cases[] = {
        {"begins on the wall above the board", {-60, 250}, {60, -700}, false, true},
        {"begins below the board", {-200, -720}, {200, 150}, false, true},
        {"begins on the board", {-20, -20}, {20, -500}, false, true},
        {"begins on the pause popup", {0, -650}, {0, 300}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lv4Muc* lv = fruitOnBoard();
        ASSERT_NE(lv, nullptr);
        ASSERT_TRUE(lv->thotHoaQua->_isChem) << "the fruit waits for the knife";
        ASSERT_EQ(Finger::CanvasCentre(lv->posHoaQuaInThot), fruitAt);
        const int before = pieces(lv);
        Pause* pause = nullptr;
        if (c.popup) {
            finger.tap("Timer");   // the countdown opens the plain pause
            seconds(0.8);
            pause = openPopup<Pause>();
            ASSERT_NE(pause, nullptr);
        }
        finger.press(Finger::At(c.from)).moveTo(Finger::At(c.to), 0.3).release();
        EXPECT_EQ(pieces(lv) > before, c.cuts) << pieces(lv) << " pieces, " << before << " before";
        if (c.popup) {
            finger.tap(pause->btnClose);   // the medium rectangle that came with it goes too
            seconds(1);
            ASSERT_TRUE(PopupManager::IsAllPopupOff());
            finger.press(Finger::At(c.from)).moveTo(Finger::At(c.to), 0.3).release();
            EXPECT_GT(pieces(lv), before) << "the same swipe once the popup has gone";
        }
    }
}
