// The sortable item and the rules of the four sorting levels: the drop radius, the snap, the
// tilts, the start-place shuffles, the containers of the desk and the dressing table's drawer,
// lid, ring, earrings and compact.
#include "Scripts/GamePlay/XapXep/Lv3Sort.h"
#include "Scripts/GamePlay/XapXep/LvSortNormal.h"
#include "Scripts/GamePlay/XapXep/SortLevelCommon.h"
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"
#include "Scripts/GamePlay/XapXep/lvOneSort.h"
#include "Scripts/GamePlay/XapXep/lvTwoSort.h"
#include "sorting_fixture.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// A pair of vectors holding the same points, each exactly once.
::testing::AssertionResult SamePlaces(std::vector<Vec2> a, std::vector<Vec2> b) {
    // Orders by x, then y, so equal points end up next to each other and both lists can be
    // compared element by element.
    auto less = [](Vec2 p, Vec2 q) { return p.x != q.x ? p.x < q.x : p.y < q.y; };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < a.size(); ++i)
        if (a[i] == a[i + 1]) return ::testing::AssertionFailure() << "two objects share (" << a[i].x << ", " << a[i].y << ")";
    // The comparison is exact, so callers whose positions went through world-space arithmetic must
    // round both lists first.
    if (a != b) return ::testing::AssertionFailure() << "the start places are not the template's";
    return ::testing::AssertionSuccess();
}

float Tilt(const ItemSortInfo& r) { return r.rectPosIncorrect->worldRotation(); }

class SortRules : public SortLevelTest {};

// One record in an empty scene: its place at world (1, 1), the object somewhere else.
struct Lone {
    Object* root;
    ItemSortInfo r;
};
// The object starts at (-300, -300) with no tilt, while the place is at (192, 192), by default
// turned 40 and scaled to 0.5. Movement, turn and scale therefore each have a visible change to
// make during a snap.
Lone MakeLone(float slotScale = 0.5f, float slotRotation = 40) {
    BuildScope scope;
    Object* root = scenekit::Layer(*World::get().sceneRoot(), "Lone");
    sortkit::Layers layers{scenekit::Layer(*root, "O"), scenekit::Layer(*root, "S"), scenekit::Layer(*root, "I")};
    sortkit::Piece p{"Thing", sprites::Emoji("🧸"), {120, 120}, {-300, -300}, 0, {192, 192}, slotRotation, slotScale};
    return {root, sortkit::AddRecord(layers, p)};
}

} // namespace

// ---- the sortable item --------------------------------------------------------------------------

