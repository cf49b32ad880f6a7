// The fruit ice-lolly kitchen: a wall with a fruit shelf over a worktop; the basket of
// strawberry, kiwi, orange and pineapple and the chopping board slide in first; the bowl, the
// blender, the cups, the lolly mould and the freezer wait off-screen for their turn.
//
// Positions are anchored canvas units in the full-screen level root (origin at the centre,
// y up); the top 200 and bottom 250 units stay clear for the game's bars.
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Muc.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4MucLevels.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"

#include "engine/core/world.h"
#include "engine/render/outline.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace scenekit;

namespace {

// Builds the level as a tree of objects and hands the script pointers to the parts it moves, shows
// or fills. This array sets the order of the basket fruits, board heaps, bowl heaps, juice layers
// and cups, so one index means the same fruit in those lists. Moving parts start at the off-screen
// point, and most of them inactive; empty markers hold the places they go to. The mould must exist
// before the cups and the sparkle, which are stored in it.
constexpr TypeHoaQua kFruits[] = {TypeHoaQua::dau, TypeHoaQua::kiwi, TypeHoaQua::cam, TypeHoaQua::dua};
// The bowl builder takes one position per bit from a table of three, so a larger count needs more
// positions there.
constexpr int kBitsPerHeap = 3;
constexpr int kFruitOutlineCorners = 20;

struct FruitLook {
    const char* emoji;
    Color juice;      // the juice and the lolly layer
    Color flesh;      // chopped pieces
    Color edge;
};

// Covers grapes as well, although kFruits leaves them out, because the slicing set makes a
// container for that type too.
FruitLook Look(TypeHoaQua t) {
    switch (t) {
    case TypeHoaQua::dau: return {"🍓", Color::rgb(0xE53950), Color::rgb(0xF45B75), Color::rgb(0xB71C3C)};
    case TypeHoaQua::kiwi: return {"🥝", Color::rgb(0x7CB342), Color::rgb(0xA5D46A), Color::rgb(0x558B2F)};
    case TypeHoaQua::cam: return {"🍊", Color::rgb(0xFB8C00), Color::rgb(0xFFB74D), Color::rgb(0xE65100)};
    case TypeHoaQua::dua: return {"🍍", Color::rgb(0xFDD835), Color::rgb(0xFFEE8C), Color::rgb(0xC8A415)};
    case TypeHoaQua::nho: return {"🍇", Color::rgb(0x8E44AD), Color::rgb(0xB07CC6), Color::rgb(0x5E2A7E)};
    }
    // Reached only by a value without a case above; it still yields a picture, so callers never
    // get a null emoji.
    return {"🍓", Color::white(), Color::white(), Color::black()};
}

// Layout.
const Vec2 kPosGio{-250, 450}, kPosThot{0, -240}, kPosHoaQuaInThot{0, -220}, kPosBatCat{270, 450};
// With the blender at y 190 its lid tops out at 190 + 242 = 432, so the drop point at 470 is just
// above the lid on the same x.
const Vec2 kPosMayXay{170, 190}, kPosThaXay{170, 470}, kPosBatXay{-250, -330};
// The mould's upper edge lies at 130 + 230 = 360, so the pouring point at 470 is above it.
const Vec2 kPosBinh{0, 130}, kPosDoNuoc{110, 470};
// The freezer covers x from -380 to 80 here. The mould waiting beside it covers 140 to 420, so the
// two don't overlap.
const Vec2 kPosTuLanh{-150, 210}, kPosBinhHasTu{280, -440}, kPosBinhInTu{-150, 300}, kPosBinhDone{280, -250};
const Vec2 kPosKemDone{0, -210};
const Vec2 kBoardSize{960, 560}, kBowlSize{400, 240}, kMouldSize{280, 460}, kFreezerSize{460, 860};
const Vec2 kCupSize{150, 200};
// Centres run -165, -70, 25 and 120, so the juice fills -212.5 to 167.5 inside a mould that
// reaches from -230 to 230.
constexpr float kLayerH = 95, kLayerW = 226, kLayerBottom = -165;   // mould-local centre of layer 0

// Converts the shared world-space waiting point to canvas units, the space in which the builders
// place their objects.
Vec2 Off() { return Screen::WorldToCanvas(GameModel::PosOut); }

// A marker carries a position and no picture, so moving a destination means changing only its
// layout constant.
Object* Marker(Object& root, const std::string& name, Vec2 pos) { return Node(root, name, pos); }

SpriteRef Poly(std::vector<Vec2> pts, Color fill, Color outline = Color::clear(), float w = 0) {
    return sprites::Polygon(pts, fill, outline, w);
}

// A bowl seen from the side: a flat rim and a rounded belly, in a w x h box.
std::vector<Vec2> BowlShape(float w, float h) {
    std::vector<Vec2> p;
    const int n = 18;
    for (int i = 0; i <= n; ++i) {
        // The angle runs from pi to two pi, so the sine is zero or negative and the points go from
        // the left side down through the foot and up to the right.
        float a = kPi + kPi * static_cast<float>(i) / n;   // the lower half of an ellipse
        p.push_back({w / 2 + std::cos(a) * w / 2, h * 0.8f + std::sin(a) * h * 0.8f});
    }
    // The arc ends at 0.8 of the height; these two corners add the straight rim. For the 400 x 240
    // bowl the belly stops at 192 and the rim rises to 240.
    p.insert(p.begin(), {0, h});
    p.push_back({w, h});
    return p;
}

// A glass narrower at the foot, or what fills it to a height: the filling keeps two hair-thin
// spikes up to the glass's top corners so its picture has the glass's size and lines up.
std::vector<Vec2> CupShape(float w, float h, float fillTo = 1) {
    float top = h * fillTo;
    // The sides lean outward in proportion to the height, so a filling's upper corners lie on the
    // glass's own slope. For a 300 x 400 glass filled to 0.7, the top is at 280 and its left
    // corner at 48 - 33.6 = 14.4.
    float inset = w * 0.16f * fillTo;
    Vec2 lt{w * 0.16f - inset, top}, rt{w - (w * 0.16f - inset), top};
    if (fillTo >= 1) return {{w * 0.16f, 0}, {w * 0.84f, 0}, rt, lt};
    // Each spike goes up to a glass corner and returns to the same point, so it encloses no area
    // but stretches the bounds to the full w x h.
    return {{w * 0.16f, 0}, {w * 0.84f, 0}, rt, {w, h}, rt, lt, {0, h}, lt};
}

Image* Place(Object& parent, const std::string& name, SpriteRef s, Vec2 pos, Vec2 size, float rot = 0) {
    return Decor(parent, name, std::move(s), pos, size, rot);
}

// Painted from back to front: the worktop covers the wall from y 120 down, and its edge strip then
// hides the join. It comes first in the level so the other parts are drawn over it.
void BuildKitchen(Object& root) {
    Object* k = Layer(root, "Kitchen");
    Fill(*k, "Wall", Color::rgb(0xFFF4E6), {0, 0}, {1080, 1920});
    for (int i = 0; i < 6; ++i) Fill(*k, "Tile", Color::rgb(0xF6E3CC), {0, 330.0f + i * 110}, {1080, 4});
    for (int i = 0; i < 10; ++i) Fill(*k, "Tile", Color::rgb(0xF6E3CC), {-486.0f + i * 108, 600}, {4, 560});
    Fill(*k, "Worktop", Color::rgb(0xE9C79B), {0, -420}, {1080, 1080});
    Fill(*k, "WorktopEdge", Color::rgb(0xC99C66), {0, 122}, {1080, 18});
    Fill(*k, "Cupboard", Color::rgb(0xD9B07F), {0, -800}, {1080, 320});
    // A shelf of more fruit for another day.
    Place(*k, "Shelf", Box(Color::rgb(0xB9834D), {520, 22}, 8), {230, 650}, {520, 22});
    // The shelf's upper face is at 661. The melon, 110 high and centred at 712, reaches down to
    // 657, so it looks as if it rests on the board.
    Place(*k, "Watermelon", sprites::Emoji("🍉", 128), {70, 712}, {110, 110});
    Place(*k, "Banana", sprites::Emoji("🍌", 128), {200, 712}, {100, 100});
    Place(*k, "Mango", sprites::Emoji("🥭", 128), {320, 712}, {100, 100});
    Place(*k, "Grapes", sprites::Emoji("🍇", 128), {430, 712}, {100, 100});
}

// The basket with the fruits sitting in its mouth.
Object* BuildBasket(Object& root, Lv4Muc& lv) {
    // The fruits are children of the basket, so they slide in with it. The order of adding gives
    // the depth: body, handle, fruits, then the front panel that hides their lower halves.
    Object* b = Node(root, "GioHoaQua", Off(), {460, 300});
    Image* im = b->AddComponent<Image>();
    im->sprite = Box(Color::rgb(0xC98B4B), {460, 200}, 40, Color::rgb(0x8D5A2B), 8);
    im->raycastTarget = false;
    Place(*b, "Handle", sprites::Shape(ShapeKind::Ellipse, Color::clear(), {380, 260}, Color::rgb(0x8D5A2B), 14), {0, 40}, {380, 260});
    // Indexed together with kFruits, so a fifth fruit there would read past the end unless it gets
    // a spot here.
    const Vec2 spots[] = {{-150, 95}, {-50, 120}, {50, 120}, {150, 95}};
    for (size_t i = 0; i < std::size(kFruits); ++i) {
        HoaQua* f = AddDragItem<HoaQua>(*b, std::string("HoaQua_") + TypeHoaQuaName(kFruits[i]), sprites::Emoji(Look(kFruits[i]).emoji, 256),
                                        spots[i], {150, 150});
        f->typeHoaQua = kFruits[i];
        // Fruits start locked; a finger can't lift one until dragging is switched on for it.
        f->enableDrag = false;
        lv.hoaQua.push_back(f);
    }
    // The weave in front of the fruit.
    Place(*b, "Front", Box(Color::rgb(0xD9A05E), {460, 150}, 36, Color::rgb(0x8D5A2B), 8), {0, -75}, {460, 150});
    for (int i = 0; i < 3; ++i) Fill(*b, "Weave", Color::rgb(0xA8703A), {0, -30.0f - i * 40}, {420, 6});
    lv.gioHoaQua = b;
    return b;
}

// The heap of chopped pieces of one fruit: a clear area to take hold of, cubes on it.
MiengHoaQua* AddHeap(Object& parent, TypeHoaQua t, Vec2 pos, Vec2 size, bool cubes) {
    // The board asks for cubes, which are only decoration; the bowl passes false and adds its own
    // draggable bits. Either way the heap starts locked and hidden, so showing it and letting it
    // be dragged are two separate steps.
    MiengHoaQua* m = AddDragItem<MiengHoaQua>(parent, std::string("Mieng_") + TypeHoaQuaName(t), nullptr, pos, size);
    m->img->color = Color::clear();   // takes the finger; the pieces show
    m->typeHoaQua = t;
    m->enableDrag = false;
    FruitLook lk = Look(t);
    if (cubes) {
        const Vec2 at[] = {{-90, -30}, {-30, -45}, {35, -35}, {95, -25}, {-60, 15}, {5, 5}, {65, 20}, {-15, 50}};
        // The tilt is i * 23 modulo 40, less 20, which gives -20, 3, -14, 9 and so on: uneven
        // looking but the same on each run. The remainder becomes a float before the subtraction,
        // since an unsigned value would wrap below zero.
        for (size_t i = 0; i < std::size(at); ++i)
            Place(*m->gameObject(), "Cube", Box(lk.flesh, {54, 50}, 12, lk.edge, 4), at[i], {54, 50}, static_cast<float>(i * 23 % 40) - 20);
        Place(*m->gameObject(), "Bit", sprites::Emoji(lk.emoji, 128), {-110, 40}, {70, 70}, -20);
    }
    m->gameObject()->SetActive(false);
    return m;
}

ThotHoaQua* BuildBoard(Object& root, Lv4Muc& lv) {
    Object* b = Node(root, "ThotHoaQua", Off(), kBoardSize);
    Image* im = b->AddComponent<Image>();
    im->sprite = Box(Color::rgb(0xDDA968), kBoardSize, 60, Color::rgb(0xA86F35), 10);
    ThotHoaQua* board = b->AddComponent<ThotHoaQua>();
    for (int i = 0; i < 4; ++i) Fill(*b, "Grain", Color::rgb(0xCF9A58), {-40.0f + i * 30, -180.0f + i * 120}, {700, 5});
    Place(*b, "Hole", Ball(Color::rgb(0xE9C79B), {60, 60}, Color::rgb(0xA86F35), 6), {410, 200}, {60, 60});
    // With the board at its marker, y -240, a heap at local y 20 lies at -220, exactly where the
    // whole fruit was put, so chopping seems to happen in place.
    for (TypeHoaQua t : kFruits) board->miengHoaQuaInThot.push_back(AddHeap(*b, t, {0, 20}, {320, 200}, true));
    // The knife that chops, over the fruit.
    board->animChem = AddSkeleton(*b, "AnimChem",
                                  Anims("dao_chem", sprites::Emoji("🔪", 256), {{"chem", 0.5f, Motion::Bob, 0.18f, {}, nullptr}}),
                                  {110, 110}, {260, 260});
    board->animChem->gameObject()->localRotation = 30;
    board->animChem->gameObject()->SetActive(false);
    lv.thotHoaQua = board;
    return board;
}

BatHoaQua* BuildBowl(Object& root, Lv4Muc& lv) {
    Object* b = Node(root, "BatHoaQua", Off(), kBowlSize);
    Image* im = b->AddComponent<Image>();
    im->sprite = Poly(BowlShape(kBowlSize.x, kBowlSize.y), Color::rgb(0x81D4FA), Color::rgb(0x3D8EC4), 6);
    // The bowl's own picture ignores touches, leaving them to the heaps and bits inside it.
    im->raycastTarget = false;
    Place(*b, "Shine", Box(Color(1, 1, 1, 0.45f), {200, 16}, 8), {-40, -30}, {200, 16}, -6);
    BatHoaQua* bowl = b->AddComponent<BatHoaQua>();
    for (TypeHoaQua t : kFruits) {
        // The bowl's rim is at local y 120. Bits centred at 90 to 108 and 90 high rise above it,
        // so the fruit shows over the edge.
        MiengHoaQua* heap = AddHeap(*b, t, {0, 90}, {340, 140}, false);
        FruitLook lk = Look(t);
        // Bits are 100 wide and 105 apart, which leaves a gap of 5 between neighbours and keeps
        // the row inside the heap's 340 width.
        const Vec2 at[] = {{-105, 0}, {0, 18}, {105, 0}};
        for (int i = 0; i < kBitsPerHeap; ++i) {
            MiengHoaQuaXay* bit = AddDragItem<MiengHoaQuaXay>(*heap->gameObject(), "MiengXay", Box(lk.flesh, {100, 90}, 22, lk.edge, 5),
                                                               at[i], {100, 90});
            bit->enableDrag = false;
            Place(*bit->gameObject(), "Seed", sprites::Emoji(lk.emoji, 128), {0, 4}, {62, 62});
        }
        // Called after the loop, when the three bits are already children of the heap; calling it
        // earlier would find the heap without them.
        heap->GetDataMieng();
        bowl->miengHoaQuaInBat.push_back(heap);
    }
    b->SetActive(false);
    lv.batHoaQua = bowl;
    return bowl;
}

SkeletonDataRef BlenderJuice() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "may_xay";
    // The empty look is a faint film at the foot. It has the same 300 x 400 bounds as the filled
    // skins, so changing skin doesn't shift or rescale the juice.
    d->baseSprite = Poly(CupShape(300, 400, 0.15f), Color(1, 1, 1, 0.1f));
    // Skins are keyed by the fruit's type name, so code that picks one must use the same
    // TypeHoaQuaName string.
    for (TypeHoaQua t : kFruits) d->skins.push_back({TypeHoaQuaName(t), Poly(CupShape(300, 400, 0.7f), Look(t).juice.withAlpha(0.9f))});
    // Three blending animations, as many as the bits in a heap, with the shake growing from 0.015
    // to 0.025 to 0.035.
    d->animations = {{"xay_1", 0.6f, Motion::Shake, 0.015f, {}, nullptr},
                     {"xay_2", 0.8f, Motion::Shake, 0.025f, {}, nullptr},
                     {"xay_3", 1.0f, Motion::Shake, 0.035f, {}, nullptr},
                     {"idle", 1.2f, Motion::None, 0, {}, nullptr}};
    return d;
}

