// The powder compact level played with the finger, and its rules that matter.
#include "Scripts/GamePlay/SuaChua/CarCompactLevels.h"
#include "Scripts/GamePlay/SuaChua/lv4/lv4Repair.h"
#include "car_compact_fixture.h"

using namespace engine;

namespace {
// Tests either play the level with the finger or call its methods directly to start at a later
// step. Positions read with At are canvas points, while position() and setPosition use game units.
class CompactLevel : public CarCompactTest {
protected:
    lv4Repair* lv = nullptr;
    // The base fixture has to be ready before the level is shown. A failed ASSERT here makes
    // GoogleTest skip the test body, so the tests can use lv without checking it. The pause lets
    // the first tools arrive.
    void SetUp() override {
        CarCompactTest::SetUp();
        lv = Show<lv4Repair>(lv4RepairTemplate());
        ASSERT_NE(lv, nullptr);
        seconds(1.1);
    }
    Object* ToolObj(TypeToolLv4Repair t) { return lv->Tool(t)->gameObject(); }
};
} // namespace

TEST_F(CompactLevel, StartsWithEveryToolOnScreenAndTouchable) {
    ExpectTouchablesOnScreen(lv->gameObject());
    Shot("lv4Repair_start", Touchables(lv->gameObject(), {lv->hopPhan->gameObject()}));
}