TEST_F(SortRules, SnapTurnsMovesAndScalesOntoThePlaceThenSwapsTheObjectForIt) {
    Lone lone = MakeLone();
    ItemSortInfo& r = lone.r;
    // Dragging is switched on first, so that enableDrag reading false at the end can only come
    // from the snap.
    r.itemSort()->SetDrag(true);
    bool done = false;
    r.SetItemSortDone([&] { done = true; });
    // Stops while the snap is still running; the further 0.1 s below brings the total to 0.3 s, by
    // which time it must have ended.
    seconds(0.2);
    EXPECT_TRUE(r.rectPosIncorrect->activeSelf());   // still visible, still touchable mid-snap
    EXPECT_TRUE(r.itemSort()->enableDrag);
    EXPECT_FALSE(done);
    seconds(0.1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(r.rectPosIncorrect->activeSelf());
    EXPECT_FALSE(r.itemSort()->enableDrag);
    EXPECT_TRUE(r.rectPosCorrect->activeSelf());
    EXPECT_NEAR(r.DistanceToSlot(), 0, 1e-4);
    EXPECT_NEAR(Tilt(r), 40, 1e-3);
    // The object takes on the scale of its place, 0.5 here, before it is hidden.
    EXPECT_NEAR(r.rectPosIncorrect->localScale.x, 0.5f, 1e-5);
}

TEST_F(SortRules, SnapWithoutScaleKeepsTheSizeAndMoveLeavesThePlaceHidden) {
    Lone a = MakeLone();
    a.r.SetItemSortDoneNotScale();
    seconds(0.3);
    EXPECT_FALSE(a.r.rectPosIncorrect->activeSelf());
    // The place has scale 0.5, so a scale still at 1 shows that this variant ignored it.
    EXPECT_EQ(a.r.rectPosIncorrect->localScale.x, 1.0f);

    Lone b = MakeLone();
    // Switched off beforehand, so the true value checked below shows that MoveItemSort turns
    // dragging on again.
    b.r.itemSort()->SetDrag(false);
    b.r.MoveItemSort(b.r.rectPosCorrect);
    seconds(0.3);
    // Unlike the two snaps above, a plain move leaves the object visible and does not swap it for
    // its place.
    EXPECT_TRUE(b.r.rectPosIncorrect->activeSelf());
    EXPECT_FALSE(b.r.rectPosCorrect->activeSelf());
    EXPECT_TRUE(b.r.itemSort()->enableDrag);
    EXPECT_NEAR(b.r.DistanceToSlot(), 0, 1e-4);
}

// The item holds the level's press and release listeners; a level that is gone must not hear them.
TEST_F(SortRules, BoundListenersGoQuietOnceTheLevelIsGone) {
    Lone lone = MakeLone();
    ItemSort* item = lone.r.itemSort();
    Object* level = Object::Create("Level", World::get().sceneRoot());
    int ups = 0, downs = 0;
    // The first argument is the owner whose lifetime limits the listeners. The release callback
    // comes before the press callback, so swapping the two lambdas would compile and still be
    // wrong.
    sortlevel::Bind(level->AddComponent<Image>(), item, [&] { ++ups; }, [&] { ++downs; });
    item->onPointerDown.Invoke();
    item->onPointerUp.Invoke();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);

    // No frame is run before the events fire again, so the listeners have to fall silent from the
    // moment of Destroy, not from the later release of memory.
    Object::Destroy(level);   // its handles go empty at once, its memory at the end of the frame
    item->onPointerDown.Invoke();
    item->onPointerUp.Invoke();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);
}

TEST_F(SortRules, ATouchWithoutADragTiltsAndAWrongDropTiltsFurther) {
    Lone lone = MakeLone();
    ItemSortInfo& r = lone.r;
    r.itemSort()->SetDrag(true);
    int downs = 0, drags = 0;
    r.itemSort()->onPointerDown.AddListener([&] { ++downs; });
    r.itemSort()->onDragItem.AddListener([&](bool) { ++drags; });
    // Press and release at one point with no movement between, so the press is heard but no drag
    // is reported.
    finger.press(r.rectPosIncorrect).release();
    seconds(0.6);
    EXPECT_NEAR(Tilt(r), ItemSort::kTouchAngle, 1e-3);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(rec->soundCount("poc_4"), 1);
    Vec2 where = r.rectPosIncorrect->anchoredPosition;
    // Despite its name this does not straighten the object: it ends at kWrongDropAngle, and the
    // position must not change.
    r.itemSort()->ResetAngleItemSort();
    seconds(0.6);
    EXPECT_NEAR(Tilt(r), ItemSort::kWrongDropAngle, 1e-3);
    EXPECT_EQ(r.rectPosIncorrect->anchoredPosition, where);
}

// The drop radius, edge included, along both axes: the toy room's shelf places sit on exact
// binary fractions of a world unit, so these distances are exact.
TEST_F(SortRules, ADropExactlyHalfAUnitAwayPlacesAndJustBeyondTilts) {
    // Offsets are in world units. 0.5 must place and 0.51 must not, tried to the right and
    // downwards so that neither axis is left out of the distance.
    struct Case { Vec3 offset; bool places; };
    const Case cases[] = {{{0.5f, 0, 0}, true}, {{0, -0.5f, 0}, true}, {{0.51f, 0, 0}, false}, {{0, -0.51f, 0}, false}};
    for (const Case& c : cases) {
        // Each case builds its own level, because a record placed in one case could not be dropped
        // again in the next.
        auto* lv = Show<LvSortNormal>(LvSortNormalTemplate());
        ASSERT_NE(lv, nullptr);
        ItemSortInfo& r = lv->itemSortInfos[0];
        // Set directly instead of with the finger, so no conversion through screen coordinates can
        // shift the distance off the exact edge.
        r.rectPosIncorrect->setPosition(r.rectPosCorrect->position() + c.offset);
        // Guards the test itself: if the arithmetic landed on the wrong side of the radius, the
        // case stops here instead of blaming ItemUp.
        ASSERT_EQ(r.DistanceToSlot() <= 0.5f, c.places) << r.DistanceToSlot();
        lv->ItemUp(r, r.itemSort());
        seconds(0.6);
        EXPECT_EQ(r.IsPlaced(), c.places) << c.offset.x << ", " << c.offset.y;
        if (!c.places) {
            EXPECT_NEAR(Tilt(r), ItemSort::kWrongDropAngle, 1e-3);
        }
        // The level is removed and a frame run, so the next case does not share the scene with it.
        Object::Destroy(lv->gameObject());
        frames(1);
    }
}

