// The car level played with the finger, and its rules that matter.
#include "Scripts/GamePlay/SuaChua/CarCompactLevels.h"
#include "Scripts/GamePlay/SuaChua/lv3/Lv3Repair.h"
#include "car_compact_fixture.h"

using namespace engine;

namespace {
// Shows the car level afresh for each test and keeps `lv` as the handle through which tests read
// its state and aim the finger. The derived fixtures add ways to get further: CarPlay plays whole
// stages by hand, CarDents jumps straight to the dents.
class CarLevel : public CarCompactTest {
protected:
    Lv3Repair* lv = nullptr;
    void SetUp() override {
        CarCompactTest::SetUp();
        lv = Show<Lv3Repair>(Lv3RepairTemplate());
        ASSERT_NE(lv, nullptr);
        // Tests read home positions and press tools straight away, so the level gets time to
        // settle first. The same 1.1 s follows most stage changes below.
        seconds(1.1);
    }
};
} // namespace

TEST_F(CarLevel, StartsWithEveryToolOnScreenAndTouchable) {
    // The tyre button is passed in by hand because the check itself gathers only DragItems whose
    // dragging is on. The car is needed in the picture but isn't expected to take a press.
    ExpectTouchablesOnScreen(lv->gameObject(), {lv->btnThayLop->gameObject()});
    Shot("Lv3Repair_start", Touchables(lv->gameObject(), {lv->car->gameObject(), lv->btnThayLop->gameObject()}));
}

namespace {
// The mud and the water film cover the body's box, in canvas units.
Rect CanvasBox(const RubfoilManager* m) { return m->ImageCard->canvasBounds(); }
// Nine points per row, from the top edge down, with alternate rows reversed so the tip never jumps
// back across the box. The half-spacing margin puts the last row within half a spacing of the
// bottom edge: a box 300 high at spacing 90 gets rows 300, 210, 120 and 30 above its bottom, and
// the next, at -60, is past the -45 limit.
std::vector<Vec2> RasterBox(Rect b, float spacing) {
    std::vector<Vec2> out;
    bool right = true;
    for (float y = b.y + b.h; y >= b.y - spacing * 0.5f; y -= spacing) {
        for (int i = 0; i <= 8; ++i) {
            float t = i / 8.0f;
            out.push_back({right ? b.x + b.w * t : b.x + b.w * (1 - t), y});
        }
        right = !right;
    }
    return out;
}
} // namespace

