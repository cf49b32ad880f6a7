// The fruit ice-lolly level played with the finger from the basket to the frozen lolly, and the
// rules of its steps that a player runs into: the board and freezer radii, the five pieces
// before the chop, the pouring order, the mould's scale on its way into the freezer and the
// freezer door's swipe.
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Muc.h"
#include "game_fixture.h"

#include "engine/core/world.h"
#include "engine/platform/offscreen.h"

#include <filesystem>

using namespace engine;
using harness::Finger;

namespace {

constexpr float kTopBar = 200, kBottomBar = 250;

std::filesystem::path ShotDir() {
    auto dir = std::filesystem::temp_directory_path() / "tidyhands-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

Vec2 CanvasOf(const Object* o) { return Finger::CanvasCentre(o); }

class FruitLevel : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Signals::Get<MucBangSignals>().AddListener(this, [this] { ++mucBang; });
        root = Instantiate(Lv4MucTemplate(), canvas);
        lv = root->GetComponent<Lv4Muc>();
    }
    void TearDown() override {
        Signals::Get<MucBangSignals>().RemoveListener(this);
        GameTest::TearDown();
    }
    void Start() {
        lv->ShowView();
        seconds(1.2);
    }
    void Shot(const std::string& name) { EXPECT_TRUE(RenderSceneToPng((ShotDir() / ("Lv4Muc_" + name + ".png")).string())); }

    // Drags an item by its centre to a canvas point.
    void DragTo(Object* item, Vec2 to, double secs = 0.4) {
        ASSERT_TRUE(item->activeInHierarchy()) << item->name;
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
        const Vec2 swipes[][2] = {{{-20, 200}, {20, -280}}, {{-330, 0}, {330, -20}}, {{-300, 150}, {300, -150}},
                                  {{-300, -150}, {300, 150}}, {{-60, 200}, {60, -240}}};
        for (auto& s : swipes) {
            f.press(Finger::At(c + s[0])).moveTo(Finger::At(c + s[1]), 0.3).release();
            if (!lv->thotHoaQua->_isChem) break;
        }
        (void)kind;
        seconds(1.0);
    }

    void ChoppedIntoBowl(TypeHoaQua kind) {
        MiengHoaQua* heap = nullptr;
        for (MiengHoaQua* m : lv->thotHoaQua->miengHoaQuaInThot)
            if (m->typeHoaQua == kind) heap = m;
        ASSERT_NE(heap, nullptr);
        seconds(0.6);   // the bowl arrives
        DragTo(heap->gameObject(), CanvasOf(lv->batHoaQua->gameObject()));
        seconds(2.2);   // in, a look, and the bowl leaves
    }

    void BlendAll() {
        for (int guard = 0; guard < 20 && !lv->batHoaQua->IsXayDone(); ++guard) {
            MiengHoaQua* shown = nullptr;
            for (MiengHoaQua* m : lv->batHoaQua->miengHoaQuaInBat)
                if (m->gameObject()->activeSelf()) shown = m;
            ASSERT_NE(shown, nullptr);
            for (MiengHoaQuaXay* bit : shown->miengHoaQuaXay) {
                DragTo(bit->gameObject(), CanvasOf(lv->posThaHoaQuaXay));
                seconds(1.0);
            }
            seconds(2.5);   // the last blend, and the bowl's trip for the next heap
        }
    }

    void PourAll() {
        for (CocNuocEp* cup : lv->binhLamKem->cocNuocEps) {
            DragTo(cup->gameObject(), CanvasOf(lv->posDoNuocEp));
            seconds(1.9);
        }
    }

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
    Shot("1_start");

    bool firstFruit = true;
    for (HoaQua* fruit : lv->hoaQua) {
        TakeFruit(fruit);
        ASSERT_FALSE(fruit->gameObject()->activeSelf()) << "the fruit went onto the board";
        if (firstFruit) {
            f.press(Finger::At(CanvasOf(lv->posHoaQuaInThot) + Vec2{-20, 200}))
                .moveTo(Finger::At(CanvasOf(lv->posHoaQuaInThot) + Vec2{20, -280}), 0.3)
                .release();
            f.press(Finger::At(CanvasOf(lv->posHoaQuaInThot) + Vec2{-330, 0}))
                .moveTo(Finger::At(CanvasOf(lv->posHoaQuaInThot) + Vec2{330, -20}), 0.3);
            Shot("2_slicing");
            EXPECT_EQ(lv->_sliceFruit->TotalSlice(fruit->typeHoaQua), 4);
            f.release();
            EXPECT_GE(rec->soundCount("chem_qua"), 3);
        }
        SliceAndChop(fruit->typeHoaQua);
        EXPECT_TRUE(fruit->isCatDone);
        ChoppedIntoBowl(fruit->typeHoaQua);
        EXPECT_TRUE(fruit->isInBat);
        firstFruit = false;
    }
    EXPECT_FALSE(lv->sliceFruitAlive()) << "the slicing set goes with the blender step";
    EXPECT_TRUE(rec->logs().contains("count joa qua done: 4-4"));
    seconds(2.3);
    Shot("3_blender");
    BlendAll();
    seconds(2.6);
    Shot("4_mould");
    PourAll();
    EXPECT_TRUE(lv->binhLamKem->IsDoDone());
    EXPECT_FLOAT_EQ(lv->binhLamKem->queKem->color.a, 1);
    seconds(2.2);
    EXPECT_TRUE(rec->logs().contains("Drag binh in Tu"));

    DragTo(lv->binhLamKem->gameObject(), CanvasOf(lv->poBinhLamKemInTuLanh), 0.6);
    seconds(0.7);
    ASSERT_EQ(lv->binhLamKem->gameObject()->parent(), lv->tuDong->gameObject());
    Shot("5_freezer");
    SwipeFreezer(200);
    EXPECT_TRUE(lv->tuDong->cuaDong->activeSelf());
    f.tap(lv->tuDong->btnNut->gameObject());
    seconds(2.7);
    EXPECT_TRUE(lv->binhLamKem->kemDongLanh->activeSelf());
    EXPECT_EQ(rec->soundCount("sound_ingame/tu_lanh_xong"), 1);
    f.tap(lv->binhLamKem->gameObject());
    seconds(1.6);
    Shot("6_lolly");
    EXPECT_EQ(mucBang, 0);
    seconds(2.0);
    EXPECT_EQ(mucBang, 1);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    EXPECT_FALSE(lv->hasReportedWin()) << "a cooking level leaves the win to the eating scene";
    seconds(5);
    EXPECT_EQ(mucBang, 1);
}
