/*
 * Draws the shrimp from hand-placed outlines: each part has a fixed shape, and PaintOf picks the
 * fill and outline for its raw, cooked or peeled look. The claw outline serves both the small
 * claws and the large cracking frames, scaled and mirrored as needed, and the tail shell's two
 * states share one outline too. Dirt and Mud make overlays that follow a part's shape. Points have
 * y going up from the bottom edge.
 */
#include "Scripts/GamePlay/MucBang/Level2/ShrimpArt.h"

#include "Scripts/GamePlay/SceneKit/PixelPaint.h"

#include <cmath>

using namespace engine;

namespace ShrimpArt {
namespace {
struct Paint { Color fill, outline; };

Paint PaintOf(Look look) {
    switch (look) {
    case Look::Raw: return {Color::rgb(0x8FB3C9), Color::rgb(0x3E5F75)};
    case Look::Cooked: return {Color::rgb(0xF2683C), Color::rgb(0xA8361A)};
    case Look::Peeled: return {Color::rgb(0xFFE1D3), Color::rgb(0xF0A07E)};
    }
    return {Color::white(), Color::black()};
}

std::vector<Vec2> Scaled(std::vector<Vec2> p, Vec2 s) {
    for (Vec2& v : p) v = v * s;
    return p;
}

// Mirrors about half the height: with h 90, y 38 becomes 52. The height must be in the same scale
// as the points.
std::vector<Vec2> FlippedY(std::vector<Vec2> p, float h) {
    for (Vec2& v : p) v.y = h - v.y;
    return p;
}

// The claw pointing left, jaws open at the tip, arm at the right (190 x 90 native).
constexpr float kClawW = 190, kClawH = 90;
// Cracks are notches of three points, inserted where the outline passes them so that it never
// doubles back. They add up: 1 gives one notch in the top edge, 2 adds a second there and one in
// the bottom edge. The first dips from y 76 to 50 and returns to 80.
std::vector<Vec2> ClawPoints(int cracks) {
    // Arm, a round palm, the upper finger to its tip, the gap, the lower finger, the palm's belly.
    std::vector<Vec2> p = {{190, 38}, {190, 54}, {140, 58}, {120, 72}};
    if (cracks >= 1) p.insert(p.end(), {{113, 76}, {106, 50}, {104, 80}});
    p.insert(p.end(), {{100, 82}, {75, 87}});
    if (cracks >= 2) p.insert(p.end(), {{64, 87}, {60, 62}, {56, 86}});
    p.insert(p.end(), {{50, 85}, {25, 79}, {8, 70}, {0, 62}, {22, 57}, {46, 50}, {28, 42}, {12, 31}, {4, 20},
                       {20, 13}, {45, 7}, {75, 5}});
    if (cracks >= 2) p.insert(p.end(), {{86, 6}, {90, 30}, {95, 8}});
    p.insert(p.end(), {{105, 11}, {125, 23}, {140, 34}});
    return p;
}
} // namespace

SpriteRef Head(Look look) {
    Paint c = PaintOf(look);
    std::vector<Vec2> p = {{0, 85},    {45, 100}, {70, 135}, {120, 150}, {165, 135}, {180, 95},
                           {180, 45}, {160, 15}, {110, 0},   {60, 20},   {40, 60}};
    return sprites::Polygon(p, c.fill, c.outline, 6);
}

SpriteRef Tail(Look look) {
    Paint c = PaintOf(look);
    // The body's edges carry shallow bumps, narrow to 60 units (y 50 to 110) at x 225, then spread
    // into fin tips at y 10 and 150.
    std::vector<Vec2> p = {{0, 145},   {30, 155},  {60, 145},  {90, 150},  {120, 138}, {150, 140}, {180, 128},
                           {205, 125}, {225, 110}, {300, 150}, {275, 80},  {300, 10},  {225, 50},  {205, 35},
                           {180, 30},  {150, 22},  {120, 20},  {90, 10},   {60, 12},   {30, 5},    {0, 15}};
    return sprites::Polygon(p, c.fill, c.outline, 6);
}

SpriteRef Claw(Look look, bool right) {
    Paint c = PaintOf(look);
    std::vector<Vec2> p = ClawPoints(0);
    if (right) p = FlippedY(p, kClawH);
    return sprites::Polygon(p, c.fill, c.outline, 5);
}

SpriteRef Legs(Look look) {
    Paint c = PaintOf(look);
    auto s = std::make_shared<Sprite>();
    s->shape = ShapeKind::Line;
    // An open zigzag of six strokes between y 4 and 56, not a closed outline like the other parts.
    // It is filled in by hand, so the native size has to be set here as well.
    s->points = {{4, 4}, {22, 56}, {40, 4}, {58, 56}, {76, 4}, {94, 56}, {112, 4}};
    s->fill = c.outline;
    s->outlineWidth = 7;
    s->nativeSize = {130, 60};
    return s;
}

SpriteRef Dirt(const SpriteRef& part) {
    // Copies the part, so the overlay keeps its shape, points and native size while the shared
    // original stays as it was. A null part gives a default sprite in the dirt colour.
    auto s = part ? std::make_shared<Sprite>(*part) : std::make_shared<Sprite>();
    s->name.clear();
    s->fill = Color::rgb(0x7A5A3A, 0.55f);
    s->outline = Color::clear();
    s->outlineWidth = 0;
    s->label.clear();
    return s;
}

SurfaceArt::ImageRef Mud(const Rect& box, const std::vector<std::vector<Vec2>>& outline, int count, uint32_t seed) {
    // One pixel per unit, rounded, and at least 1 x 1 even for an empty box.
    const int w = std::max(1, static_cast<int>(std::lround(box.w))), h = std::max(1, static_cast<int>(std::lround(box.h)));
    SurfaceArt::ImageRef blobs = SurfaceArt::Blobs(w, h, Color::rgb(0x6B4A2B), count, seed, 0.045f, 0.1f);
    auto img = std::make_shared<RgbaImage>(*blobs);
    for (int row = 0; row < img->height; ++row)
        for (int x = 0; x < img->width; ++x) {
            // Image rows run downwards while y goes up, so the row is subtracted; the half steps
            // test pixel centres. For a box at (10, 20) sized 100 x 50, the first pixel tests
            // (10.5, 69.5) and row 49 tests y 20.5.
            const Vec2 q{box.x + x + 0.5f, box.y + box.h - row - 0.5f};
            // Only the alpha byte, the fourth of each pixel, is cleared, which cuts the mud to the
            // outlines.
            if (!scenekit::InsideAny(outline, q)) img->pixels[(static_cast<size_t>(row) * img->width + x) * 4 + 3] = 0;
        }
    return img;
}

SpriteRef Highlight(Vec2 size) {
    return sprites::Shape(ShapeKind::Ellipse, Color(1.0f, 0.92f, 0.35f, 0.45f), size, Color::rgb(0xFFC81F), 6);
}

std::vector<SpriteRef> ClawFrames(bool right) {
    const Vec2 big{520, 250};
    // The axes scale separately, by about 2.74 and 2.78, to fill the larger box exactly.
    const Vec2 s{big.x / kClawW, big.y / kClawH};
    std::vector<SpriteRef> frames;
    const Paint cooked = PaintOf(Look::Cooked), meat = PaintOf(Look::Peeled);
    const Color cracked = Color::rgb(0xE0552A);
    for (int k = 0; k < 3; ++k) {
        std::vector<Vec2> p = Scaled(ClawPoints(k), s);
        // The points are already enlarged, so the mirror uses the large height: y 38 becomes about
        // 105.6, then 144.4. Using the native 90 here would shift the claw out of its box.
        if (right) p = FlippedY(p, big.y);
        frames.push_back(sprites::Polygon(p, k == 0 ? cooked.fill : cracked, cooked.outline, 10));
    }
    // The fourth and last frame is the peeled meat in the unbroken outline, following the whole,
    // once-cracked and fully cracked shells.
    std::vector<Vec2> p = Scaled(ClawPoints(0), s);
    if (right) p = FlippedY(p, big.y);
    frames.push_back(sprites::Polygon(p, meat.fill, meat.outline, 10));
    return frames;
}

namespace {
// Both shell sprites use these points, so swapping one for the other does not move the silhouette.
std::vector<Vec2> TailShellPoints() {
    return {{30, 760},  {270, 760}, {285, 650}, {270, 560}, {280, 460}, {262, 370}, {268, 280}, {240, 190},
            {200, 130}, {285, 6},   {150, 62},  {15, 6},    {100, 130}, {60, 190},  {32, 280},  {38, 370},
            {20, 460},  {30, 560},  {15, 650}};
}
} // namespace

SpriteRef TailShell() {
    Paint c = PaintOf(Look::Cooked);
    return sprites::Polygon(TailShellPoints(), c.fill, c.outline, 10);
}

SpriteRef TailShellCut() {
    // Opened along its back: the meat shows, with the shell's edge left around it.
    return sprites::Polygon(TailShellPoints(), PaintOf(Look::Peeled).fill, PaintOf(Look::Cooked).fill, 26);
}
} // namespace ShrimpArt
