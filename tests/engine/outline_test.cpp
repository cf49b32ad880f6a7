// Outlines traced from a picture's opaque pixels: they hold every such pixel, keep to the
// picture's box, stay within the corner budget and hug the shape.
#include "harness/fixture.h"

#include "engine/platform/sdl_sprite_pixels.h"
#include "engine/render/outline.h"
#include "engine/slice/slice.h"

#include <cmath>
#include <functional>

using namespace engine;

namespace {
// The buffer's row 0 is the picture's top while the test shapes count y upwards, so the row is
// flipped on sampling: with h = 9, row 4 asks about y = 4.5. Alpha is either 0 or 255, so the
// threshold of 24 used below splits the pixels without borderline cases.
AlphaMask MaskOf(int w, int h, const std::function<bool(float x, float y)>& inside) {   // y up, pixel centres
    AlphaMask m;
    m.w = w;
    m.h = h;
    m.a.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m.a[static_cast<size_t>(y) * w + x] = inside(x + 0.5f, h - y - 0.5f) ? 255 : 0;
    return m;
}

// Every opaque pixel's centre lies inside (or on) the outline.
int OpaqueOutside(const AlphaMask& m, const slice::Path& outline, float scaleX = 1, float scaleY = 1) {
    // Works for a convex, counter-clockwise outline only: a point is inside when it lies left of,
    // or on, each edge. An empty outline would report 0, so a caller has to check the corner count
    // first.
    int out = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (m.at(x, y) < 24) continue;
            Vec2 c{(x + 0.5f) * scaleX, (m.h - y - 0.5f) * scaleY};
            bool in = true;
            // Stops at the first edge that has the centre on its right. The small negative
            // tolerance keeps a centre lying on an edge from failing through rounding.
            for (size_t i = 0; i < outline.size() && in; ++i) {
                Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
                in = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) >= -1e-3f;
            }
            out += !in;
        }
    return out;
}

bool InBox(const slice::Path& p, float w, float h) {
    for (Vec2 v : p)
        if (v.x < 0 || v.y < 0 || v.x > w || v.y > h) return false;
    return true;
}
} // namespace

TEST(OpaqueHull, HoldsEveryOpaquePixelWithinTheCornerBudget) {
    struct Case {
        const char* name;
        int w, h, corners;
        std::function<bool(float, float)> inside;
        float minFill;   // shape area over hull area
    };
    // The last shape covers just the pixel centre (4.5, 4.5), so its fill of 0.99 allows a hull of
    // at most about 1.01 square units.
    const Case cases[] = {
        {"disc", 200, 200, 20, [](float x, float y) { return std::hypot(x - 100, y - 100) <= 80; }, 0.97f},
        {"disc touching the box", 120, 120, 12, [](float x, float y) { return std::hypot(x - 60, y - 60) <= 60; }, 0.9f},
        // A round fruit under a tall narrow crown: the tip must not be cut flat.
        {"crowned", 160, 220, 20,
         [](float x, float y) { return std::hypot(x - 80, y - 80) <= 70 || (y >= 140 && y <= 215 && std::abs(x - 80) <= (215 - y) * 0.3f); },
         0.85f},
        {"one pixel", 9, 9, 8, [](float x, float y) { return x > 4 && x < 5 && y > 4 && y < 5; }, 0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlphaMask m = MaskOf(c.w, c.h, c.inside);
        slice::Path hull = OpaqueHull(m, 24, c.corners);
        ASSERT_GE(hull.size(), 3u);
        EXPECT_LE(static_cast<int>(hull.size()), c.corners);
        // A positive area confirms the winding that OpaqueOutside relies on, and it is the divisor
        // of the fill ratio below.
        EXPECT_GT(slice::SignedArea(hull), 0) << "counter-clockwise";
        EXPECT_TRUE(InBox(hull, static_cast<float>(c.w), static_cast<float>(c.h)));
        EXPECT_EQ(OpaqueOutside(m, hull), 0);
        int opaque = 0;
        for (uint8_t a : m.a) opaque += a >= 24;
        // The disc of radius 80 has about 20,106 opaque pixels, so a fill of 0.97 allows a hull
        // area of roughly 20,730.
        EXPECT_GE(opaque / slice::SignedArea(hull), c.minFill) << "the outline hugs the shape";
    }
    // The crown's tip row is reached.
    AlphaMask crowned = MaskOf(160, 220, cases[2].inside);
    float top = 0;
    for (Vec2 v : OpaqueHull(crowned, 24, 20)) top = std::max(top, v.y);
    EXPECT_GE(top, 214.0f);
}

TEST(OpaqueHull, NothingOpaqueGivesNoOutline) {
    EXPECT_TRUE(OpaqueHull(MaskOf(50, 50, [](float, float) { return false; })).empty());
    EXPECT_TRUE(OpaqueHull(AlphaMask{}).empty());
}

TEST(SpriteOutline, TracesTheDrawnPictureAndIsEmptyWithoutPixels) {
    SpriteRef disc = sprites::Shape(ShapeKind::Circle, Color::white(), {128, 128});
    // The pixel source is shared state, so it is cleared first to make the empty result
    // independent of what ran before.
    SetSpritePixelSource(nullptr);
    EXPECT_TRUE(SpriteOutline(*disc).empty()) << "no pixel source: the caller keeps its own shape";
    sdl::InstallSpritePixels();
    slice::Path uv = SpriteOutline(*disc, 16);
    ASSERT_GE(uv.size(), 3u);
    EXPECT_LE(uv.size(), 16u);
    for (Vec2 p : uv) {
        // Corners may sit slightly outside the circle: a regular 16-sided outline drawn around
        // radius 0.5 has its corners at about 0.51, well within the 0.04 allowed.
        EXPECT_NEAR(std::hypot(p.x - 0.5f, p.y - 0.5f), 0.5f, 0.04f) << "on the circle, in uv units";
        EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1);
    }
    SetSpritePixelSource(nullptr);
}