void BuildBlender(Object& root, Lv4Muc& lv) {
    // The juice skeleton sits on the blender object itself, so the blade, glass and lid, being
    // children, are drawn over it and move with it.
    Object* m = Node(root, "MayXay", Off(), {300, 400});
    Skeleton* juice = m->AddComponent<Skeleton>();
    juice->skeletonDataAsset = BlenderJuice();
    // The blade at the foot of the jar, still unless blending.
    SpriteRef bladeLook = Poly({{0, 40}, {50, 50}, {60, 100}, {70, 50}, {120, 60}, {70, 70}, {60, 20}, {50, 70}},
                               Color::rgb(0xCFD8DC), Color::rgb(0x78909C), 3);
    Skeleton* blade = AddSkeleton(*m, "MayXayTren",
                                  Anims("may_xay_tren", std::move(bladeLook), {{"chay", 0.3f, Motion::Spin, 0, {}, nullptr}}),
                                  {0, -150}, {110, 110});
    LoopFrom(blade, "chay");
    // The loop is already started but frozen, so raising the time scale is enough to spin the
    // blade and zero stops it again.
    blade->timeScale = 0;
    Place(*m, "Glass", Poly(CupShape(300, 400), Color(0.9f, 0.97f, 1, 0.25f), Color::rgb(0x90A4AE), 8), {0, 0}, {300, 400});
    Place(*m, "Lid", Box(Color::rgb(0x455A64), {300, 44}, 14), {0, 220}, {300, 44});
    // The base reaches from -315 to -195 and covers the jar's foot at -200. It hangs below the
    // object's 400-high box, so leave room for it when moving the blender.
    Place(*m, "Base", Box(Color::rgb(0x37474F), {320, 120}, 30, Color::rgb(0x263238), 6), {0, -255}, {320, 120});
    Place(*m, "Dial", Ball(Color::rgb(0xB0BEC5), {56, 56}, Color::rgb(0x607D8B), 5), {0, -255}, {56, 56});
    for (float x : {-95.0f, 95.0f}) Place(*m, "Button", Ball(Color::rgb(0xEF5350), {30, 30}), {x, -255}, {30, 30});
    m->SetActive(false);
    lv.mayXay = juice;
    lv.mayXayTren = blade;
}