// ---- every level: a drop too far tilts the object and leaves it; a second drop places it ----

struct LevelCase { const char* name; Template (*make)(); };
class SortWrongDrop : public SortLevelTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SortWrongDrop, TiltsAndStaysThenPlacesWhenDroppedAgain) {
    // The parameter gives a template function and no concrete class, so the level is instantiated
    // and handled through BaseLevel.
    Object* root = Instantiate(GetParam().make());
    auto* lv = root->GetComponent<BaseLevel>();
    lv->ShowView();
    frames(2);
    // The record list is reached through the concrete class. A level added to the suite below
    // without a matching cast here stops at the null check.
    std::vector<ItemSortInfo>* list = nullptr;
    if (auto* a = dynamic_cast<LvSortNormal*>(lv)) list = &a->itemSortInfos;
    if (auto* b = dynamic_cast<lvTwoSort*>(lv)) list = &b->itemSortInfos;
    if (auto* c = dynamic_cast<Lv3Sort*>(lv)) list = &c->itemSortInfos;
    if (auto* d = dynamic_cast<lvOneSort*>(lv)) list = &d->itemSortInfos;
    ASSERT_NE(list, nullptr);
    ItemSortInfo& r = (*list)[0];
    // Centre works in canvas units, so 0.6 of a world unit is multiplied by kUnitsPerWorld. The
    // drop lands below the place and just outside the 0.5 radius.
    DropAt(r.rectPosIncorrect, Centre(r.rectPosCorrect) + Vec2{0, -0.6f * kUnitsPerWorld});
    seconds(0.6);
    ASSERT_GT(r.DistanceToSlot(), 0.5f);
    // Taken after the tilt has had time to end; the extra second that follows shows that the
    // object does not drift back to its start.
    Vec2 droppedAt = r.rectPosIncorrect->anchoredPosition;
    EXPECT_FALSE(r.IsPlaced());
    EXPECT_FALSE(r.rectPosCorrect->activeSelf());
    EXPECT_NEAR(Tilt(r), ItemSort::kWrongDropAngle, 1e-3);
    seconds(1);
    EXPECT_EQ(r.rectPosIncorrect->anchoredPosition, droppedAt);
    // A failed drop must leave the record usable: the same object is picked up from where it lies,
    // already tilted, and placed.
    Place(r);
    EXPECT_TRUE(r.IsPlaced());
    EXPECT_TRUE(results.empty());
}

// The case name becomes the suffix of the test name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Levels, SortWrongDrop,
                         ::testing::Values(LevelCase{"LvSortNormal", LvSortNormalTemplate}, LevelCase{"lvTwoSort", lvTwoSortTemplate},
                                           LevelCase{"Lv3Sort", Lv3SortTemplate}, LevelCase{"lvOneSort", lvOneSortTemplate}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the shuffles ---------------------------------------------------------------------------------

template <class L>
std::vector<Vec2> AnchoredStarts(const L& lv) {
    // Entries follow record order, so comparing two results with == also tells who stands where.
    // Anchored positions are relative to the parent; the dressing table test, where objects change
    // parent, reads world positions instead.
    std::vector<Vec2> v;
    for (const ItemSortInfo& r : lv.itemSortInfos) v.push_back(r.rectPosIncorrect->anchoredPosition);
    return v;
}

TEST_F(SortRules, ShufflesUseEveryStartPlaceOnce) {
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        // Seeded before ShowView, which deals the places, so a failing seed can be repeated.
        random::seed(seed);
        Object* a = Instantiate(LvSortNormalTemplate());
        Object* b = Instantiate(Lv3SortTemplate());
        auto* toys = a->GetComponent<LvSortNormal>();
        auto* desk = b->GetComponent<Lv3Sort>();
        // Must be read before ShowView, while the objects still stand where the template put them.
        const auto toysBefore = AnchoredStarts(*toys), deskBefore = AnchoredStarts(*desk);
        toys->ShowView();
        desk->ShowView();
        frames(2);
        EXPECT_TRUE(SamePlaces(AnchoredStarts(*toys), toysBefore)) << "seed " << seed;
        EXPECT_TRUE(SamePlaces(AnchoredStarts(*desk), deskBefore)) << "seed " << seed;
        // SamePlaces ignores order and would also pass if nothing had been shuffled, so this asks
        // that at least one toy changed place.
        EXPECT_NE(AnchoredStarts(*toys), toysBefore) << "seed " << seed;
        Object::Destroy(a);
        Object::Destroy(b);
        frames(1);
    }
}

