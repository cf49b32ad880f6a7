// The desk: twenty-seven things lie scattered over the desk top; their places are on the hutch
// shelf and the desk mat. The earbuds go into the case's place and the cards and notes into the
// wallet's; the case and the wallet, open until filled, then close and go on top of them.
#include "Scripts/GamePlay/XapXep/Lv3Sort.h"
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

using namespace engine;
using namespace scenekit;
using namespace sortkit;

namespace {

const Color kCaseWhite = Color::rgb(0xFAFAFA), kCaseGrey = Color::rgb(0xB5BAC1);
const Color kLeather = Color::rgb(0x8B4A2B), kLeatherDark = Color::rgb(0x6B3620), kLeatherLight = Color::rgb(0xC07A50);
// Each size serves the open and the closed picture, the silhouette and the record itself, so
// swapping pictures or settling on the place keeps the same bounds.
const Vec2 kCaseSize{130, 100}, kWalletSize{170, 120};

// Pieces are added from back to front, since later siblings draw over earlier ones. The desk runs
// from y -960 to 560 (centre -200, height 1520), the hutch stands on that upper edge, and the mat
// spans 188 to 568, which holds both the mat row and the front row of places.
void BuildDesk(Object& root) {
    Object* d = Layer(root, "Study");
    Fill(*d, "Wall", Color::rgb(0xE8EEF7), {0, 0}, {1080, 1920});
    Decor(*d, "Window", Box(Color::rgb(0xBFE3FF), {300, 140}, 12, Color::rgb(0xFFFFFF), 12), {0, 825}, {300, 140});
    Fill(*d, "Desk", Color::rgb(0xC8955F), {0, -200}, {1080, 1520});
    Fill(*d, "DeskEdge", Color::rgb(0xA8743F), {0, 555}, {1080, 14});
    for (int i = 0; i < 5; ++i) Fill(*d, "Grain", Color::rgb(0xBD8A55), {0, -640.0f + i * 190}, {1080, 5});
    // The hutch: two sides and a shelf above the desk.
    for (float x : {-510.0f, 510.0f}) Fill(*d, "HutchSide", Color::rgb(0x9C6A3A), {x, 660}, {24, 200});
    Fill(*d, "HutchShelf", Color::rgb(0x9C6A3A), {0, 583}, {1044, 22});
    Fill(*d, "HutchTop", Color::rgb(0x8A5C30), {0, 752}, {1044, 18});
    Decor(*d, "Corkboard", Box(Color::rgb(0xD9B27C), {120, 120}, 8, Color::rgb(0x9C6A3A), 6), {400, 655}, {120, 120});
    Decor(*d, "KeyHook", Ball(Color::rgb(0x9AA3AD), {18, 18}), {240, 712}, {18, 18});
    // The mat where the tidy things go.
    Decor(*d, "DeskMat", Box(Color::rgb(0x4F7F63), {1030, 380}, 24, Color::rgb(0x3E6A50), 6), {0, 378}, {1030, 380});
}

// The case shut: a white pebble with its seam and light.
void AddClosedCase(Object& parent, const std::string& name) {
    // Built under whatever parent is given, because AddContainer uses the same picture twice: on
    // the draggable, under a name it can look up, and on the place.
    Object* c = Object::Create(name, &parent);
    c->sizeDelta = kCaseSize;
    Decor(*c, "Shell", Box(kCaseWhite, kCaseSize, 40, kCaseGrey, 4), {0, 0}, kCaseSize);
    Fill(*c, "Seam", kCaseGrey, {0, 18}, {118, 4});
    Decor(*c, "Light", Ball(Color::rgb(0x5CD65C), {12, 12}), {0, -22}, {12, 12});
}

// The case open: the lid up and the two hollows showing.
void AddOpenCase(Object& parent, const std::string& name) {
    Object* c = Object::Create(name, &parent);
    c->sizeDelta = kCaseSize;
    // Lid and base overlap slightly: the lid's lower edge is at 14 (34 - 20) and the base's upper
    // edge at 16 (-17 + 33), so no gap shows, and the base, added later, covers the joint.
    Decor(*c, "Lid", Box(Color::rgb(0xECEFF2), {124, 40}, 18, kCaseGrey, 4), {0, 34}, {124, 40});
    Decor(*c, "Base", Box(kCaseWhite, {130, 66}, 26, kCaseGrey, 4), {0, -17}, {130, 66});
    for (float x : {-28.0f, 28.0f}) Decor(*c, "Hollow", Oval(Color::rgb(0x5A6270), {30, 40}), {x, -14}, {30, 40});
}

void AddClosedWallet(Object& parent, const std::string& name) {
    Object* w = Object::Create(name, &parent);
    w->sizeDelta = kWalletSize;
    Decor(*w, "Leather", Box(kLeather, kWalletSize, 18, kLeatherDark, 4), {0, 0}, kWalletSize);
    Decor(*w, "Flap", Box(kLeatherDark, {170, 52}, 18), {0, 34}, {170, 52});
    Decor(*w, "Clasp", Ball(Color::rgb(0xE8B04B), {24, 24}, Color::rgb(0xB07F2A), 3), {0, 10}, {24, 24});
}

void AddOpenWallet(Object& parent, const std::string& name) {
    Object* w = Object::Create(name, &parent);
    w->sizeDelta = kWalletSize;
    Decor(*w, "Leather", Box(kLeather, kWalletSize, 18, kLeatherDark, 4), {0, 0}, kWalletSize);
    Decor(*w, "Pocket", Box(kLeatherLight, {150, 66}, 12, kLeatherDark, 3), {0, -18}, {150, 66});
    Fill(*w, "Stitch", kLeatherDark, {0, 30}, {150, 3});
}

SpriteRef Note(const char* value) {
    return Label(Box(Color::rgb(0x9ED9A8), {130, 70}, 8, Color::rgb(0x3E8E57), 4), value, Color::rgb(0x245C35), 40);
}

SpriteRef Card(Color fill, const char* text, Color ink) { return Label(Box(fill, {120, 76}, 10), text, ink, 24); }

SpriteRef Earbud(const char* side) {
    return Label(Oval(Color::white(), {60, 84}, Color::rgb(0xA0A6AE), 4), side, Color::rgb(0x7A808A), 30);
}

// A container record: its own picture stays clear and the open and closed pictures ride on it;
// its place shows it closed.
ItemSortInfo AddContainer(const Layers& layers, const Piece& p, void (*closed)(Object&, const std::string&),
                          void (*open)(Object&, const std::string&), const char* openName, const char* closedName,
                          Object** openOut, Object** closedOut) {
    ItemSortInfo r = AddRecord(layers, p);
    // Only the colour is cleared: the Image itself has to stay, because the record's ItemSort
    // points at it.
    r.rectPosIncorrect->GetComponent<Image>()->color = Color::clear();
    // Both pictures are children of the draggable, so they move with it. They must exist before
    // the lookups by name below, whose results go to the level for CheckDone to swap.
    open(*r.rectPosIncorrect, openName);
    closed(*r.rectPosIncorrect, closedName);
    *openOut = r.rectPosIncorrect->Find(openName);
    *closedOut = r.rectPosIncorrect->Find(closedName);
    (*closedOut)->SetActive(false);
    r.rectPosCorrect->GetComponent<Image>()->color = Color::clear();
    closed(*r.rectPosCorrect, "Closed");
    return r;
}

} // namespace