// Ten steps in order, with _typeTool naming the tool the level expects next. Brushing and wiping
// steps are checked after the release, because lifting the finger is what ends them.
TEST_F(CompactLevel, PlaysThroughToOneWin) {
    HopPhan* hp = lv->hopPhan;
    // 1. Tweezers: each bit to its spot on the holder.
    PressAndSettle(lv->nhip->gameObject());
    // The tweezers stay pressed for the whole loop. Touching a loose bit sets isGap, and touching
    // its spot on the holder puts it down.
    for (ItemSortInfo& r : lv->itemSortInfos) {
        TipThrough(lv->nhip->dauTool, {At(r.rectPosIncorrect)}, 0.3);
        ASSERT_TRUE(lv->nhip->isGap) << r.rectPosIncorrect->name;
        TipThrough(lv->nhip->dauTool, {At(r.rectPosCorrect)}, 0.3);
        finger.wait(0.05);
        // The bit isn't carried over as one object: the loose one is switched off and the one
        // waiting on the holder is switched on.
        EXPECT_FALSE(r.rectPosIncorrect->activeSelf());
        EXPECT_TRUE(r.rectPosCorrect->activeSelf());
    }
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::nhip) << "the step ends on the release";
    finger.moveTo(harness::Target::At({-420, 250}), 0.2).release();   // out of the way of the other tools
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::choi);
    EXPECT_EQ(rec->soundCount("kep_1"), 8);

    // 2. Bottle brush over the dust.
    PressAndSettle(lv->choiChai->gameObject());
    TipThrough(lv->choiChai->dauTool, Raster(At(hp->scBui->gameObject()), 170, 60));
    finger.release();
    EXPECT_FALSE(hp->scBui->gameObject()->activeSelf());
    // The dust layer is off right at the release, while the change of tool is given two frames to
    // come through.
    frames(2);
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::ngoay);

    // 3. Swab round the rim.
    PressAndSettle(lv->bongNgoay->gameObject());
    Vec2 c = At(hp->scBuiVien->gameObject());
    // Two laps at slightly different radii, 178 and 194, wipe a wider band of the rim than one lap
    // would.
    TipThrough(lv->bongNgoay->dauTool, Circle(c, 178, 64), 0.03);
    TipThrough(lv->bongNgoay->dauTool, Circle(c, 194, 64), 0.03);
    finger.release();
    EXPECT_FALSE(hp->scBuiVien->gameObject()->activeSelf()) << hp->scBuiVien->Progress->currentProgress();
    seconds(2.2);   // the first set leaves and the second arrives
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::logel);
    EXPECT_FALSE(lv->parentOut->activeSelf());
    Shot("lv4Repair_gel", {hp->gameObject(), lv->gel->gameObject()});

    // 4. Gel poured.
    finger.press(lv->gel).moveTo(harness::Target::At(At(lv->posThaGel)), 0.4).release();
    // The pour runs on after the release, so the gel and the next tool are checked only once it
    // has had time to end.
    seconds(1.6);
    EXPECT_TRUE(hp->IsShowGel());
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::banchai);
    EXPECT_EQ(rec->soundCount("bopgel"), 1);

    // 5. Toothbrush over every foam spot.
    PressAndSettle(lv->banChai->gameObject());
    std::vector<Vec2> spots;
    for (Image* s : hp->bot) spots.push_back(At(s->gameObject()));
    TipThrough(lv->banChai->dauBanChai, spots, 0.08);
    TipThrough(lv->banChai->dauBanChai, {At(hp->imgGel->gameObject())}, 0.1);
    Shot("lv4Repair_foam", {lv->banChai->gameObject(), hp->_bots.front()->gameObject()});
    finger.release();
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::binhnuocrua);
    seconds(0.6);

    // 6. Spray the foam away.
    PressAndSettle(lv->binhNuocRua->gameObject());
    std::vector<Vec2> foam;
    // The foam centres are copied before spraying starts, so changes to _bots on the way can't
    // disturb the path.
    for (Image* b : hp->_bots) foam.push_back(At(b->gameObject()));
    TipThrough(lv->binhNuocRua->dauTool, foam, 0.05);
    finger.release();
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::bong);
    EXPECT_TRUE(hp->frameProgress->activeSelf());
    frames(2);

    // 7. Pad the drops up.
    PressAndSettle(ToolObj(TypeToolLv4Repair::bong));
    Object* pad = ToolObj(TypeToolLv4Repair::bong);
    // Both drop layers are wiped in one press: the step goes by the mean of the two, so lifting
    // after the first would not end it.
    for (RubfoilManager* m : hp->scGiotNuoc) TipThrough(pad, Raster(At(m->gameObject()), 160, 70));
    finger.release();
    EXPECT_FALSE(hp->scGiotNuoc[0]->gameObject()->activeSelf());
    seconds(2.2);   // the compact leaves; the holder, spatula and press block arrive
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::quenen);
    EXPECT_FALSE(hp->gameObject()->activeSelf());

    // 8. Five rubs on each pan.
    PressAndSettle(lv->queNen->gameObject());
    for (ItemFramePhan* p : lv->itemFramePhan) {
        Vec2 pc = At(p->gameObject());
        // Rubs left and right by 12 until the pan is done. A rub made while the previous one's
        // fade runs doesn't count, so far more than five strokes are needed; 60 rounds is only the
        // bound that keeps a failure from hanging.
        for (int i = 0; i < 60 && !p->isChaDone; ++i) TipThrough(lv->queNen->dauTool, {pc + Vec2{12, 0}, pc + Vec2{-12, 0}}, 0.05);
        EXPECT_TRUE(p->isChaDone);
        EXPECT_FLOAT_EQ(p->imgDone->alpha(), 1.0f);
    }
    TipThrough(lv->queNen->dauTool, {At(lv->itemFramePhan[2]->gameObject()) + Vec2{20, 0}}, 0.05);
    finger.release();
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::geonen);
    Shot("lv4Repair_pans", {lv->itemFramePhan[0]->gameObject(), lv->itemFramePhan[1]->gameObject(), lv->itemFramePhan[2]->gameObject(),
                            ToolObj(TypeToolLv4Repair::geonen)});

    // 9. Press each pan.
    Object* block = ToolObj(TypeToolLv4Repair::geonen);
    for (ItemFramePhan* p : lv->itemFramePhan) {
        // Unlike the brushes, the block acts on its release, so it is pressed anew for each pan
        // and let go above it.
        finger.press(block).moveTo(harness::Target::At(At(p->gameObject())), 0.3).release();
        seconds(1.1);
        EXPECT_TRUE(p->isSuaDone);
    }
    EXPECT_EQ(rec->soundCount("nen_phan"), 3);
    seconds(1.2);   // the compact back, the holder beside it

    // 10. Seat the pans.
    for (ItemFramePhan* p : lv->itemFramePhan) {
        // Checked before every pan, so seating one or two pans can't already have won the level.
        EXPECT_EQ(wins(), 0);
        finger.press(p).moveTo(harness::Target::At(At(p->parentInHop)), 0.3).release();
        seconds(0.6);
        EXPECT_TRUE(p->isDone);
    }
    EXPECT_EQ(rec->soundCount("dat_do"), 3);
    EXPECT_EQ(wins(), 0);
    seconds(2.1);
    // Compares the whole list: a second win or any other result fails as well.
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 0) << "the compact ends quietly";
    Shot("lv4Repair_done", {hp->gameObject(), lv->itemFramePhan[0]->gameObject()});
    // A seated pan stays put: pulling at it and dropping it back schedules nothing more.
    ItemFramePhan* first = lv->itemFramePhan[0];
    // The pan is let go 60 below its seat. The 5 s that follow are well beyond the 2.1 s the real
    // win was given, so a second one scheduled by this drop would show up.
    finger.press(first).moveTo(harness::Target::At(At(first->parentInHop) + Vec2{0, -60}), 0.3).release();
    seconds(5);
    EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
}

