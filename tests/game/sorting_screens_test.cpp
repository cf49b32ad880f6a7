// Each sorting level as the player first sees it: every object starts on screen, clear of the
// game's top and bottom bars, shows in its place and is the one a press at its centre would
// take. `make shots` keeps the pictures.
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/GamePlay/XapXep/lvOneSort.h"
#include "engine/input/input.h"
#include "harness/finger.h"
#include "harness/fixture.h"
#include "harness/screen.h"

using namespace engine;

namespace {

constexpr float kTopBar = 200, kBottomBar = 250;   // canvas units kept for the game's UI and banner

struct ScreenCase { const char* name; Template (*make)(); };

class SortScreens : public EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

} // namespace

TEST_P(SortScreens, StartsWithEveryObjectOnScreenAndTouchable) {
    harness::Recorder rec;
    Object* level = Instantiate(GetParam().make());
    ASSERT_NE(level, nullptr);
    level->GetComponent<BaseLevel>()->ShowView();
    frames(3);
    std::vector<const Object*> checked;
    for (ItemSort* item : level->GetComponentsInChildren<ItemSort>()) {
        Object* o = item->gameObject();
        // The drawer keeps its two objects out of sight until it is opened.
        if (o->parent() && o->parent()->name == "Drawer") continue;
        Vec2 c = harness::Finger::CanvasCentre(o);
        Vec2 half = o->size() * 0.5f;
        EXPECT_GE(c.x - half.x, -kCanvasWidth / 2) << o->name;
        EXPECT_LE(c.x + half.x, kCanvasWidth / 2) << o->name;
        EXPECT_LE(c.y + half.y, kCanvasHeight / 2 - kTopBar) << o->name;
        EXPECT_GE(c.y - half.y, -kCanvasHeight / 2 + kBottomBar) << o->name;
        EXPECT_EQ(input::RaycastTop(Screen::CanvasToScreen(c)), o) << o->name << " is covered";
        checked.push_back(o);
    }
    EXPECT_FALSE(checked.empty());
    harness::ExpectShown(checked);
    harness::KeepPicture(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Levels, SortScreens,
                         ::testing::Values(ScreenCase{"LvSortNormal", LvSortNormalTemplate},
                                           ScreenCase{"lvTwoSort", lvTwoSortTemplate},
                                           ScreenCase{"Lv3Sort", Lv3SortTemplate},
                                           ScreenCase{"lvOneSort", lvOneSortTemplate}),
                         [](const auto& info) { return std::string(info.param.name); });

// Open, the drawer shows the two objects dealt its places, and they can be picked up.
using SortScreenShots = EngineTest;

TEST_F(SortScreenShots, DressingTableDrawerOpensOntoItsTwoObjects) {
    harness::Recorder rec;
    Object* level = Instantiate(lvOneSortTemplate());
    auto* lv = level->GetComponent<lvOneSort>();
    lv->ShowView();
    frames(3);
    harness::Finger finger;
    finger.tap(lv->btnNganKeo);
    seconds(1.1);
    std::vector<const Object*> inside;
    for (const ItemSortInfo& r : lv->itemSortInfos) {
        if (r.rectPosIncorrect->parent() != lv->nganKeo) continue;
        Vec2 c = harness::Finger::CanvasCentre(r.rectPosIncorrect);
        EXPECT_GE(c.y - r.rectPosIncorrect->size().y / 2, -kCanvasHeight / 2 + kBottomBar);
        EXPECT_EQ(input::RaycastTop(Screen::CanvasToScreen(c)), r.rectPosIncorrect) << r.rectPosIncorrect->name;
        inside.push_back(r.rectPosIncorrect);
    }
    EXPECT_EQ(inside.size(), 2u);
    harness::ExpectShown(inside);
    harness::KeepPicture("lvOneSort_drawer_open");
}
