// The kimbap level's thumbnail, as the level list and the popups draw it: a kimbap slice, its
// seaweed ring round white rice with the filling in the middle, not a rice ball.
#include "harness/fixture.h"
#include "harness/screen.h"

#include "Scripts/GamePlay/MucBang/lv3/Lv3MucLevels.h"

#include "engine/ui/ui.h"

#include <cmath>

using namespace engine;

namespace {
struct Rgb { int r, g, b; };

// The colour of the frame at a canvas point (frames are half the canvas, y down).
Rgb At(const harness::Frame& f, Vec2 canvas) {
    const int x = static_cast<int>(std::lround(f.width / 2.0 + canvas.x * f.width / kCanvasWidth));
    const int y = static_cast<int>(std::lround(f.height / 2.0 - canvas.y * f.height / kCanvasHeight));
    const size_t i = (static_cast<size_t>(y) * f.width + x) * 4;
    return {f.rgba[i], f.rgba[i + 1], f.rgba[i + 2]};
}
bool Dark(Rgb c) { return c.r + c.g + c.b < 160; }
bool Rice(Rgb c) { return c.r > 220 && c.g > 220 && c.b > 200; }
bool Filling(Rgb c) { return c.r > 200 && c.g > 90 && c.g < 190 && c.b < 110; }
} // namespace

class KimbapThumbnailTest : public EngineTest {};

TEST_F(KimbapThumbnailTest, ShowsASliceSeaweedRoundRiceRoundTheFilling) {
    std::vector<ItemLevelData> entries = Lv3MucCatalogue();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].sprLevel);
    EXPECT_TRUE(entries[0].sprLevel->emoji.empty()) << "drawn, not the rice-ball emoji";

    // Drawn as the list draws it, on a plain white card.
    Object* card = Object::Create("Card");
    card->sizeDelta = {kCanvasWidth, kCanvasHeight};
    card->AddComponent<Image>()->color = Color::white();
    constexpr float kSide = 512;   // canvas units; the picture's own 256 pixels, doubled
    Object* thumb = Object::Create("Thumb", card);
    thumb->sizeDelta = {kSide, kSide};
    Image* img = thumb->AddComponent<Image>();
    img->sprite = entries[0].sprLevel;
    img->preserveAspect = true;
    harness::Screen screen;
    const harness::Frame f = screen.draw();
    harness::KeepPicture("kimbap_thumbnail");

    const float k = kSide / 256;   // canvas units per pixel of the picture
    int filling = 0;
    for (Vec2 d : {Vec2{0, 0}, Vec2{8, 0}, Vec2{-8, 0}, Vec2{0, 8}, Vec2{0, -8}}) filling += Filling(At(f, d * k));
    EXPECT_GT(filling, 0) << "the filling in the middle";
    for (float a = 0; a < 360; a += 45) {
        const Vec2 dir{std::cos(a * 3.14159265f / 180), std::sin(a * 3.14159265f / 180)};
        SCOPED_TRACE(a);
        EXPECT_TRUE(Rice(At(f, dir * 64 * k))) << "rice round the filling";
        EXPECT_TRUE(Dark(At(f, dir * 92 * k))) << "the seaweed round the rice";
        const Rgb out = At(f, dir * 124 * k);
        EXPECT_TRUE(out.r > 240 && out.g > 240 && out.b > 240) << "a margin like an emoji's, the card showing";
    }
}
