// The fruit ice-lolly level played with the finger from the basket to the frozen lolly, and the
// rules of its steps that a player runs into: the board and freezer radii, the five pieces
// before the chop, the pouring order, the mould's scale on its way into the freezer and the
// freezer door's swipe.
#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/MucBang/BgMucBang.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Muc.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4MucLevels.h"
#include "game_fixture.h"
#include "harness/screen.h"
#include "game/mucbang/feed_meal.h"

#include "engine/core/world.h"
#include "engine/platform/sdl_sprite_pixels.h"
#include "engine/render/outline.h"
#include "engine/slice/slice.h"


using namespace engine;
using harness::Finger;

namespace {

// Canvas y runs from the centre, so the highest a fruit's top edge may reach is kCanvasHeight / 2
// - 200.
constexpr float kTopBar = 200, kBottomBar = 250;

Vec2 CanvasOf(const Object* o) { return Finger::CanvasCentre(o); }

// The helpers work in canvas coordinates, and most of them let the clock run after the gesture, so
// the moves and timers of one step are over before the next begins. Shortening a wait makes the
// next helper reach for an object that is still on its way.
class FruitLevel : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sdl::InstallSpritePixels();   // as the program does: the fruits' outlines come from their pictures
        // The listener is keyed by this and captures this, so TearDown has to remove it under the
        // same key before the fixture goes.
        Signals::Get<MucBangSignals>().AddListener(this, [this] { ++mucBang; });
        root = Instantiate(Lv4MucTemplate(), canvas);
        lv = root->GetComponent<Lv4Muc>();
    }
    void TearDown() override {
        Signals::Get<MucBangSignals>().RemoveListener(this);
        // The pixel source is set outside the fixture's own members, so it is taken off again
        // rather than left for the next test.
        SetSpritePixelSource(nullptr);
        GameTest::TearDown();
    }
    // The 1.2 s outlast the basket's flight; positions read earlier would be those of fruits still
    // moving.
    void Start() {
        lv->ShowView();
        seconds(1.2);
    }
    static void Shot(const std::string& name, const std::vector<const Object*>& mustShow) {
        harness::ExpectPicture("Lv4Muc_" + name, mustShow);
    }
    static const Object* O(const Component* c) { return c ? c->gameObject() : nullptr; }

    // Drags an item by its centre to a canvas point.
    void DragTo(Object* item, Vec2 to, double secs = 0.4) {
        // A failed ASSERT here leaves only this helper: the test that called it runs on, so the
        // failures that follow are often just the echo of this one.
        ASSERT_TRUE(item->activeInHierarchy()) << item->name;
        // The press goes to whatever lies on top at that point. Checking it first tells a covered
        // item apart from a drop that the level refused.
        EXPECT_EQ(input::RaycastTop(Screen::CanvasToScreen(CanvasOf(item))), item) << item->name << " is covered";
        f.press(item).moveTo(Finger::At(to), secs).release();
    }

    void TakeFruit(HoaQua* fruit) {
        DragTo(fruit->gameObject(), CanvasOf(lv->posHoaQuaInThot));
        seconds(0.4);
    }

    // Swipes across the fruit on the board until the knife has chopped it.
    void SliceAndChop(TypeHoaQua kind) {
        const Vec2 c = CanvasOf(lv->posHoaQuaInThot);
        // Offsets from the board's centre: near vertical, near horizontal, both diagonals, then
        // near vertical again. Each line runs right across the fruit, so the first two make two
        // and then four pieces, and a later one passes the five that the chop needs.
        const Vec2 swipes[][2] = {{{-20, 200}, {20, -280}}, {{-330, 0}, {330, -20}}, {{-300, 150}, {300, -150}},
                                  {{-300, -150}, {300, 150}}, {{-60, 200}, {60, -240}}};
        for (auto& s : swipes) {
            f.press(Finger::At(c + s[0])).moveTo(Finger::At(c + s[1]), 0.3).release();
            if (!lv->thotHoaQua->_isChem) break;
        }
        (void)kind;
        // The chop lands 0.5 s after the last drag event, so a full second covers it even when the
        // final swipe was the one that set it off.
        seconds(1.0);
    }

    void ChoppedIntoBowl(TypeHoaQua kind) {
        MiengHoaQua* heap = nullptr;
        // The heap is looked up by fruit type and not by its place in the list; the ASSERT below
        // stops the helper before a null heap would be dragged.
        for (MiengHoaQua* m : lv->thotHoaQua->miengHoaQuaInThot)
            if (m->typeHoaQua == kind) heap = m;
        ASSERT_NE(heap, nullptr);
        seconds(0.6);   // the bowl arrives
        DragTo(heap->gameObject(), CanvasOf(lv->batHoaQua->gameObject()));
        seconds(2.2);   // in, a look, and the bowl leaves
    }

    // Each pass finds the heap now active in the bowl and drags its bits into the blender one at a
    // time. The active heap is searched for again every pass because the bowl brings a new one
    // after its trip. The guard ends the loop after 20 passes, so a blender that never reports
    // done fails the test instead of hanging it.
    void BlendAll() {
        for (int guard = 0; guard < 20 && !lv->batHoaQua->IsXayDone(); ++guard) {
            MiengHoaQua* shown = nullptr;
            for (MiengHoaQua* m : lv->batHoaQua->miengHoaQuaInBat)
                if (m->gameObject()->activeSelf()) shown = m;
            ASSERT_NE(shown, nullptr);
            for (MiengHoaQuaXay* bit : shown->miengHoaQuaXay) {
                DragTo(bit->gameObject(), CanvasOf(lv->posThaHoaQuaXay));
                seconds(1.0);
                // Taken once in the whole run: after the first bit of the second heap, with the
                // blender already in use.
                if (guard == 1 && bit == shown->miengHoaQuaXay.front()) Shot("3b_blending", {O(lv->mayXay), O(lv->batHoaQua)});
            }
            seconds(2.5);   // the last blend, and the bowl's trip for the next heap
        }
    }

    // The cups are taken in list order, the only order the mould accepts. The 1.9 s let one pour
    // finish and the pour index move on before the next cup is dragged.
    void PourAll() {
        for (CocNuocEp* cup : lv->binhLamKem->cocNuocEps) {
            DragTo(cup->gameObject(), CanvasOf(lv->posDoNuocEp));
            seconds(1.9);
        }
    }

    // The sign of dx is the direction, and only a rightward swipe can shut the door. With dx = 200
    // the finger goes from 60 left of the freezer's centre to 140 right of it, at one height.
    void SwipeFreezer(float dx) {
        Vec2 c = CanvasOf(lv->tuDong->gameObject()) + Vec2{-60, 100};
        f.press(Finger::At(c)).moveTo(Finger::At(c + Vec2{dx, 0}), 0.3).release();
        seconds(0.6);
    }

    void PlayToFreezer() {
        Start();
        for (HoaQua* fruit : lv->hoaQua) {
            TakeFruit(fruit);
            SliceAndChop(fruit->typeHoaQua);
            ChoppedIntoBowl(fruit->typeHoaQua);
        }
        seconds(2.3);
        BlendAll();
        seconds(2.6);
        PourAll();
        seconds(2.2);
    }

    GameModel& Model() { return model(); }
    Finger f;
    Object* root = nullptr;
    Lv4Muc* lv = nullptr;
    // Counts the signals that hand over to the eating scene; a full playthrough must leave it at
    // exactly 1.
    int mucBang = 0;
};

} // namespace