TEST_F(SortRules, ToyRoomWithoutShuffleKeepsTheTemplatePlaces) {
    Object* a = Instantiate(LvSortNormalTemplate());
    auto* toys = a->GetComponent<LvSortNormal>();
    // Has to be cleared before ShowView, since the shuffle happens there.
    toys->isDaoDo = false;
    const auto before = AnchoredStarts(*toys);
    toys->ShowView();
    frames(2);
    EXPECT_EQ(AnchoredStarts(*toys), before);
}

TEST_F(SortRules, KitchenKeepsItsFirstTwoAndSwapsTheRestAmongThemselves) {
    // One seed may happen to deal the original order, so movement is asked for over the four seeds
    // together, not for each one.
    bool anyMoved = false;
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        random::seed(seed);
        Object* a = Instantiate(lvTwoSortTemplate());
        auto* k = a->GetComponent<lvTwoSort>();
        auto before = AnchoredStarts(*k);
        k->ShowView();
        frames(2);
        auto after = AnchoredStarts(*k);
        EXPECT_EQ(after[0], before[0]);
        EXPECT_EQ(after[1], before[1]);
        // The first two records are left out of both lists: they are compared one to one above,
        // and a swap between them and the rest would show up here as a foreign place.
        EXPECT_TRUE(SamePlaces({after.begin() + 2, after.end()}, {before.begin() + 2, before.end()})) << "seed " << seed;
        anyMoved |= after != before;
        Object::Destroy(a);
        frames(1);
    }
    EXPECT_TRUE(anyMoved);
}

TEST_F(SortRules, DressingTableDealsWorldPlacesAndTheDrawerAndBackPlacesTakeTheirObjects) {
    for (uint64_t seed : {1u, 7u, 42u}) {
        random::seed(seed);
        Object* a = Instantiate(lvOneSortTemplate());
        auto* lv = a->GetComponent<lvOneSort>();
        std::vector<Vec2> before;
        // World positions, because dealing also moves objects between parents and their anchored
        // positions would no longer be comparable.
        for (const ItemSortInfo& r : lv->itemSortInfos) before.push_back(r.rectPosIncorrect->position().xy());
        lv->ShowView();
        frames(2);
        std::vector<Vec2> after;
        for (const ItemSortInfo& r : lv->itemSortInfos) {
            Vec2 p = r.rectPosIncorrect->position().xy();
            // Changing parent can leave tiny float differences, which the exact comparison in
            // SamePlaces would reject. Both lists are rounded to four decimals, so 1.23456 becomes
            // 1.2346.
            after.push_back({std::round(p.x * 1e4f) / 1e4f, std::round(p.y * 1e4f) / 1e4f});
            Object* parent = r.rectPosIncorrect->parent();
            // Tells whether this object now stands where the record with the given id started. It
            // uses the unrounded position and a tolerance of 1e-4.
            auto near = [&](IdItemSortLv1 id) {
                return Vec2::Distance(p, before[static_cast<size_t>(id)]) < 1e-4f;
            };
            // The parent depends on the place and not on the object: whichever records are dealt
            // the starting places of but4 and but5 must become children of the drawer, so that
            // they move with it.
            if (near(IdItemSortLv1::but4) || near(IdItemSortLv1::but5)) {
                EXPECT_EQ(parent, lv->nganKeo);
            } else if (near(IdItemSortLv1::Tree)) {
                // The object dealt Tree's place goes under bg as its first child; the index
                // matters as well as the parent.
                EXPECT_EQ(parent, lv->bg);
                EXPECT_EQ(r.rectPosIncorrect->GetSiblingIndex(), 0);
            } else {
                EXPECT_EQ(parent, lv->lonxon);
            }
        }
        // Rounded only now, because near() in the loop above compares against the unrounded
        // values.
        for (Vec2& p : before) p = {std::round(p.x * 1e4f) / 1e4f, std::round(p.y * 1e4f) / 1e4f};
        EXPECT_TRUE(SamePlaces(after, before)) << "seed " << seed;
        Object::Destroy(a);
        frames(1);
    }
}

