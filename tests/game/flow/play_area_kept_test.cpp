// The play area is kept, not only checked at the release: an ad view that comes to cover more
// of the screen after an item was put down, or a parent that carries a released item on, never
// leaves a draggable where no finger can take it. Played through the shipped game with a
// tester's ads.json that holds the banner back.
#include "game/flow/reach.h"
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/MucBang/Level2/ShrimpTools.h"
#include "Scripts/GamePlay/MucBang/Level2/lvTwoMuc.h"
#include "Scripts/GamePlay/MucBang/Lv1/CanBot.h"
#include "Scripts/GamePlay/MucBang/Lv1/lvOneMuc.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Items.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Muc.h"
#include "Scripts/Popup/Pause.h"

#include "engine/time/time.h"

using namespace engine;
using harness::Finger;
namespace ads = engine::sdk::ads;

namespace {

// The banner held back this many seconds from the game's start; everything else answers at once.
std::string BannerAfter(double seconds) {
    return R"({"load_delay": 0.1, "units": {"mediation-banner": {"load": [{"ok": true, "delay": )" +
           std::to_string(seconds) + "}]}}}";
}

bool BannerUp(Rect* out = nullptr) {
    for (const ads::AdView* v : ads::views::visible())
        if (v->format == ads::AdFormat::Banner) {
            if (out) *out = ads::views::canvasRect(*v);
            return true;
        }
    return false;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") - (" + std::to_string(r.x + r.w) + ", " +
           std::to_string(r.y + r.h) + ")";
}

} // namespace

class PlayAreaKept : public ShippedGameTest {
protected:
    // Starts the level as the list does; the level's component once it has been made.
    template <class L> L* enter(const char* name) {
        Signals::Get<ShowLevelSignals>().Dispatch(levelNamed(name));
        for (int i = 0; i < 60; ++i) {
            frames(1);
            if (auto* l = dynamic_cast<L*>(level())) return l;
        }
        ADD_FAILURE() << name << " never started";
        return nullptr;
    }

    // Drags the item by its centre to a canvas point and lets go there.
    void dropAt(DragItem* item, Vec2 to, double secs = 0.2) {
        finger.press(item).moveTo(Finger::At(to), secs).release();
    }

    // In the fruit level, once the basket and the board are in: the kiwi let go low, far from
    // the board, where it stays the fruit to take.
    HoaQua* kiwiLeftLow(Lv4Muc* lv) {
        seconds(1.5);
        HoaQua* kiwi = nullptr;
        for (HoaQua* f : lv->hoaQua)
            if (f->typeHoaQua == TypeHoaQua::kiwi) kiwi = f;
        if (!kiwi) {
            ADD_FAILURE() << "no kiwi in the basket";
            return nullptr;
        }
        dropAt(kiwi, {-300, -880});
        seconds(1);
        EXPECT_TRUE(kiwi->enableDrag) << "left far from the board, it stays the fruit to take";
        return kiwi;
    }

    // Waits until the banner shows, then for any slide it starts to end.
    void untilBanner(double atMost) {
        for (double t = 0; t < atMost && !BannerUp(); t += Finger::kFrame) frames(1);
        ASSERT_TRUE(BannerUp()) << "the banner should have shown by now";
        seconds(1.2);
    }

    // The whole item lies above the banner and inside the canvas, and the finger takes it there.
    void expectTakeable(DragItem* item, const std::string& what) {
        Rect banner;
        ASSERT_TRUE(BannerUp(&banner));
        const Rect r = item->gameObject()->canvasBounds();
        EXPECT_TRUE(r.y >= banner.y + banner.h - 0.5f && r.x >= -kCanvasWidth / 2 - 0.5f &&
                    r.x + r.w <= kCanvasWidth / 2 + 0.5f && r.y + r.h <= kCanvasHeight / 2 + 0.5f)
            << what << " lies over " << Describe(r) << ", the banner's top is " << banner.y + banner.h;
        Vec2 grab;
        ASSERT_TRUE(reach::GrabPoint(item, grab)) << what << ": no finger can take it";
        const Vec2 before = Finger::CanvasCentre(item->gameObject());
        finger.press(Finger::At(grab)).moveTo(Finger::At(grab + Vec2{0, 150}), 0.2).release();
        EXPECT_GT(Finger::CanvasCentre(item->gameObject()).y - before.y, 100) << what << ": the finger didn't move it";
    }
};

// Put down low before the banner's first show, left where it lay, then covered by it.
TEST_F(PlayAreaKept, AnItemPutDownLowSlidesUpWhenTheBannerFirstShows) {
    writeAds(BannerAfter(3));
    load();
    {
        SCOPED_TRACE("level 4, the rolling pin dropped past the bottom at 2 s");
        auto* lv = enter<lvOneMuc>("lvOneMuc");
        ASSERT_NE(lv, nullptr);
        seconds(1.6);
        dropAt(lv->canBot, {0, -1100});
        seconds(0.5);
        ASSERT_FALSE(BannerUp());
        EXPECT_NEAR(Finger::CanvasCentre(lv->canBot->gameObject()).y, -860, 0.5) << "slid back inside the canvas";
        untilBanner(3);
        expectTakeable(lv->canBot, "the rolling pin");
    }
    restartWith(BannerAfter(3));
    {
        SCOPED_TRACE("level 6, the brush dropped in the bottom strip 0.35 s before the banner");
        auto* lv = enter<lvTwoMuc>("lvTwoMuc");
        ASSERT_NE(lv, nullptr);
        seconds(2.62);
        const Vec2 at = Finger::CanvasCentre(lv->banChai->gameObject());
        dropAt(lv->banChai, {at.x, -900});
        ASSERT_FALSE(BannerUp());
        const double letGo = Time::time();
        untilBanner(1);
        EXPECT_NEAR(Time::time() - 1.2 - letGo, 0.35, 0.05) << "the banner came that long after";
        expectTakeable(lv->banChai, "the brush");
    }
}