void BuildFreezer(Object& root, Lv4Muc& lv) {
    Object* f = Node(root, "TuDong", Off(), kFreezerSize);
    Image* body = f->AddComponent<Image>();
    body->sprite = Box(Color::rgb(0x2F4A66), kFreezerSize, 40, Color::rgb(0xE3EEF6), 24);
    TuDong* t = f->AddComponent<TuDong>();
    for (float y : {160.0f, -80.0f}) Place(*f, "Rack", Box(Color::rgb(0x9FB6CC), {390, 10}, 5), {0, y}, {390, 10});
    Place(*f, "Frost", sprites::Emoji("❄️", 128), {-140, 370}, {60, 60});
    // Control panel under the door.
    Place(*f, "Panel", Box(Color::rgb(0xDCE7EF), {412, 104}, 20, Color::rgb(0xB0C4D4), 4), {0, -366}, {412, 104});
    Place(*f, "FillBack", Box(Color::rgb(0x9FB3C4), {220, 36}, 18), {70, -366}, {220, 36});
    Object* fill = Node(*f, "ImgFill", {70, -366}, {220, 36});
    Image* fi = fill->AddComponent<Image>();
    fi->sprite = Box(Color::rgb(0x4FC3F7), {220, 36}, 18);
    // Lies exactly over its darker track and starts at zero, so the bar looks empty until the
    // amount is raised towards 1.
    fi->fillMethod = FillMethod::Horizontal;
    fi->fillAmount = 0;
    fi->raycastTarget = false;
    t->imgFill = fi;
    Object* btn = Node(*f, "BtnNut", {-125, -366}, {96, 96});
    Image* bi = btn->AddComponent<Image>();
    bi->sprite = Label(Ball(Color::rgb(0x1E88E5), {96, 96}, Color::white(), 5), "❄", Color::white(), 50);
    t->btnNut = btn->AddComponent<Button>();
    // The door on its hinge at the right edge.
    Object* hinge = Node(*f, "TrucCua", {kFreezerSize.x / 2, 60}, {10, 740});
    // The door is 460 wide and centred 230 left of the hinge, so it covers the freezer's full
    // width, and turning or squeezing the hinge object moves it about the right edge.
    Image* closed = Place(*hinge, "CuaDong", Box(Color::rgb(0xF4F9FC), {460, 740}, 36, Color::rgb(0xB9CEDD), 8), {-230, 0}, {460, 740});
    Place(*closed->gameObject(), "Handle", Box(Color::rgb(0x90A4AE), {22, 200}, 11), {-190, 0}, {22, 200});
    Place(*closed->gameObject(), "Logo", sprites::Emoji("❄️", 128), {40, 220}, {110, 110});
    Place(*closed->gameObject(), "Lolly", sprites::Emoji("🍡", 128), {40, 40}, {110, 110});
    Image* open = Place(*hinge, "CuaMo", Box(Color::rgb(0xDDE8F0), {460, 740}, 36, Color::rgb(0xB9CEDD), 8), {-230, 0}, {460, 740});
    for (float y : {180.0f, -60.0f, -280.0f})
        Place(*open->gameObject(), "DoorShelf", Box(Color::rgb(0xB9CEDD), {360, 60}, 12), {-10, y}, {360, 60});
    // Both door pictures hang on the one hinge in the same place, so just one should be active at
    // a time. Their decorations are children and disappear with them.
    open->gameObject()->SetActive(false);
    t->trucCua = hinge;
    t->cuaDong = closed->gameObject();
    t->cuaMo = open->gameObject();
    f->SetActive(false);
    lv.tuDong = t;
}

