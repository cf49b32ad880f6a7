#include "Scripts/GamePlay/MucBang/Lv1/PizzaDish.h"

#include "Scripts/GamePlay/MucBang/Lv1/PizzaArt.h"

#include <cmath>

using namespace engine;

namespace PizzaDish {

namespace {
constexpr float kRing = 128;          // slice centres from the pizza's centre
constexpr float kTipDeg = 298;        // where the emoji's tip points when it is not turned (down, a little right)
} // namespace

std::vector<SlicePlace> SlicePlaces() {
    std::vector<SlicePlace> out;
    for (int k = 0; k < 6; ++k) {
        float deg = 90.0f + 60.0f * static_cast<float>(k);   // the first slice at the top
        float r = deg * kDeg2Rad;
        SlicePlace s;
        s.pos = kCentre + Vec2{std::cos(r), std::sin(r)} * kRing;
        s.rotation = deg + 180.0f - kTipDeg;   // tip towards the centre
        out.push_back(s);
    }
    return out;
}

SpriteRef SliceSprite() { return sprites::Emoji("🍕", 256); }

void BuildPeel(Object& root) {
    PizzaArt::Decor(&root, "Peel", sprites::Shape(ShapeKind::Circle, Color::rgb(0xDDA86B), {560, 560}, PizzaArt::kWoodDark, 12),
                    kCentre, {560, 560});
    PizzaArt::Decor(&root, "PeelHandle", sprites::RoundedRect(Color::rgb(0xDDA86B), {130, 80}, 30, PizzaArt::kWoodDark, 8),
                    kCentre + Vec2{330, 0}, {130, 80});
    // The pizza's shadow on the wood: the slices lie on it.
    PizzaArt::Decor(&root, "Crumbs", sprites::Shape(ShapeKind::Circle, Color::rgb(0xC98D55, 0.6f), {440, 440}), kCentre, {440, 440});
}

} // namespace PizzaDish
