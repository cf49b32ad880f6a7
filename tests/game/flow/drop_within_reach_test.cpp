// Whatever the player drops, wherever, it comes back where a finger can take it again: past any
// edge of the screen, and under the banner, which takes the touches on it.
#include "game/flow/reach.h"
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Items.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Muc.h"
#include "Scripts/GamePlay/SuaChua/lv4/ItemFramePhan.h"
#include "Scripts/GamePlay/SuaChua/lv4/lv4Repair.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"

#include <cmath>

using namespace engine;
namespace ads = engine::sdk::ads;

namespace {

// The shown banner's strip, canvas space; none when no banner is up.
bool bannerRect(Rect& out) {
    for (const ads::AdView* v : ads::views::visible())
        if (v->format == ads::AdFormat::Banner) {
            out = ads::views::canvasRect(*v);
            return true;
        }
    return false;
}

// The canvas above the banner and below the level's button row: what a finger can reach (an
// item under a button can't be taken, the button takes the press).
Rect reachable(const Rect& banner, float rowBottom) {
    const float bottom = std::max(-kCanvasHeight / 2, banner.y + banner.h);
    const float top = std::min(kCanvasHeight / 2, rowBottom);
    return {-kCanvasWidth / 2, bottom, kCanvasWidth, top - bottom};
}

bool draggable(const Weak<DragItem>& w) {
    DragItem* d = w.get();
    return d && d->enableDrag && d->gameObject()->activeInHierarchy();
}

} // namespace

class DropWithinReachTest : public ShippedGameTest {
protected:
    // Enters the level, waits for its tools to settle and for the banner, and hands back the
    // level's draggables that the finger may take now.
    std::vector<Weak<DragItem>> enterLevel(int lv) {
        PopupManager::CloseAllPopup();
        enterAndShow(lv);
        std::vector<Weak<DragItem>> out;
        // Some levels bring their first tools in over a few seconds, some after a tap on a lid.
        for (int tries = 0; tries < 16 && out.empty(); ++tries) {
            seconds(0.5);
            if (!level()) return out;
            for (DragItem* d : level()->gameObject()->GetComponentsInChildren<DragItem>())
                if (d->enableDrag) out.emplace_back(d);
            if (out.empty() && tries % 2 == 1) {
                std::vector<Button*> buttons = level()->gameObject()->GetComponentsInChildren<Button>();
                if (!buttons.empty()) finger.tap(buttons[static_cast<size_t>(tries / 2) % buttons.size()]);
            }
        }
        seconds(1.0);   // let them land
        return out;
    }

    // Drops the item with its centre at `to` (a finger holding it where it took it), lets any
    // slide end, and checks it ended wholly within reach. False when no finger could take it.
    bool dropAt(const Weak<DragItem>& w, Vec2 to, const Rect& area, const std::string& what) {
        Vec2 grab;
        if (!reach::GrabPoint(w.get(), grab)) return false;
        const Vec2 home = harness::Finger::CanvasCentre(w.get()->gameObject());
        const Vec2 offset = grab - home;
        finger.press(harness::Finger::At(grab)).moveTo(harness::Finger::At(to + offset), 0.2).release();
        seconds(1.1);
        if (!draggable(w)) return true;   // the level took it (placed, put away, step over)
        const Vec2 c = harness::Finger::CanvasCentre(w.get()->gameObject());
        EXPECT_TRUE(area.contains(c)) << what << " ends at (" << c.x << ", " << c.y << "), out of reach";
        if ((c - home).length() < 1) return true;   // the level sent it home: its own place
        // Slid back inside: the whole item, not only its centre.
        const Rect r = w.get()->gameObject()->canvasBounds();
        EXPECT_TRUE(r.x >= area.x - 0.5f && r.x + r.w <= area.x + area.w + 0.5f && r.y >= area.y - 0.5f &&
                    r.y + r.h <= area.y + area.h + 0.5f)
            << what << " ends over (" << r.x << ", " << r.y << ") - (" << r.x + r.w << ", " << r.y + r.h
            << "), not wholly within reach";
        return true;
    }

