// Where the progress bars of the cleaning and repair levels sit in the shipped game: on the
// screen, clear of the banner and the button row, and over nothing of the scene the player
// looks at.
#include "game/shipped_game_fixture.h"
#include "harness/screen.h"

#include "Scripts/GamePlay/Clean/lv1/CleanRoom.h"
#include "Scripts/GamePlay/Clean/lv2/CleanTable.h"
#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The box around the object and everything below it (the bar's icon sticks out of its frame).
Rect BoundsWithChildren(const Object* o) {
    Rect r = o->canvasBounds();
    for (int i = 0; i < o->childCount(); ++i) {
        const Rect c = BoundsWithChildren(o->child(i));
        const float x0 = std::min(r.x, c.x), y0 = std::min(r.y, c.y);
        const float x1 = std::max(r.x + r.w, c.x + c.w), y1 = std::max(r.y + r.h, c.y + c.h);
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.w)) + " x " +
           std::to_string(int(r.h)) + ")";
}

} // namespace

class ProgressBarPlaceTest : public ShippedGameTest {};

TEST_F(ProgressBarPlaceTest, BarsCoverNothingThePlayerLooksAt) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    struct Case {
        const char* level;
        std::function<Object*(BaseLevel*)> bar;
        std::vector<std::string> scene;   // named objects of the scene the bar must leave clear
    };
    const Case cases[] = {
        {"CleanRoom", [](BaseLevel* l) { return dynamic_cast<CleanRoom*>(l)->frameProgress; },
         {"Window", "Clock", "Frame", "MayHutBui", "ChoiLauNha"}},
        {"CleanTable", [](BaseLevel* l) { return dynamic_cast<CleanTable*>(l)->frameProgress; }, {"Window", "Plant", "Top"}},
        {"lv2Repair", [](BaseLevel* l) { return dynamic_cast<lv2Repair*>(l)->xeDap->frameProgress; }, 
         {"Tree", "Sun", "imgBanXe", "yenXeHong", "selectYenXe"}},
        {"Lv1Repair", [](BaseLevel* l) { return dynamic_cast<Lv1Repair*>(l)->xeTruot->frameProgress; },
         {"Pegboard", "Hung0", "Hung1", "Hung2", "Hung3", "Hung4", "Hung5", "Handlebar", "GripL", "GripR", "Headlight"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PopupManager::CloseAllPopup();
        enterAndShow(levelNamed(c.level));
        seconds(1.5);   // the banner is up
        BaseLevel* lv = level();
        ASSERT_NE(lv, nullptr);
        ASSERT_EQ(lv->gameObject()->name, c.level);
        Object* bar = c.bar(lv);
        ASSERT_NE(bar, nullptr);
        const Rect box = BoundsWithChildren(bar);
        const Rect reach = DragItem::PlayArea();
        EXPECT_TRUE(Inside(box, reach)) << "bar " << Describe(box) << " outside the screen left by the banner and the buttons "
                                        << Describe(reach);
        for (const std::string& name : c.scene) {
            const Object* o = lv->gameObject()->FindDeep(name);
            ASSERT_NE(o, nullptr) << name;
            EXPECT_FALSE(box.overlaps(o->canvasBounds())) << "bar " << Describe(box) << " over " << name << " "
                                                          << Describe(o->canvasBounds());
        }
        // As the player sees it, with the buttons and the banner (kept by `make shots`).
        const bool was = bar->activeSelf();
        bar->SetActive(true);
        harness::ExpectPicture(std::string(c.level) + "_bar_in_game", {bar});
        bar->SetActive(was);
    }
}
