// The kimbap level's rules that matter: drop and pour radii at their boundary, the knife held to
// each stroke, the bowl that must fill,
// the order of the fillings, the rice spread in seven steps, and the one roll of the mat.
#include "kimbap_fixture.h"

#include "Scripts/GamePlay/MucBang/lv3/KimbapKit.h"

#include "engine/platform/offscreen.h"

#include <filesystem>
#include "harness/screen.h"

using engine::Vec2;

TEST_F(KimbapTest, BagKnifeCutsWithinItsRadiusOnly) {
    finger.tap(lv->noiCom->napDong);
    seconds(1.1);
    Knife* k = lv->tuiGao->knife;
    ASSERT_TRUE(k->enableDrag);
    Vec2 end = lv->tuiGao->posDaoEnd.xy();
    k->SetAnchorPos(end - Vec2{100.5f, 0});
    finger.tap(k);   // a release with no movement tests the knife where it stands
    EXPECT_TRUE(lv->tuiGao->line->activeSelf());
    EXPECT_FALSE(lv->tuiGao->enableDrag);
    k->SetAnchorPos(end - Vec2{100, 0});
    finger.tap(k);
    EXPECT_FALSE(lv->tuiGao->line->activeSelf());
    seconds(1.6);
    EXPECT_TRUE(lv->tuiGao->enableDrag);
    EXPECT_FALSE(k->enableDrag);   // gone with its work done: no second cut
}

TEST_F(KimbapTest, SpoonDroppedOnAHeapTakesThatHeap) {
    NoiCom* noi = lv->noiCom;
    CookRice();
    ASSERT_TRUE(noi->thiaCom->enableDrag);
    struct Case { engine::Object* heap; engine::Object* other; };
    for (Case c : {Case{noi->com1, noi->com2}, Case{noi->com2, nullptr}}) {
        ASSERT_TRUE(c.heap->activeSelf());
        DragTo(noi->thiaCom, C(c.heap));
        seconds(0.6);
        EXPECT_TRUE(noi->thiaCom->IsComInThia());
        EXPECT_FALSE(c.heap->activeSelf()) << c.heap->name;
        if (c.other) {
            EXPECT_TRUE(c.other->activeSelf()) << c.heap->name << " took its neighbour";
        }
        DragTo(noi->thiaCom, C(noi->batCom));
        seconds(0.6);
    }
    EXPECT_TRUE(noi->batCom->IsDonMucCom());
}

// The bag and the bottle are tipped over the pot alike: released just outside their radius they
// tilt back and stay; at the radius they pour, start filling the pot and hand on when poured.
TEST_F(KimbapTest, BagAndBottlePourOnlyWithinTheirRadius) {
    NoiCom* noi = lv->noiCom;
    OpenAndCutBag();
    auto pour = [&](DragItem* item, Vec2 place, float radius, engine::Object* drawn, engine::Skeleton* anim,
                    engine::Object* filled) {
        SCOPED_TRACE(item->gameObject()->name);
        ASSERT_TRUE(item->enableDrag);
        item->SetAnchorPos(place - Vec2{radius + 0.5f, 0});
        finger.press(item);
        seconds(0.8);
        EXPECT_NEAR(item->gameObject()->localRotation, TuiGao::kTilt, 1e-3) << "held tilted";
        finger.release();
        seconds(0.8);
        EXPECT_NEAR(item->gameObject()->localRotation, 0, 1e-3) << "tilted back";
        EXPECT_NEAR(item->AnchorPos().x, place.x - radius - 0.5f, 1e-3) << "kept where it was let go";
        EXPECT_TRUE(item->enableDrag);
        EXPECT_FALSE(filled->activeSelf());
        item->SetAnchorPos(place - Vec2{radius, 0});
        finger.tap(item);
        EXPECT_FALSE(item->enableDrag);
        seconds(0.55);
        EXPECT_FALSE(drawn->activeSelf());
        EXPECT_TRUE(anim->gameObject()->activeSelf());
        EXPECT_TRUE(filled->activeSelf()) << "the pot fills as the pour starts";
        seconds(anim->AnimationDuration(0) + 0.05);
        EXPECT_FALSE(anim->gameObject()->activeSelf());
    };
    pour(lv->tuiGao, lv->tuiGao->posDoGao.xy(), TuiGao::kPourRadius, lv->tuiGao->rectTui, lv->tuiGao->animDoGao,
         noi->gao1);
    EXPECT_TRUE(lv->binhNuoc->gameObject()->activeSelf()) << "the rice in, the bottle comes";
    seconds(1.1);
    pour(lv->binhNuoc, lv->binhNuoc->posDo.xy(), BinhNuoc::kPourRadius, lv->binhNuoc->gameObject(),
         lv->binhNuoc->animDoNuoc, noi->nuoc);
    finger.tap(noi->napMo);
    EXPECT_TRUE(noi->napDong->activeSelf()) << "the water in, the lid closes";
}

