// Rules of the cooking steps that matter: the knife's box, the falling decoration, the shrimp's
// washing percent, the tap's box and hose, the stove's one switch, the pot and tongs radii, and
// the dishes the eating scene serves.
#include "game/game_fixture.h"

#include "Scripts/GamePlay/MucBang/ItemDrop.h"
#include "Scripts/GamePlay/MucBang/Knife.h"
#include "Scripts/GamePlay/MucBang/Level2/lvTwoMuc.h"
#include "Scripts/GamePlay/MucBang/MucBangLevels.h"

using namespace engine;
using harness::Finger;
using harness::Target;

// Checks single cooking rules at their limits, without playing whole levels. The knife and the
// falling decoration are built alone from small templates, while the shrimp steps run in the real
// level but are reached by calling its methods or invoking drag events directly. Most checks come
// in pairs, one value just outside a limit and one just inside, and the refused one goes first
// because an accepted one moves the level on. The last test builds the level catalogue and the
// served dishes and checks that their pieces can be reached.
class CookingRulesTest : public GameTest {};

TEST_F(CookingRulesTest, KnifePinnedOnANarrowAxisAndListenersSeeTheUnclampedPlace) {
    Template tpl{"Cut", [](Object& root) {
        Knife* k = AddDragItem<Knife>(root, "Knife", sprites::Emoji("🔪", 128), {120, 0}, {150, 150});
        k->minX = 120;
        // The x range is only 0.05 wide, so a finger pulled to x = -300 leaves the knife at 120,
        // while y still follows anywhere from -300 to 0.
        k->maxX = 120.05f;
        k->minY = -300;
        k->maxY = 0;
    }};
    Object* o = Instantiate(tpl, canvas);
    Knife* k = o->GetComponentInChildren<Knife>();
    float seenY = 0;
    // Only events with d true are recorded, so the closing event of the release can't overwrite
    // the last place seen during the drag.
    k->onDragItem.AddListener([&](bool d) { if (d) seenY = k->AnchorPos().y; });
    Finger f;
    f.press(k).moveTo(Target::At({-300, -200}), 0.3);
    EXPECT_FLOAT_EQ(k->AnchorPos().x, 120) << "pinned at its min";
    EXPECT_NEAR(k->AnchorPos().y, -200, 0.5);
    f.moveTo(Target::At({-300, -600}), 0.3).release();
    EXPECT_FLOAT_EQ(k->AnchorPos().y, -300);
    EXPECT_LT(seenY, -300) << "the drag event comes before the clamp";
}

TEST_F(CookingRulesTest, ItemDropFallsEachTimeItIsShown) {
    Template tpl{"Seeds", [](Object& root) {
        Object* s = Object::Create("Sesame", &root);
        s->anchoredPosition = {40, 100};
        // posYDrop is the height the fall starts from. The authored position, y = 100, is where it
        // has to come to rest.
        s->AddComponent<ItemDrop>()->posYDrop = 400;
    }};
    Object* root = Instantiate(tpl, canvas);
    Object* s = root->Find("Sesame");
    EXPECT_FLOAT_EQ(s->anchoredPosition.y, 400);
    seconds(0.5);
    s->SetActive(false);
    s->SetActive(true);   // shown again mid-fall: from the top again
    EXPECT_FLOAT_EQ(s->anchoredPosition.y, 400);
    // Resting at 100 again shows that the second fall kept the authored height as its goal, not
    // the height at which the object was hidden.
    seconds(1.1);
    EXPECT_FLOAT_EQ(s->anchoredPosition.y, 100);
    EXPECT_FLOAT_EQ(s->anchoredPosition.x, 40);
}

class ShrimpStepsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The authored data goes in before the level is created and shown, as the level reads its
        // positions from it.
        gdm->levelTwoData = LevelTwoData::Authored();
        lv = Instantiate(lvTwoMucTemplate(), canvas)->GetComponent<lvTwoMuc>();
        lv->ShowView();
        frames(2);
    }
    // Puts the shrimp `d` world units right of target, keeping its parent.
    void shrimpAt(Object* target, float d) {
        // The y stays equal to the target's, so the distance between the two is exactly the size
        // of d.
        Vec3 p = target->position();
        lv->tom->rectTom->setPosition({p.x + d, p.y, 0});
    }
    lvTwoMuc* lv = nullptr;
};

