// Rules of the shared repair tools and cleaning mechanics that the levels rely on: thresholds at
// their boundary, radii at their boundary, one completion per step, the tray's hearts and home
// moves, and the bin's lid.
#include "Scripts/GamePlay/MucBang/Level2/DapCang.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/SuaChua/RepairArt.h"
#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"
#include "repair_fixture.h"

using namespace engine;

// Adds nothing to the shared fixture. Except for the wheel, hammer and saddle tray tests, which
// show a real level, the tests build the few objects a step needs by hand, so a rule can be
// checked without playing up to it.
class RepairSteps : public RepairTest {};

// Drives OnPause directly with chosen progress values instead of scratching, which puts the value
// exactly on the limit. Every case gets a fresh step and layer, because a completed step hides its
// layer and must not complete again.
TEST_F(RepairSteps, ScratchStepThresholdsAndOneCompletion) {
    struct Case { PassTest test; float p; bool done; };
    // Exactly 0.9 tells the two tests apart: Greater refuses it, AtLeast takes it. The other
    // values lie one 255th apart around the limit: 230/255 is about 0.902 and passes Greater,
    // 229/255 is about 0.898 and fails AtLeast.
    for (Case c : {Case{PassTest::Greater, 0.9f, false}, Case{PassTest::Greater, 230 / 255.0f, true},
                   Case{PassTest::AtLeast, 0.9f, true}, Case{PassTest::AtLeast, 229 / 255.0f, false}}) {
        Object* root = Object::Create("Root");
        root->sizeDelta = {kCanvasWidth, kCanvasHeight};
        auto* host = root->AddComponent<DragItem>();
        ProgressBar bar = RepairArt::AddProgressBar(*root);
        CleaningSteps::LayerDef entry;
        entry.surface = SurfaceArt::Solid(100, 100, Color::black());
        RubfoilManager* layer = CleaningSteps::AddLayer(*root, entry);
        ScratchSurfaceStep step;
        step.test = c.test;
        // The bar check below depends on this flag: progress reaches the bar when the tool is let
        // go.
        step.fillOnRelease = true;
        step.bar = bar;
        int done = 0;
        step.Begin(host, layer, root, {1, 1}, [&] { ++done; });
        step.OnPause(layer, 0.5f);
        EXPECT_FLOAT_EQ(bar.Fill(), 0.5f) << "a release below the threshold shows where it got to";
        step.OnPause(layer, c.p);
        step.OnPause(layer, c.p);   // one lift reported twice in a frame
        EXPECT_EQ(done, c.done ? 1 : 0) << c.p;
        // A completed step hides its layer, while an unfinished one must leave it visible so the
        // player can go on.
        EXPECT_EQ(layer->gameObject()->activeSelf(), !c.done);
        Object::Destroy(root);
        frames(1);
    }
}

// Checks the reveal distance on both sides of 0.3 world units, then the release rule: with more
// than releaseLimit spots hidden a release does nothing, and at the limit it completes once and
// shows the remainder.
TEST_F(RepairSteps, FoamRevealRadiusAndReleaseLimit) {
    Object* root = Object::Create("Root");
    std::vector<Image*> spots;
    for (int i = 0; i < 4; ++i) {
        // Spots stand 400 canvas units apart, about two world units, so one position of the nozzle
        // can reveal one spot at most and the hidden count falls by single steps.
        Image* s = scenekit::Decor(*root, "s", nullptr, {i * 400.0f, 0}, {10, 10});
        s->gameObject()->SetActive(false);
        spots.push_back(s);
    }
    Object* nozzle = Object::Create("Nozzle", root);
    FoamSpotStep step;
    step.spots = &spots;
    step.releaseLimit = 2;
    // The distance rule is in world units but anchoredPosition is in canvas units, hence the
    // factor. At about 192 units to one, 0.31 is roughly 59.5 units from the first spot and 0.3 is
    // 57.6.
    nozzle->anchoredPosition = {0.31f * kUnitsPerWorld, 0};
    step.Reveal(nozzle);
    EXPECT_EQ(step.HiddenCount(), 4) << "0.31 away stays hidden";
    nozzle->anchoredPosition = {0.3f * kUnitsPerWorld, 0};
    step.Reveal(nozzle);
    EXPECT_EQ(step.HiddenCount(), 3) << "0.3 away is revealed";
    int done = 0;
    // Three spots are still hidden here, one over the limit of two, so this release must not
    // finish the step.
    EXPECT_FALSE(step.Release([&] { ++done; }));
    nozzle->anchoredPosition = {400, 0};
    step.Reveal(nozzle);
    EXPECT_TRUE(step.Release([&] { ++done; })) << "exactly the limit left hidden completes";
    EXPECT_EQ(step.HiddenCount(), 0) << "and shows the rest";
    // The step is already over, so a further release reports false and done stays at 1 although no
    // spot is hidden.
    EXPECT_FALSE(step.Release([&] { ++done; }));
    EXPECT_EQ(done, 1);
}