// ---- lists a level can't run ---------------------------------------------------------------------

TEST_F(SortRules, KitchenWithFewerThanThreeRecordsRefusesToStartWithoutCrashing) {
    // A hand-made level with two valid records. The kitchen keeps its first two in place, so a
    // list this short leaves nothing to shuffle.
    Template two = MakeLevelTemplate<lvTwoSort>("TwoOnly", [](Object& root, lvTwoSort& lv) {
        sortkit::Layers layers{scenekit::Layer(root, "O"), scenekit::Layer(root, "S"), scenekit::Layer(root, "I")};
        lv.itemSortInfos.push_back(sortkit::AddRecord(layers, {"A", sprites::Emoji("🍳"), {100, 100}, {0, -300}, 0, {0, 300}, 0, 1}));
        lv.itemSortInfos.push_back(sortkit::AddRecord(layers, {"B", sprites::Emoji("🫖"), {100, 100}, {200, -300}, 0, {200, 300}, 0, 1}));
        lv.SetPosData();
    });
    auto* lv = Show<lvTwoSort>(two);
    ASSERT_NE(lv, nullptr);
    EXPECT_TRUE(rec->logs().contains("lvTwoSort: needs at least 3 sortable records, has 2"));
    // The refusal leaves the objects undraggable, so a player cannot half-play a level that never
    // started.
    for (const ItemSortInfo& r : lv->itemSortInfos) EXPECT_FALSE(r.itemSort()->enableDrag);
    seconds(1);
    EXPECT_TRUE(results.empty());
}

// ---- the desk's containers -----------------------------------------------------------------------

TEST_F(SortRules, DeskContainersWaitForTheirContentsThenCloseWithAClack) {
    auto* lv = Show<Lv3Sort>(Lv3SortTemplate());
    ASSERT_NE(lv, nullptr);
    // Indexes by enum value, so it relies on the record list being in the order of IdItemSortLv3.
    auto at = [&](IdItemSortLv3 id) -> ItemSortInfo& { return lv->itemSortInfos[static_cast<size_t>(id)]; };
    ItemSortInfo& wallet = at(IdItemSortLv3::vi);
    ItemSortInfo& airPod = at(IdItemSortLv3::airPod);

    // The wallet onto its place with a note still out: nothing at all.
    rec->clear();
    // Dropped right on the centre of its place, so distance cannot be the reason for the refusal.
    DropAt(wallet.rectPosIncorrect, Centre(wallet.rectPosCorrect));
    seconds(0.6);
    EXPECT_FALSE(wallet.IsPlaced());
    EXPECT_NEAR(Tilt(wallet), ItemSort::kTouchAngle, 1e-3);   // the touch tilt only
    EXPECT_EQ(rec->soundCount("clack") + rec->soundCount("dat_do"), 0);

    // The first earbud clacks without closing the case; the second closes it.
    Place(at(IdItemSortLv3::tai2));
    // The sound alone does not mean closed: napmo, the open case, is still showing after the first
    // earbud and gives way to napdong with the second.
    EXPECT_EQ(rec->soundCount("clack"), 1);
    EXPECT_TRUE(lv->napmo->activeSelf());
    Place(at(IdItemSortLv3::tai1));
    EXPECT_EQ(rec->soundCount("clack"), 2);
    EXPECT_FALSE(lv->napmo->activeSelf());
    EXPECT_TRUE(lv->napdong->activeSelf());

    // Six of the wallet's seven contents. The wallet must still be open after them, which leaves
    // the closing to money5 alone.
    for (IdItemSortLv3 id : {IdItemSortLv3::thexanh, IdItemSortLv3::theden, IdItemSortLv3::money1, IdItemSortLv3::money3,
                             IdItemSortLv3::money2, IdItemSortLv3::money4})
        Place(at(id));
    EXPECT_TRUE(lv->vimo->activeSelf());
    // Counts start again here, so the single clack and the missing dat_do below belong to the last
    // note only.
    rec->clear();
    Place(at(IdItemSortLv3::money5));
    EXPECT_EQ(rec->soundCount("clack"), 1);
    EXPECT_EQ(rec->soundCount("dat_do"), 0);
    EXPECT_FALSE(lv->vimo->activeSelf());
    EXPECT_TRUE(lv->vidong->activeSelf());

    // Now the wallet and the case take their places, at their own size, with a plain "dat_do".
    rec->clear();
    Place(wallet);
    Place(airPod);
    EXPECT_TRUE(wallet.IsPlaced());
    EXPECT_TRUE(airPod.IsPlaced());
    // Still 1, so the closed wallet goes onto its place without taking over a scale.
    EXPECT_EQ(wallet.rectPosIncorrect->localScale.x, 1.0f);
    EXPECT_EQ(rec->soundCount("dat_do"), 2);
    // Filling, closing and placing both containers is not a win by itself.
    EXPECT_TRUE(results.empty());
}

