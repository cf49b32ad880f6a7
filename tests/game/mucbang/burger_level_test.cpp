// The hamburger level played through with the finger, and its ordering and drop rules.
#include "game/game_fixture.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/MucBang/lv5/Lv5Muc.h"

#include "engine/platform/offscreen.h"
#include "engine/render/draw.h"

#include <cstdlib>
#include <filesystem>
#include "harness/screen.h"

using namespace engine;
using harness::Finger;
using harness::Target;
using Kind = TypeNguyenLieuHamburger;

// Plays the hamburger level with a simulated finger and checks both the running game and the draw
// list it produces. A test opens the level through start(), looks ingredients up with record() and
// drags them home with place(), then steps game time so flights and squirts can finish before it
// asserts. The level's ingredient index is the thread through the tests: it names the kind
// accepted now and moves on when that kind is complete. The fixture counts dish signals, which
// shows whether the finale handed over to the meal.
class BurgerLevelTest : public GameTest {
protected:
    // The listener is keyed by this fixture, so TearDown has to remove it under the same key
    // before the base class tears the game down.
    void SetUp() override {
        GameTest::SetUp();
        Signals::Get<MucBangSignals>().AddListener(this, [this] { ++dishes; });
    }
    void TearDown() override {
        Signals::Get<MucBangSignals>().RemoveListener(this);
        GameTest::TearDown();
    }
    Lv5Muc* start() {
        Object* o = Instantiate(Lv5MucTemplate(), canvas);
        lv = o->GetComponent<Lv5Muc>();
        lv->ShowView();
        frames(2);
        return lv;
    }
    // nth counts down only on records of the right kind, because && skips the decrement on the
    // others. With nth = 1 the first tomato compares 1 and leaves 0, and the second tomato is
    // returned. When nothing matches, the test is marked failed and the first record is returned,
    // so the list must not be empty.
    const ItemHamburgerInfo& record(Kind k, int nth = 0) {
        for (const ItemHamburgerInfo& r : lv->itemHamburgerInfos)
            if (r.typeNguyenLieuHamburger == k && nth-- == 0) return r;
        ADD_FAILURE() << "no record of kind " << static_cast<int>(k);
        return lv->itemHamburgerInfos.front();
    }
    // Drags the record's ingredient to its place, offset by `off` canvas units.
    void place(const ItemHamburgerInfo& r, Vec2 off = {}) {
        Vec2 c = Finger::CanvasCentre(r.itemCorrect);
        Finger().drag(r.itemIncorrect, Target::At(c + off), 0.4);
    }
    // Where an image is drawn in this frame's draw list: the last quad of its sprite (-1: not drawn).
    static int DrawnAt(const Image* im) {
        // The loop runs to the end without a break, so the highest quad index wins, and a higher
        // index is painted later. Quads are matched by sprite, so two images sharing one sprite
        // can't be told apart here.
        DrawList list;
        BuildDrawList(list);
        int at = -1;
        for (size_t i = 0; i < list.quads().size(); ++i)
            if (list.quads()[i].sprite == im->sprite && list.quads()[i].color.a > 0) at = static_cast<int>(i);
        return at;
    }
    Lv5Muc* lv = nullptr;
    int dishes = 0;
};

TEST_F(BurgerLevelTest, StacksInOrderAndHandsOverToTheMealOnce) {
    start();
    std::vector<ItemHamburger*> kinds;
    for (const ItemHamburgerInfo& r : lv->itemHamburgerInfos) kinds.push_back(r.itemIncorrect);
    harness::ExpectPicture("burger_start", harness::ObjectsOf(kinds));
    for (const ItemHamburgerInfo& r : lv->itemHamburgerInfos) {
        SCOPED_TRACE(r.itemIncorrect->gameObject()->name);
        // The index is compared with the kind's enum value, so the records have to be listed in
        // stacking order. Both tomato records see the same index, since it waits for the second
        // one.
        ASSERT_EQ(lv->indexNguyenLieu(), static_cast<int>(r.typeNguyenLieuHamburger));
        place(r);
        const bool sauce = r.itemIncorrect->IsSauce();
        seconds(sauce ? 0.6 : 0.35);
        EXPECT_TRUE(r.IsDonItemHamburger());
        if (r.typeNguyenLieuHamburger == Kind::hanhTay) harness::ExpectPicture("burger_mid", {r.itemCorrect});
        if (sauce) seconds(r.itemIncorrect->TimeAnim() + 0.4);   // the bottle squirts and goes home
    }
    EXPECT_EQ(lv->indexNguyenLieu(), 8);
    // The top bun flies in over everything on the counter, the sauce bottles included.
    harness::ExpectPicture("burger_finale", {lv->matTrenHamburger});
    const int bun = DrawnAt(lv->matTrenHamburger->GetComponent<Image>());
    ASSERT_GE(bun, 0);
    // A smaller quad index means the bottle is painted before the bun and so lies under it.
    for (Kind k : {Kind::mayonnaise, Kind::tuongOt}) EXPECT_LT(DrawnAt(record(k).itemIncorrect->img), bun) << static_cast<int>(k);
    EXPECT_EQ(rec->soundCount("Squish"), 2);
    EXPECT_EQ(rec->soundCount("sound_ui/TurnSound"), static_cast<int>(lv->itemHamburgerInfos.size()));
    EXPECT_TRUE(lv->matTrenHamburger->activeSelf());
    // The bun was on its way since the last sauce was placed.
    seconds(0.5);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    EXPECT_NEAR(Vec3::Distance2D(lv->matTrenHamburger->position(), lv->posMatTrenHamburger->position()), 0, 1e-3);
    harness::ExpectPicture("burger_done", {lv->matTrenHamburger});
    EXPECT_EQ(dishes, 0);
    // The dish signal falls between 0.5 and 2.6 seconds after the finale picture, and the sound
    // comes before it.
    seconds(2.1);
    EXPECT_EQ(dishes, 1);
    // Dragging an ingredient that is already placed must not start the finale again.
    place(record(Kind::tuongOt));
    seconds(5);
    EXPECT_EQ(dishes, 1);
    EXPECT_FALSE(lv->hasReportedWin());
}

