// The kimbap level played from its start to the dish with the finger: the dish is handed to the
// eating scene once, 3.5 s after the finished plate starts, and nothing more happens after.
#include "kimbap_fixture.h"

#include "harness/screen.h"

TEST_F(KimbapTest, PlaysFromTheCookerToTheDishOnce) {
    harness::ExpectShown({lv->noiCom->gameObject()});
    harness::KeepPicture("Lv3Muc_start");
    PlayCooker();
    ASSERT_TRUE(lv->noiCom->batCom->IsDonMucCom());
    EXPECT_FALSE(lv->noiCom->rectNoi->activeSelf());
    EXPECT_EQ(rec->soundCount("sound_ui/ticking"), 1);
    PlayVegetables();
    ASSERT_TRUE(lv->thotKimbap->diaCuQua->imgDuaChuot->IsItemActive());
    PlaySausage();
    ASSERT_FALSE(lv->thotKimbap->gameObject()->activeSelf());
    ASSERT_TRUE(lv->cuonKimbap->gameObject()->activeSelf());
    LayRice();
    EXPECT_EQ(lv->cuonKimbap->comInLaRong->_indexCha, ConInLaRong::kSteps);
    LayFillings();
    ASSERT_TRUE(lv->cuonKimbap->IsCuon());
    harness::ExpectShown({lv->cuonKimbap->gameObject()});
    harness::KeepPicture("Lv3Muc_mat");
    SwipeMat({0, 150});
    ASSERT_TRUE(lv->cuonKimbap->rolled());
    seconds(3.3);
    for (int i = 0; i < 2; ++i) CutDown(lv->cuonKimbap->knife);
    DragBy(lv->cuonKimbap->knife, {0, -320});   // the third cut, accepted on this release
    seconds(1.9);
    EXPECT_FALSE(lv->diaKimBap->gameObject()->activeSelf());
    seconds(0.2);   // the finished plate starts 2 s after the last cut
    ASSERT_TRUE(lv->diaKimBap->gameObject()->activeSelf());
    seconds(3.3);
    EXPECT_EQ(dishes, 0);
    seconds(0.3);
    EXPECT_EQ(dishes, 1);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    harness::ExpectShown({lv->diaKimBap->gameObject()});
    harness::KeepPicture("Lv3Muc_plate");
    seconds(5);
    EXPECT_EQ(dishes, 1);
    EXPECT_EQ(results, 0);   // the eating scene, not the level, reports the win
}