TEST_F(CompactLevel, WrongToolsGetTheBrokenHeartAndJumpHome) {
    Vec2 home = At(lv->bongNgoay->gameObject());
    finger.press(lv->bongNgoay).moveTo(harness::Target::At({0, 200}), 0.3).release();
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1);
    // Compared exactly and with no wait after the release: a wrong tool is put back at once, it
    // doesn't glide.
    EXPECT_EQ(At(lv->bongNgoay->gameObject()), home);
    finger.press(lv->nhip).moveTo(harness::Target::At({-200, 0}), 0.3).release();
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1) << "the tweezers are the tool for now";
    EXPECT_LT((At(lv->nhip->gameObject()) - Vec2{-200, 0}).length(), 1.0f) << "the expected tool stays where it is let go";
}

// Calls OnChaNen directly with a bare object as the tip, which gives exact control over distance
// and timing that a finger path wouldn't.
TEST_F(CompactLevel, EachPanTakesFiveSeparateRubsWithinReach) {
    ItemFramePhan* pan = lv->itemFramePhan[0];
    Object* tip = Object::Create("Tip", lv->gameObject());
    Vec3 at = pan->gameObject()->position();
    // The reach is strict: at 0.25 units nothing counts, at 0.24 it does.
    tip->setPosition({at.x + 0.25f, at.y, 0});
    pan->OnChaNen(tip);
    EXPECT_EQ(pan->_indexCha, 0) << "0.25 away is out of reach";
    tip->setPosition({at.x + 0.24f, at.y, 0});
    for (int rub = 1; rub <= 5; ++rub) {
        pan->OnChaNen(tip);
        // The second call in the same moment falls into the fade the first one started, so the
        // count rises by one a round, not two.
        pan->OnChaNen(tip);   // while the fade runs nothing more counts
        EXPECT_EQ(pan->_indexCha, rub);
        // Holds on the fifth rub too: the pan is done only when the last fade has ended, during
        // the wait below.
        EXPECT_FALSE(pan->isChaDone);
        seconds(1.05);
    }
    EXPECT_TRUE(pan->isChaDone);
    EXPECT_FLOAT_EQ(pan->imgDone->alpha(), 1.0f);
    // A finished pan ignores further rubs, so the count stays at 5.
    pan->OnChaNen(tip);
    EXPECT_EQ(pan->_indexCha, 5);
}

TEST_F(CompactLevel, FoamNeedsAllButTenSpotsAtTheRelease) {
    HopPhan* hp = lv->hopPhan;
    // Keeps some spots showing in both cases; with 13 spots, hiding 11 still leaves 2.
    ASSERT_GT(hp->bot.size(), 12u);
    int done = 0;
    // Switches off the first spots up to the given number and switches on the rest, so each call
    // sets the whole state anew.
    auto showAllBut = [&](size_t hidden) {
        for (size_t i = 0; i < hp->bot.size(); ++i) hp->bot[i]->gameObject()->SetActive(i >= hidden);
    };
    showAllBut(11);
    // Eleven hidden spots are one too many and the callback stays silent; with ten it runs inside
    // the call itself.
    hp->CheckCoHopDone([&] { ++done; });
    EXPECT_EQ(done, 0);
    showAllBut(10);
    hp->CheckCoHopDone([&] { ++done; });
    EXPECT_EQ(done, 1) << "at once, before the fade";
    EXPECT_EQ(hp->_bots.size(), 10u);
    EXPECT_FALSE(hp->scGiotNuoc[0]->gameObject()->activeSelf());
    seconds(0.6);
    for (RubfoilManager* m : hp->scGiotNuoc) {
        EXPECT_TRUE(m->gameObject()->activeSelf());
        // The drop layers appear after the fade but must not take wiping yet.
        EXPECT_FALSE(m->Card->InputEnabled);
    }
}