// The builder fills the level in a fixed order: backdrop, layers over it, records in id order,
// then SetPosData, which gives the ids that ShowView checks.
Template Lv3SortTemplate() {
    return MakeLevelTemplate<Lv3Sort>("Lv3Sort", [](Object& root, Lv3Sort& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        BuildDesk(root);
        Layers layers = AddLayers(root, "DeskItems");

        // Start places: a loose 7 x 4 grid over the desk top, nudged so it looks dropped.
        std::vector<Vec2> starts;
        std::vector<float> tilts;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 7; ++col) {
                int i = row * 7 + col;
                // The remainders give fixed nudges of -8 to 8 units, so each build lays out the
                // same grid. Cell 10 (row 1, column 3) starts at x = -450 + 450 + 5 = 5 and y = 90
                // - 210 - 5 = -125.
                starts.push_back({-450.0f + col * 150 + float((i * 37) % 17 - 8), 90.0f - row * 210 + float((i * 53) % 17 - 8)});
                // Tilts run from -15 to 15; cell 10 gets 290 % 31 - 15 = -4. The shuffle at level
                // start moves positions only, so a tilt stays with its record.
                tilts.push_back(float((i * 29) % 31 - 15));
            }

        // A shelf object of 120 units at scale 0.95 reaches 57 below its centre, so 650 puts its
        // lower edge at 593, practically level with the shelf's upper edge at 594 (583 + 11).
        const float shelf = 650, mat = 465, front = 290;   // the three rows of places
        // The contents' places are written as offsets from these two points, so moving a
        // container's place takes the places of its contents along.
        const Vec2 casePlace{230, front}, walletPlace{380, mat};
        struct Row { const char* name; SpriteRef sprite; Vec2 size; Vec2 slot; float rot; float scale; };
        // The order is the id: a row's index must equal its IdItemSortLv3 value, with the case at
        // 9, the wallet at 18, the notes at 22 to 26 and the key as a plain object between them at
        // 21. Contents are scaled to lie within their container: a note is 130 x 0.42 = 54.6 wide,
        // so one 40 off centre reaches about 67 before its tilt, inside the wallet's half-width of
        // 85.
        const Row rows[27] = {
            {"Laptop", sprites::Emoji("💻", 192), {160, 160}, {-380, mat}, 0, 1},
            {"Mouse", sprites::Emoji("🖱️"), {100, 100}, {-210, mat}, 0, 1},
            {"Phone", sprites::Emoji("📱"), {100, 100}, {-80, mat}, 0, 1},
            {"Pencil", sprites::Emoji("✏️"), {100, 100}, {-420, front}, 0, 1},
            {"Pen", sprites::Emoji("🖊️"), {100, 100}, {-300, front}, 0, 1},
            {"Ruler", sprites::Emoji("📏"), {110, 110}, {-170, front}, 0, 1},
            {"Scissors", sprites::Emoji("✂️"), {100, 100}, {-40, front}, 0, 1},
            {"Paperclip", sprites::Emoji("📎"), {90, 90}, {80, front}, 0, 1},
            {"Notebook", sprites::Emoji("📓"), {120, 120}, {-240, shelf}, 0, 0.95f},
            {"EarbudCase", nullptr, kCaseSize, casePlace, 0, 1},
            {"EarbudRight", Earbud("R"), {60, 84}, casePlace + Vec2{26, 0}, 0, 0.55f},
            {"EarbudLeft", Earbud("L"), {60, 84}, casePlace + Vec2{-26, 0}, 0, 0.55f},
            {"Book", sprites::Emoji("📘"), {120, 120}, {-400, shelf}, 0, 0.95f},
            {"Glasses", sprites::Emoji("👓"), {110, 110}, {50, mat}, 0, 1},
            {"Watch", sprites::Emoji("⌚"), {100, 100}, {185, mat}, 0, 1},
            {"Mug", sprites::Emoji("☕"), {110, 110}, {80, shelf}, 0, 0.95f},
            {"Abacus", sprites::Emoji("🧮"), {120, 120}, {-80, shelf}, 0, 0.95f},
            {"Pushpin", sprites::Emoji("📌"), {90, 90}, {400, shelf}, 0, 0.95f},
            {"Wallet", nullptr, kWalletSize, walletPlace, 0, 1},
            {"GreenCard", Card(Color::rgb(0x2E9E5B), "BANK", Color::white()), {120, 76}, walletPlace + Vec2{-30, 24}, -8, 0.5f},
            {"BlackCard", Card(Color::rgb(0x23252B), "VIP", Color::rgb(0xE8B04B)), {120, 76}, walletPlace + Vec2{30, 24}, 8, 0.5f},
            {"Key", sprites::Emoji("🔑"), {100, 100}, {240, shelf}, 0, 0.95f},
            {"Note1", Note("1"), {130, 70}, walletPlace + Vec2{-40, -22}, -12, 0.42f},
            {"Note5", Note("5"), {130, 70}, walletPlace + Vec2{-20, -18}, -6, 0.42f},
            {"Note2", Note("2"), {130, 70}, walletPlace + Vec2{0, -14}, 0, 0.42f},
            {"Note10", Note("10"), {130, 70}, walletPlace + Vec2{20, -18}, 6, 0.42f},
            {"Note20", Note("20"), {130, 70}, walletPlace + Vec2{40, -22}, 12, 0.42f},
        };
        for (int i = 0; i < 27; ++i) {
            const Row& row = rows[i];
            Piece p{row.name, row.sprite, row.size, starts[static_cast<size_t>(i)], tilts[static_cast<size_t>(i)],
                    row.slot, row.rot, row.scale};
            if (i == static_cast<int>(IdItemSortLv3::airPod)) {
                p.sprite = Box(kCaseWhite, kCaseSize, 40);   // the silhouette
                // Containers start level, without the grid's tilt.
                p.startRotation = 0;
                lv.itemSortInfos.push_back(AddContainer(layers, p, AddClosedCase, AddOpenCase, "CaseOpen", "CaseClosed",
                                                        &lv.napmo, &lv.napdong));
            } else if (i == static_cast<int>(IdItemSortLv3::vi)) {
                p.sprite = Box(kLeather, kWalletSize, 18);
                p.startRotation = 0;
                lv.itemSortInfos.push_back(AddContainer(layers, p, AddClosedWallet, AddOpenWallet, "WalletOpen",
                                                        "WalletClosed", &lv.vimo, &lv.vidong));
            } else {
                lv.itemSortInfos.push_back(AddRecord(layers, p));
            }
        }
        // The containers' places cover what went into them.
        lv.itemSortInfos[static_cast<size_t>(IdItemSortLv3::airPod)].rectPosCorrect->SetAsLastSibling();
        // In build order the wallet's place, record 18, would draw beneath the cards and notes,
        // which come later in the same layer.
        lv.itemSortInfos[static_cast<size_t>(IdItemSortLv3::vi)].rectPosCorrect->SetAsLastSibling();
        // Has to follow the last push, since the ids come from the list positions.
        lv.SetPosData();
    });
}