void BuildMould(Object& root, Lv4Muc& lv) {
    BinhLamKem* m = AddDragItem<BinhLamKem>(root, "BinhLamKem", Box(Color(0.89f, 0.95f, 0.99f, 0.6f), kMouldSize, 120, Color::rgb(0x7FB3E0), 10),
                                            Off(), kMouldSize);
    // The mould starts locked as well as hidden, so it can't be dragged while it is being filled
    // unless dragging is switched on.
    m->enableDrag = false;
    Object* o = m->gameObject();
    for (size_t i = 0; i < std::size(kFruits); ++i) {
        Object* layer = Node(*o, "NuocEp", {0, kLayerBottom + kLayerH * static_cast<float>(i)}, {kLayerW, kLayerH});
        Image* im = layer->AddComponent<Image>();
        const float r = (i == 0 || i + 1 == std::size(kFruits)) ? 40.0f : 4.0f;
        im->sprite = Box(Look(kFruits[i]).juice, {kLayerW, kLayerH}, r);
        // Juice rises from nothing as the amount goes from 0 to 1. The images are stored bottom
        // first, which matches the cup order, so image i belongs to cup i.
        im->fillMethod = FillMethod::Vertical;
        im->fillAmount = 0;
        im->raycastTarget = false;
        m->imgNuocEp.push_back(im);
    }
    // The stick stands out of the top; the frozen lolly hangs from it.
    Image* stick = Place(*o, "QueKem", Box(Color::rgb(0xE0B97A), {44, 230}, 20, Color::rgb(0xB8894A), 4), {0, 240}, {44, 230});
    // The stick starts transparent rather than inactive, because the frozen lolly is its child and
    // would be hidden along with an inactive parent.
    stick->color.a = 0;
    m->queKem = stick;
    // The stick is at mould y 240, so -270 puts this object at -30. The layers below add 30 back,
    // which lands them on the juice layers' centres, for example 240 - 270 - 165 + 30 = -165.
    Object* frozen = Node(*stick->gameObject(), "KemDongLanh", {0, -270}, {kLayerW + 14, kLayerH * 4 + 14});
    for (size_t i = 0; i < std::size(kFruits); ++i) {
        const float r = (i == 0 || i + 1 == std::size(kFruits)) ? 46.0f : 4.0f;
        Color c = Look(kFruits[i]).juice;
        // Mixes one fifth white into each channel: 0.5 becomes 0.6, while 1 stays 1, so no channel
        // leaves the range.
        Color frosty{c.r * 0.8f + 0.2f, c.g * 0.8f + 0.2f, c.b * 0.8f + 0.2f, 1};
        Place(*frozen, "Lop", Box(frosty, {kLayerW + 14, kLayerH + 1}, r), {0, kLayerBottom + 30 + kLayerH * static_cast<float>(i)},
              {kLayerW + 14, kLayerH + 1});
    }
    Place(*frozen, "Ice", Box(Color(1, 1, 1, 0.22f), {kLayerW + 14, kLayerH * 4 + 14}, 50, Color(1, 1, 1, 0.8f), 6), {0, 0},
          {kLayerW + 14, kLayerH * 4 + 14});
    for (Vec2 p : {Vec2{-60, 120}, Vec2{55, -40}, Vec2{-40, -150}})
        Place(*frozen, "Sparkle", sprites::Emoji("❄️", 96), p, {44, 44});
    frozen->SetActive(false);
    m->kemDongLanh = frozen;
    // The cup that pours, tipped over the mould.
    auto pour = std::make_shared<SkeletonData>();
    pour->name = "coc_nuoc";
    pour->baseSprite = Poly(CupShape(kCupSize.x, kCupSize.y), Color::rgb(0xE0F7FA), Color::rgb(0x80CBC4), 6);
    // One pouring cup serves the four fruits by changing its skin, under the same type names as
    // the blender's juice. It is a child of the mould and keeps its place over it.
    for (TypeHoaQua t : kFruits)
        pour->skins.push_back({TypeHoaQuaName(t), Poly(CupShape(kCupSize.x, kCupSize.y, 0.8f), Look(t).juice, Color::rgb(0xFFFFFF), 6)});
    pour->animations = {{"rot", 0.9f, Motion::Wiggle, 8, {}, nullptr}};
    m->cocNuoc = AddSkeleton(*o, "CocNuoc", pour, {120, 320}, kCupSize);
    m->cocNuoc->gameObject()->localRotation = 120;
    m->cocNuoc->gameObject()->SetActive(false);
    o->SetActive(false);
    lv.binhLamKem = m;
}