// Every cut of the sausage board is one guided stroke: the knife arrives at the stroke's start
// with the line laid along it, is held to it, cuts only at its end, and is not the finger's
// while it glides on to the next.
TEST_F(KimbapTest, SausageKnifeKeepsToEachStrokeAndIsNotTheFingersWhileGliding) {
    PlayCooker();
    PlayVegetables();
    seconds(1.3);
    ThotKinbap* t = lv->thotKimbap;
    CutInTurn(t->knife, t->line,
              {{t->posDaoInitCatTrai, t->posLineCatTrai, 0, false},
               {t->posDaoInitCatPhai, t->posLineCatPhai, 0, false},
               {t->posDaoInitCatGiua, t->posLineCatGiua, 90, true}},
              kimbap::Out());
    DragBy(t->xucxic->voXucXic, {220, 0});
    seconds(0.8);
    DragBy(t->knife, {520, 0});
    seconds(2.3);
    CutInTurn(t->knife, t->line,
              {{t->posDaoCatMieng1, t->posLineCatMieng1, 0, false},
               {t->posDaoCatMieng2, t->posLineCatMieng2, 0, false},
               {t->posDaoCatMieng3, t->posLineCatMieng3, 0, false}},
              kimbap::Out());
    EXPECT_TRUE(t->miengXucXic->enableDrag) << "the strip, cut three times, is the finger's";
}

TEST_F(KimbapTest, LoadedSpoonPassesOverTheOtherHeapSoTheBowlStillFills) {
    NoiCom* noi = lv->noiCom;
    OpenAndCutBag();
    DragTo(lv->tuiGao, lv->tuiGao->posDoGao.xy());
    seconds(3.3);
    DragTo(lv->binhNuoc, lv->binhNuoc->posDo.xy());
    seconds(2.2);
    finger.tap(noi->napMo);
    finger.tap(noi->congTac);
    finger.tap(noi->congTac);   // a second tap doesn't cook again
    seconds(3.5);
    EXPECT_EQ(rec->soundCount("sound_ui/ticking"), 1);
    ASSERT_TRUE(noi->thiaCom->enableDrag) << noi->thiaCom->AnchorPos().x;
    ASSERT_TRUE(noi->com1->activeSelf());
    // Between the heaps both lie within reach: the second test wins and takes the other heap.
    DragTo(noi->thiaCom, (C(noi->com1) + C(noi->com2)) * 0.5f);
    seconds(0.6);
    ASSERT_TRUE(noi->thiaCom->IsComInThia());
    ASSERT_TRUE(noi->com1->activeSelf());
    EXPECT_FALSE(noi->com2->activeSelf());
    DragTo(noi->thiaCom, C(noi->com1));   // loaded: passes over it
    seconds(0.6);
    EXPECT_TRUE(noi->com1->activeSelf());
    DragTo(noi->thiaCom, C(noi->batCom));
    seconds(0.6);
    EXPECT_FALSE(noi->thiaCom->IsComInThia());
    EXPECT_FALSE(noi->batCom->IsDonMucCom());
    DragTo(noi->thiaCom, C(noi->com1));
    seconds(0.6);
    DragTo(noi->thiaCom, C(noi->batCom));
    seconds(0.6);
    EXPECT_TRUE(noi->batCom->IsDonMucCom());
    seconds(2.2);
    EXPECT_FALSE(noi->rectNoi->activeSelf());
    EXPECT_TRUE(lv->thotKimbap->gameObject()->activeSelf());
}

class KimbapMatTest : public KimbapTest {
protected:
    void SetUp() override {
        KimbapTest::SetUp();
        PlayCooker();
        PlayVegetables();
        PlaySausage();
        ASSERT_TRUE(lv->cuonKimbap->gameObject()->activeSelf());
        m = lv->cuonKimbap;
    }
    CuonKimbap* m = nullptr;
};

TEST_F(KimbapMatTest, WrongFillingShowsTheBrokenHeartAndGoesBack) {
    PiecesNaoCat* carrot = m->diaCuQua->imgCarot;
    engine::Vec3 home = carrot->gameObject()->position();
    rec->clear();
    DragTo(carrot, C(m->laRong));
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1);
    EXPECT_NEAR(carrot->gameObject()->position().x, home.x, 1e-3);
    EXPECT_NEAR(carrot->gameObject()->position().y, home.y, 1e-3);
    EXPECT_TRUE(carrot->IsItemActive());
    // The expected one: silent heart, accepted at exactly 1.0 from the sheet's point.
    rec->clear();
    ComKimBap* rice = m->batCom->com[0];
    DragTo(rice, C(m->laRong) + Vec2{192.0f, 0});
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 0);
    EXPECT_FALSE(rice->enableDrag);
    ComKimBap* second = m->batCom->com[1];
    DragTo(second, C(m->laRong) + Vec2{194.0f, 0});
    EXPECT_TRUE(second->enableDrag);   // 1.01 away: back to the bowl
}

