// The room cleaning level, played to its win with the finger, and the rules that matter.
#include "Scripts/GamePlay/Clean/lv1/CleanRoom.h"
#include "../repair/repair_fixture.h"

using namespace engine;

namespace {
Rect Box(const RubfoilManager* l) { return harness::BoxOf(l->gameObject()); }
} // namespace

// Distances in these tests are written as a factor times 192, the length of one game unit on the
// canvas, so the factors read as the level's own limits.
class RoomPlay : public RepairTest {
protected:
    // Carries every object of the list well away from where it lies.
    void CarryOff(std::vector<ItemSortInfo>& list) {
        // 1.6 units is 307.2 canvas units straight up. ThingsLeaveOnlyWhenCarriedFarEnough puts
        // the limit between 1.45 and 1.55, so this clears it with little to spare; a smaller
        // factor would leave the pieces lying and the step unchanged.
        for (ItemSortInfo& r : list) DropAt(r.rectPosIncorrect, Centre(r.rectPosIncorrect) + Vec2{0, 1.6f * 192});
        // Callers read step() right after this, so the wait has to outlast the last piece's
        // departure.
        seconds(1.2);
    }
    void Place(ItemSortInfo& r) {
        DropAt(r.rectPosIncorrect, Centre(r.rectPosCorrect));
        seconds(0.3);
        EXPECT_TRUE(r.IsPlaced()) << r.rectPosIncorrect->name;
    }
};

// The bed is taken apart and rebuilt in reverse: itemBed leaves before khungGiuong, but
// khungGiuong has to be back (step 7) before itemBed is placed (step 8). Each ASSERT on step()
// stops the run at the first stage that didn't finish, since the later gestures depend on it.
TEST_F(RoomPlay, PlaysFromShowViewToOneWin) {
    auto* lv = Show<CleanRoom>(CleanRoomTemplate());
    ASSERT_NE(lv, nullptr);
    Shot("CleanRoom_start", Loose(lv->itemBed, Loose(lv->khungGiuong)));
    CarryOff(lv->itemBed);
    ASSERT_EQ(lv->step(), 2);
    CarryOff(lv->khungGiuong);
    ASSERT_EQ(lv->step(), 3);
    seconds(0.2);
    finger.tap(lv->trash->napThung);
    seconds(0.6);
    ASSERT_TRUE(lv->trash->isOpen());
    Shot("CleanRoom_mid", Loose(lv->rac, {lv->trash->gameObject()}));
    for (ItemSortInfo& r : lv->rac) Place(r);
    ASSERT_EQ(lv->step(), 4);
    seconds(1.2);
    Shot("CleanRoom_vacuum", {lv->frameProgress, lv->mayHutBui->gameObject()});
    // One sweep may not wipe enough, so up to five are made and the loop ends as soon as the step
    // changes. The bound turns a layer that won't clear into a failed ASSERT instead of an endless
    // loop.
    for (int i = 0; i < 5 && lv->step() == 4; ++i) Sweep(lv->mayHutBui->gameObject(), lv->mayHutBui->dauTool, Box(lv->scBanSan), 40);
    ASSERT_EQ(lv->step(), 5);
    EXPECT_FALSE(lv->scBanSan->gameObject()->activeSelf());
    seconds(1.2);
    for (int i = 0; i < 5 && lv->step() == 5; ++i) Sweep(lv->choiLauNha->gameObject(), lv->choiLauNha->dauTool, Box(lv->scBanGamGiuong), 30);
    ASSERT_EQ(lv->step(), 6);
    seconds(1.4);
    for (ItemSortInfo& r : lv->khungGiuong) Place(r);
    ASSERT_EQ(lv->step(), 7);
    seconds(0.4);
    for (ItemSortInfo& r : lv->itemBed) Place(r);
    ASSERT_EQ(lv->step(), 8);
    // Reaching step 8 must not report the win yet; the sound and the win are looked for only after
    // the 2.1 s pause.
    EXPECT_EQ(wins(), 0);
    seconds(2.1);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    ExpectOneWinThatStays();
    Shot("CleanRoom_win", {lv->lapLanh->gameObject()});
}

