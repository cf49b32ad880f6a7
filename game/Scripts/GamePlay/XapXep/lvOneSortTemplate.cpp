// The dressing table: a mirror between two sets of wall shelves, a table with a powder compact,
// a cream jar, a ring box, a plant, two earring stands and a pen cup, and a drawer that slides
// down out of the table. Thirty things lie about the table top and the floor; two start in the
// closed drawer and one stands on the floor behind everything.
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"
#include "Scripts/GamePlay/XapXep/lvOneSort.h"

using namespace engine;
using namespace scenekit;
using namespace sortkit;

namespace {

const Color kTable = Color::rgb(0xF3D7E3), kTableLine = Color::rgb(0xD9A9BE), kGold = Color::rgb(0xE8B04B),
            kGoldDark = Color::rgb(0xB07F2A), kCompact = Color::rgb(0xF7A8C4), kCream = Color::rgb(0xE58FB0),
            kBox = Color::rgb(0x9B2F4F);
// The drawer: closed, its tray hides behind the table's cabinet and only its front shows; open,
// it has slid down by the tray's height.
const Vec3 kDrawerClosed{0, -225, 0}, kDrawerOpen{0, -405, 0};
const Vec2 kDrawerSize{460, 250};

SpriteRef Stand() {
    return sprites::Polygon({{15, 0}, {75, 0}, {75, 10}, {50, 10}, {50, 100}, {90, 100}, {90, 112}, {0, 112}, {0, 100},
                             {40, 100}, {40, 10}, {15, 10}},
                            kGold, kGoldDark, 3);
}

SpriteRef Earring(Color c) { return sprites::Polygon({{25, 0}, {50, 40}, {25, 80}, {0, 40}}, c, Color::white(), 3); }

void AddCushion(Object& box) { Decor(box, "Cushion", Box(Color::rgb(0xD45A7A), {70, 26}, 12), {0, 8}, {70, 26}); }

void BuildRoom(Object& bg) {
    Fill(bg, "Wall", Color::rgb(0xF6E3EE), {0, 340}, {1080, 1240});
    for (int i = 0; i < 9; ++i) Fill(bg, "Stripe", Color::rgb(0xF0D5E4), {-480.0f + i * 120, 340}, {28, 1240});
    Fill(bg, "Skirting", Color::white(), {0, -284}, {1080, 18});
    for (int i = 0; i < 3; ++i) Fill(bg, "Plank", Color::rgb(0xCFAE8C), {0, -420.0f - i * 140}, {1080, 5});
    // The mirror.
    Decor(bg, "MirrorFrame", Oval(kGold, {390, 470}, kGoldDark, 6), {0, 515}, {390, 470});
    Decor(bg, "MirrorGlass", Oval(Color::rgb(0xDDEFFA), {346, 426}), {0, 515}, {346, 426});
    Decor(bg, "MirrorShine", Box(Color::white().withAlpha(0.55f), {26, 220}, 13), {-80, 560}, {26, 220}, -18);
    // Wall shelves either side of it.
    for (float side : {-1.0f, 1.0f})
        for (float y : {330.0f, 480.0f, 630.0f}) {
            Fill(bg, "Shelf", Color::white(), {side * 375, y - 10}, {330, 20});
            Fill(bg, "ShelfShadow", Color::rgb(0xE2C3D3), {side * 375, y - 26}, {330, 10});
        }
    // The table top and its legs.
    Decor(bg, "TableTop", Box(kTable, {1080, 390}, 0, kTableLine, 6), {0, 95}, {1080, 390});
    Fill(bg, "TableEdge", Color::rgb(0xE4B9CC), {0, -95}, {1080, 14});
    for (float x : {-285.0f, 285.0f}) Fill(bg, "Leg", kTableLine, {x, -490}, {30, 420});
}

} // namespace