// ---- the dressing table ----------------------------------------------------------------------------

class DressingTable : public SortLevelTest {
protected:
    // The base fixture is set up first because Show depends on it. A failed ASSERT here makes
    // GoogleTest skip the test body, so the tests can use lv without checking it.
    void SetUp() override {
        SortLevelTest::SetUp();
        lv = Show<lvOneSort>(lvOneSortTemplate());
        ASSERT_NE(lv, nullptr);
    }
    ItemSortInfo& at(IdItemSortLv1 id) { return lv->itemSortInfos[static_cast<size_t>(id)]; }
    // Distance left to the shut position. Read together with drawerToOpen: when both are clearly
    // above zero the drawer is part-way.
    float drawerToClosed() const { return Vec2::Distance(lv->nganKeo->anchoredPosition, lv->posNganKeoDong.xy()); }
    float drawerToOpen() const { return Vec2::Distance(lv->nganKeo->anchoredPosition, lv->posNganKeoMo.xy()); }
    // Bypasses the level's ItemUp, so its rules for lid, earrings and ring are not consulted. The
    // ASSERT at the end leaves only this helper; the calling test carries on.
    void PlaceAllDirectly() {   // every record snapped by the record itself, no finger needed
        for (ItemSortInfo& r : lv->itemSortInfos) r.SetItemSortDone();
        seconds(0.3);
        ASSERT_EQ(CountNotSorted(lv->itemSortInfos), 0);
    }
    lvOneSort* lv = nullptr;
};

TEST_F(DressingTable, TheLidGoesOnTheJarWhereverTheJarLies) {
    ItemSortInfo& lid = at(IdItemSortLv1::napKemChekd);
    ItemSortInfo& jar = at(IdItemSortLv1::kemchekd);
    if (jar.rectPosIncorrect->parent() == lv->nganKeo) {   // dealt into the drawer: open it first
        finger.tap(lv->btnNganKeo);
        seconds(1.1);
    }
    // Aims at the jar's present position and not at the lid's own recorded place, since the jar
    // may have been dealt anywhere.
    DropAt(lid.rectPosIncorrect, Centre(jar.rectPosIncorrect));
    seconds(0.3);
    EXPECT_TRUE(lid.IsPlaced());
    EXPECT_TRUE(lv->posNapkemchekd->activeSelf());
    // Covering the jar does not place it; the jar still has to be sorted as a record of its own.
    EXPECT_FALSE(jar.IsPlaced());
    EXPECT_EQ(rec->soundCount("dat_do"), 1);
}

