// Through the shipped game: on the list and its settings, at the start, in the middle and at the win of every
// level, no picture (nor text) is drawn larger than the raster it came from, on targets from a
// small window to a full screen larger than the canvas (portrait and landscape).
#include "game/shipped_game_fixture.h"

#include "Scripts/Popup/Setting.h"

#include "engine/platform/sdl_emoji_art.h"
#include "engine/platform/sdl_renderer.h"
#include "engine/render/draw.h"

namespace {
constexpr int kCatalogueSize = 16;

class ArtRasterTest : public ShippedGameTest, public ::testing::WithParamInterface<int> {
protected:
    struct Target { int w, h; std::unique_ptr<engine::SdlRenderer> r; };
    std::vector<Target> targets;
    void SetUp() override {
        ShippedGameTest::SetUp();
        for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}, {2160, 3840}, {2560, 1440}}) {
            targets.push_back({w, h, engine::SdlRenderer::CreateOffscreen(w, h)});
            ASSERT_TRUE(targets.back().r);
            targets.back().r->setDryRun(true);   // the textures a frame needs are what counts
        }
    }
    // Draws the scene on every target a few frames running; every picture drawn from its SVG
    // at least at its drawn size.
    void expectSharp(const std::string& where) {
        engine::DrawList list;
        for (int f = 0; f < 2; ++f) {
            frames(1);
            engine::BuildDrawList(list);
            for (Target& t : targets) {
                t.r->render(list, engine::Color::white());
                const std::string& worst = t.r->worstMagnifiedSprite();
                EXPECT_LE(t.r->worstMagnification(), 1.0f)
                    << where << " on " << t.w << " x " << t.h << ": '" << worst << "' is enlarged " << t.r->worstMagnification() << "x"
                    << (engine::sdl::SourceOf(worst) == engine::sdl::EmojiSource::Glyph ? " (a font glyph)" : "");
                // Texts too: drawn at the pixel size, within the few per cent hinting moves a line.
                EXPECT_LE(t.r->worstTextMagnification(), 1.05f) << where << " on " << t.w << " x " << t.h << ": a text is enlarged";
            }
        }
    }
};
} // namespace

TEST_P(ArtRasterTest, NoPictureIsDrawnLargerThanItsRaster) {
    if (engine::sdl::VectorEmojiCount() == 0) GTEST_SKIP() << "built without the icon set";
    load();
    ASSERT_EQ(GameScene::LevelCatalogue()->Count(), kCatalogueSize);
    if (GetParam() == 0) {
        expectSharp("the level list");
        // The settings with their language flags, opened from the list, in both languages.
        finger.tap(gm->menu->btnSetting->gameObject());
        seconds(0.5);
        Setting* setting = openPopup<Setting>();
        ASSERT_NE(setting, nullptr);
        expectSharp("the settings");
        finger.tap(setting->btnVietNam->gameObject());
        seconds(0.2);
        expectSharp("the settings in Vietnamese");
        finger.tap(setting->btnEnglish->gameObject());
        seconds(0.2);
        finger.tap(setting->btnClose->gameObject());
        seconds(0.5);
        ASSERT_EQ(openPopup<Setting>(), nullptr);
    }
    enterAndShow(GetParam());
    expectSharp("the start");
    seconds(3);
    expectSharp("the middle");
    ASSERT_NE(level(), nullptr);
    level()->ReportWin();
    for (int k = 0; k < 4; ++k) {   // the win's sparkles and its popup as they grow
        seconds(0.5);
        expectSharp("the win");
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ArtRasterTest, ::testing::Range(0, kCatalogueSize));