TEST_F(FruitLevel, PlaysFromTheBasketToTheEatingSceneOnce) {
    Start();
    EXPECT_NEAR(Vec3::Distance2D(lv->gioHoaQua->position(), lv->posGio->position()), 0, 1e-3f);
    EXPECT_EQ(rec->soundCount("sound_ui/do_vat_bay_vao"), 1);
    for (HoaQua* fruit : lv->hoaQua) {
        Vec2 c = CanvasOf(fruit->gameObject());
        Vec2 half = fruit->gameObject()->size() * 0.5f;
        EXPECT_LE(c.y + half.y, kCanvasHeight / 2 - kTopBar) << fruit->gameObject()->name;
    }
    std::vector<const Object*> fruits{lv->gioHoaQua};
    for (HoaQua* fruit : lv->hoaQua) fruits.push_back(fruit->gameObject());
    Shot("1_start", fruits);

    bool firstFruit = true;
    for (HoaQua* fruit : lv->hoaQua) {
        TakeFruit(fruit);
        ASSERT_FALSE(fruit->gameObject()->activeSelf()) << "the fruit went onto the board";
        if (firstFruit) {
            // The first fruit is cut by hand here and not by SliceAndChop, so the picture and the
            // piece count can be taken in the middle of the second swipe.
            f.press(Finger::At(CanvasOf(lv->posHoaQuaInThot) + Vec2{-20, 200}))
                .moveTo(Finger::At(CanvasOf(lv->posHoaQuaInThot) + Vec2{20, -280}), 0.3)
                .release();
            // No release yet: the finger is still down for the picture. The two crossing cuts have
            // turned one piece into two and then four, which is what TotalSlice must say before
            // the finger lifts.
            f.press(Finger::At(CanvasOf(lv->posHoaQuaInThot) + Vec2{-330, 0}))
                .moveTo(Finger::At(CanvasOf(lv->posHoaQuaInThot) + Vec2{330, -20}), 0.3);
            Shot("2_slicing", {O(lv->thotHoaQua)});
            EXPECT_EQ(lv->sliceFruitSet()->TotalSlice(fruit->typeHoaQua), 4);
            f.release();
            EXPECT_GE(rec->soundCount("chem_qua"), 3);
        }
        // For the first fruit this carries on from four pieces; the others start whole. Both end
        // past five, where the knife takes over.
        SliceAndChop(fruit->typeHoaQua);
        EXPECT_TRUE(fruit->isCatDone);
        ChoppedIntoBowl(fruit->typeHoaQua);
        EXPECT_TRUE(fruit->isInBat);
        firstFruit = false;
    }
    EXPECT_FALSE(lv->sliceFruitAlive()) << "the slicing set goes with the blender step";
    EXPECT_TRUE(rec->logs().contains("count joa qua done: 4-4"));
    seconds(2.3);
    Shot("3_blender", {O(lv->mayXay), O(lv->batHoaQua)});
    BlendAll();
    seconds(2.6);
    Shot("4_mould", {O(lv->binhLamKem), O(lv->binhLamKem->cocNuocEps.front())});
    PourAll();
    EXPECT_TRUE(lv->binhLamKem->IsDoDone());
    EXPECT_FLOAT_EQ(lv->binhLamKem->queKem->color.a, 1);
    seconds(2.2);
    EXPECT_TRUE(rec->logs().contains("Drag binh in Tu"));

    DragTo(lv->binhLamKem->gameObject(), CanvasOf(lv->poBinhLamKemInTuLanh), 0.6);
    seconds(0.7);
    // The drop makes the mould a child of the freezer. Until it is inside, the swipe below would
    // leave the door open.
    ASSERT_EQ(lv->binhLamKem->gameObject()->parent(), lv->tuDong->gameObject());
    Shot("5_freezer", {O(lv->tuDong), O(lv->binhLamKem)});
    SwipeFreezer(200);
    EXPECT_TRUE(lv->tuDong->cuaDong->activeSelf());
    f.tap(lv->tuDong->btnNut->gameObject());
    seconds(2.7);
    EXPECT_TRUE(lv->binhLamKem->kemDongLanh->activeSelf());
    EXPECT_EQ(rec->soundCount("sound_ingame/tu_lanh_xong"), 1);
    f.tap(lv->binhLamKem->gameObject());
    seconds(1.6);
    Shot("6_lolly", {lv->binhLamKem->kemDongLanh});
    // 1.6 s after the tap on the mould the signal is still pending, by 3.6 s it has come, and the
    // five seconds after that would show a second one.
    EXPECT_EQ(mucBang, 0);
    seconds(2.0);
    EXPECT_EQ(mucBang, 1);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    EXPECT_FALSE(lv->hasReportedWin()) << "a cooking level leaves the win to the eating scene";
    seconds(5);
    EXPECT_EQ(mucBang, 1);
}