    // Every draggable of the level, each on a fresh copy of it (so the countdown never runs
    // out on a long list), dropped past each edge and under the banner.
    void dropEverything(int lv) {
        int drops = 0;
        for (size_t i = 0;; ++i) {
            std::vector<Weak<DragItem>> items = enterLevel(lv);
            if (i >= items.size()) break;
            const Weak<DragItem>& w = items[i];
            if (!draggable(w)) continue;
            const std::string name = "level " + std::to_string(lv) + " '" + w.get()->gameObject()->path() + "'";
            drops += dropEveryWay(w, name);
        }
        EXPECT_GT(drops, 0) << "level " << lv << ": no draggable was tried";
    }
    // Past each edge and under the banner, one drop after the other; the number of drops made.
    int dropEveryWay(const Weak<DragItem>& w, const std::string& name) {
        Rect banner;
        if (!bannerRect(banner)) {
            ADD_FAILURE() << "the banner should be up";
            return 0;
        }
        const Rect row = gm->btnHint->gameObject()->canvasBounds();
        const Rect area = reachable(banner, row.y);
        struct Leg { const char* name; Vec2 to; };
        const Vec2 at = harness::Finger::CanvasCentre(w.get()->gameObject());
        const Leg legs[] = {
            {"past the right edge", {kCanvasWidth / 2 + 150, at.y}},
            {"past the left edge", {-kCanvasWidth / 2 - 150, at.y}},
            {"past the top edge", {at.x, kCanvasHeight / 2 + 150}},
            {"past the bottom edge", {at.x, -kCanvasHeight / 2 - 150}},
            {"under the banner", {at.x, banner.y + banner.h / 2}},
            {"under the button row", {at.x, row.y + row.h / 2}},
        };
        int drops = 0;
        for (const Leg& leg : legs) {
            if (!draggable(w)) break;
            drops += dropAt(w, leg.to, area, name + " dropped " + leg.name);
        }
        return drops;
    }
    int levelCount() {
        const std::shared_ptr<LevelData> catalogue = GameScene::LevelCatalogue();
        int n = 0;
        for (const LevelGroupInfo& g : catalogue->levels) n += static_cast<int>(g.levelGroup.size());
        return n;
    }
};

TEST_F(DropWithinReachTest, EveryDraggableOfEveryLevelComesBackWithinReach) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    const int levels = levelCount();
    ASSERT_GT(levels, 10);
    for (int lv = 0; lv < levels; ++lv) dropEverything(lv);
}

// A window measures the banner in screen points too: on a smaller screen it takes more of the
// canvas, and on a wide one the canvas is letterboxed inside it.
TEST_F(DropWithinReachTest, InAWindowTheTallerBannerIsKeptClearOfToo) {
    // A tester's fixed density: the banner keeps its pixel height in a small window, so it
    // takes more of the canvas than headless.
    writeAds(R"({"load_delay": 0.1, "screen_density": 2.75})");
    load();
    const int levels[] = {levelNamed("CleanTable"), levelNamed("lv4Repair")};
    const struct { int w, h; } windows[] = {{540, 960}, {900, 1100}};
    for (auto win : windows) {
        SCOPED_TRACE(std::to_string(win.w) + " x " + std::to_string(win.h));
        Screen::setSize(win.w, win.h);
        enterLevel(levels[0]);
        Rect banner;
        ASSERT_TRUE(bannerRect(banner));
        EXPECT_GT(banner.h, 200) << "taller than the headless strip";
        for (int lv : levels) dropEverything(lv);
    }
}

// By default an ad takes the share of the screen it takes on a 1080-pixel-wide phone in any
// window, so a small window's banner doesn't cover the bottom of the level and a popup's medium
// rectangle fits beside its panel instead of hiding it.
TEST_F(DropWithinReachTest, ByDefaultTheAdsKeepTheirShareOfTheScreenInAnyWindow) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    enterLevel(levelNamed("CleanTable"));
    Rect headless;
    ASSERT_TRUE(bannerRect(headless));
    const struct { int w, h; } windows[] = {{540, 960}, {900, 1100}, {2160, 3840}};
    for (auto win : windows) {
        SCOPED_TRACE(std::to_string(win.w) + " x " + std::to_string(win.h));
        Screen::setSize(win.w, win.h);
        Rect banner;
        ASSERT_TRUE(bannerRect(banner));
        EXPECT_NEAR(banner.h, headless.h, 0.5f);
        EXPECT_LE(ads::views::sizeDp(ads::AdFormat::MRec).x * ads::views::density() / Screen::canvasScale(), kCanvasWidth)
            << "the medium rectangle fits the canvas";
    }
    Screen::setSize(1080, 1920);
}