// With an empty list there is no swirl whose wiping could end the step, so the first release has
// to complete it; otherwise the level would wait forever.
TEST_F(RepairSteps, RagOverNoSwirlsCannotHang) {
    std::vector<RubfoilManager*> none;
    RagSwirlStep step;
    step.layers = &none;
    step.Begin(nullptr, 2);
    int done = 0;
    EXPECT_TRUE(step.Release([&] { ++done; }));
    EXPECT_EQ(done, 1);
}

TEST_F(RepairSteps, ToolTrayHeartsAndHomeMoves) {
    Object* root = Object::Create("Root");
    root->sizeDelta = {kCanvasWidth, kCanvasHeight};
    auto* owner = root->AddComponent<DragItem>();
    std::vector<DragItem*> tools;
    for (int i = 0; i < 2; ++i) {
        DragItem* t = AddDragItem<DragItem>(*root, "Tool" + std::to_string(i), sprites::Emoji("🧽"), {0, 0}, {150, 150});
        tools.push_back(t);
    }
    ToolTray tray;
    tray.tray = tools;
    // Home places are world positions: tool 0 goes to x = -1 and tool 1 to x = 1, which is -192
    // and 192 on the canvas.
    tray.place = [](int i) { return Vec3{-1.0f + 2.0f * i, -2.5f, 0}; };
    int expected = 1;
    // The tray asks through this callback which index is due, so the lambda reads the variable by
    // reference. Tool 1 is due throughout, which makes tool 0 the wrong one.
    tray.expected = [&] { return expected; };
    tray.LayOut(owner);
    seconds(1.1);
    // Read only after the tools have had time to travel to their places; an earlier reading would
    // give a point on the way, not home.
    Vec2 home0 = Centre(tools[0]->gameObject());
    EXPECT_NEAR(home0.x, -192, 1);
    rec->clear();
    DropAt(tools[0]->gameObject(), {0, 300});
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1) << "wrong tool: broken heart";
    seconds(1.1);
    EXPECT_NEAR(Centre(tools[0]->gameObject()).y, home0.y, 1) << "and it flies home";
    DropAt(tools[1]->gameObject(), {0, 300});
    seconds(1.1);
    // The recorder was not cleared after the wrong drop, so a count still at 1 means this drop
    // added no sound.
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1) << "the expected tool is silent";
    EXPECT_NEAR(Centre(tools[1]->gameObject()).y, 300, 2) << "and stays where it was let go";
}

TEST_F(RepairSteps, BinLidWaitsForItsStepAndOpensOnce) {
    Object* root = Object::Create("Root");
    root->sizeDelta = {kCanvasWidth, kCanvasHeight};
    Trash* t = RepairArt::AddTrash(*root, {0, 0});
    t->gameObject()->SetActive(true);
    frames(1);
    finger.tap(t->napThung);
    EXPECT_FALSE(t->isOpen()) << "no step yet: the lid stays shut";
    int opened = 0;
    t->SetInit([&] { ++opened; });
    finger.tap(t->napThung);
    // Lets the lid finish opening, so that the next tap meets an open bin and shows that the
    // callback and the sound do not repeat.
    seconds(0.6);
    finger.tap(t->napThung);
    seconds(0.6);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rec->soundCount("sound_ingame/mo_nap_thung_rac"), 1);
}