// Plays the two halves of the job, repair and tyre change, as separate steps so tests can run them
// in either order.
class CarPlay : public CarLevel {
protected:
    // Runs the six stages in the order the level unlocks them. Each release is followed by a check
    // of `_toolsLv4Repair`, since a tool used out of turn is refused. An ASSERT failure leaves
    // only this function; the calling test carries on.
    void Repair() {
        Car* car = lv->car;
        // 1. Rinse the mud.
        PressAndSettle(lv->voiXitCar->gameObject(), 1.0);
        // TipThrough measures the gap between tip and finger once per point, before moving. A tool
        // still tilting would carry its tip off the path, hence the full second of settling above.
        TipThrough(lv->voiXitCar->posNuocXit, RasterBox(CanvasBox(car->scBanXe), 90), 0.05);
        finger.release();
        // The streamed progress value shows on failure how much of the mud had been wiped.
        ASSERT_FALSE(car->scBanXe->gameObject()->activeSelf()) << car->scBanXe->Progress->currentProgress();
        ASSERT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::binhxitbot);
        seconds(1.1);
        // 2. Foam.
        PressAndSettle(lv->binhXitBot->gameObject(), 1.0);
        // The bubble centres are taken once and serve as the path for both the foam and its rinse.
        std::vector<Vec2> bubbles;
        for (Image* b : car->bot) bubbles.push_back(At(b->gameObject()));
        TipThrough(lv->binhXitBot->botXit, bubbles, 0.05);
        finger.release();
        ASSERT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::voixitcar);
        EXPECT_TRUE(car->scNuoc->gameObject()->activeSelf());
        EXPECT_FALSE(car->imgBanXe->gameObject()->activeSelf());
        seconds(1.1);
        if (shots) Shot("Lv3Repair_foam", {car->bot.front()->gameObject(), lv->voiXitCar->gameObject()});
        // 3. Rinse the foam.
        PressAndSettle(lv->voiXitCar->gameObject(), 1.0);
        TipThrough(lv->voiXitCar->posNuocXit, bubbles, 0.05);
        finger.release();
        ASSERT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::relau);
        EXPECT_TRUE(car->frameProgress->activeSelf());
        seconds(1.1);
        // 4. Dry.
        PressAndSettle(lv->reLauXe->gameObject(), 1.0);
        TipThrough(lv->reLauXe->dauChui, RasterBox(CanvasBox(car->scNuoc), 120), 0.05);
        finger.release();
        ASSERT_FALSE(car->scNuoc->gameObject()->activeSelf()) << car->scNuoc->Progress->currentProgress();
        ASSERT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::dayapxuat);
        EXPECT_TRUE(lv->frameProgressHotLom->activeSelf());
        seconds(1.1);
        // 5. Pull the dents.
        for (size_t i = 0; i < lv->lomXe.size(); ++i) {
            PressAndSettle(lv->dayApSuat->gameObject(), 0.2);
            TipThrough(lv->dayApSuat->dauTool, {At(lv->posHutLomXe[i])}, 0.3);
            finger.release();
            // After the last dent the level needs longer before it moves on to painting, so the
            // wait grows from 2.1 s to 5.6 s.
            seconds(i + 1 < lv->lomXe.size() ? 2.1 : 5.6);
            EXPECT_FALSE(lv->lomXe[i]->activeSelf()) << i;
            if (i == 0 && shots) Shot("Lv3Repair_dent", {lv->frameProgressHotLom, lv->dayApSuat->gameObject()});
        }
        EXPECT_FLOAT_EQ(lv->imgFill->fillAmount, 1.0f);
        ASSERT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::binhxitson);
        EXPECT_FALSE(lv->frameProgressHotLom->activeSelf());
        seconds(1.1);
        // 6. Paint the scratches.
        for (size_t i = 0; i < lv->sonXe.size(); ++i) {
            PressAndSettle(lv->xitSon->gameObject(), 0.2);
            TipThrough(lv->xitSon->sonXit, {At(lv->sonXe[i])}, 0.3);
            finger.release();
            seconds(2.1);
            EXPECT_FALSE(lv->sonXe[i]->activeSelf()) << i;
        }
        EXPECT_TRUE(lv->_isRepairDone);
        EXPECT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::None);
    }
    void ChangeTyre() {
        finger.tap(lv->btnThayLop);
        // The tyre can't be dragged until its first rise is over; pressing sooner would not pick
        // it up.
        seconds(0.6);
        finger.press(lv->lopXeTren).moveTo(harness::Target::At(At(lv->lopXeSin)), 0.4).release();
        EXPECT_TRUE(lv->_isThayLopDone);
        EXPECT_TRUE(lv->lopXeSin->activeSelf());
        EXPECT_FALSE(lv->lopXeTren->gameObject()->activeSelf());
        seconds(1.1);
    }
    // Turns on the pictures taken in the middle of Repair(). Off by default, so tests that merely
    // need a repaired car don't compare them again.
    bool shots = false;
};

TEST_F(CarPlay, RepairThenTyreWinsOnce) {
    shots = true;
    Repair();
    EXPECT_EQ(wins(), 0);
    // Longer than the roughly 2 s between finishing both jobs and the reported win, so a win given
    // too early would show here.
    seconds(3);
    EXPECT_EQ(wins(), 0) << "the tyre is still flat";
    ChangeTyre();
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    EXPECT_TRUE(lv->lapLanh->gameObject()->activeSelf());
    // With the 1.1 s that ChangeTyre() waited, this makes 2.1 s since the tyre was dropped.
    seconds(1.0);
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
    Shot("Lv3Repair_done", {lv->car->gameObject(), lv->lopXeSin});
    // Time for a second result to turn up, if finishing could be reported twice.
    seconds(5);
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
}