// Needs the mould to be built already, since it stores the cups there. Each cup carries three
// markers: its place by the mould, its place by the blender, and a start beyond the left edge.
void BuildCups(Object& root, Lv4Muc& lv) {
    for (size_t i = 0; i < std::size(kFruits); ++i) {
        TypeHoaQua t = kFruits[i];
        const float x = -360.0f + 240.0f * static_cast<float>(i);
        Object* posInit = Marker(root, std::string("PosCoc_") + TypeHoaQuaName(t), {x, -480});
        // Blender places run at x -60, 110, 280 and 450; the last cup, 150 wide, ends at 525,
        // inside the wall's right edge at 540.
        Object* posXay = Marker(root, std::string("PosCocXay_") + TypeHoaQuaName(t), {-60.0f + 170.0f * static_cast<float>(i), -560});
        // The four markers share a name and a position, so reach one through its cup's pointer,
        // not by name.
        Object* posFrom = Marker(root, "PosCocFrom", {-700, -560});
        // Authored at its place by the mould: that is where a refused pour sends it back.
        CocNuocEp* c = AddDragItem<CocNuocEp>(root, std::string("CocNuocEp_") + TypeHoaQuaName(t),
                                              Poly(CupShape(kCupSize.x, kCupSize.y, 0.8f), Look(t).juice, Color::rgb(0xFFFFFF), 6), {x, -480},
                                              kCupSize);
        Place(*c->gameObject(), "Glass", Poly(CupShape(kCupSize.x, kCupSize.y), Color(1, 1, 1, 0.18f), Color::rgb(0x90A4AE), 6), {0, 0},
              kCupSize);
        Place(*c->gameObject(), "Fruit", sprites::Emoji(Look(t).emoji, 128), {44, 88}, {64, 64}, 15);
        c->typeHoaQua = t;
        c->enableDrag = false;
        c->posInit = posInit;
        c->posChenXayHoaQua = posXay;
        c->posChenInitXay = posFrom;
        c->gameObject()->SetActive(false);
        lv.binhLamKem->cocNuocEps.push_back(c);
    }
}

