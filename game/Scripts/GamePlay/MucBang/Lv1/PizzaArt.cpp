/*
 * Draws the level's pictures from shapes, emoji and two wavy outlines. EdgeRadius gives the
 * outline to both BlobSprite, which makes the visible layers, and BlobImage, which makes the
 * erasable covers, so a cover follows the edge of its layer. The topping and garnish positions are
 * fixed lists from the pizza's centre, and BuildBakedPizza puts layers, toppings and garnish
 * together from the same helpers.
 */
#include "Scripts/GamePlay/MucBang/Lv1/PizzaArt.h"

#include "Scripts/GamePlay/SceneKit/PixelPaint.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "engine/ui/ui.h"

#include <cmath>

using namespace engine;

namespace PizzaArt {

namespace {
// A wavy edge: the radius at angle t. Two waves that don't share a period, so the edge never
// looks stamped.
float EdgeRadius(float r, float wobble, int lobes, float phase, float t) {
    // The wave counts must be whole numbers, or the edge wouldn't close after a full turn. The
    // radius stays within r * (1 + 1.5 * wobble): the sauce cover reaches at most 189 * 1.0525,
    // about 198.9, and so fits the 200 of half its box.
    return r * (1 + wobble * std::sin(lobes * t + phase) + 0.5f * wobble * std::sin((2 * lobes + 1) * t + 2 * phase));
}

// Traces the edge with 120 points, one every 3 degrees, around the middle of the box.
SpriteRef BlobSprite(float box, float r, float wobble, int lobes, float phase, Color fill, Color outline, float ow) {
    std::vector<Vec2> pts;
    const int n = 120;
    for (int i = 0; i < n; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / n;
        float rr = EdgeRadius(r, wobble, lobes, phase, t);
        pts.push_back({box / 2 + rr * std::cos(t), box / 2 + rr * std::sin(t)});
    }
    auto s = std::make_shared<Sprite>(*sprites::Polygon(pts, fill, outline, ow));
    s->nativeSize = {box, box};   // the box, not the shape's reach, so stacked layers align
    return s;
}

// Paints one pixel per canvas unit, comparing its distance from the centre with the edge radius at
// its angle.
std::shared_ptr<const RgbaImage> BlobImage(float box, float r, float wobble, int lobes, float phase, Color c) {
    const int n = static_cast<int>(box);
    auto img = std::make_shared<RgbaImage>(n, n);
    const float half = box / 2;
    for (int row = 0; row < n; ++row) {
        for (int x = 0; x < n; ++x) {
            float dx = static_cast<float>(x) + 0.5f - half;
            float dy = half - (static_cast<float>(row) + 0.5f);   // rows run from the top
            float d = std::sqrt(dx * dx + dy * dy);
            // atan2 gives -pi to pi where BlobSprite counts from 0 to 2 pi; with whole lobes both
            // meet the same edge.
            float edge = EdgeRadius(r, wobble, lobes, phase, std::atan2(dy, dx));
            // A soft edge one pixel wide: with the edge at 100, a pixel at 99.5 is opaque, at 100
            // half covered and at 100.5 clear.
            float a = Clamp01(edge - d + 0.5f);
            scenekit::SetPixel(*img, x, row, {c.r, c.g, c.b, a * c.a});
        }
    }
    return img;
}

// Used by a layer and its cover alike. Changing a value in only one of them would let the outlines
// drift apart.
constexpr float kSauceWobble = 0.035f, kSaucePhase = 0.4f;
constexpr int kSauceLobes = 7;
constexpr float kCheeseWobble = 0.05f, kCheesePhase = 1.3f;
constexpr int kCheeseLobes = 9;

// Flips a copy, so the sprite passed in keeps its facing for other holders.
SpriteRef Flipped(SpriteRef s) {
    auto f = std::make_shared<Sprite>(*s);
    f->flipX = true;
    return f;
}
} // namespace

SpriteRef Dough(bool baked) {
    return sprites::Shape(ShapeKind::Circle, baked ? kDoughBaked : kDough, {kPizzaSize, kPizzaSize},
                          baked ? kCrustBaked : kCrust, baked ? 26.0f : 20.0f);
}

SpriteRef Sauce(bool baked) {
    return BlobSprite(kLayerBox, kSauceR, kSauceWobble, kSauceLobes, kSaucePhase, baked ? kSauceBaked : kSauce,
                      Color::clear(), 0);
}

SpriteRef Cheese(bool baked) {
    return BlobSprite(kLayerBox, kCheeseR, kCheeseWobble, kCheeseLobes, kCheesePhase, baked ? kCheeseBaked : kCheese,
                      baked ? Color::rgb(0xE39B2D) : Color::rgb(0xF5D778), baked ? 6.0f : 4.0f);
}

// Covers run a hair wider than the layer below, so no rim of it peeks out around them.
std::shared_ptr<const RgbaImage> SauceCover() {
    // Built on the first call and shared afterwards, since filling it means working out 160,000
    // pixels.
    static auto img = BlobImage(kLayerBox, kSauceR + 3, kSauceWobble, kSauceLobes, kSaucePhase, kDough);
    return img;
}

std::shared_ptr<const RgbaImage> CheeseCover() {
    static auto img = BlobImage(kLayerBox, kCheeseR + 3, kCheeseWobble, kCheeseLobes, kCheesePhase, kSauce);
    return img;
}

SpriteRef Salami(bool baked) {
    return sprites::Shape(ShapeKind::Circle, baked ? Color::rgb(0xA5301F) : Color::rgb(0xE8727A), {kSalamiSize, kSalamiSize},
                          baked ? Color::rgb(0x5E1A10) : Color::rgb(0xC0394A), baked ? 8.0f : 6.0f);
}

SpriteRef Shrimp(int kind, bool baked) {
    // Kinds 0 and 1 are large, 2 and 3 small; the odd ones are mirrored.
    const float size = kind < 2 ? 104.0f : 88.0f;
    SpriteRef s = sprites::Emoji(baked ? "🍤" : "🦐", size);
    return kind % 2 == 1 ? Flipped(s) : s;
}

SpriteRef SpotRing(float size) {
    return sprites::Shape(ShapeKind::Circle, Color(1, 1, 1, 0.18f), {size, size}, Color(1, 1, 1, 0.9f), 5);
}

std::vector<SpriteRef> DoughFrames() {
    std::vector<SpriteRef> out;
    const float sizes[] = {170, 240, 310, 380, kPizzaSize};
    for (size_t i = 0; i < std::size(sizes); ++i) {
        float s = sizes[i];
        // Runs from 0.08 for the lump down to 0.02 for the full-size sheet, while the phase shifts
        // so the bumps don't sit still between frames.
        float wobble = 0.08f - 0.015f * static_cast<float>(i);   // the sheet evens out as it is rolled
        out.push_back(BlobSprite(s + 8, s / 2, wobble, 5, 0.7f * static_cast<float>(i), kDough, kCrust, 8));
    }
    return out;
}

std::vector<SpriteRef> PinLooks() {
    const unsigned tones[] = {0xD9A066, 0xCF9558, 0xE0AB74};
    std::vector<SpriteRef> out;
    for (unsigned t : tones) out.push_back(sprites::RoundedRect(Color::rgb(t), {420, 86}, 40, kWoodDark, 5));
    return out;
}

// The outer four lie on the diagonals, about 119 from the centre, and the shrimps on the axes at
// 122 to 124, so the two kinds alternate around the pizza.
std::vector<Vec2> SausageSpots() { return {{0, 0}, {84, 84}, {-84, 84}, {-84, -84}, {84, -84}}; }
std::vector<Vec2> ShrimpSpots() { return {{0, 122}, {-124, 0}, {124, 0}, {0, -122}}; }

// Greens, mushrooms and olives share eight places between the topping spots, (±150, ±62) and (±62,
// ±150), each used once. Moving one onto another's place would overlap them.
std::vector<Garnish> Greens() { return {{"🫑", {150, 62}, 54}, {"🫑", {-150, -62}, 54}}; }
std::vector<Garnish> Mushrooms() { return {{"🍄", {-62, 150}, 52}, {"🍄", {62, -150}, 52}, {"🍄", {150, -62}, 46}}; }
std::vector<Garnish> Olives() { return {{"🫒", {62, 150}, 40}, {"🫒", {-150, 62}, 40}, {"🫒", {-62, -150}, 40}}; }

Image* Decor(Object* parent, const std::string& name, SpriteRef sprite, Vec2 pos, Vec2 size) {
    Image* img = scenekit::Picture(*parent, name, std::move(sprite), pos, size);
    img->preserveAspect = true;   // every pizza picture is centred in a square box
    return img;
}

// Adds the pictures from the bottom up: dough, sauce, cheese, then toppings and garnish.
void BuildBakedPizza(Object* parent) {
    Decor(parent, "Dough", Dough(true), {}, {kPizzaSize, kPizzaSize});
    Decor(parent, "Sauce", Sauce(true), {}, {kLayerBox, kLayerBox});
    Decor(parent, "Cheese", Cheese(true), {}, {kLayerBox, kLayerBox});
    int i = 0;
    for (Vec2 p : SausageSpots()) Decor(parent, "Salami" + std::to_string(i++), Salami(true), p, {kSalamiSize, kSalamiSize});
    i = 0;
    for (Vec2 p : ShrimpSpots()) {
        SpriteRef s = Shrimp(i, true);
        // s is passed as a copy because its nativeSize is read in the same call; moving it could
        // empty it before that read.
        Decor(parent, "Shrimp" + std::to_string(i++), s, p, s->nativeSize);
    }
    auto garnish = [parent](const std::vector<Garnish>& g) {
        for (const Garnish& x : g) Decor(parent, x.emoji, sprites::Emoji(x.emoji, x.size), x.pos, {x.size, x.size});
    };
    garnish(Greens());
    garnish(Mushrooms());
    garnish(Olives());
}

} // namespace PizzaArt