TEST_F(CarPlay, TyreFirstThenRepairWinsTwoSecondsAfterTheLastScratch) {
    ChangeTyre();
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 0);
    Repair();
    // The last scratch's job ended 2 s after its release, which Repair() waited out (2.1 s).
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    // About 4.1 s after the last release: 2 s for the scratch's job, then 2 s until the win, with
    // 0.1 s to spare.
    seconds(2.0);
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
    seconds(5);
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
}

TEST_F(CarLevel, TrayHeartsSendTheOthersAwayOnceAndWrongToolsJumpHome) {
    // A wrong tool: broken heart, and home again however far it was dragged.
    Vec2 home = At(lv->reLauXe->gameObject());
    // The first stage wants the jet, so the rag is a wrong tool here. Its position is compared
    // with no wait after the release, because it must jump home rather than glide.
    finger.press(lv->reLauXe).moveTo(harness::Target::At({0, 200}), 0.3).release();
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1);
    EXPECT_EQ(At(lv->reLauXe->gameObject()), home);
    // The jet: red heart; the tools right of the middle go right, the others left.
    finger.press(lv->voiXitCar);
    seconds(1.1);
    // These are world units, unlike the canvas units that At() gives.
    EXPECT_GT(lv->xitSon->gameObject()->position().x, 5.0f);
    EXPECT_GT(lv->dayApSuat->gameObject()->position().x, 5.0f);
    EXPECT_LT(lv->reLauXe->gameObject()->position().x, -5.0f);
    EXPECT_LT(lv->binhXitBot->gameObject()->position().x, -5.0f);
    finger.release();
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1);
    EXPECT_FALSE(lv->_isChooseTool);
}