TEST_F(BurgerLevelTest, AKindOutOfOrderIsRefusedWithABrokenHeart) {
    start();
    const ItemHamburgerInfo& salad = record(Kind::salad);
    // Nothing is placed yet, so the index is 0 and salad, whose turn comes at 1, is refused.
    place(salad);
    seconds(0.5);
    EXPECT_FALSE(salad.IsDonItemHamburger());
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1);
    EXPECT_NEAR(Vec3::Distance2D(salad.itemIncorrect->gameObject()->position(),
                                 Vec3(salad.itemIncorrect->positionInit)), 0, 1e-3) << "back where it started";

    // The chilli bottle tilts when held even now, and straightens when refused.
    const ItemHamburgerInfo& chilli = record(Kind::tuongOt);
    Finger f;
    f.press(chilli.itemIncorrect).wait(0.8);
    // DeltaAngle is signed, and a half turn may read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(DeltaAngle(chilli.itemIncorrect->gameObject()->worldRotation(), 0)), 180, 1);
    f.release();
    seconds(0.8);
    EXPECT_NEAR(DeltaAngle(chilli.itemIncorrect->gameObject()->worldRotation(), 0), 0, 1);

    // Two tomatoes: the index moves on only after the second.
    place(record(Kind::mayonnaise));
    seconds(0.6);
    EXPECT_EQ(lv->indexNguyenLieu(), 1) << "the next kind is accepted as the mayonnaise arrives";
    place(record(Kind::salad));
    seconds(0.4);
    place(record(Kind::thit));
    seconds(0.4);
    place(record(Kind::caChua, 0));
    seconds(0.4);
    EXPECT_EQ(lv->indexNguyenLieu(), 3);
    place(record(Kind::caChua, 1));
    seconds(0.4);
    EXPECT_EQ(lv->indexNguyenLieu(), 4);
}

TEST_F(BurgerLevelTest, DropRadiusIsOneWorldUnit) {
    start();
    const ItemHamburgerInfo& mayo = record(Kind::mayonnaise);
    const ItemHamburgerInfo& salad = record(Kind::salad);
    place(mayo);
    seconds(0.6);
    ASSERT_EQ(lv->indexNguyenLieu(), 1);
    // The offset is in canvas units, so the world radius is scaled by kUnitsPerWorld. The miss
    // comes first, which leaves the same salad unplaced for the hit at 0.99.
    place(salad, {0, 1.01f * kUnitsPerWorld});
    seconds(0.4);
    EXPECT_FALSE(salad.IsDonItemHamburger()) << "just outside the radius: back to the board";
    place(salad, {0.99f * kUnitsPerWorld, 0});
    seconds(0.4);
    EXPECT_TRUE(salad.IsDonItemHamburger());
}

TEST_F(BurgerLevelTest, ALevelLeftDuringTheFinaleSendsNoDish) {
    start();
    for (const ItemHamburgerInfo& r : lv->itemHamburgerInfos) {
        place(r);
        seconds(r.itemIncorrect->IsSauce() ? 0.6 + r.itemIncorrect->TimeAnim() + 0.4 : 0.35);
    }
    ASSERT_TRUE(lv->matTrenHamburger->activeSelf());
    Object::Destroy(lv->gameObject());
    // Four seconds is longer than the finale needs to send its dish in the full playthrough, so a
    // callback that outlived the level would show up in the count.
    seconds(4);
    EXPECT_EQ(dishes, 0);
}