// The same bottle serves two jobs, and the set-up call made before the press decides which way it
// leans: -15 degrees after InitXitBot, 15 after InitXitHong, which also switches the spray
// animation to xitSon.
TEST_F(RepairSteps, ScooterBottleTiltsByItsSetUp) {
    Object* root = Object::Create("Root");
    root->sizeDelta = {kCanvasWidth, kCanvasHeight};
    BinhXit* b = RepairArt::AddScooterBottle(*root, {0, 0}, Color::rgb(0xF48FB1), Color::rgb(0xCFD8DC));
    b->gameObject()->SetActive(true);
    b->InitXitBot();
    finger.press(b).wait(0.8);
    EXPECT_NEAR(b->gameObject()->localRotation, -15, 0.5);
    // Waits after letting go so the second press starts from a settled bottle and not from a tilt
    // still in progress.
    finger.release().wait(0.8);
    b->InitXitHong();
    finger.press(b).wait(0.8);
    EXPECT_NEAR(b->gameObject()->localRotation, 15, 0.5);
    EXPECT_EQ(b->animXit->skeletonDataAsset, b->xitSon);
    finger.release();
}

// Pulling the wheel counts from one world unit on. Drops at 0.99 and 1.01 units, about 190 and 194
// canvas units, bracket that limit; the short one puts the wheel back at once and brings in no
// tool.
TEST_F(RepairSteps, ScooterWheelPullAndFitRadii) {
    auto* lv = Show<Lv1Repair>(Lv1RepairTemplate());
    ASSERT_NE(lv, nullptr);
    BanhXeTruot* w = lv->xeTruot->banhXeTruot;
    Vec2 start = Centre(w->gameObject());
    DropAt(w->gameObject(), start + Vec2{-0.99f * kUnitsPerWorld, 0});
    EXPECT_NEAR(Centre(w->gameObject()).x, start.x, 0.5) << "0.99 away jumps back";
    EXPECT_FALSE(lv->reLauXe->gameObject()->activeSelf());
    DropAt(w->gameObject(), start + Vec2{-1.01f * kUnitsPerWorld, 0});
    seconds(0.6);
    EXPECT_TRUE(lv->reLauXe->gameObject()->activeSelf()) << "pulled off: the rag comes in";
}

// Strikes come from moving the hammer while it is held, and completion needs all frames struck as
// well as a release. A tap alone moves no frame, and a short stroke leaves frames over.
TEST_F(RepairSteps, HammerNeedsEveryFrameAndARelease) {
    auto* lv = Show<Lv1Repair>(Lv1RepairTemplate());
    ASSERT_NE(lv, nullptr);
    int done = 0;
    lv->bgRepair->RePair([&] { ++done; });
    frames(2);
    DapCang* d = lv->bgRepair->dapBanhXe;
    finger.tap(d->hammer);
    EXPECT_EQ(d->frameIndex(), 0) << "a tap without moving strikes nothing";
    Vec2 c = Centre(d->hammer->gameObject());
    finger.press(d->hammer).moveTo(c + Vec2{-100, 100}, 0.5).release();
    EXPECT_EQ(done, 0) << "frames left";
    seconds(0.4);
    // Aims far outside the hammer's box, up and to the left, so that the stroke is long enough for
    // the remaining frames and also runs into the limits on both axes.
    finger.press(d->hammer).moveTo(c + Vec2{-900, 900}, 1.2).release();
    EXPECT_LE(d->hammer->AnchorPos().y, Hammer::kMaxY) << "clamped to its box";
    EXPECT_GE(d->hammer->AnchorPos().x, Hammer::kMinX);
    seconds(0.4);
    finger.tap(d->hammer);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(d->hammer->enableDrag);
}

TEST_F(RepairSteps, SaddleTrayShowsBrokenHeartWhileTheFoamBottleIsExpected) {
    auto* lv = Show<lv2Repair>(lv2RepairTemplate());
    ASSERT_NE(lv, nullptr);
    RepairYen* y = lv->repairYen;
    int called = 0;
    y->Repair([&] { ++called; });
    seconds(1.1);
    rec->clear();
    Vec2 home = Centre(y->relau->gameObject());
    // The rag is picked up while the state is still xitBot, so the drop is a wrong choice and the
    // rag has to return to its place.
    DropAt(y->relau->gameObject(), {0, 200});
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1);
    seconds(1.1);
    EXPECT_NEAR(Centre(y->relau->gameObject()).x, home.x, 1);
    // A finished step's tool no longer replays it: the rag's release only counts while expected.
    y->OnPauseScratchBot();
    EXPECT_EQ(y->_typeDungCuSuaYen, TypeDungCuSuaYen::xitBot);
    EXPECT_EQ(called, 0);
}