TEST_F(ShrimpStepsTest, WashingPercentRoundsHalvesToEvenAndNinetyDoesNotFinish) {
    // 0.125, 0.375, 0.625 and 0.875 are the only fractions whose percentage is an exact half.
    struct Case { float progress; float percent; } cases[] = {{0.904f, 90}, {0.906f, 91}, {0.125f, 12}, {0.375f, 38}, {0.625f, 62}, {0.875f, 88}};
    // 0.904 gives 90.4 and so 90, and 0.906 gives 91. The exact halves go to the even neighbour:
    // 12.5 to 12, 37.5 to 38, 62.5 to 62 and 87.5 to 88. Plain rounding up would give 13 and 63.
    for (const Case& c : cases) {
        lv->tom->OnEraseProgress(c.progress);
        EXPECT_FLOAT_EQ(lv->tom->progressChai, c.percent) << c.progress;
    }
    lv->tom->OnEraseProgress(0.904f);
    lv->banChai->onDragItem.Invoke(false);
    EXPECT_TRUE(lv->banChai->enableDrag) << "90 is not past 90";
    lv->tom->OnEraseProgress(0.906f);
    lv->banChai->onDragItem.Invoke(true);
    EXPECT_TRUE(lv->banChai->enableDrag) << "only a drag's start or end decides";
    lv->banChai->onDragItem.Invoke(false);
    EXPECT_FALSE(lv->banChai->enableDrag);
    EXPECT_TRUE(lv->voi->enableDrag);
    // The scrub is already over, so this further drag end must not send the brush away a second
    // time.
    lv->banChai->onDragItem.Invoke(false);
    seconds(1.2);
    EXPECT_EQ(rec->soundCount("sound_ui/do_vat_bay_vao"), 1) << "the brush flies out once";
}

TEST_F(ShrimpStepsTest, TapStaysInItsBoxWithTheHoseAndRunsThreeSecondsAfterTheLastStart) {
    // A full erase followed by a drag end finishes the scrub at once and unlocks the tap.
    lv->tom->OnEraseProgress(1);
    lv->banChai->onDragItem.Invoke(false);
    Finger f;
    Vec2 tap = Finger::CanvasCentre(lv->voi->gameObject());
    // The target lies beyond the box, so the tap stops at the corner. The hose's end point stays
    // 64 units above it: -86 + 64 = -22.
    f.press(lv->voi).moveTo(Target::At(tap + Vec2{250, 300}), 0.3).release();
    EXPECT_EQ(lv->voi->AnchorPos(), Vec2(350, -86));
    EXPECT_EQ(lv->voi->dayVoi->points[1], Vec2(350, -22));
    seconds(2);
    Finger().drag(lv->voi, Target::At(tap), 0.2);   // a second start, 2 s later
    // With the 0.2 second drag this is 2.8 seconds after the second start but well past 3 seconds
    // from the first, so the first start's countdown must no longer count. The next 0.4 seconds
    // reach 3.2 and the water stops.
    seconds(2.6);
    EXPECT_TRUE(lv->bonRua->activeSelf());
    EXPECT_TRUE(lv->voi->enableDrag) << "the water runs on";
    seconds(0.4);
    EXPECT_FALSE(lv->voi->enableDrag);
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->gameObject()) << "the plate step has begun";
}

