// The pet bath's tray in the shipped game: a tool the finger catches while the tray is still
// flying in goes back to its own tray place, where the player can take it again.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/Pet/lv1/Cambipara.h"

using namespace engine;

namespace {
Vec2 CentreOf(const Object* o) { return harness::Finger::CanvasCentre(o); }
} // namespace

class PetBathTrayTest : public ShippedGameTest {
protected:
    // Enters the bath and throws the litter in; returns once the tray has started flying in.
    Cambipara* ToFirstTray() {
        enterAndShow(levelNamed("Cambipara"));
        auto* lv = dynamic_cast<Cambipara*>(level());
        if (!lv) return nullptr;
        seconds(1.1);
        finger.tap(lv->trash->napThung);
        seconds(0.6);
        for (ItemSortInfo& r : lv->rac) {
            finger.press(r.rectPosIncorrect).moveTo(harness::Finger::At(CentreOf(r.rectPosCorrect)), 0.3).release();
            seconds(0.3);
        }
        for (int i = 0; i < 120 && lv->step() != 2; ++i) frames(1);
        return lv->step() == 2 ? lv : nullptr;
    }
};

TEST_F(PetBathTrayTest, ToolCaughtDuringTheFirstFlyInGoesBackToItsTrayPlace) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    Cambipara* lv = ToFirstTray();
    ASSERT_NE(lv, nullptr);
    struct Case { DragItem* tool; int index; const char* what; };
    const Case cases[] = {{lv->maySay, 3, "the dryer"}, {lv->bongLauGau, 2, "the sponge"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = c.tool->gameObject();
        ASSERT_TRUE(o->activeInHierarchy());
        const Vec3 home = lv->PosInit(c.index);
        ASSERT_GT(std::fabs(o->position().x - home.x), 0.5f) << "still on its way in";
        // A wrong tool, pressed and let go on its way in, a little aside of where it flies.
        finger.press(c.tool).moveTo(harness::Finger::At(CentreOf(o) + Vec2{-60, 120}), 0.1).release();
    }
    seconds(2.5);
    const Rect screen = DragItem::PlayArea();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Object* o = c.tool->gameObject();
        const Vec3 home = lv->PosInit(c.index);
        EXPECT_NEAR(o->position().x, home.x, 0.02);
        EXPECT_NEAR(o->position().y, home.y, 0.02);
        EXPECT_TRUE(o->activeInHierarchy());
        EXPECT_TRUE(screen.contains(CentreOf(o))) << "on the tray, where the finger can take it";
    }
    // Taken again from the tray, the expected tool still does its step.
    finger.press(lv->voiSen).moveTo(harness::Finger::At(CentreOf(lv->posXaNuocVoiSen)), 0.3);
    for (int i = 0; i < 10; ++i)
        finger.moveTo(harness::Finger::At(CentreOf(lv->posXaNuocVoiSen) + Vec2{0, i % 2 ? 60.0f : -60.0f}), 0.3);
    finger.release();
    EXPECT_GE(lv->_indexXa, 1);
}