TEST_F(FruitLevel, FruitGoesOntoTheBoardWithinOneUnitAndAnyReleaseLocksTheOthers) {
    Start();
    HoaQua* a = lv->hoaQua[0];
    HoaQua* b = lv->hoaQua[1];
    const Vec3 board = lv->posHoaQuaInThot->position();
    // The release is staged by setting the position and calling CatHoaQua directly, since a finger
    // drag could not place the fruit to a hundredth of a unit. 1.01 is refused and 1.0 accepted,
    // so the limit itself counts as on the board.
    a->gameObject()->setPosition({board.x + 1.01f, board.y, 0});
    lv->CatHoaQua(a);
    seconds(0.4);
    EXPECT_TRUE(a->isCat);
    EXPECT_TRUE(a->enableDrag) << "released too far: it stays where it is, still in hand";
    EXPECT_FALSE(b->enableDrag) << "the other waiting fruits are locked";
    EXPECT_TRUE(a->gameObject()->activeSelf());

    // The refused fruit kept its enableDrag, which is why the same fruit can be released a second
    // time while the others stay locked.
    a->gameObject()->setPosition({board.x + 1.0f, board.y, 0});
    lv->CatHoaQua(a);
    seconds(0.4);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "exactly 1.0 away goes onto the board";
    EXPECT_TRUE(lv->sliceFruitSet()->container(a->typeHoaQua)->activeSelf());
    EXPECT_TRUE(lv->thotHoaQua->_isChem);
}

