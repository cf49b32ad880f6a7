// A key count edited in the data folder, as the shipped game meets it: whatever number the store
// holds, the free first level opens from the list and the count stays inside its box.
#include "game/shipped_game_fixture.h"
#include "harness/screen.h"

#include "engine/prefs/prefs.h"

class StoredKeysTest : public ShippedGameTest {};

TEST_F(StoredKeysTest, AnyStoredCountOpensTheFreeLevelAndStaysInsideTheKeyBox) {
    struct Case { const char* stored; const char* shown; } cases[] = {
        {"-7", "0"}, {"2.5", "2"}, {"99", "99"}, {"100", "99+"}, {"1e300", "99+"}, {"-1e300", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        writeData("prefs.json", std::string(R"({"key":)") + c.stored + "}");
        engine::prefs::Reload();
        load();
        frames(3);
        Menu* menu = gm->menu;
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->txtKey->text, c.shown);

        // The count's ink lies inside its box: leaving the text out changes nothing around it.
        harness::Screen screen;
        const harness::Frame whole = screen.draw();
        const harness::Frame withoutCount = screen.draw(menu->txtKey->gameObject());
        const engine::Rect box = menu->txtKey->gameObject()->parent()->canvasBounds();
        const engine::Rect around{box.x - 150, box.y - 150, box.w + 300, box.h + 300};
        const int inside = harness::Screen::changed(whole, withoutCount, box);
        EXPECT_GT(inside, 0) << "the count shows";
        EXPECT_EQ(harness::Screen::changed(whole, withoutCount, around), inside) << "and none of it outside its box";

        finger.tap(listButton(0)).wait(0.5);
        EXPECT_NE(level(), nullptr) << "the free first level opens";
        EXPECT_EQ(model().CurrentLevel(), 0);
    }
}
