// The toy room: eight toys lie on the rug; each has its outlined place on the bookcase.
#include "Scripts/GamePlay/XapXep/LvSortNormal.h"
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

using namespace engine;
using namespace scenekit;
using namespace sortkit;

namespace {

// Added from back to front, as later siblings draw over earlier ones. The floor covers y -960 to
// -40 and the bookcase frame 155 to 755, so the toys' start and end areas stay apart.
void BuildRoom(Object& root) {
    Object* room = Layer(root, "Room");
    Fill(*room, "Wall", Color::rgb(0xFCE9D8), {0, 0}, {1080, 1920});
    // Wallpaper dots, faint, so the wall isn't flat.
    for (float y : {105.0f, 815.0f})
        for (int col = 0; col < 7; ++col)
            Decor(*room, "Dot", Ball(Color::rgb(0xF6D3B8), {26, 26}), {-480.0f + col * 160, y}, {26, 26});
    Fill(*room, "Floor", Color::rgb(0xD9A66B), {0, -500}, {1080, 920});
    for (int i = 0; i < 6; ++i) Fill(*room, "Board", Color::rgb(0xC99257), {0, -90.0f - i * 150}, {1080, 6});
    Fill(*room, "Skirting", Color::rgb(0xFFFFFF), {0, -45}, {1080, 26});
    Decor(*room, "Rug", Oval(Color::rgb(0x8FC1E3), {980, 640}, Color::rgb(0xFFFFFF), 14), {0, -390}, {980, 640});
    Decor(*room, "RugInner", Oval(Color::clear(), {860, 530}, Color::rgb(0xCFE6F5), 8), {0, -390}, {860, 530});

    // The bookcase: frame, back panel, two boards and a top.
    Decor(*room, "Bookcase", Box(Color::rgb(0x8B5A2B), {960, 600}, 26), {0, 455}, {960, 600});
    Decor(*room, "BookcaseBack", Box(Color::rgb(0xD7A678), {900, 540}, 14), {0, 460}, {900, 540});
    // At a height of 28, the two boards have their upper edges at 188 + 14 = 202 and 448 + 14 =
    // 462; moving a board means moving its row of toys too.
    Fill(*room, "BoardLow", Color::rgb(0x7A4A22), {0, 188}, {930, 28});
    Fill(*room, "BoardMid", Color::rgb(0x7A4A22), {0, 448}, {930, 28});
    Fill(*room, "BoardTop", Color::rgb(0x6E411D), {0, 742}, {990, 30});
}

} // namespace

Template LvSortNormalTemplate() {
    return MakeLevelTemplate<LvSortNormal>("LvSortNormal", [](Object& root, LvSortNormal& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        BuildRoom(root);
        Layers layers = AddLayers(root, "Toys");
        // Each centre is 75 above its board's upper edge (537 - 462 and 277 - 202), half of a 150
        // unit toy. The books, at scale 1, therefore touch the board exactly, while a 150 unit toy
        // at 0.95 ends 3.75 above it.
        const float top = 537, low = 277;   // toys' centres on the two boards
        // The two positions in a row are the start on the floor and the place on a board, each
        // followed by its tilt. Places stand 220 apart, four to a board, and the dice keep a tilt
        // of 12 there.
        const Piece pieces[] = {
            {"Teddy", sprites::Emoji("🧸"), {150, 150}, {-330, -180}, -12, {-330, top}, 0, 0.95f},
            {"Car", sprites::Emoji("🚗"), {150, 150}, {-40, -120}, 8, {-110, top}, 0, 0.95f},
            {"Ball", sprites::Emoji("⚽"), {130, 130}, {300, -210}, 0, {110, top}, 0, 0.95f},
            {"Robot", sprites::Emoji("🤖"), {150, 150}, {-200, -420}, 15, {330, top}, 0, 0.95f},
            {"Duck", sprites::Emoji("🦆"), {140, 140}, {130, -390}, -8, {-330, low}, 0, 0.95f},
            {"Dice", sprites::Emoji("🎲"), {130, 130}, {390, -520}, 20, {-110, low}, 12, 0.95f},
            {"Books", sprites::Emoji("📚"), {150, 150}, {-380, -610}, -15, {110, low}, 0, 1.0f},
            {"YoYo", sprites::Emoji("🪀"), {130, 130}, {-60, -620}, 6, {330, low}, 0, 0.95f},
        };
        for (const Piece& p : pieces) lv.itemSortInfos.push_back(AddRecord(layers, p));
        lv.isDaoDo = true;
        // No container is needed, as AddRecord has already set each record's object; the call
        // numbers the records, without which CheckRecords would refuse the list.
        lv.SetPosData(nullptr);
    });
}
