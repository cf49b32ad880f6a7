// Pictures of the result and settings popups in both languages, drawn headless. Set
// TIDYHANDS_SCREENS_DIR to keep them; otherwise they go to the test's scratch folder.
#include "popup_fixture.h"

#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/Setting.h"

#include "engine/platform/offscreen.h"

#include <cstdlib>
#include <filesystem>

namespace {
// A stand-in game screen behind the popup, so the dim has something to darken.
void levelBackdrop() {
    engine::Object* bg = engine::Object::Create("Backdrop");
    bg->sizeDelta = {engine::kCanvasWidth, engine::kCanvasHeight};
    bg->AddComponent<engine::Image>()->color = engine::Color::rgb(0x9ED8F0);
    engine::Object* pizza = engine::Object::Create("Dish", bg);
    pizza->anchoredPosition = {0, -500};
    pizza->sizeDelta = {400, 400};
    pizza->AddComponent<engine::Image>()->sprite = engine::sprites::Emoji("🍕", 256);
}

size_t pixel(int x, int y, int w) { return (static_cast<size_t>(y) * w + x) * 4; }
} // namespace

TEST_F(PopupTest, ResultAndSettingsPopupsDrawInBothLanguages) {
    const char* env = std::getenv("TIDYHANDS_SCREENS_DIR");
    std::filesystem::path dir = env ? std::filesystem::path(env) : dataDir_ / "screens";
    std::filesystem::create_directories(dir);
    levelBackdrop();
    model().SetCurrentLevel(0);

    struct Shot { const char* file; int language; bool result; ResultPlay play; };
    const Shot shots[] = {
        {"result_win_en.png", 0, true, ResultPlay::Win},
        {"result_lose_vi.png", 1, true, ResultPlay::Lose},
        {"result_win_vi.png", 1, true, ResultPlay::Win},
        {"setting_en.png", 0, false, ResultPlay::Win},
        {"setting_vi.png", 1, false, ResultPlay::Win},
    };
    const int w = 540, h = 960;
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        model().SetLanguage(s.language);
        engine::Signals::Get<ChangeLanguageSignals>().Dispatch();
        model().levelSaveGame = model().LevelDefault();
        if (s.result) {
            PopupManager::OpenPopup<ResultGame>([&](ResultGame* p) {
                p->ShowView(engine::sprites::Emoji("🍕", 256), s.play, [] {});
            });
        } else {
            PopupManager::OpenPopup<Setting>();
        }
        seconds(0.5);
        const std::string path = (dir / s.file).string();
        ASSERT_TRUE(engine::RenderSceneToPng(path, w, h));
        std::vector<uint8_t> px;
        int pw = 0, ph = 0;
        ASSERT_TRUE(engine::LoadPngRgba(path, px, pw, ph));
        ASSERT_EQ(pw, w);
        // The backdrop's sky blue shows darkened by the dim in the top corner.
        size_t corner = pixel(5, 5, pw);
        EXPECT_LT(px[corner + 2], 0xF0 * 0.6);
        // The panel's paper colour fills the panel near its left edge.
        size_t paper = pixel(w / 2 - 200, h / 2 + 60, pw);
        EXPECT_GT(px[paper], 230);
        EXPECT_GT(px[paper + 1], 220);
        PopupManager::CloseAllPopup();
    }
}
