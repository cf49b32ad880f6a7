// The kitchen: dishes are strewn over the worktop, the pan and the teapot sit on the stove;
// everything goes onto the two wall shelves. The pan and the teapot are records 0 and 1, the
// ones that always start on their burners.
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"
#include "Scripts/GamePlay/XapXep/lvTwoSort.h"

using namespace engine;
using namespace scenekit;
using namespace sortkit;

namespace {

const Vec2 kBurnerBack{310, -170}, kBurnerFront{310, -470};

void BuildKitchen(Object& root) {
    Object* k = Layer(root, "Kitchen");
    Fill(*k, "Wall", Color::rgb(0xDFF3EE), {0, 0}, {1080, 1920});
    // Tiled splash-back behind the worktop.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 9; ++col)
            Decor(*k, "Tile", Box(Color::rgb(0xC9E8E0), {112, 72}, 8), {-480.0f + col * 120 + (row % 2) * 60, 140.0f + row * 80},
                  {112, 72});
    // Two shelves on brackets.
    for (float y : {560.0f, 320.0f}) {
        Fill(*k, "Shelf", Color::rgb(0xB07A4A), {0, y}, {1000, 26});
        Fill(*k, "ShelfEdge", Color::rgb(0x8E5C33), {0, y - 18}, {1000, 10});
        for (float x : {-420.0f, 420.0f})
            Decor(*k, "Bracket", sprites::Polygon({{0, 0}, {40, 60}, {40, 0}}, Color::rgb(0x8E5C33)), {x, y - 52}, {40, 60});
    }
    // Worktop and the cupboard front below it.
    Decor(*k, "Worktop", Box(Color::rgb(0xE3E1DC), {1080, 820}, 0, Color::rgb(0xBDB9B1), 6), {0, -320}, {1080, 820});
    Fill(*k, "WorktopEdge", Color::rgb(0xA9A49A), {0, -735}, {1080, 14});
    Fill(*k, "Cupboard", Color::rgb(0xF2F2F2), {0, -850}, {1080, 220});
    // The hob: a dark glass plate with two rings.
    Decor(*k, "Hob", Box(Color::rgb(0x3A3F47), {300, 620}, 30), {310, -320}, {300, 620});
    for (Vec2 b : {kBurnerBack, kBurnerFront}) {
        Decor(*k, "Burner", Ball(Color::rgb(0x2A2E34), {200, 200}, Color::rgb(0xD9534F), 8), b, {200, 200});
        Decor(*k, "BurnerInner", Ball(Color::clear(), {120, 120}, Color::rgb(0x7E3A38), 5), b, {120, 120});
    }
    Decor(*k, "Knob", Ball(Color::rgb(0xE0E0E0), {36, 36}, Color::rgb(0x9E9E9E), 4), {230, -605}, {36, 36});
    Decor(*k, "Knob", Ball(Color::rgb(0xE0E0E0), {36, 36}, Color::rgb(0x9E9E9E), 4), {390, -605}, {36, 36});
}

} // namespace

Template lvTwoSortTemplate() {
    return MakeLevelTemplate<lvTwoSort>("lvTwoSort", [](Object& root, lvTwoSort& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        BuildKitchen(root);
        Layers layers = AddLayers(root, "Dishes");
        const float up = 640, down = 400;   // dishes' centres on the upper and lower shelf
        const Piece pieces[] = {
            {"Pan", sprites::Emoji("🍳", 192), {180, 180}, kBurnerBack, 0, {-370, down}, 0, 0.85f},
            {"Teapot", sprites::Emoji("🫖"), {150, 150}, kBurnerFront, 0, {400, up}, 0, 0.9f},
            {"Plate", sprites::Emoji("🍽️"), {140, 140}, {-380, -100}, 10, {-400, up}, 0, 0.9f},
            {"Bowl", sprites::Emoji("🥣"), {130, 130}, {-130, -60}, -8, {-200, up}, 0, 0.9f},
            {"Cup", sprites::Emoji("☕"), {120, 120}, {50, -150}, 12, {0, up}, 0, 0.9f},
            {"Glass", sprites::Emoji("🥛"), {120, 120}, {-310, -340}, -10, {200, up}, 0, 0.9f},
            {"Spoon", sprites::Emoji("🥄"), {120, 120}, {-60, -330}, 25, {-170, down}, 0, 0.9f},
            {"Cutlery", sprites::Emoji("🍴"), {120, 120}, {-400, -570}, -20, {0, down}, 0, 0.9f},
            {"Knife", sprites::Emoji("🔪"), {120, 120}, {-170, -580}, 30, {170, down}, 0, 0.9f},
            {"Salt", sprites::Emoji("🧂"), {110, 110}, {50, -520}, -6, {360, down}, 0, 0.9f},
        };
        for (const Piece& p : pieces) lv.itemSortInfos.push_back(AddRecord(layers, p));
        lv.SetPosData();
    });
}