TEST_F(CompactLevel, TheWaterDropsFinishOnceThoughOneLiftIsReportedTwice) {
    HopPhan* hp = lv->hopPhan;
    // Switched on by hand, as the foam step that would normally show them is skipped here.
    for (RubfoilManager* m : hp->scGiotNuoc) m->gameObject()->SetActive(true);
    int done = 0;
    hp->InitGiotNuoc([&] { ++done; }, ToolObj(TypeToolLv4Repair::bong), 1);
    frames(2);
    hp->scGiotNuoc[0]->Card->FillInstantly();
    frames(2);
    // Progress is judged on a lift, so filling the layer isn't enough; this tap away from the
    // compact supplies the lift.
    finger.tap(harness::Target::At({0, -800}));
    EXPECT_EQ(done, 0) << "one layer wiped is a mean of one half";
    hp->scGiotNuoc[1]->Card->FillInstantly();
    frames(2);
    // A touch device reports one lift as the pointer button and as the touch, in one frame.
    EraseProgress* meter = hp->scGiotNuoc[0]->Progress;
    // Both layers are full now, so the first report finishes the step and the second, within the
    // same frame, must find it already finished.
    meter->OnPause.Invoke(meter->currentProgress());
    meter->OnPause.Invoke(meter->currentProgress());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(hp->frameProgress->activeSelf());
    finger.tap(harness::Target::At({0, -800}));
    EXPECT_EQ(done, 1);
}

TEST_F(CompactLevel, TheCompactComesBackForTheRefitOnlyOnce) {
    lv->MoveToHopPhan();
    seconds(0.5);
    // Comes halfway through the first call's move, before the pans have been made ready.
    lv->MoveToHopPhan();   // a press block caught on its way out and pressed again
    seconds(1.1);
    for (ItemFramePhan* p : lv->itemFramePhan) {
        EXPECT_TRUE(p->enableDrag);
        // A second listener would make one release seat the pan twice.
        EXPECT_EQ(p->onPointerUp.count(), 1u);
    }
    EXPECT_LT((At(lv->hopPhan->gameObject()) - At(lv->posSua)).length(), 1.0f);
}

TEST_F(CompactLevel, TheGelPoursOnlyStrictlyWithinOneUnitAndOnce) {
    // Jumps to the gel step without playing the three tools before it.
    lv->UseGel();
    seconds(1.1);
    Vec3 target = lv->posThaGel->position();
    // Puts the pot d units left of the pouring point and taps it, so the release happens at that
    // exact distance with no drag to blur it.
    auto tapPotAt = [&](float d) {
        lv->gel->gameObject()->setPosition({target.x - d, target.y, 0});
        frames(1);
        finger.tap(lv->gel);
    };
    // Exactly one unit away must not pour, and the level goes on waiting for the gel; 0.99 is
    // close enough.
    tapPotAt(1.0f);
    seconds(1.6);
    EXPECT_FALSE(lv->hopPhan->IsShowGel());
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::logel);
    tapPotAt(0.99f);
    seconds(1.6);
    EXPECT_TRUE(lv->hopPhan->IsShowGel());
    EXPECT_EQ(lv->_typeTool, TypeToolLv4Repair::banchai);
    // One sound over both tries: the refused one was silent.
    EXPECT_EQ(rec->soundCount("bopgel"), 1);
    EXPECT_LT((At(lv->gel->gameObject()) - At(lv->posGelInit)).length(), 1.0f) << "back on its rest point";
}
