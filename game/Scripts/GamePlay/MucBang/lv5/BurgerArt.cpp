/*
 * Draws the burger's layers and bottles as plain shapes or as outlines whose points are measured
 * from the lower left corner, y growing upward. The squirt animations are assembled from the
 * bottle drawings once, on first use, and every later call returns the same data. The level plays
 * them by index, so the order of their entries matters.
 */
#include "Scripts/GamePlay/MucBang/lv5/BurgerArt.h"

#include <cmath>

using namespace engine;

namespace BurgerArt {
namespace {
// A wavy band: the top edge ripples `waves` times.
std::vector<Vec2> Wavy(Vec2 s, int waves, float depth) {
    // The outline runs left to right along the top and back along the bottom, and cannot cross
    // itself while depth is at most half the height. With s.y 70 and depth 24.5 the top stays
    // within 45.5 to 70 and the bottom within 0 to 24.5. waves must be at least 1, because n is a
    // divisor below.
    std::vector<Vec2> p;
    const int n = waves * 6;
    for (int i = 0; i <= n; ++i) {
        float x = s.x * i / n;
        p.push_back({x, s.y - depth * (0.5f + 0.5f * std::sin(2 * kPi * waves * i / n))});
    }
    for (int i = n; i >= 0; --i) {
        float x = s.x * i / n;
        // The 1.3 phase shift keeps the lower ripples out of step with the upper ones.
        p.push_back({x, depth * (0.5f + 0.5f * std::sin(2 * kPi * waves * i / n + 1.3f))});
    }
    return p;
}
} // namespace

SpriteRef BunBottom(Vec2 s) { return sprites::RoundedRect(Color::rgb(0xE8A85C), s, s.y * 0.45f, Color::rgb(0xA8672A), 5); }

SpriteRef BunTop(Vec2 s) {
    std::vector<Vec2> p;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        float a = kPi * i / n;
        p.push_back({s.x * 0.5f + s.x * 0.5f * std::cos(a), s.y * 0.18f + s.y * 0.82f * std::sin(a)});
    }
    // The arc ends on the left, so the left foot comes first; the other order would make the
    // outline cross itself.
    p.push_back({s.x * 0.02f, 0});
    p.push_back({s.x * 0.98f, 0});
    return sprites::Polygon(p, Color::rgb(0xEFA552), Color::rgb(0xA8672A), 5);
}

SpriteRef Lettuce(Vec2 s) { return sprites::Polygon(Wavy(s, 6, s.y * 0.35f), Color::rgb(0x7CC242), Color::rgb(0x3E8E2A), 4); }
SpriteRef Patty(Vec2 s) { return sprites::RoundedRect(Color::rgb(0x7B4A2E), s, s.y * 0.4f, Color::rgb(0x4A2A18), 5); }
SpriteRef Tomato(Vec2 s) {
    return sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xE53935), s, Color::rgb(0xB71C1C), 5);
}
SpriteRef Cucumber(Vec2 s) {
    return sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xDCEDC8), s, Color::rgb(0x558B2F), 7);
}
SpriteRef Onion(Vec2 s) { return sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xF3E5F5, 0.9f), s, Color::rgb(0x9C4DCC), 7); }
SpriteRef Cheese(Vec2 s) {
    // A square slice, its corners drooping over the patty.
    std::vector<Vec2> p = {{0, s.y},         {s.x, s.y},          {s.x, s.y * 0.45f}, {s.x * 0.9f, 0},
                           {s.x * 0.78f, s.y * 0.42f}, {s.x * 0.22f, s.y * 0.42f}, {s.x * 0.1f, 0}, {0, s.y * 0.45f}};
    return sprites::Polygon(p, Color::rgb(0xFFCA28), Color::rgb(0xE09B00), 4);
}
SpriteRef Sauce(Vec2 s, Color c) {
    Color edge{c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1};
    return sprites::Polygon(Wavy(s, 8, s.y * 0.4f), c, edge, 3);
}

SpriteRef Bottle(Color body, Color cap, const std::string& label, bool nozzleDown, float squeeze) {
    const float w = 130, h = 260, bw = w * squeeze;
    // Only the body narrows, and it stays centred: at squeeze 0.8 bw is 104 and l is 13, so it
    // spans 13 to 117 while neck and nozzle keep their width.
    const float l = (w - bw) / 2;
    std::vector<Vec2> p = {{l, 0},           {l + bw, 0},      {l + bw, h * 0.62f}, {w * 0.7f, h * 0.72f},
                           {w * 0.56f, h},   {w * 0.44f, h},   {w * 0.3f, h * 0.72f}, {l, h * 0.62f}};
    // Flipped before the label is added, so the text is not mirrored with the outline.
    if (nozzleDown)
        for (Vec2& v : p) v.y = h - v.y;
    auto s = sprites::Polygon(p, body, cap, 7);
    return sprites::WithLabel(s, label, Color::white(), 26);
}

SkeletonDataRef MayoSquirt() {
    static const SkeletonDataRef data = [] {
        const Color body = Color::rgb(0xFFF3C4), cap = Color::rgb(0xE0B400);
        SpriteRef down = Bottle(body, cap, "MAYO", true), squeezed = Bottle(body, cap, "MAYO", true, 0.8f);
        // ItemHamburger plays entry 3 and then entry 0, and waits 0.4 + 1.0 = 1.4 seconds for
        // them.
        return scenekit::Anims("mayonnaise", down,
                               {
                                   {"squeeze", 1.0f, Motion::Frames, 0, {down, squeezed, down, squeezed}, nullptr},
                                   {"rest", 1.0f, Motion::None, 0, {}, down},
                                   {"shake", 0.6f, Motion::Shake, 0.05f, {}, down},
                                   {"turn", 0.4f, Motion::Wiggle, 12, {}, down},
                               });
    }();
    return data;
}

SkeletonDataRef ChilliSquirt() {
    static const SkeletonDataRef data = [] {
        // Drawn upright: the held bottle is upside down, so its squirt points down.
        const Color body = Color::rgb(0xE53935), cap = Color::rgb(0x8E1B1B);
        SpriteRef up = Bottle(body, cap, "", false), squeezed = Bottle(body, cap, "", false, 0.8f);
        return scenekit::Anims("tuong_ot", up, {{"squeeze", 1.2f, Motion::Frames, 0, {up, squeezed, up, squeezed}, nullptr}});
    }();
    return data;
}

void Seeds(Object& bun, Vec2 size) {
    SpriteRef seed = sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xFFF8E1), {20, 12}, Color::rgb(0xD7B98E), 2);
    const Vec2 at[] = {{-0.28f, 0.05f}, {-0.1f, 0.25f}, {0.1f, 0.1f}, {0.27f, 0.22f}, {-0.05f, -0.05f}, {0.3f, -0.02f},
                       {-0.32f, -0.15f}};
    int i = 0;
    // Offsets are fractions of the bun: at 480 by 170 the first seed sits at (-134.4, 8.5), while
    // the seeds keep their own size.
    for (Vec2 a : at) scenekit::Picture(bun, "Seed" + std::to_string(i++), seed, {a.x * size.x, a.y * size.y}, {20, 12});
}
} // namespace BurgerArt