// The fruit's own outline, traced from its picture, so the pieces show all of it (the
// pineapple's crown too) and a cut has to cross the fruit, not the empty corners of its box.
// Where the picture can't be had (no emoji font) a round fruit stands in.
slice::Path FruitOutline(const Sprite& picture, Vec2 size) {
    slice::Path out;
    // Outline points come as fractions of the picture; subtracting a half moves the origin to its
    // centre. On a 320 box, (1, 0.5) becomes (160, 0).
    for (Vec2 uv : SpriteOutline(picture, kFruitOutlineCorners)) out.push_back({(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y});
    if (!out.empty()) return out;
    for (int i = 0; i < 16; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 16;
        out.push_back({std::cos(a) * 138, std::sin(a) * 138});
    }
    return out;
}

// The slicing set: one container per fruit, each holding the whole fruit as its one piece.
Template SliceFruitTemplate() {
    return Template{"SliceFruit", [](Object& root) {
        SliceFruit* sf = root.AddComponent<SliceFruit>();
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        // Counts on nho being the last type and the values running from zero without gaps. A
        // container's index is therefore the type's own value, not its position in kFruits.
        const int kinds = static_cast<int>(TypeHoaQua::nho) + 1;
        for (int k = 0; k < kinds; ++k) {
            TypeHoaQua t = static_cast<TypeHoaQua>(k);
            Object* c = Object::Create(std::string("HoaQua_") + TypeHoaQuaName(t), &root);
            c->sizeDelta = {320, 320};
            Object* p = Object::Create("Piece", c);
            p->sizeDelta = {320, 320};
            auto* s = p->AddComponent<slice::Sliceable>();
            s->sprite = sprites::Emoji(Look(t).emoji, 256);
            // The sprite has to be set first, because the outline is traced from it.
            s->outline = FruitOutline(*s->sprite, p->sizeDelta);
            // Gives a piece the same two components that the whole fruit receives below, so cut
            // parts behave like the uncut one. Keep the two lists alike.
            s->pieceSetup = [](Object& piece) {
                piece.AddComponent<SoundSlice>();
                piece.AddComponent<SlicePushHoaQua>();
            };
            p->AddComponent<SoundSlice>();
            p->AddComponent<SlicePushHoaQua>();
            // Containers start hidden, so only the fruit being sliced needs to be switched on.
            c->SetActive(false);
            sf->hoaQua.push_back(c);
        }
        Object* trail = Object::Create("Trail", &root);
        // The swipe area covers the whole canvas, so a stroke may begin outside the fruit. It
        // stays inactive until slicing starts.
        trail->sizeDelta = {kCanvasWidth, kCanvasHeight};
        trail->AddComponent<slice::SwipeSlicer>();
        trail->SetActive(false);
        sf->trail = trail;
    }};
}

} // namespace