TEST_F(CarLevel, FoamNeedsAllButSevenBubblesAtTheRelease) {
    Car* car = lv->car;
    // With more than nine bubbles, hiding eight still leaves some shown, so the refusal below
    // comes from the count and not from an empty car.
    ASSERT_GT(car->bot.size(), 9u);
    int done = 0;
    // Hides the first `hidden` bubbles and shows the rest. Eight hidden is refused and leaves them
    // hidden; seven is accepted, calls back and shows them all.
    auto showAllBut = [&](size_t hidden) {
        for (size_t i = 0; i < car->bot.size(); ++i) car->bot[i]->gameObject()->SetActive(i >= hidden);
    };
    showAllBut(8);
    car->CheckXitXeDone([&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(car->bot[0]->gameObject()->activeSelf());
    showAllBut(7);
    car->CheckXitXeDone([&] { ++done; });
    EXPECT_EQ(done, 1);
    for (Image* b : car->bot) EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(car->scNuoc->gameObject()->activeSelf());
    EXPECT_FALSE(car->scNuoc->Card->InputEnabled) << "the film waits for the rag";
}

// Starts at the dent stage without washing the car, by setting the current tool and calling
// HutLomXe() directly. The base SetUp must run first, as it fills `lv`.
class CarDents : public CarLevel {
protected:
    void SetUp() override {
        CarLevel::SetUp();
        lv->_toolsLv4Repair = ToolsLv4Repair::dayapxuat;
        lv->HutLomXe();
        seconds(1.1);
    }
    // Puts the puller's cup `d` world units right of the marker and lets go of it there.
    void TapAt(size_t marker, float d) {
        Vec3 m = lv->posHutLomXe[marker]->position();
        lv->dayApSuat->gameObject()->setPosition({m.x + d, m.y, 0});
        frames(1);
        finger.tap(lv->dayApSuat);
    }
};

// Offsets of 0.52 and 0.48 bracket the limit of 0.5. Both get the same 2.1 s, long enough for a
// pull to remove its dent, so a dent still shown means that no pull began.
TEST_F(CarDents, APullStartsWithinHalfAUnitOfAMarkerWhoseDentIsShown) {
    TapAt(0, 0.52f);
    seconds(2.1);
    EXPECT_TRUE(lv->lomXe[0]->activeSelf());
    TapAt(0, 0.48f);
    seconds(2.1);
    EXPECT_FALSE(lv->lomXe[0]->activeSelf());
    EXPECT_NEAR(lv->imgFill->fillAmount, 1.0f / 3, 1e-5);
    // The dent is gone: its marker no longer pulls.
    TapAt(0, 0.0f);
    seconds(2.1);
    EXPECT_TRUE(lv->lomXe[1]->activeSelf());
    EXPECT_NEAR(lv->imgFill->fillAmount, 1.0f / 3, 1e-5);
}

// The extra tap comes 2.2 s after the pull began, when the dent is already gone but the chain is
// still running. The two waits add up to the 5.6 s that Repair() allows after the last dent.
TEST_F(CarDents, TouchingThePullerWhileAPullFinishesDoesNotStopTheChain) {
    for (size_t i = 0; i < lv->lomXe.size(); ++i) {
        TapAt(i, 0.0f);
        seconds(2.2);
        EXPECT_FALSE(lv->lomXe[i]->activeSelf()) << i;
        finger.tap(lv->dayApSuat);   // picked up again before the pull's last wait is over
        seconds(3.4);
    }
    EXPECT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::binhxitson);
}

TEST_F(CarLevel, TheTyreButtonWorksOnce) {
    finger.tap(lv->btnThayLop);
    finger.tap(lv->btnThayLop);   // still within reach while it flies off
    // A second tap that counted would have added another listener, and a single drop would then be
    // handled twice.
    EXPECT_EQ(lv->lopXeTren->onPointerUp.count(), 1u);
    EXPECT_FALSE(lv->lopXeTren->enableDrag) << "the tyre is handed over after its first rise";
    seconds(0.6);
    EXPECT_TRUE(lv->lopXeTren->enableDrag);
    // Dropped too far from the wheel it stays there, no longer bobbing, and can be tried again.
    Vec2 spot{-300, -250};
    finger.press(lv->lopXeTren).moveTo(harness::Target::At(spot), 0.3).release();
    seconds(1.0);
    EXPECT_LT((At(lv->lopXeTren->gameObject()) - spot).length(), 1.0f);
    EXPECT_FALSE(lv->_isThayLopDone);
    finger.press(lv->lopXeTren).moveTo(harness::Target::At(At(lv->lopXeSin)), 0.3).release();
    EXPECT_TRUE(lv->_isThayLopDone);
}

TEST_F(CarPlay, TheFlatTyreFliesOffWhenTheNewOneIsOn) {
    ASSERT_TRUE(lv->lopXeHong);
    ChangeTyre();   // leaves 1.1 s, past the 1 s flight
    EXPECT_FALSE(lv->lopXeHong->gameObject()->activeSelf());
    EXPECT_LT(Vec3::Distance2D(lv->lopXeHong->gameObject()->position(), GameModel::PosOut), 1e-3f);
}

// Built on CarCompactTest, not CarLevel, so no level is on show beforehand. Position in the list
// must match `level`: 0 is the car, 1 the compact.
TEST_F(CarCompactTest, CatalogueEntriesBuildTheirLevels) {
    std::vector<ItemLevelData> entries = CarCompactLevelCatalogue();
    ASSERT_EQ(entries.size(), 2u);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].level, static_cast<int>(i));
        EXPECT_EQ(entries[i].keyUnlock, 0);
        EXPECT_TRUE(entries[i].sprLevel);
    }
    Object* car = Instantiate(entries[0].baseLevel);
    Object* compact = Instantiate(entries[1].baseLevel);
    EXPECT_NE(car->GetComponent<Lv3Repair>(), nullptr);
    EXPECT_NE(compact->GetComponent<BaseLevel>(), nullptr);
    EXPECT_EQ(compact->GetComponent<BaseLevel>()->typeLevel(), TypeLevel::Repair);
}