// The vacuum and the mop wait by the wall without standing in front of what hangs on it.
TEST_F(RoomPlay, ToolsWaitClearOfTheWallDecorations) {
    auto* lv = Show<CleanRoom>(CleanRoomTemplate());
    ASSERT_NE(lv, nullptr);
    for (const char* tool : {"MayHutBui/Than", "MayHutBui/Dau", "ChoiLauNha"})
        for (const char* decor : {"Frame", "Window", "Clock"}) {
            const Object* t = lv->gameObject()->Find(tool);
            const Object* d = lv->gameObject()->Find(decor);
            ASSERT_TRUE(t && d) << tool << " " << decor;
            // Compares the canvas rectangles of all nine pairs, three tool parts against three
            // decorations.
            EXPECT_FALSE(t->canvasBounds().overlaps(d->canvasBounds())) << tool << " in front of " << decor;
        }
}

TEST_F(RoomPlay, ThingsLeaveOnlyWhenCarriedFarEnough) {
    auto* lv = Show<CleanRoom>(CleanRoomTemplate());
    ASSERT_NE(lv, nullptr);
    ItemSortInfo& a = lv->itemBed[0];
    Vec2 start = Centre(a.rectPosIncorrect);
    // 1.45 units is 278.4 canvas units and 1.55 is 297.6, so the two drops close in on the limit
    // from both sides.
    DropAt(a.rectPosIncorrect, start + Vec2{0, 1.45f * 192});
    seconds(1.2);
    EXPECT_TRUE(a.rectPosIncorrect->activeSelf()) << "too near its start: it stays";
    // Measured from the saved start, not from where the first drop left the piece.
    DropAt(a.rectPosIncorrect, start + Vec2{0, 1.55f * 192});
    seconds(1.2);
    EXPECT_FALSE(a.rectPosIncorrect->activeSelf());
    // One piece gone doesn't finish the step while others of the list remain.
    EXPECT_EQ(lv->step(), 1);
}

TEST_F(RoomPlay, RebuiltPartTiltsAndStaysWhenDroppedAway) {
    auto* lv = Show<CleanRoom>(CleanRoomTemplate());
    ASSERT_NE(lv, nullptr);
    CarryOff(lv->itemBed);
    CarryOff(lv->khungGiuong);
    // Called directly to reach the rebuilding without playing the bin, vacuum and mop steps.
    lv->LapKhungGiuong();
    seconds(1.5);
    ItemSortInfo& p = lv->khungGiuong[0];
    ASSERT_TRUE(p.itemSort()->enableDrag);
    // 0.6 units, or 115.2 canvas units, to the side is too far to snap in; the part has to stay
    // there, tilted by 30 degrees.
    DropAt(p.rectPosIncorrect, Centre(p.rectPosCorrect) + Vec2{0.6f * 192, 0});
    seconds(1.2);
    EXPECT_TRUE(p.rectPosIncorrect->activeSelf()) << "it never flies away again";
    EXPECT_FALSE(p.IsPlaced());
    EXPECT_NEAR(p.rectPosIncorrect->localRotation, 30, 0.5);
}

// The dirt looks like dirt: every blotch of the floor and of the floor under the bed lies
// wholly inside its layer, so no straight edge of the layer cuts one.
TEST_F(RoomPlay, DirtBlotchesAreNotCutByTheirLayersEdge) {
    auto* lv = Show<CleanRoom>(CleanRoomTemplate());
    ASSERT_NE(lv, nullptr);
    for (const RubfoilManager* layer : {lv->scBanSan, lv->scBanGamGiuong}) {
        ASSERT_TRUE(layer && layer->ScratchSurfaceSprite);
        const RgbaImage& img = *layer->ScratchSurfaceSprite;
        ASSERT_TRUE(img.Valid());
        int inked = 0, onEdge = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // Four bytes a pixel, row by row, alpha last: in an image 100 wide, x 5 and y 2
                // give (2 * 100 + 5) * 4 + 3 = 823.
                const int a = img.pixels[(static_cast<size_t>(y) * img.width + x) * 4 + 3];
                if (a == 0) continue;
                ++inked;
                if (x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1) ++onEdge;
            }
        // Without this an empty image would pass the edge check below; more than a tenth of the
        // pixels must have some alpha.
        EXPECT_GT(inked, img.width * img.height / 10) << layer->gameObject()->name << " shows some dirt";
        EXPECT_EQ(onEdge, 0) << layer->gameObject()->name << ": a blotch runs into the layer's edge";
    }
}