// Every fruit's outline holds all of its picture, so the pieces show the whole fruit (the
// pineapple's crown, the orange's round).
TEST_F(FruitLevel, SlicedFruitOutlinesHoldTheirWholePicture) {
    Start();
    for (Object* c : lv->sliceFruitSet()->hoaQua) {
        SCOPED_TRACE(c->name);
        // Child 0 is the whole, still uncut fruit; its outline is the one that later cuts divide.
        ASSERT_GT(c->childCount(), 0);
        auto* piece = c->child(0)->GetComponent<slice::Sliceable>();
        ASSERT_NE(piece, nullptr);
        AlphaMask mask;
        ASSERT_TRUE(SpriteAlpha(*piece->sprite, mask)) << "the emoji font is installed with the game";
        EXPECT_LE(piece->outline.size(), 24u) << "a modest number of corners";
        const Rect r = piece->gameObject()->localRect();
        int outside = 0, opaque = 0;
        for (int y = 0; y < mask.h; ++y)
            for (int x = 0; x < mask.w; ++x) {
                // Fainter pixels, such as the soft rim of the picture, are not held against the
                // outline.
                if (mask.at(x, y) < 64) continue;
                ++opaque;
                // Takes the pixel's centre into the piece's local space. Mask rows run downwards
                // and local y upwards, so y is flipped: with mask.h = 100, r.y = -100 and r.h =
                // 200, row 0 lands at 99 and row 99 at -99.
                Vec2 local{r.x + (x + 0.5f) / mask.w * r.w, r.y + (mask.h - y - 0.5f) / mask.h * r.h};
                outside += !slice::Contains(piece->outline, local);
            }
        // Without this an empty mask would pass, having no pixel that could lie outside.
        EXPECT_GT(opaque, 1000);
        EXPECT_EQ(outside, 0) << "of " << opaque << " opaque pixels";
    }
}