Template lvOneSortTemplate() {
    return MakeLevelTemplate<lvOneSort>("lvOneSort", [](Object& root, lvOneSort& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        Image* floor = Fill(root, "Backdrop", Color::rgb(0xE7C9A9), {0, 0}, {1080, 1920});
        Object* bg = floor->gameObject();
        BuildRoom(*bg);

        // The drawer, closed.
        Object* drawer = Node(*bg, "Drawer", kDrawerClosed.xy(), kDrawerSize);
        Decor(*drawer, "Tray", Box(Color::rgb(0xFFF6FA), {440, 180}, 10, kTableLine, 5), {0, 35}, {440, 180});
        Decor(*drawer, "Front", Box(Color::rgb(0xF0C4D6), {460, 70}, 12, kTableLine, 5), {0, -90}, {460, 70});
        Image* knob = Decor(*drawer, "DrawerKnob", Ball(kGold, {56, 56}, kGoldDark, 5), {0, -90}, {56, 56});
        knob->raycastTarget = true;
        lv.btnNganKeo = knob->gameObject()->AddComponent<Button>();
        // The cabinet in front of the closed tray: it takes the finger so nothing in the closed
        // drawer can be picked through it.
        Decor(*bg, "Cabinet", Box(Color::rgb(0xF7D9E6), {600, 180}, 0, kTableLine, 6), {0, -190}, {600, 180})->raycastTarget = true;

        // What stands on the table for good: the compact and the pen cup.
        const Vec2 compact{-435, 185};
        Decor(*bg, "Compact", Ball(kCompact, {110, 110}, Color::rgb(0xE58FB0), 4), compact, {110, 110});
        Decor(*bg, "Powder", Ball(Color::rgb(0xF2D4B7), {80, 80}), compact, {80, 80});
        lv.imgGuongNapPhan = Decor(*bg, "CompactMirror", Ball(Color::rgb(0xCFE3F2), {100, 100}, kCompact, 8), compact + Vec2{0, 85},
                                   {100, 100});
        Decor(*bg, "PenCup", Box(Color::rgb(0xC9B6E4), {80, 90}, 14, Color::rgb(0xA58BCB), 4), {435, 170}, {80, 90});

        Object* lonxon = nullptr;
        Layers layers{Layer(*bg, "Outlines"), Layer(*bg, "Slots"), nullptr};
        Image* closedCompact = Decor(*bg, "CompactClosed", Ball(kCompact, {110, 110}, kGold, 8), compact, {110, 110});
        lv.imgNapPhan = closedCompact;
        lonxon = Layer(*bg, "Scattered");
        layers.objects = lonxon;

        // Start places: record i starts at places[i].
        std::vector<Vec2> general;
        for (float y : {75.0f, -30.0f})
            for (int c = 0; c < 8; ++c) general.push_back({-455.0f + c * 130 + float((c * 7) % 9 - 4), y + float((c * 5) % 9 - 4)});
        for (Vec2 p : {Vec2{365, -390}, Vec2{475, -390}, Vec2{365, -520}, Vec2{475, -520}, Vec2{365, -650}, Vec2{475, -650},
                       Vec2{-365, -390}, Vec2{-475, -390}, Vec2{-355, -530}, Vec2{-130, -640}, Vec2{20, -640}})
            general.push_back(p);
        std::vector<Vec2> places(30);
        size_t next = 0;
        for (int i = 0; i < 30; ++i) {
            if (i == static_cast<int>(IdItemSortLv1::Tree)) places[i] = {-470, -615};
            else if (i == static_cast<int>(IdItemSortLv1::but4)) places[i] = {-90, -190};   // in the closed tray
            else if (i == static_cast<int>(IdItemSortLv1::but5)) places[i] = {90, -190};
            else places[i] = general[next++];
        }

        // Places on the shelves: left and right, three boards, three to a board.
        auto shelf = [](int side, int board, int col) {
            float x = side < 0 ? -470.0f + col * 105 : 260.0f + col * 105;
            return Vec2{x, 380.0f + board * 150};
        };
        const float table = 200;
        struct Row { const char* name; SpriteRef sprite; Vec2 size; Vec2 slot; float rot; float scale; };
        const Row rows[30] = {
            {"Lipstick", sprites::Emoji("💄"), {100, 100}, shelf(-1, 1, 0), 0, 0.85f},
            {"NailPolish", sprites::Emoji("💅"), {100, 100}, shelf(-1, 1, 1), 0, 0.85f},
            {"Puff", Ball(Color::rgb(0xFFE0E8), {80, 80}, Color::rgb(0xF4A7BE), 6), {80, 80}, compact, 0, 0.75f},
            {"Lotion", sprites::Emoji("🧴"), {100, 100}, shelf(-1, 1, 2), 0, 0.85f},
            {"Comb", sprites::Emoji("🪮"), {100, 100}, shelf(-1, 0, 0), 0, 0.85f},
            {"Bow", sprites::Emoji("🎀"), {100, 100}, shelf(-1, 2, 2), 0, 0.85f},
            {"Crown", sprites::Emoji("👑"), {100, 100}, shelf(-1, 2, 0), 0, 0.85f},
            {"CreamJar", Label(Box(Color::rgb(0xFFF1F5), {90, 72}, 14, kCream, 4), "CREAM", kCream, 18), {90, 72}, {-290, 185}, 0, 1},
            {"Beads", sprites::Emoji("📿"), {100, 100}, shelf(1, 1, 1), 0, 0.85f},
            {"Gem", sprites::Emoji("💎"), {100, 100}, shelf(1, 1, 0), 0, 0.85f},
            {"Plant", sprites::Emoji("🪴"), {130, 130}, {0, 205}, 0, 0.95f},
            {"Sunglasses", sprites::Emoji("🕶️"), {100, 100}, shelf(1, 0, 2), 0, 0.85f},
            {"RingBox", Box(kBox, {100, 72}, 16, Color::rgb(0x6A1F36), 4), {100, 72}, {-145, 185}, 0, 1},
            {"Ring", sprites::Emoji("💍"), {80, 80}, {0, 22}, 0, 0.7f},
            {"HandMirror", sprites::Emoji("🪞"), {100, 100}, shelf(-1, 0, 1), 0, 0.85f},
            {"Soap", sprites::Emoji("🧼"), {100, 100}, shelf(-1, 0, 2), 0, 0.85f},
            {"Flower", sprites::Emoji("🌸"), {100, 100}, shelf(1, 0, 0), 0, 0.85f},
            {"Pen", sprites::Emoji("🖊️"), {100, 100}, {418, 228}, 12, 0.8f},
            {"Crayon", sprites::Emoji("🖍️"), {100, 100}, {452, 228}, -12, 0.8f},
            {"SunHat", sprites::Emoji("👒"), {100, 100}, shelf(-1, 2, 1), 0, 0.85f},
            {"Butterfly", sprites::Emoji("🦋"), {100, 100}, shelf(1, 0, 1), 0, 0.85f},
            {"Watch", sprites::Emoji("⌚"), {100, 100}, shelf(1, 1, 2), 0, 0.85f},
            {"Scarf", sprites::Emoji("🧣"), {100, 100}, shelf(1, 2, 1), 0, 0.85f},
            {"StandBlue", Stand(), {90, 112}, {145, table}, 0, 1},
            {"EarringBlue", Earring(Color::rgb(0x38C5C9)), {50, 80}, {178, 205}, 0, 0.7f},
            {"EarringPink", Earring(Color::rgb(0xF26D9B)), {50, 80}, {323, 205}, 0, 0.7f},
            {"Purse", sprites::Emoji("👛"), {100, 100}, shelf(1, 2, 2), 0, 0.85f},
            {"Fan", sprites::Emoji("🪭"), {100, 100}, shelf(1, 2, 0), 0, 0.85f},
            {"JarLid", Box(kCream, {96, 30}, 10, Color::rgb(0xC9668E), 3), {96, 30}, {0, 48}, 0, 1},
            {"StandPink", Stand(), {90, 112}, {290, table}, 0, 1},
        };
        for (int i = 0; i < 30; ++i) {
            const Row& row = rows[i];
            Piece p{row.name, row.sprite, row.size, places[static_cast<size_t>(i)], float((i * 29) % 25 - 12), row.slot, row.rot,
                    row.scale};
            Object* slotParent = nullptr;
            // The lid shows on the jar's place and the ring in the box's, once those are filled.
            if (i == static_cast<int>(IdItemSortLv1::napKemChekd)) slotParent = lv.itemSortInfos[7].rectPosCorrect;
            if (i == static_cast<int>(IdItemSortLv1::nhan)) slotParent = lv.itemSortInfos[12].rectPosCorrect;
            lv.itemSortInfos.push_back(AddRecord(layers, p, slotParent));
        }
        ItemSortInfo& box = lv.itemSortInfos[static_cast<size_t>(IdItemSortLv1::hopnhan)];
        AddCushion(*box.rectPosIncorrect);
        AddCushion(*box.rectPosCorrect);
        box.rectPosCorrect->Find("slot_Ring")->SetAsLastSibling();
        // The ring shown in the box being carried, and the lid on the jar being carried.
        lv.posNhan = Decor(*box.rectPosIncorrect, "RingInBox", sprites::Emoji("💍"), {0, 22}, {56, 56})->gameObject();
        ItemSortInfo& jar = lv.itemSortInfos[static_cast<size_t>(IdItemSortLv1::kemchekd)];
        lv.posNapkemchekd = Decor(*jar.rectPosIncorrect, "LidOnJar", Box(kCream, {96, 30}, 10, Color::rgb(0xC9668E), 3), {0, 48}, {96, 30})->gameObject();

        lv.bg = bg;
        lv.lonxon = lonxon;
        lv.nganKeo = drawer;
        lv.posNganKeoDong = kDrawerClosed;
        lv.posNganKeoMo = kDrawerOpen;
        lv.SetPosData();
    });
}
