// The kimbap level's rules that matter: drop radii at their boundary, the bowl that must fill,
// the order of the fillings, the rice spread in seven steps, and the one roll of the mat.
#include "kimbap_fixture.h"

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

TEST_F(KimbapTest, LoadedSpoonPassesOverTheOtherHeapSoTheBowlStillFills) {
    NoiCom* noi = lv->noiCom;
    finger.tap(noi->napDong);
    seconds(1.1);
    DragBy(lv->tuiGao->knife, {320, 0});
    seconds(1.6);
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
    DragTo(noi->thiaCom, C(noi->com1));
    seconds(0.6);
    ASSERT_TRUE(noi->thiaCom->IsComInThia());
    // Both heaps lie within reach of the first: the second test wins and takes the other heap.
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