TEST_F(FruitLevel, BoardChopsOnlyOnceTheFruitIsInFivePieces) {
    Start();
    HoaQua* fruit = lv->hoaQua[2];
    TakeFruit(fruit);
    const Vec2 c = CanvasOf(lv->posHoaQuaInThot);
    f.press(Finger::At(c + Vec2{-20, 200})).moveTo(Finger::At(c + Vec2{20, -280}), 0.3).release();
    f.press(Finger::At(c + Vec2{-330, 0})).moveTo(Finger::At(c + Vec2{330, -20}), 0.3).release();
    ASSERT_EQ(lv->sliceFruitSet()->TotalSlice(fruit->typeHoaQua), 4);
    // OnDrag is called with an empty event, so the board counts the pieces without a finger that
    // could cut another one. The 0.6 s wait is longer than the chop's 0.5 s delay, so a chop
    // wrongly started at four pieces would show.
    PointerEventData e;
    lv->thotHoaQua->OnDrag(e);
    seconds(0.6);
    EXPECT_FALSE(lv->thotHoaQua->animChem->gameObject()->activeSelf());
    EXPECT_TRUE(lv->thotHoaQua->_isChem);

    // One more cut, through one quarter only, by the slicer itself: no drag over the board.
    slice::Sliceable* quarter = slice::Sliceable::All().front();
    Rect r = quarter->WorldBounds();
    Vec2 mid = r.center();
    // The line reaches 2 units to either side of the quarter's middle, enough to cross it, with a
    // slight tilt. One quarter becomes two, so four pieces become five.
    ASSERT_TRUE(quarter->SliceAlong({{mid.x - 2, mid.y - 0.01f}, {mid.x + 2, mid.y + 0.01f}}).has_value());
    frames(1);
    ASSERT_EQ(lv->sliceFruitSet()->TotalSlice(fruit->typeHoaQua), 5);
    lv->thotHoaQua->OnDrag(e);
    frames(2);
    EXPECT_TRUE(lv->thotHoaQua->animChem->gameObject()->activeSelf());
    seconds(0.3);
    lv->thotHoaQua->OnDrag(e);   // every drag event starts the knife again
    // The first drag event is now 0.7 s old and the second 0.4 s. Had the delay run from the
    // first, the pieces would be out already; 0.2 s later the second one's 0.5 s are over.
    seconds(0.4);
    EXPECT_TRUE(lv->thotHoaQua->_isChem) << "pieces come 0.5 s after the last drag event";
    seconds(0.2);
    EXPECT_FALSE(lv->thotHoaQua->_isChem);
    EXPECT_TRUE(fruit->isCatDone);
    EXPECT_FALSE(lv->sliceFruitSet()->trail->activeSelf());
}

TEST_F(FruitLevel, CupsPourOnlyInFruitOrder) {
    Start();
    // Jumps straight to the mould, without slicing or blending; the wait lets the mould and its
    // cups settle, so that home below is a resting place.
    lv->ShowBinhLamKem();
    seconds(3.8);
    CocNuocEp* dau = lv->binhLamKem->cocNuocEps[0];
    CocNuocEp* kiwi = lv->binhLamKem->cocNuocEps[1];
    const Vec2 home = CanvasOf(kiwi->gameObject());
    rec->clear();
    DragTo(kiwi->gameObject(), CanvasOf(lv->posDoNuocEp));
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1) << "a broken heart for the cup out of turn";
    EXPECT_NEAR((CanvasOf(kiwi->gameObject()) - home).length(), 0, 0.5f) << "and it goes back";
    seconds(2);
    // _indexDo is the index of the cup whose turn it is: the refused kiwi leaves it at 0, and the
    // right cup moves it to 1.
    EXPECT_EQ(lv->binhLamKem->_indexDo, 0);

    rec->clear();
    DragTo(dau->gameObject(), CanvasOf(lv->posDoNuocEp));
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 0);
    seconds(1.9);
    EXPECT_EQ(lv->binhLamKem->_indexDo, 1);
    EXPECT_FLOAT_EQ(lv->binhLamKem->imgNuocEp[0]->fillAmount, 1);
    EXPECT_EQ(rec->soundCount("rot_nuoc"), 1);
    EXPECT_FLOAT_EQ(lv->binhLamKem->queKem->color.a, 0) << "the stick waits for the last pour";
}