// Things handed to the finger later in a level, under a parent of their own: the powder
// compact's pans on their holder, and a chopped fruit heap that goes into the bowl.
TEST_F(DropWithinReachTest, ThingsHandedOutUnderAnotherParentComeBackWithinReach) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    {
        enterLevel(levelNamed("lv4Repair"));
        auto* lv = dynamic_cast<lv4Repair*>(level());
        ASSERT_NE(lv, nullptr);
        lv->MoveToHopPhan();
        seconds(1.5);
        int drops = 0;
        for (ItemFramePhan* p : lv->itemFramePhan) {
            ASSERT_TRUE(p->enableDrag);
            ASSERT_NE(p->gameObject()->parent(), lv->gameObject()) << "on its holder";
            drops += dropEveryWay(Weak<DragItem>(p), "pan '" + p->gameObject()->name + "'");
        }
        EXPECT_GT(drops, 0);
    }
    {
        enterLevel(levelNamed("Lv4Muc"));
        auto* lv = dynamic_cast<Lv4Muc*>(level());
        ASSERT_NE(lv, nullptr);
        HoaQua* fruit = lv->hoaQua.front();
        finger.press(fruit).moveTo(harness::Finger::At(harness::Finger::CanvasCentre(lv->posHoaQuaInThot)), 0.4).release();
        seconds(0.4);
        const Vec2 c = harness::Finger::CanvasCentre(lv->posHoaQuaInThot);
        const Vec2 swipes[][2] = {{{-20, 200}, {20, -280}}, {{-330, 0}, {330, -20}}, {{-300, 150}, {300, -150}},
                                  {{-300, -150}, {300, 150}}, {{-60, 200}, {60, -240}}};
        for (auto& sw : swipes) {
            finger.press(harness::Finger::At(c + sw[0])).moveTo(harness::Finger::At(c + sw[1]), 0.3).release();
            if (!lv->thotHoaQua->_isChem) break;
        }
        seconds(1.6);   // chopped, and the bowl arrives
        MiengHoaQua* heap = nullptr;
        for (MiengHoaQua* m : lv->thotHoaQua->miengHoaQuaInThot)
            if (m->typeHoaQua == fruit->typeHoaQua) heap = m;
        ASSERT_NE(heap, nullptr);
        ASSERT_TRUE(draggable(Weak<DragItem>(heap))) << "the heap is handed to the finger";
        EXPECT_GT(dropEveryWay(Weak<DragItem>(heap), "the chopped heap"), 0);
    }
}

// Litter taken under the bin when pressed is judged where it lies on the screen: let go in
// the open it stays where the finger left it.
TEST_F(DropWithinReachTest, LitterLetGoOnTheScreenStaysWhereItWasLetGo) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    for (const char* name : {"lv2Repair", "CleanRoom", "Cambipara"}) {
        SCOPED_TRACE(name);
        std::vector<Weak<DragItem>> items = enterLevel(levelNamed(name));
        ASSERT_FALSE(items.empty());
        int tried = 0;
        for (const Weak<DragItem>& w : items) {
            if (!draggable(w)) continue;
            Vec2 grab;
            if (!reach::GrabPoint(w.get(), grab)) continue;
            const Vec2 to{-250, 450};
            const Vec2 offset = grab - harness::Finger::CanvasCentre(w.get()->gameObject());
            finger.press(harness::Finger::At(grab)).moveTo(harness::Finger::At(to + offset), 0.2).release();
            seconds(1.1);
            if (!draggable(w)) continue;
            ++tried;
            const Vec2 at = harness::Finger::CanvasCentre(w.get()->gameObject());
            EXPECT_LT((at - to).length(), 2.0f) << w.get()->gameObject()->name << " ends at (" << at.x << ", " << at.y << ")";
        }
        EXPECT_GT(tried, 0);
    }
}