// Each filling in its turn: silent red heart, back home from just outside the sheet's radius,
// taken at it; the sausage strip also goes home while the cucumber is still expected.
TEST_F(KimbapMatTest, EachFillingIsTakenInItsTurnAtTheSheetsRadiusOnly) {
    LayRice();
    PiecesNaoCat* sausage = m->diaXucXic->xucXicInDia;
    struct Case { PiecesNaoCat* filling; float radius; };
    const Case cases[] = {
        {m->diaCuQua->imgCarot, DiaCuQua::kDropRadius},
        {m->diaCuQua->imgDuaChuot, DiaCuQua::kDropRadius},
        {sausage, DiaXucXic::kDropRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filling->gameObject()->name);
        if (c.filling != sausage) {
            engine::Vec3 home = sausage->gameObject()->position();
            DragTo(sausage, C(m->laRong));
            EXPECT_NEAR(sausage->gameObject()->position().x, home.x, 1e-3) << "not its turn yet";
            EXPECT_TRUE(sausage->enableDrag);
        }
        rec->clear();
        engine::Vec3 home = c.filling->gameObject()->position();
        DragTo(c.filling, C(m->laRong) + Vec2{c.radius * engine::kUnitsPerWorld + 2, 0});
        EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 0) << "its turn: a red heart";
        EXPECT_NEAR(c.filling->gameObject()->position().x, home.x, 1e-3);
        EXPECT_NEAR(c.filling->gameObject()->position().y, home.y, 1e-3);
        EXPECT_TRUE(c.filling->enableDrag);
        DragTo(c.filling, C(m->laRong) + Vec2{c.radius * engine::kUnitsPerWorld, 0});
        EXPECT_FALSE(c.filling->enableDrag);
        EXPECT_FALSE(c.filling->IsItemActive()) << "spread on the sheet as pieces";
        seconds(0.3);
    }
    EXPECT_TRUE(m->IsCuon());
}

TEST_F(KimbapMatTest, RiceSpreadsOneStepPerQuarterSecondAndSevenInAll) {
    for (ComKimBap* c : m->batCom->com) {
        DragTo(c, C(m->laRong));
        seconds(0.6);
    }
    ConInLaRong* layer = m->comInLaRong;
    ASSERT_TRUE(layer->gameObject()->activeSelf());
    EXPECT_NEAR(layer->gameObject()->localScale.x, 0.3f, 1e-4);
    finger.press(layer).moveTo(harness::Target::At(C(layer) + Vec2{80, 0}), 0.2).release();
    EXPECT_EQ(layer->_indexCha, 1);   // every move of that drag came within the first step
    seconds(0.3);
    Rub(layer, {60, 0}, 3.0);
    seconds(0.3);
    EXPECT_EQ(layer->_indexCha, ConInLaRong::kSteps);
    EXPECT_NEAR(layer->gameObject()->localScale.x, 1.0f, 1e-4);
    EXPECT_EQ(CuonKimbap::nameNguyenLieuCuon, m->diaCuQua->NameImgCarot());
}

TEST_F(KimbapMatTest, RolledKimbapIsCutInThreeGuidedStrokes) {
    LayRice();
    LayFillings();
    SwipeMat({0, 150});
    ASSERT_TRUE(m->rolled());
    seconds(3.3);
    CutInTurn(m->knife, m->line,
              {{m->posDaoCatMieng1, m->posLineCatMieng1, 0, false},
               {m->posDaoCatMieng2, m->posLineCatMieng2, 0, false},
               {m->posDaoCatMieng3, m->posLineCatMieng3, 0, false}},
              m->posDaoCatMieng3Done.xy());   // after the last cut the knife rests, then leaves
    EXPECT_FALSE(m->line->activeSelf());
    seconds(1.5);
    EXPECT_FALSE(m->gameObject()->activeSelf()) << "the mat hands on once cut";
}

TEST_F(KimbapMatTest, MatRollsOnceOnAnUpwardSwipeAfterTheSausage) {
    LayRice();
    SwipeMat({0, 150});
    EXPECT_FALSE(m->rolled());   // the fillings are not on yet
    LayFillings();
    ASSERT_TRUE(m->IsCuon());
    SwipeMat({0, -150});
    SwipeMat({200, 0});
    EXPECT_FALSE(m->rolled());
    SwipeMat({0, 40});
    EXPECT_TRUE(m->rolled());
    EXPECT_TRUE(rec->logs().contains("frame cuon"));
    seconds(1.0);
    harness::ExpectShown({m->gameObject()});
    harness::KeepPicture("Lv3Muc_rolling");
    seconds(2.3);
    SwipeMat({0, 150});   // no second roll during the cuts
    EXPECT_EQ(rec->logs().count("frame cuon"), 1);
    EXPECT_TRUE(m->knife->enableDrag);
}

TEST_F(KimbapTest, BoardMidwayPicture) {
    PlayCooker();
    seconds(3.1);
    Rub(lv->thotKimbap->itenNao, {0, -150}, 1.0);
    harness::ExpectShown({lv->thotKimbap->gameObject(), lv->thotKimbap->itenNao->gameObject()});
    harness::KeepPicture("Lv3Muc_grating");
    EXPECT_FALSE(lv->thotKimbap->peiceNaos->IsDone());
    finger.press(lv->thotKimbap->peiceNaos);   // an incomplete heap doesn't gather
    finger.release();
    EXPECT_FALSE(lv->thotKimbap->peiceNaos->IsItemActive() && lv->thotKimbap->peiceNaos->imgItem->alpha() > 0);
}