TEST_F(DressingTable, AnEarringWaitsForItsStandAndThePuffShutsTheCompact) {
    ItemSortInfo& earring = at(IdItemSortLv1::bong);
    // Distance is zero, so the tilt that follows comes from the missing stand, khungdebong. Once
    // that is placed, the same drop succeeds.
    DropAt(earring.rectPosIncorrect, Centre(earring.rectPosCorrect));
    seconds(0.6);
    EXPECT_FALSE(earring.IsPlaced());
    EXPECT_NEAR(Tilt(earring), ItemSort::kWrongDropAngle, 1e-3);
    Place(at(IdItemSortLv1::khungdebong));
    Place(earring);
    EXPECT_TRUE(earring.IsPlaced());

    // The starting state is checked first, so the later values are known to come from the puff.
    // One image is hidden through its alpha and the other shown by activating its object, hence
    // the two kinds of check.
    EXPECT_EQ(lv->imgGuongNapPhan->alpha(), 1.0f);
    EXPECT_FALSE(lv->imgNapPhan->gameObject()->activeSelf());
    Place(at(IdItemSortLv1::MutInHopPhan));
    EXPECT_EQ(lv->imgGuongNapPhan->alpha(), 0.0f);
    EXPECT_TRUE(lv->imgNapPhan->gameObject()->activeSelf());
}

// With things still out, the drawer only opens: a press on an open drawer does nothing and
// plays nothing, and a press while it opens lets it finish opening.
TEST_F(DressingTable, WithThingsStillOutTheDrawerOpensAndStaysOpen) {
    finger.tap(lv->btnNganKeo);
    seconds(0.4);
    // These two make sure that the second press really comes while the drawer is moving; otherwise
    // the test would prove nothing about it.
    ASSERT_GT(drawerToClosed(), lvOneSort::kDrawerClosedRadius);
    ASSERT_GT(drawerToOpen(), 1);
    finger.tap(lv->btnNganKeo);   // half-way open
    // With the 0.4 s before it this makes 1.1 s, the wait given to a full opening elsewhere, so
    // the first movement must have run on undisturbed.
    seconds(0.7);
    EXPECT_NEAR(drawerToOpen(), 0, 1e-3) << "a press while it opened stopped or turned it";
    finger.tap(lv->btnNganKeo);   // open
    seconds(1.1);
    EXPECT_NEAR(drawerToOpen(), 0, 1e-3);
    // One sound for three presses: the two that were ignored stay silent.
    EXPECT_EQ(rec->soundCount("mo_ngan_keo"), 1);
    EXPECT_TRUE(results.empty());
}

// Shutting is the last move of the level: a press while it shuts keeps it shutting.
TEST_F(DressingTable, APressWhileTheDrawerShutsKeepsItShutting) {
    finger.tap(lv->btnNganKeo);
    seconds(1.1);
    // With nothing left unsorted, the next press is allowed to shut the drawer instead of being
    // ignored.
    PlaceAllDirectly();
    finger.tap(lv->btnNganKeo);
    seconds(0.5);
    ASSERT_GT(drawerToClosed(), lvOneSort::kDrawerClosedRadius);
    ASSERT_GT(drawerToOpen(), 1);
    finger.tap(lv->btnNganKeo);   // half-way shut
    // A press that turned the drawer round would leave it open by now, and the closed radius and
    // the win below would both fail.
    seconds(1.1);
    EXPECT_LE(drawerToClosed(), lvOneSort::kDrawerClosedRadius);
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
}

TEST_F(DressingTable, ShuttingTheDrawerWhileItStillOpensWinsOnceEverythingIsPlaced) {
    PlaceAllDirectly();
    // The drawer has not been used yet. Being shut with everything in place is not enough; the win
    // comes from the act of shutting it.
    EXPECT_TRUE(results.empty());
    finger.tap(lv->btnNganKeo);
    seconds(0.3);
    // Pressed 0.3 s into the opening. With everything placed this press turns the drawer back,
    // whereas with things still out it would have been ignored.
    finger.tap(lv->btnNganKeo);
    seconds(0.9);
    EXPECT_TRUE(results.empty());   // not before the drawer is shut
    // The win must arrive between 0.9 s and 1.2 s after the second press, even though the drawer
    // was only part-way open when it turned.
    seconds(0.3);
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
    finger.tap(lv->btnNganKeo);     // opening and shutting again wins nothing more
    seconds(1.1);
    finger.tap(lv->btnNganKeo);
    seconds(1.1);
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
}
