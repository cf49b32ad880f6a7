// What the player hears in the shipped game: tools flying in and out, and the UI buttons.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/SuaChua/Trash.h"
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"

namespace {
constexpr const char* kFlyIn = "sound_ui/do_vat_bay_vao";
}

// The bicycle: the bin flies in; once the litter is in, the rag flies in while the bin flies
// out. Every one of those moves is heard once, 0.6 s after it starts.
TEST_F(ShippedGameTest, EveryFlyInAndFlyOutOfARepairLevelIsHeardOnce) {
    load();
    const int bicycle = catalogueIndex("lv2Repair");
    ASSERT_GE(bicycle, 0);
    enterAndShow(bicycle);
    auto* lv = dynamic_cast<lv2Repair*>(level());
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(rec->soundCount(kFlyIn), 0) << "the bin is still on its way in";
    seconds(0.4);
    EXPECT_EQ(rec->soundCount(kFlyIn), 1) << "the bin flew in in silence";
    seconds(1);
    EXPECT_EQ(rec->soundCount(kFlyIn), 1);

    finger.tap(lv->trash->napThung);
    seconds(0.6);
    ASSERT_TRUE(lv->trash->isOpen());
    for (ItemSortInfo& r : lv->rac) {
        finger.drag(r.rectPosIncorrect, r.rectPosCorrect, 0.3);
        seconds(0.3);
    }
    ASSERT_TRUE(AllLitterLanded(lv->rac));
    seconds(0.3);
    EXPECT_EQ(rec->soundCount(kFlyIn), 1);
    seconds(0.4);
    EXPECT_EQ(rec->soundCount(kFlyIn), 3) << "the rag in and the bin out, once each";
    seconds(1.5);
    EXPECT_EQ(rec->soundCount(kFlyIn), 3);
}
