// The fruit lollies served in the eating scene.
#include "Scripts/GamePlay/MucBang/CookingArt.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4MucLevels.h"

#include "Scripts/GamePlay/SceneKit/SceneKit.h"

#include "engine/render/sprite.h"

using namespace engine;
using namespace scenekit;

namespace fruitlolly {

// Draws a lolly back to front, because later children cover earlier ones: stick, four juice
// layers, then ice, shine and frost. The stick spans -165 to -35, so its foot meets the lower edge
// of the 330-high touch area.
void DressLolly(Object& lolly) {
    // Frozen juice, bottom layer first, as poured: strawberry, kiwi, orange, pineapple.
    const Color layers[] = {Color::rgb(0xEC6A7E), Color::rgb(0x9CC66E), Color::rgb(0xFCA94A), Color::rgb(0xFDE46A)};
    const float w = 150, h = 55, bottom = -55;
    Decor(lolly, "Que", Box(Color::rgb(0xE0B97A), {32, 130}, 14, Color::rgb(0xB8894A), 3), {0, -100}, {32, 130});
    const size_t n = std::size(layers);
    for (size_t i = 0; i < n; ++i) {
        const float r = (i + 1 == n || i == 0) ? 40.0f : 3.0f;
        // Layers sit 55 apart, centred at -55, 0, 55 and 110; the extra unit of height overlaps
        // neighbours and hides the seam.
        Decor(lolly, "Lop", Box(layers[i], {w, h + 1}, r), {0, bottom + h * static_cast<float>(i)}, {w, h + 1});
    }
    const float bodyH = h * static_cast<float>(n);
    // Layer 0's lower edge is -82.5 and the body is 220 high, so the ice is centred at 27.5.
    Decor(lolly, "Ice", Box(Color(1, 1, 1, 0.2f), {w, bodyH}, 40, Color(1, 1, 1, 0.85f), 5),
          {0, bottom - h / 2 + bodyH / 2}, {w, bodyH});
    Decor(lolly, "Shine", Box(Color(1, 1, 1, 0.55f), {16, 120}, 8), {-48, 40}, {16, 120});
    Decor(lolly, "Frost", sprites::Emoji("❄️", 96), {40, 110}, {40, 40});
}

void BuildDishPlate(Object& root) {
    CookingArt::DishPlate(root, Color::rgb(0xB9D7EA), Color::rgb(0xEAF4FB));
    for (Vec2 p : {Vec2{-300, 150}, Vec2{310, -140}, Vec2{300, 160}})
        Decor(root, "Ice", sprites::Emoji("🧊", 96), p, {60, 60});
}

std::vector<DishPiece> DishPieces() {
    return {{"KemHoaQua1", {-210, 10}, 14}, {"KemHoaQua2", {0, 30}, 0}, {"KemHoaQua3", {210, 10}, -14}};
}

} // namespace fruitlolly