// The authoring helpers of the sort lists and the swirl markers, shared by the bin, bed and box
// levels: the lists they fill are what the steps count.
TEST_F(RepairSteps, SortListAuthoringNumbersPiecesAndHidesTheirPlaces) {
    Object* root = Object::Create("Root");
    Object* bin = Object::Create("Bin", root);
    Object* box = Object::Create("Box", bin);
    Object* capPlace = Object::Create("Cap", box);   // found however deep it sits
    Object* canPlace = Object::Create("Can", bin);
    Object* loose = Object::Create("Loose", root);
    Object* kept = Object::Create("Kept", root);
    // Four records cover the cases: a place nested deeper in the bin, a piece that already has an
    // ItemSort, a piece with no match and no place, and one with no match but a place of its own.
    // Places are looked up by name under the bin, so the pieces sharing those names under the root
    // are not mistaken for them.
    std::vector<ItemSortInfo> list(4);
    list[0].rectPosIncorrect = Object::Create("Cap", root);
    list[1].rectPosIncorrect = Object::Create("Can", root);
    list[1].rectPosIncorrect->AddComponent<ItemSort>();
    list[2].rectPosIncorrect = loose;                // no place named like it under the bin
    list[3].rectPosIncorrect = Object::Create("Old", root);
    list[3].rectPosCorrect = kept;
    SetDataSortList(list, bin);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id, static_cast<int>(i));
        EXPECT_EQ(list[i].rectPosIncorrect->GetComponentsInChildren<ItemSort>(true).size(), 1u) << "one ItemSort, never two";
    }
    EXPECT_EQ(list[0].rectPosCorrect, capPlace);
    EXPECT_EQ(list[1].rectPosCorrect, canPlace);
    EXPECT_EQ(list[2].rectPosCorrect, nullptr);
    EXPECT_EQ(list[3].rectPosCorrect, kept) << "no place found: the one it had stays";
    for (Object* place : {capPlace, canPlace, kept}) EXPECT_FALSE(place->activeSelf()) << place->name;
    // AnyShown looks at the pieces, not at their places: the places were just hidden and it still
    // answers true.
    EXPECT_TRUE(AnyShown(list));
    EXPECT_FALSE(AllLitterLanded(list));

    // Without a container the places it already has are hidden, as the bicycle's litter is.
    std::vector<ItemSortInfo> litter(1);
    litter[0].rectPosIncorrect = Object::Create("Peel", root);
    litter[0].rectPosCorrect = Object::Create("PeelPlace", root);
    SetDataSortList(litter, nullptr);
    EXPECT_FALSE(litter[0].rectPosCorrect->activeSelf());
    EXPECT_NE(litter[0].itemSort(), nullptr);
    litter[0].rectPosIncorrect->SetActive(false);
    EXPECT_FALSE(AnyShown(litter)) << "a placed piece is hidden";

    Object* markers = Object::Create("Markers", root);
    markers->AddComponent<Image>();
    scenekit::Decor(*markers, "m0", nullptr, {0, 0}, {10, 10});
    scenekit::Decor(*markers, "m1", nullptr, {20, 0}, {10, 10})->gameObject()->SetActive(false);
    EXPECT_EQ(CleaningSteps::ImagesUnder(markers).size(), 2u) << "hidden markers count, the parent's own image not";
    EXPECT_TRUE(CleaningSteps::ImagesUnder(nullptr).empty());
}

TEST_F(RepairSteps, DragFlagFollowsTheToolAndDiesWithItsOwner) {
    Object* root = Object::Create("Root");
    auto* owner = root->AddComponent<DragItem>();
    bool dragging = false;
    // Starts as true so that the check below fails if the callback never runs, not only if it runs
    // with the flag still set.
    bool flagAtRelease = true;
    int released = 0;
    CleaningSteps::DragFlag f = CleaningSteps::WhileDragged(owner, &dragging, [&] {
        flagAtRelease = dragging;
        ++released;
    });
    f.drag(true);
    EXPECT_TRUE(dragging);
    f.release();
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(flagAtRelease) << "the per-frame pass is off before the release is handled";
    f.drag(true);
    // The flag is true at this moment and lives outside the destroyed objects, so a late write by
    // the callbacks can be observed. It is cleared by hand below, and drag and release must then
    // leave both it and the counter alone.
    Object::Destroy(root);
    frames(1);
    dragging = false;
    f.drag(true);
    f.release();
    EXPECT_FALSE(dragging);
    EXPECT_EQ(released, 1) << "nothing runs for a level that is gone";
}
