// The shipped game scene starts, shows the menu and plays its first level from the list.
#include "game/shipped_game_fixture.h"

#include "Scripts/Menu/Menu.h"

TEST_F(ShippedGameTest, OpensOnTheMenuAndStartsTheFirstLevel) {
    writeAds(R"({"load_delay": 0.2})");
    load();
    EXPECT_TRUE(shown(gm->menu->gameObject()));
    enterAndShow(0);
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(shown(level()->gameObject()));
    EXPECT_EQ(model().CurrentLevel(), 0);
    EXPECT_FALSE(logged("analytics", "show_level_0").empty());
}