// A banner whose ad comes late (here after 16 s) covers what was left lying low.
TEST_F(PlayAreaKept, AnItemLeftLowSlidesUpWhenALateBannerShows) {
    writeAds(BannerAfter(16));
    load();
    auto* lv = enter<Lv4Muc>("Lv4Muc");
    ASSERT_NE(lv, nullptr);
    HoaQua* kiwi = kiwiLeftLow(lv);
    ASSERT_NE(kiwi, nullptr);
    ASSERT_FALSE(BannerUp());
    EXPECT_NEAR(Finger::CanvasCentre(kiwi->gameObject()).y, -880, 0.5) << "inside the canvas, nothing covers it yet";
    untilBanner(16);
    expectTakeable(kiwi, "the kiwi");
}

// A fruit pressed while the board still slides in goes under the board and rides on with it.
TEST_F(PlayAreaKept, AFruitCarriedByTheIncomingBoardEndsWithinReach) {
    struct Case { const char* what; std::string ads; Vec2 dropAt; } cases[] = {
        // Let go low on the right: the board takes it on to the left and down, to the place
        // the banner then covers all of.
        {"carried low, then the banner shows", BannerAfter(3), {250, -860}},
        // The banner is up: let go beside it, the board carries it past the left edge.
        {"carried past the left edge", R"({"load_delay": 0.1})", {-400, -700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWith(c.ads);
        auto* lv = enter<Lv4Muc>("Lv4Muc");
        ASSERT_NE(lv, nullptr);
        seconds(0.6);   // the basket's first fruit is on the screen, the board still on its way
        HoaQua* fruit = lv->hoaQua.front();
        ASSERT_TRUE(Finger::CanvasCentre(fruit->gameObject()).x < kCanvasWidth / 2 - 80) << "on the screen";
        const Vec2 boardFrom = Finger::CanvasCentre(lv->thotHoaQua->gameObject());
        dropAt(fruit, c.dropAt, 0.1);
        ASSERT_EQ(fruit->gameObject()->parent(), lv->thotHoaQua->gameObject()) << "it rides with the board";
        ASSERT_GT((Finger::CanvasCentre(lv->thotHoaQua->gameObject()) - boardFrom).length(), 1) << "the board still moves";
        seconds(1.5);
        if (!BannerUp()) {
            const Rect r = fruit->gameObject()->canvasBounds();
            EXPECT_TRUE(r.y + r.h < -822.5f && r.y + r.h / 2 > -kCanvasHeight / 2 && r.x > -kCanvasWidth / 2)
                << "carried inside the canvas, to where the banner will cover all of it: " << Describe(r);
            untilBanner(3);
        }
        ASSERT_TRUE(fruit->enableDrag);
        expectTakeable(fruit, "the fruit");
    }
}

// Every popup brings the medium rectangle, and the popup covers the level anyway: nothing slides
// while it is open, and nothing has moved once it closes and the rectangle goes with it.
TEST_F(PlayAreaKept, TheMediumRectangleOfAPopupMovesNothing) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    auto* lv = enter<lvOneMuc>("lvOneMuc");
    ASSERT_NE(lv, nullptr);
    seconds(2);
    const Vec2 pin = Finger::CanvasCentre(lv->canBot->gameObject());
    finger.tap("Timer");   // the countdown opens the plain pause
    seconds(1);
    Pause* pause = openPopup<Pause>();
    ASSERT_NE(pause, nullptr);
    bool mrec = false;
    for (const ads::AdView* v : ads::views::visible()) {
        if (v->format != ads::AdFormat::MRec) continue;
        mrec = true;
        EXPECT_GT(ads::views::canvasRect(*v).y + ads::views::canvasRect(*v).h, pin.y) << "it covers the pin's place";
    }
    ASSERT_TRUE(mrec) << "the popup brings the medium rectangle";
    EXPECT_LT((Finger::CanvasCentre(lv->canBot->gameObject()) - pin).length(), 0.5);
    ASSERT_NE(pause->btnClose, nullptr);
    finger.tap(pause->btnClose);
    seconds(2);
    EXPECT_LT((Finger::CanvasCentre(lv->canBot->gameObject()) - pin).length(), 0.5);
}

// The banner's first loads fail: it retries after a growing delay and shows in the end, and
// what lay where it then covers slides up out of it.
TEST_F(PlayAreaKept, ABannerWhoseFirstLoadsFailShowsAfterItsRetriesAndMovesWhatItCovers) {
    writeAds(R"({"load_delay": 0.1, "units": {"mediation-banner": {"load": ["fail:No fill", "fail:No fill"]}}})");
    load();
    auto* lv = enter<Lv4Muc>("Lv4Muc");
    ASSERT_NE(lv, nullptr);
    HoaQua* kiwi = kiwiLeftLow(lv);
    ASSERT_NE(kiwi, nullptr);
    EXPECT_FALSE(BannerUp()) << "the first load failed, the retry after it too";
    EXPECT_EQ(ads::script::pendingLoads("mediation-banner"), 0u) << "both failures were played";
    untilBanner(8);   // 2 s after the first failure, then 4 s after the second
    expectTakeable(kiwi, "the kiwi");
}
