// The table cleaning level, played to its win with the finger, and the rules that matter.
#include "Scripts/GamePlay/Clean/lv2/CleanTable.h"
#include "../repair/repair_fixture.h"
#include "drawn.h"

using namespace engine;

class TablePlay : public RepairTest {
protected:
    // Leaves the level with the cat gone and the bin tapped open, ready for litter. Returns null
    // when the level can't be shown, so callers assert on the result before using it.
    CleanTable* StartToLitter() {
        auto* lv = Show<CleanTable>(CleanTableTemplate());
        if (!lv) return nullptr;
        finger.tap(lv->meomeo);
        seconds(2.0);
        finger.tap(lv->trash->napThung);
        seconds(0.6);
        return lv;
    }
    void Place(ItemSortInfo& r) {
        DropAt(r.rectPosIncorrect, Centre(r.rectPosCorrect));
        seconds(0.3);
        EXPECT_TRUE(r.IsPlaced()) << r.rectPosIncorrect->name;
    }
};

TEST_F(TablePlay, PlaysFromShowViewToOneWin) {
    auto* lv = Show<CleanTable>(CleanTableTemplate());
    ASSERT_NE(lv, nullptr);
    Shot("CleanTable_start", Loose(lv->rac, {lv->meomeo->gameObject()}));
    // 1. The cat runs off; a second press doesn't bring the bin twice.
    finger.tap(lv->meomeo);
    // Sent with no wait after the first tap, so it arrives while the cat is still on its way out.
    finger.tap(lv->meomeo);
    seconds(2.0);
    // The cat's object is switched off at the end of its run, yet running() stays true.
    EXPECT_FALSE(lv->meomeo->gameObject()->activeSelf());
    EXPECT_TRUE(lv->meomeo->running());
    // 2. and 3. The bin, the litter.
    finger.tap(lv->trash->napThung);
    seconds(0.6);
    ASSERT_TRUE(lv->trash->isOpen());
    for (ItemSortInfo& r : lv->rac) Place(r);
    // One throw sound for each piece: a piece counted twice or passed over in silence changes the
    // total.
    EXPECT_EQ(rec->soundCount("sound_ingame/nem_rac"), static_cast<int>(lv->rac.size()));
    seconds(1.2);
    // 4. The cap.
    Place(lv->napMuc);
    seconds(1.2);
    // 5. and 6. The jars, then the table things.
    Shot("CleanTable_mid", Loose(lv->loMau, Loose(lv->itemTable)));
    for (ItemSortInfo& r : lv->loMau) Place(r);
    seconds(1.2);
    for (ItemSortInfo& r : lv->itemTable) Place(r);
    seconds(1.2);
    // 7. Foam.
    std::vector<Vec2> spots;
    // The centres are copied out before the can moves, so the path doesn't depend on what spraying
    // does to the images.
    for (Image* s : lv->bot) spots.push_back(Centre(s->gameObject()));
    Visit(lv->binhXitBot->gameObject(), lv->binhXitBot->botXit, spots, 0.02);
    ASSERT_FALSE(lv->foamStep().active());
    seconds(1.2);
    // 8. Scrub.
    std::vector<Vec2> marks;
    for (Image* m : lv->xoayBotPos) marks.push_back(Centre(m->gameObject()));
    Visit(lv->banChaiXe->gameObject(), nullptr, marks, 0.05);
    ASSERT_FALSE(lv->brushStep().active());
    seconds(1.2);
    // 9. Wipe the swirls.
    ASSERT_FALSE(lv->_xoays.empty());
    // front() here and in the loop below needs a list with at least one swirl, which the ASSERT
    // above makes sure of.
    Shot("CleanTable_rag", {lv->frameProgress, lv->_xoays.front()->gameObject(), lv->reLauXe->gameObject()});
    // Up to four rounds over all the swirls. The first swirl stands for the whole set: the rounds
    // end once it is switched off.
    for (int pass = 0; pass < 4 && lv->_xoays.front()->gameObject()->activeSelf(); ++pass)
        for (RubfoilManager* s : lv->_xoays) {
            Vec2 c = Centre(s->gameObject());
            // The sweep covers a square 120 on a side with the swirl's centre in its middle.
            Sweep(lv->reLauXe->gameObject(), lv->reLauXe->dauChui, {c.x - 60, c.y - 60, 120, 120}, 20, 0.12);
        }
    ASSERT_FALSE(lv->_xoays.front()->gameObject()->activeSelf());
    seconds(2.1);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    ExpectOneWinThatStays();
    // The cleaned table: no stain, smudge, foam or swirl is left on it.
    struct Left { const char* what; std::vector<Image*> images; };
    // The pieces are grouped by kind so that a failure names what was left behind.
    const Left leftovers[] = {{"the ink stain", {lv->vetMuc}}, {"smudges", lv->xoayBotPos}, {"foam", lv->bot},
                              {"the dirty look", {lv->imgBanBan}}};
    for (const Left& l : leftovers) EXPECT_EQ(DrawnAlpha(l.images), 0) << l.what << " left on the clean table";
    for (RubfoilManager* s : lv->_xoays) EXPECT_FALSE(s->gameObject()->activeInHierarchy()) << "a swirl left on the clean table";
    Shot("CleanTable_win", {lv->lapLanh->gameObject()});
}