Template Lv4MucTemplate() {
    return MakeLevelTemplate<Lv4Muc>("Lv4Muc", [](Object& root, Lv4Muc& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        // Only the recipe is stored here; the slicing objects don't exist until this template is
        // instantiated.
        lv.sliceFruit = SliceFruitTemplate();
        // The build order is also the drawing order: the mould comes after the freezer so it shows
        // in front when placed inside, and the cups come after the mould, which they also need for
        // storage.
        BuildKitchen(root);
        BuildBasket(root, lv);
        BuildBoard(root, lv);
        BuildBowl(root, lv);
        BuildBlender(root, lv);
        BuildFreezer(root, lv);
        BuildMould(root, lv);
        BuildCups(root, lv);

        // Markers are children of the root rather than of the parts, so a destination stays put
        // while the part travels to it.
        lv.posGio = Marker(root, "PosGio", kPosGio);
        lv.posThot = Marker(root, "PosThot", kPosThot);
        lv.posHoaQuaInThot = Marker(root, "PosHoaQuaInThot", kPosHoaQuaInThot);
        lv.posBatHoaQuaCat = Marker(root, "PosBatHoaQuaCat", kPosBatCat);
        lv.posBatHoaQuaXay = Marker(root, "PosBatHoaQuaXay", kPosBatXay);
        lv.posMayXay = Marker(root, "PosMayXay", kPosMayXay);
        lv.posThaHoaQuaXay = Marker(root, "PosThaHoaQuaXay", kPosThaXay);
        lv.posBinhLamKem = Marker(root, "PosBinhLamKem", kPosBinh);
        lv.posDoNuocEp = Marker(root, "PosDoNuocEp", kPosDoNuoc);
        lv.posTuLanh = Marker(root, "PosTuLanh", kPosTuLanh);
        lv.posBinhLamKemHasTuLanh = Marker(root, "PosBinhLamKemHasTuLanh", kPosBinhHasTu);
        lv.poBinhLamKemInTuLanh = Marker(root, "PoBinhLamKemInTuLanh", kPosBinhInTu);
        lv.posBinhLamKemDone = Marker(root, "PosBinhLamKemDone", kPosBinhDone);
        lv.posKemDone = Marker(root, "PosKemDone", kPosKemDone);

        // Added last so the sparkle is drawn over the finished lolly, centred 270 above its
        // marker, at y 60. It is stored in the mould, so it must follow BuildMould.
        Skeleton* sk = AddSkeleton(root, "LapLanh",
                                   Anims("lap_lanh", sprites::Emoji("✨", 256), {{"lap_lanh", 0.8f, Motion::Pulse, 0.18f, {}, nullptr}}),
                                   kPosKemDone + Vec2{0, 270}, {520, 520});
        sk->gameObject()->SetActive(false);
        lv.binhLamKem->lapLanh = sk;
    });
}

// Passes the template function itself, not its result, so making the catalogue entry doesn't build
// the level.
std::vector<ItemLevelData> Lv4MucCatalogue() { return MakeLevelEntries({{Lv4MucTemplate, 0, "🍡"}}); }
