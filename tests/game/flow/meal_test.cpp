// The eating scene: feeding the dish to the girl piece by piece, her animations, and the win.
#include "flow_fixture.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Popup/ResultGame.h"

#include <set>

namespace {
using engine::Vec3;
}

// Starts each test in the eating scene with a dish of two pieces. Releasing a piece at the mouth
// makes the girl chew, then laugh, about 2.2 s in all; once no piece is left, a further 2 s wait
// leads to the win. The waits in the tests are built from these two spans.
class MealTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        enterAndShow(kCookingLevel);
        ASSERT_TRUE(eating()->inMeal());
        // Asserted before the indexing below; a fatal failure in SetUp also keeps the test body
        // from running.
        ASSERT_EQ(eating()->foodMuc.size(), 1u);
        pieces = eating()->foodMuc[0].foodMuc;
        ASSERT_EQ(pieces.size(), 2u);
    }
    std::string girl() const { return eating()->characterGirl->currentAnimationName(); }
    Vec3 mouth() const { return eating()->miengGirl->position(); }
    void feed(FoodMuc* piece) { harness::Finger().press(piece).moveTo(eating()->miengGirl, 0.3).release(); }
    std::vector<FoodMuc*> pieces;
};

TEST_F(MealTest, GirlAnimationsLookAndMoveDifferently) {
    auto data = BgMucBang::GirlSkeleton();
    ASSERT_EQ(data->animations.size(), 4u);
    // The enum value is used as the index into the list, so the order of the animations must match
    // AnimGirl.
    EXPECT_EQ(data->animations[static_cast<int>(AnimGirl::Cuoi)].name, "cuoi");
    EXPECT_EQ(data->animations[static_cast<int>(AnimGirl::HaMieng)].name, "ha_mieng");
    EXPECT_EQ(data->animations[static_cast<int>(AnimGirl::Idle)].name, "idle");
    EXPECT_EQ(data->animations[static_cast<int>(AnimGirl::Nhai)].name, "nhai");
    std::set<std::string> looks;
    // A look is the emoji plus the motion number, so two animations may share one of them but not
    // both.
    for (auto& a : data->animations) looks.insert((a.sprite ? a.sprite->emoji : a.frames.at(0)->emoji) + std::to_string(int(a.motion)));
    EXPECT_EQ(looks.size(), 4u);
}

TEST_F(MealTest, FeedingEveryPieceWinsAfterTheLastLaugh) {
    EXPECT_EQ(girl(), "idle");
    for (FoodMuc* p : pieces) {
        EXPECT_TRUE(p->IsActive());
        EXPECT_TRUE(p->enableDrag);
    }
    harness::Finger f;
    f.press(pieces[0]);
    EXPECT_EQ(girl(), "ha_mieng");
    EXPECT_TRUE(rec->audio().effectLoop());
    f.moveTo(eating()->miengGirl, 0.3).release();
    EXPECT_FALSE(pieces[0]->IsActive());
    EXPECT_EQ(girl(), "nhai");
    EXPECT_EQ(rec->soundCount("sound_ingame/nhan_Vat/nha_vat_nhai"), 1);
    seconds(1.25);
    EXPECT_EQ(girl(), "cuoi");
    EXPECT_EQ(rec->soundCount("sound_ingame/nhan_Vat/nv_cuoi"), 1);
    seconds(1.0);
    EXPECT_EQ(girl(), "idle");
    seconds(3);
    EXPECT_EQ(count("show_popup_ResultGame"), 0) << "a piece is left";

    feed(pieces[1]);
    // 4.1 s after the last piece, just short of 2.2 + 2; the next 0.2 s cross that point.
    seconds(2.2 + 1.9);
    EXPECT_EQ(count("show_popup_ResultGame"), 0);
    seconds(0.2);
    ASSERT_NE(openPopup<ResultGame>(), nullptr);
    EXPECT_EQ(openPopup<ResultGame>()->resultPlay(), ResultPlay::Win);
    EXPECT_FALSE(eating()->inMeal());
    EXPECT_TRUE(rec->logs().contains("ShowPopupResult: LeaveFood"));
}

TEST_F(MealTest, APieceIsEatenWithinTwoUnitsOfTheMouth) {
    struct Case {
        float dx;
        bool eaten;
    };
    for (Case c : {Case{2.0f, true}, Case{2.01f, false}, Case{0.0f, true}}) {
        FoodMuc* p = pieces[0];
        eating()->ShowView();   // every piece back, draggable
        engine::Vec2 start = p->posInitAnChor;
        // Placed by hand and handed to LeaveFood directly, so the distance is exact: 2.0 still
        // counts as eaten, 2.01 does not.
        p->gameObject()->setPosition(mouth() + Vec3{0, c.dx, 0});
        eating()->LeaveFood(p);
        EXPECT_EQ(!p->IsActive(), c.eaten) << c.dx;
        EXPECT_EQ(p->AnchorPos(), start) << "back to its place either way";
        if (!c.eaten) {
            EXPECT_FALSE(rec->audio().isEffectPlaying()) << "the mouth-open loop stops";
            EXPECT_EQ(girl(), "idle");
        }
    }
}

TEST_F(MealTest, ASecondPieceWhileChewingRestartsTheListAndStillWins) {
    feed(pieces[0]);
    seconds(0.5);
    feed(pieces[1]);
    // The first laugh was due during this wait, about 1.2 s after the first piece. One laugh in
    // total means the second piece restarted the list.
    seconds(1.25);
    EXPECT_EQ(rec->soundCount("sound_ingame/nhan_Vat/nv_cuoi"), 1) << "the first laugh was dropped";
    seconds(1.0 + 2.2);
    ASSERT_NE(openPopup<ResultGame>(), nullptr);
}

TEST_F(MealTest, AnotherCharactersAnimationListDoesNotLoseTheWin) {
    feed(pieces[0]);
    feed(pieces[1]);
    engine::Object* o = engine::Object::Create("Cat", scene);
    auto* cat = o->AddComponent<engine::Skeleton>();
    cat->skeletonDataAsset = BgMucBang::GirlSkeleton();
    // Starts while the girl's own list is running, so the two lists must be kept apart for her win
    // to arrive.
    GameExtension::SetArrayAnimSkeleton(cat, {0, 1, 2}, false);
    seconds(5);
    ASSERT_NE(openPopup<ResultGame>(), nullptr);
    EXPECT_EQ(count("show_popup_ResultGame"), 1);
}

TEST_F(MealTest, LeavingDuringTheLastWaitWinsNothingAndReplayServesTheWholeDish) {
    feed(pieces[0]);
    feed(pieces[1]);
    seconds(2.5);                  // the 2-second wait before the win has begun
    gm->BackMenu();
    enterAndShow(2);
    seconds(3);
    EXPECT_EQ(count("show_popup_ResultGame"), 0);

    enterAndShow(kCookingLevel);
    // These pointers date from SetUp, so the test relies on the eating scene outliving the levels
    // played in between.
    for (FoodMuc* p : pieces) EXPECT_TRUE(p->IsActive());
    feed(pieces[0]);
    feed(pieces[1]);
    seconds(4.5);
    EXPECT_EQ(count("show_popup_ResultGame"), 1);
}