TEST_F(TablePlay, LitterGoesInWithinOneUnitOfItsPlace) {
    CleanTable* lv = StartToLitter();
    ASSERT_NE(lv, nullptr);
    struct Case { float dist; bool in; };
    // 1.01 units is 193.92 canvas units and 0.99 is 190.08, just outside and just inside the limit
    // of 192.
    const Case cases[] = {{1.01f, false}, {0.99f, true}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each distance gets a piece of its own, so the miss of the first can't influence the
        // second.
        ItemSortInfo& r = lv->rac[i];
        Vec2 slot = Centre(r.rectPosCorrect);
        DropAt(r.rectPosIncorrect, slot + Vec2{0, cases[i].dist * 192});
        seconds(0.4);
        EXPECT_EQ(r.IsPlaced(), cases[i].in) << cases[i].dist;
    }
    // The first piece is still out, so the cap must not be draggable yet.
    EXPECT_FALSE(lv->napMuc.itemSort()->enableDrag) << "the cap waits for every piece";
}

// The level's litter list may change after the pieces are bound: each release still goes to
// its own piece's record.
TEST_F(TablePlay, LitterStaysBoundWhenTheListGrows) {
    auto* lv = Show<CleanTable>(CleanTableTemplate());
    ASSERT_NE(lv, nullptr);
    // With spare capacity the insert below shifts the records inside the same buffer. A binding by
    // address would then find the previous piece's record, and piece 0 would find the blank one; a
    // reallocation would instead leave such an address pointing at freed memory.
    lv->rac.reserve(lv->rac.size() + 1);   // room to grow in place: the records shift, not move away
    finger.tap(lv->meomeo);
    seconds(2.0);
    finger.tap(lv->trash->napThung);
    seconds(0.6);
    lv->rac.insert(lv->rac.begin(), ItemSortInfo{});
    // Index 0 is the blank record just inserted, so the real pieces start at 1.
    for (size_t i = 1; i < lv->rac.size(); ++i) Place(lv->rac[i]);
    seconds(1.2);
    // The blank record must not hold the step back either, though nothing was ever placed for it.
    EXPECT_TRUE(lv->napMuc.itemSort()->enableDrag) << "every piece is in: the cap is next";
}

TEST_F(TablePlay, CapTiltsWhenShortAndSnapsWhenClose) {
    CleanTable* lv = StartToLitter();
    ASSERT_NE(lv, nullptr);
    for (ItemSortInfo& r : lv->rac) Place(r);
    seconds(1.2);
    ItemSortInfo& cap = lv->napMuc;
    ASSERT_TRUE(cap.itemSort()->enableDrag);
    // 0.6 units is 115.2 canvas units and misses; the second drop at 0.45, or 86.4, snaps in. The
    // cap's limit lies between them, much tighter than the litter's one unit.
    DropAt(cap.rectPosIncorrect, Centre(cap.rectPosCorrect) + Vec2{0.6f * 192, 0});
    seconds(0.6);
    EXPECT_FALSE(cap.IsPlaced());
    EXPECT_NEAR(cap.rectPosIncorrect->localRotation, 30, 0.5);
    // Starts from the tilted cap, which shows that a miss leaves it draggable.
    DropAt(cap.rectPosIncorrect, Centre(cap.rectPosCorrect) + Vec2{0.45f * 192, 0});
    seconds(0.4);
    EXPECT_TRUE(cap.IsPlaced());
}