TEST_F(ShrimpStepsTest, StoveSwitchWorksOnceAndThePotTakesTheShrimpWithinOneUnit) {
    // Jumps straight to the stove step, so the shrimp needs no scrubbing or rinsing first.
    lv->ShowBep();
    seconds(0.5);
    Finger().tap(lv->bepNauTom->nut);   // while the stove still slides in
    Finger().tap(lv->bepNauTom->nut);
    EXPECT_EQ(rec->soundCount("sound_ingame/bep_bat"), 1);
    seconds(1.6);
    EXPECT_EQ(lv->bep->anchoredPosition, lv->levelTwoData().posBep) << "the stove still arrives";
    ASSERT_TRUE(lv->conTomDrag->enableDrag);

    shrimpAt(lv->nuocInNoi, 1.01f);
    // Called directly in place of a drop, so the distance set just above is the only thing that
    // decides.
    lv->TomVaoNoi();
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->diaTomSong);
    EXPECT_EQ(lv->tom->AnCorPosTom(), lv->levelTwoData().posTomInDia) << "back on its plate";
    EXPECT_TRUE(lv->conTomDrag->enableDrag);
    shrimpAt(lv->nuocInNoi, 0.999f);
    lv->TomVaoNoi();
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->vatLieuSong);
    EXPECT_FALSE(lv->conTomDrag->enableDrag);

    seconds(lv->kCookTime + 1.1);   // cooked, the tongs arrive
    ASSERT_TRUE(lv->kep->enableDrag);
    Vec3 s = lv->tom->rectTom->position();
    // The tongs miss at 1.6 world units and grip at 1.49, a wider reach than the pot's.
    lv->rectkep->setPosition({s.x + 1.6f, s.y, 0});
    lv->KepTom();
    EXPECT_FALSE(lv->kepTom());
    lv->rectkep->setPosition({s.x + 1.49f, s.y, 0});
    lv->KepTom();
    EXPECT_TRUE(lv->kepTom());
    seconds(3.1);
    // Onto the board: 1.2 away the tongs stay put and draggable.
    Vec3 b = lv->thot->position();
    // The gripped shrimp hangs at an offset from the tongs. Subtracting that offset when placing
    // the tongs puts the shrimp itself 1.2, and later 0.99, from the board, which is the distance
    // under test.
    Vec3 hold = lv->tom->rectTom->position() - lv->rectkep->position();
    lv->rectkep->setPosition({b.x + 1.2f - hold.x, b.y - hold.y, 0});
    lv->KepTomInThot();
    EXPECT_FALSE(lv->kepTomInThot());
    EXPECT_TRUE(lv->kep->enableDrag);
    lv->rectkep->setPosition({b.x + 0.99f - hold.x, b.y - hold.y, 0});
    lv->KepTomInThot();
    EXPECT_TRUE(lv->kepTomInThot());
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->thot);
}

TEST_F(CookingRulesTest, CatalogueAndDishesForTheEatingScene) {
    std::vector<ItemLevelData> levels = MucBangLevelCatalogue();
    ASSERT_EQ(levels.size(), 2u);
    for (size_t i = 0; i < levels.size(); ++i) {
        // A level's number has to match its place in the catalogue.
        EXPECT_EQ(levels[i].level, static_cast<int>(i));
        EXPECT_TRUE(levels[i].baseLevel);
        EXPECT_TRUE(levels[i].sprLevel);
    }
    for (const Template& dish : {ShrimpDishTemplate<DragItem>(), BurgerDishTemplate<DragItem>()}) {
        SCOPED_TRACE(dish.name);
        Object* root = Instantiate(dish, canvas);
        std::vector<DragItem*> pieces = root->GetComponentsInChildren<DragItem>();
        EXPECT_EQ(pieces.size(), 3u);
        for (DragItem* p : pieces) {
            // r.y is the lower edge and r.x + r.w the right one, so the whole piece has to fit,
            // not just its centre.
            Rect r = p->gameObject()->canvasBounds();
            EXPECT_GT(r.y, -710) << p->gameObject()->name << " above the banner";
            EXPECT_LT(r.x + r.w, 540);
            EXPECT_GT(r.x, -540);
        }
        // Every piece can be picked up where it rests.
        for (DragItem* p : pieces) {
            // A piece covered by another would not get the press, and its count would stay 0.
            int downs = 0;
            p->onPointerDown.AddListener([&] { ++downs; });
            Finger().tap(p);
            EXPECT_EQ(downs, 1) << p->gameObject()->name;
        }
        // The first dish is removed before the next is built, so its pieces can't take the taps
        // meant for the second.
        Object::Destroy(root);
        frames(1);
    }
}