TEST_F(FruitLevel, MouldShrinksAsItRisesIntoTheFreezer) {
    Start();
    const float yIn = lv->poBinhLamKemInTuLanh->position().y;
    const float yDone = lv->posBinhLamKemDone->position().y;
    struct Case { float y; float scale; };
    // The scale runs in a straight line from 0.5 at yIn to 1 at yDone, so halfway gives 0.5 + 0.5
    // * 0.5 = 0.75. The first and last rows lie beyond the two ends and must stay at 0.5 and 1.
    const Case cases[] = {{yIn + 0.1f, 0.5f}, {yIn, 0.5f}, {(yIn + yDone) / 2, 0.75f}, {yDone, 1}, {yDone - 0.3f, 1}};
    Object* m = lv->binhLamKem->gameObject();
    for (const Case& c : cases) {
        m->setPosition({0, c.y, 0});
        lv->SetScale(true);
        EXPECT_NEAR(m->localScale.x, c.scale, 1e-4f) << c.y;
        EXPECT_NEAR(m->localScale.y, c.scale, 1e-4f) << c.y;
    }
}

TEST_F(FruitLevel, FreezerDoorClosesOnARightwardSwipeAndOneClickFreezesOnce) {
    Start();
    TuDong* t = lv->tuDong;
    // The freezer is put in its place and shown by hand, as the steps that normally bring it in
    // are skipped.
    t->gameObject()->setPosition(lv->posTuLanh->position());
    GameExtension::Show(t);
    int frozen = 0;
    t->MoTu();
    seconds(0.6);
    SwipeFreezer(200);
    EXPECT_TRUE(t->cuaMo->activeSelf()) << "nothing inside yet: the door stays open";
    // From here on the door may close, and the callback counts finished freezes.
    t->SetDongTu([&frozen] { ++frozen; });
    f.tap(Finger::At(CanvasOf(t->gameObject()) + Vec2{-60, 100}));
    seconds(0.6);
    EXPECT_TRUE(t->cuaMo->activeSelf()) << "a press and release at one x is no swipe";
    SwipeFreezer(-200);
    EXPECT_TRUE(t->cuaMo->activeSelf());
    SwipeFreezer(200);
    EXPECT_TRUE(t->cuaDong->activeSelf());
    EXPECT_FALSE(t->cuaMo->activeSelf());
    SwipeFreezer(200);   // closes again and binds the button a second time
    f.tap(t->btnNut->gameObject());
    seconds(1.0);
    EXPECT_GT(t->imgFill->fillAmount, 0.3f);
    EXPECT_LT(t->imgFill->fillAmount, 0.8f);
    f.tap(t->btnNut->gameObject());   // the run took every listener off the button
    seconds(1.5);
    // The button was bound twice and tapped twice; a binding that outlived the first tap would
    // make this more than 1.
    EXPECT_EQ(frozen, 1);
    EXPECT_NEAR(t->gameObject()->position().x, lv->posTuLanh->position().x, 1e-3f) << "the shake ends where it began";
}

// The dish in the eating scene: three lollies, each taking the press at its centre, fed to the
// girl one by one until the meal is won, once.
TEST_F(FruitLevel, DishIsEatenLollyByLollyInTheEatingScene) {
    // The cooking level is hidden so that none of its objects can take the presses meant for the
    // meal.
    root->SetActive(false);
    // The number must match the 3 given to the FoodMucDish below, which ties the dish to the
    // current level.
    model().SetCurrentLevel(3);
    Object* o = Instantiate(BgMucBang::MakeTemplate({FoodMucDish{3, Lv4MucDish<FoodMuc>()}}), canvas);
    BgMucBang* meal = o->GetComponent<BgMucBang>();
    frames(1);
    Signals::Get<MucBangSignals>().Dispatch();
    frames(1);
    ASSERT_TRUE(meal->inMeal());
    ASSERT_EQ(meal->foodMuc.size(), 1u);
    std::vector<FoodMuc*> lollies = meal->foodMuc[0].foodMuc;
    ASSERT_EQ(lollies.size(), 3u);
    // If two lollies overlapped at a centre, a press there would feed the wrong one.
    for (FoodMuc* l : lollies)
        EXPECT_EQ(input::RaycastTop(Screen::CanvasToScreen(CanvasOf(l->gameObject()))), l->gameObject()) << l->gameObject()->name;
    Shot("7_meal", harness::ObjectsOf(lollies));
    FeedEveryPieceForOneWin(f, meal, lollies);
}
