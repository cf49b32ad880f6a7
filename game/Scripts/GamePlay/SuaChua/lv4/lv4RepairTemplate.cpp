// The powder compact on a pink dressing table, seen from above: the lid with its mirror at the
// top, the base with three pan slots below it, dusty, grimy and with a few bits fallen in. The
// porcelain holder beside it carries the three powder pans (cracked and crumbly) and the marked
// spots where the bits go. The tools wait in a row along the bottom, one set at a time.
#include "Scripts/GamePlay/SuaChua/CarCompactLevels.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/GamePlay/SuaChua/RepairPaint.h"
#include "Scripts/GamePlay/SuaChua/lv4/lv4Repair.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

#include <cmath>
#include <numbers>

using namespace engine;
using namespace scenekit;
using namespace sortkit;
using namespace repairpaint;
using CleaningSteps::AddLayer;
using CleaningSteps::LayerDef;


namespace {

// The callers draw their art one pixel per canvas unit, such as Dust(400, 400) on a layer of 2 *
// kBaseR = 400 units, which is why ring radii in units can go straight into CutRing. When a radius
// constant changes, the literal sizes of the art have to change with it. The art is taken by value
// and moved in, and each layer gets a brush of its own.
LayerDef LayerAt(const std::string& name, Vec2 pos, Vec2 size, SurfaceArt::ImageRef art, int brushPx) {
    LayerDef s;
    s.name = name;
    s.pos = pos;
    s.size = size;
    s.surface = std::move(art);
    s.brush = std::make_shared<EraseBrush>(EraseBrush::SoftRound(brushPx, 0.6f));
    return s;
}

// Canvas places.
constexpr Vec2 kCompactPos{0, 330};
constexpr Vec2 kLid{0, 230};          // in the compact
constexpr Vec2 kBase{0, -130};        // in the compact
constexpr float kLidR = 190, kBaseR = 200, kWellR = 170, kMirrorR = 152;
constexpr Vec2 kHolderPos{0, -250};
// The lid and the base together: from the top of the lid to the bottom of the base.
constexpr Vec2 kSilhouetteSize{2 * kBaseR, kLidR + kBaseR + (kLid.y - kBase.y)};
// The middle of the outline, in the compact: the top is at 230 + 190 = 420 and the bottom at -130
// - 200 = -330, so the picture is 750 high and centred at y 45. CompactSilhouette computes the
// same 400 by 750 box for itself; if the two disagreed, the outline would no longer line up with
// the two circles.
constexpr Vec2 kSilhouetteAt{0, (kLid.y + kLidR + kBase.y - kBaseR) / 2};
constexpr float kToolRow = -560;

const Color kRoseGold = Color::rgb(0xE9B7A5), kRoseGoldDark = Color::rgb(0xC48672);
const Color kWell = Color::rgb(0xF7E6DF), kRecess = Color::rgb(0xE9D2C9), kRecessRim = Color::rgb(0xCDB0A4);
const Color kSilver = Color::rgb(0xC9CED6), kSilverDark = Color::rgb(0x8D96A3);

Object* Point(Object& parent, const std::string& name, Vec2 pos) { return scenekit::Tip(parent, name, pos); }

// A draggable whose picture is made of its children: the item's own image is clear and only
// gives the finger something to hold.
template <class T>
T* AddTool(Object& parent, const std::string& name, Vec2 pos, Vec2 size, SpriteRef sprite = nullptr) {
    // size is also the area the finger can hold, so for a tool made of child pictures it has to
    // enclose them roughly; nothing here derives it from the children.
    T* t = AddDragItem<T>(parent, name, sprite, pos, size);
    if (!sprite) t->img->color = Color::clear();
    // Every tool starts out undraggable, even the ones visible from the start, and stays so until
    // other code sets enableDrag.
    t->enableDrag = false;
    return t;
}

// The tip is a child of the tool and local is measured from the tool's centre, so the point moves
// and turns along with the tool and its world position stays right at any angle.
Object* Tip(Object& tool, Vec2 local) { return Point(tool, "Tip", local); }

// The outline around the lid and the base together, for the grime over the whole compact.
SpriteRef CompactSilhouette(Color c) {
    // Builds one closed polygon from two arcs that meet where the circles cross. With radii 190
    // and 200 and d = 360, yCross is 125700 / 720 = 174.6 and xCross about 75. The circles have to
    // overlap for this to give a true outline.
    const float d = kLid.y - kBase.y;
    // Where the two circles cross, measured as angles on each circle.
    const float yCross = (d * d + kLidR * kLidR - kBaseR * kBaseR) / (2 * d);   // from the lid's centre, downwards
    // The max keeps the square root away from a negative argument when the circles only just touch
    // or don't meet; xCross is then 0.
    const float xCross = std::sqrt(std::max(0.0f, kLidR * kLidR - yCross * yCross));
    // Angles run anticlockwise with y up, while yCross was measured downwards, hence the minus
    // sign: the crossing is at about -67 degrees on the lid. Seen from the base it lies 185.4
    // above the centre, at about 68 degrees.
    const float aLid = std::atan2(-yCross, xCross);               // on the lid, right crossing
    const float aBase = std::atan2(d - yCross, xCross);           // on the base, right crossing
    const float pi = std::numbers::pi_v<float>;
    const float w = 2 * std::max(kLidR, kBaseR), h = kLidR + kBaseR + d;
    const Vec2 lidC{w / 2, h - kLidR}, baseC{w / 2, kBaseR};
    std::vector<Vec2> pts;
    const int n = 40;
    // Sweeps from -67 up over the top to 247 degrees, the mirrored crossing on the left. Both ends
    // are included, so the arc has 41 points.
    for (int i = 0; i <= n; ++i) {   // over the top of the lid, right crossing to left
        float a = aLid + (pi - 2 * aLid) * i / n;
        pts.push_back({lidC.x + std::cos(a) * kLidR, lidC.y + std::sin(a) * kLidR});
    }
    // Continues anticlockwise from the left crossing at 112 degrees, down around the bottom to
    // 428, which is 68 again. It starts where the lid's arc ended; running it the other way would
    // make the polygon cross itself.
    for (int i = 0; i <= n; ++i) {   // under the base, left crossing to right
        float a = (pi - aBase) + (2 * pi - (pi - 2 * aBase)) * i / n;
        pts.push_back({baseC.x + std::cos(a) * kBaseR, baseC.y + std::sin(a) * kBaseR});
    }
    return sprites::Polygon(pts, c);
}

// Has to be called first: later siblings are drawn over earlier ones, and the cloth fills the
// whole canvas.
void BuildTable(Object& root) {
    Object* t = Layer(root, "Table");
    Fill(*t, "Cloth", Color::rgb(0xF9DCE6), {0, 0}, {1080, 1920});
    // Nine stripes from x -480 to 480, each 40 wide with 80 of plain cloth between them.
    for (int i = 0; i < 9; ++i) Fill(*t, "Stripe", Color::rgb(0xF6D0DD), {-480.0f + i * 120, 0}, {40, 1920});
    Decor(*t, "Doily", Ball(Color::rgb(0xFFF4F8), {760, 760}, Color::rgb(0xF3C6D6), 10), {0, 400}, {760, 760});
    Decor(*t, "Lipstick", sprites::Emoji("💄", 160), {-420, 640}, {150, 150}, 18);
    Decor(*t, "HandMirror", sprites::Emoji("🪞", 160), {420, 640}, {150, 150}, -14);
    Decor(*t, "Flower", sprites::Emoji("🌸", 96), {-430, 90}, {90, 90});
    Decor(*t, "Nail", sprites::Emoji("💅", 96), {430, 80}, {90, 90}, -10);
}

// Foam spots spread over the well: rings of them around the centre.
std::vector<Vec2> FoamSpots() {
    // Gives 1 + 7 + 13 = 21 offsets from the centre of the well, at radii 0, 68 and 136. The order
    // is from the middle outwards, and BuildCompact keeps it in hp->bot.
    std::vector<Vec2> out{{0, 0}};
    for (int ring = 1; ring <= 2; ++ring) {
        int n = ring == 1 ? 7 : 13;
        float r = ring * 68.0f;
        for (int i = 0; i < n; ++i) {
            // The ring number shifts the start angle by half a step on ring 1 and a full step on
            // ring 2, so the first spots sit at about 26 and 28 degrees and neither ring begins on
            // the x axis.
            float a = 2 * std::numbers::pi_v<float> * (i + 0.5f * ring) / n;
            out.push_back({std::cos(a) * r, std::sin(a) * r});
        }
    }
    return out;
}

// Creates the compact from back to front, so the order of the calls is the drawing order and
// moving one changes what covers what. bits and slots are outputs: the caller gets the layer for
// the loose pieces and the slot objects in the order of slotAt, and needs both before it can build
// the pieces and the pans.
HopPhan* BuildCompact(Object& root, lv4Repair& lv, Object*& bits, std::vector<Object*>& slots) {
    Object* c = Node(root, "HopPhan", kCompactPos, {2 * kBaseR, 760});
    HopPhan* hp = c->AddComponent<HopPhan>();

    Decor(*c, "Shadow", CompactSilhouette(Color::rgb(0x9A5D74, 0.25f)), kSilhouetteAt + Vec2{10, -14}, kSilhouetteSize);
    Decor(*c, "Body", CompactSilhouette(kRoseGold), kSilhouetteAt, kSilhouetteSize);
    // Lid and mirror.
    Decor(*c, "Lid", Ball(kRoseGold, {2 * kLidR, 2 * kLidR}, kRoseGoldDark, 8), kLid, {2 * kLidR, 2 * kLidR});
    Decor(*c, "Mirror", Ball(Color::rgb(0xDCEAF2), {2 * kMirrorR, 2 * kMirrorR}, Color::rgb(0xAFC3CF), 6), kLid,
          {2 * kMirrorR, 2 * kMirrorR});
    Decor(*c, "Shine", Oval(Color::white().withAlpha(0.55f), {70, 210}), kLid + Vec2{-55, 25}, {70, 210}, -35);
    Decor(*c, "Shine2", Oval(Color::white().withAlpha(0.4f), {26, 110}), kLid + Vec2{10, 70}, {26, 110}, -35);
    Decor(*c, "Hinge", Box(kRoseGoldDark, {110, 34}, 14), {0, 50}, {110, 34});
    // Base, its well and the three pan slots.
    Decor(*c, "Base", Ball(kRoseGold, {2 * kBaseR, 2 * kBaseR}, kRoseGoldDark, 8), kBase, {2 * kBaseR, 2 * kBaseR});
    Decor(*c, "Well", Ball(kWell, {2 * kWellR, 2 * kWellR}, Color::rgb(0xDDBBAE), 5), kBase, {2 * kWellR, 2 * kWellR});
    Decor(*c, "Clasp", Box(kRoseGoldDark, {60, 22}, 10), kBase + Vec2{0, -kBaseR + 4}, {60, 22});
    // Upper left, upper right and bottom, relative to the base. A slot has radius 67 and the upper
    // two lie 92 from the centre, so they reach 159 and stay inside the well's 170. Neighbouring
    // centres are at least 150 apart, more than the 134 of a slot, so slots don't overlap.
    const Vec2 slotAt[] = {{-76, 52}, {76, 52}, {0, -78}};
    for (int i = 0; i < 3; ++i) {
        Image* s = Decor(*c, "SlotPhan" + std::to_string(i), Ball(kRecess, {134, 134}, kRecessRim, 5), kBase + slotAt[i], {134, 134});
        slots.push_back(s->gameObject());
    }

    // Covers everything created so far, slots and mirror included. The puff tray, the dust and the
    // pieces come later and therefore lie on top of the grime.
    hp->imgBanHop = Decor(*c, "Grime", CompactSilhouette(Color::rgb(0x7A5A45, 0.38f)), kSilhouetteAt, kSilhouetteSize);
    // The puff in its clear tray, resting in the lid.
    Image* khay = Decor(*c, "KhayPhan", Ball(Color::white().withAlpha(0.45f), {250, 250}, Color::rgb(0xE5D6DC), 4), kLid + Vec2{0, -10},
                        {250, 250});
    Decor(*khay->gameObject(), "Puff", Ball(Color::rgb(0xF9C9D7), {210, 210}, Color::rgb(0xE9A3B9), 6), {0, 0}, {210, 210});
    Decor(*khay->gameObject(), "PuffDip", Ball(Color::rgb(0xF4B6C9), {130, 130}), {0, 0}, {130, 130});
    Decor(*khay->gameObject(), "Ribbon", Box(Color::rgb(0xE27A9C), {170, 26}, 12), {0, 0}, {170, 26});
    Decor(*khay->gameObject(), "Bow", sprites::Emoji("🎀", 96), {0, 4}, {70, 70});
    hp->imgKhay = khay;

    // The rim's dust is a ring from 166 to 198 and the well's dust a disc out to 169. The overlap
    // of 3 units leaves no bare circle between them while both are untouched.
    LayerDef rim = LayerAt("scBuiVien", kBase, {2 * kBaseR, 2 * kBaseR}, CutRing(Dust(400, 400, 41), kWellR - 4, kBaseR - 2), 64);
    hp->scBuiVien = AddLayer(*c, rim);
    LayerDef dust = LayerAt("scBui", kBase, {2 * kWellR, 2 * kWellR}, CutRing(Dust(340, 340, 17), 0, kWellR - 1), 110);
    hp->scBui = AddLayer(*c, dust);

    // Made after both dust layers and before gel, drops and foam, so the pieces rest on the dust
    // and under everything wet. The layer belongs to the compact, so positions in it are the
    // compact's.
    bits = Layer(*c, "Bits");

    hp->imgGel = Decor(*c, "Gel", Blob(Color::rgb(0x8ED8EA, 0.88f), {150, 110}, 5, Color::rgb(0x4FB4CF), 4), kBase + Vec2{0, 0},
                       {150, 110});
    Decor(*hp->imgGel->gameObject(), "GelShine", Oval(Color::white().withAlpha(0.7f), {50, 18}), {-22, 20}, {50, 18}, 15);
    hp->imgGel->gameObject()->SetActive(false);

    LayerDef mirrorDrops = LayerAt("GiotNuocGuong", kLid, {2 * kMirrorR, 2 * kMirrorR}, CutRing(Drops(304, 304, 16, 3, 9, 20), 0, kMirrorR - 2), 130);
    LayerDef wellDrops = LayerAt("GiotNuocDay", kBase, {2 * kWellR, 2 * kWellR}, CutRing(Drops(340, 340, 18, 9, 9, 20), 0, kWellR - 2), 130);
    // The order fixes the indexes in scGiotNuoc: 0 is the mirror, 1 is the well. Both start
    // hidden.
    for (const LayerDef& s : {mirrorDrops, wellDrops}) {
        RubfoilManager* m = AddLayer(*c, s);
        m->gameObject()->SetActive(false);
        hp->scGiotNuoc.push_back(m);
    }

    Object* foam = Node(*c, "Bot", kBase, {2 * kWellR, 2 * kWellR});
    int k = 0;
    for (Vec2 p : FoamSpots()) {
        // Varies the diameter between 62 and 85 without a random source, so the foam looks the
        // same each time: spots 0 to 3 get 62, 75, 64 and 77.
        float s = 62 + (k * 13) % 24;
        Image* spot = Decor(*foam, "Bot" + std::to_string(k), Ball(Color::rgb(0xFFFFFF, 0.96f), {s, s}, Color::rgb(0xC9E6F2), 4), p, {s, s});
        Decor(*spot->gameObject(), "Shine", Ball(Color::rgb(0xE4F4FB), {s * 0.35f, s * 0.35f}), {-s * 0.18f, s * 0.18f},
              {s * 0.35f, s * 0.35f});
        spot->gameObject()->SetActive(false);
        hp->bot.push_back(spot);
        ++k;
    }
    // Same place and size as the foam node but a later sibling, so whatever is put in it is drawn
    // over the foam spots.
    Object* parentBot = Node(*c, "ParentBot", kBase, {2 * kWellR, 2 * kWellR});
    hp->parentBot = parentBot;
    hp->botTemplate = Decor(*foam, "BotTemplate", sprites::Emoji("🫧", 128), {0, 0}, {84, 84});
    hp->botTemplate->gameObject()->SetActive(false);

    // The progress bar under the compact, with a lipstick at its end.
    Object* frame = Node(*c, "FrameProgress", {0, -360}, {560, 46});
    Image* fr = frame->AddComponent<Image>();
    fr->sprite = Box(Color::white(), {560, 46}, 23, Color::rgb(0xE27A9C), 5);
    fr->raycastTarget = false;
    Image* fill = Decor(*frame, "Fill", Box(Color::rgb(0xF06292), {540, 28}, 14), {0, 0}, {540, 28});
    // The fill is a full-length picture revealed by fillAmount, so progress is set as a fraction
    // from 0 to 1 and the size stays untouched.
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    Decor(*frame, "Icon", sprites::Emoji("💄", 96), {-300, 4}, {70, 70}, -20);
    frame->SetActive(false);
    hp->frameProgress = frame;
    hp->imgFill = fill;
    (void)lv;
    return hp;
}

struct PanLook { Color powder, smooth, crack; };

// Draws the worn pan and its finished look as one stack: frame, ring, powder, cracks and chip,
// then the smooth powder, then the crumbs. The seed shapes the cracks, chip and crumbs and is used
// up to seed + 14, so pans need seeds at least 15 apart to share none; the caller steps by 20.
ItemFramePhan* AddPan(Object& holder, const std::string& name, Vec2 pos, const PanLook& look, uint32_t seed) {
    ItemFramePhan* pan = AddDragItem<ItemFramePhan>(holder, name, Box(Color::rgb(0xF1E4F6), {150, 150}, 26, Color::rgb(0xCDB6DA), 4),
                                                    pos, {150, 150});
    pan->img->preserveAspect = false;
    pan->enableDrag = false;
    pan->imgFrame = pan->img;
    Object& o = *pan->gameObject();
    Decor(o, "Ring", Ball(kSilver, {130, 130}, kSilverDark, 5), {0, 0}, {130, 130});
    Decor(o, "Powder", Ball(look.powder, {112, 112}), {0, 0}, {112, 112});
    Decor(o, "Crack1", Scratch(look.crack, {90, 22}, seed), {-4, 14}, {90, 22}, 25);
    Decor(o, "Crack2", Scratch(look.crack, {70, 18}, seed + 1), {10, -20}, {70, 18}, -40);
    Decor(o, "Chip", Blob(look.crack.withAlpha(0.6f), {34, 26}, seed + 2), {-28, -28}, {34, 26});
    Image* done = Decor(o, "Smooth", Ball(look.smooth, {112, 112}), {0, 0}, {112, 112});
    Decor(*done->gameObject(), "Sheen", Oval(Color::white().withAlpha(0.45f), {60, 26}), {-14, 24}, {60, 26}, 20);
    // Only the alpha is cleared, so the colour is kept and raising the alpha alone brings the
    // smooth powder in over the cracks.
    done->color = done->color.withAlpha(0);
    pan->imgDone = done;
    const Vec2 crumbs[] = {{-30, 8}, {22, 30}, {34, -14}, {-8, -36}, {4, 2}};
    int i = 0;
    for (Vec2 p : crumbs) {
        // Crumb sizes come out as 14, 19, 15, 20 and 16. The crumbs are created after the smooth
        // powder, so they stay visible on top of it.
        float s = 14 + (i * 5) % 9;
        pan->imgVun.push_back(Decor(o, "Vun" + std::to_string(i), Blob(look.crack, {s, s * 0.8f}, seed + 10 + i), p, {s, s * 0.8f}));
        ++i;
    }
    return pan;
}

} // namespace

// Builds the scene and fills the level's fields in an order that matters: table, compact, holder
// with pans, pieces, rest points, tools. The compact has to exist before the pans and pieces,
// which use its slots and its bits layer, and the tools come last so they are drawn over
// everything they work on.
Template lv4RepairTemplate() {
    return MakeLevelTemplate<lv4Repair>("lv4Repair", [](Object& root, lv4Repair& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        BuildTable(root);

        Object* bits = nullptr;
        std::vector<Object*> slots;
        lv.hopPhan = BuildCompact(root, lv, bits, slots);

        // The holder: a porcelain dish with the pans and the spots for the bits.
        Object* holder = Node(root, "ParentOut", kHolderPos, {860, 250});
        Image* dish = holder->AddComponent<Image>();
        dish->sprite = Box(Color::rgb(0xFFFDFB), {860, 250}, 60, Color::rgb(0xD9C3E6), 6);
        dish->raycastTarget = false;
        Object* inner = Decor(*holder, "DishInner", Box(Color::rgb(0xF8F1FA), {820, 210}, 48), {0, 0}, {820, 210})->gameObject();
        lv.parentOut = holder;

        const PanLook looks[] = {
            {Color::rgb(0xEE9BB1), Color::rgb(0xF6B5C6), Color::rgb(0xC76F89)},   // blush
            {Color::rgb(0xF2B98F), Color::rgb(0xF8CDA9), Color::rgb(0xC98B5F)},   // peach
            {Color::rgb(0xDDB48E), Color::rgb(0xEBC9A6), Color::rgb(0xAE8560)},   // beige
        };
        for (int i = 0; i < 3; ++i) {
            // The pans sit at x -310, -145 and 20, each 150 wide with 15 between them. The last
            // ends at 95, which leaves the right side of the dish to the pieces' places, the
            // nearest of which begins at 170.
            ItemFramePhan* pan = AddPan(*holder, "Phan" + std::to_string(i), {-310.0f + i * 165, 0}, looks[i], 100u + i * 20);
            // Pan and slot are paired by index: blush goes upper left, peach upper right and beige
            // at the bottom. Reordering slotAt or looks changes which colour belongs where.
            pan->parentInHop = slots[static_cast<size_t>(i)];
            lv.itemFramePhan.push_back(pan);
        }

        // The bits fallen into the compact, and their spots on the dish.
        Layers layers{nullptr, nullptr, bits};
        // Two coordinate systems meet in each row: the position of the loose piece is in the
        // compact, hence kBase plus an offset, while the last pair is its place on the holder.
        const Piece pieces[] = {
            {"Da", sprites::Emoji("💎", 128), {70, 70}, kBase + Vec2{-92, 40}, 20, {205, 52}},
            {"Sao", sprites::Emoji("⭐", 128), {70, 70}, kBase + Vec2{94, 58}, -15, {330, 52}},
            {"Hoa", sprites::Emoji("🌸", 128), {70, 70}, kBase + Vec2{-30, -92}, 10, {205, -52}},
            {"No", sprites::Emoji("🎀", 128), {70, 70}, kBase + Vec2{86, -62}, -25, {330, -52}},
        };
        for (const Piece& p : pieces) {
            ItemSortInfo r = AddRecord(layers, p, holder);
            // The id is set before the push because the list stores a copy. The size at that
            // moment is the index the record will get, 0 to 3.
            r.id = static_cast<int>(lv.itemSortInfos.size());
            lv.itemSortInfos.push_back(r);
        }
        inner->SetAsFirstSibling();   // under the spots' silhouettes

        // Rest points.
        Object* pts = Layer(root, "Points");
        // The rest points repeat the x positions the tools are created at below. Move a tool and
        // its point together, or it will start in one spot and return to another.
        lv.posNhipInit = Point(*pts, "posNhipInit", {-330, kToolRow});
        lv.poschoiInit = Point(*pts, "poschoiInit", {0, kToolRow});
        lv.posNgoayInit = Point(*pts, "posNgoayInit", {330, kToolRow});
        lv.posGelInit = Point(*pts, "posGelInit", {-380, kToolRow});
        lv.posChaiInit = Point(*pts, "posChaiInit", {-130, kToolRow});
        lv.posNuocInit = Point(*pts, "posNuocInit", {130, kToolRow});
        lv.posBongInit = Point(*pts, "posBongInit", {380, kToolRow});
        lv.posQueNen = Point(*pts, "posQueNen", {-220, kToolRow});
        lv.posCucNen = Point(*pts, "posCucNen", {220, kToolRow});
        lv.posGap = Point(*pts, "posGap", kHolderPos);
        lv.posSua = Point(*pts, "posSua", kCompactPos);
        // The points hang from the root, so the compact's own position has to be added to places
        // inside it. This one is at 330 - 130 + 95 = 295, to the upper right in the well.
        lv.posThaGel = Point(*pts, "posThaGel", kCompactPos + kBase + Vec2{105, 95});

        // The tools, in tray order.
        Object* tools = Layer(root, "Tools");
        auto banChai = AddTool<BanChaiDanhRang>(*tools, "BanChaiDanhRang", {-130, kToolRow}, {210, 210}, sprites::Emoji("🪥", 256));
        banChai->dauBanChai = Tip(*banChai->gameObject(), {62, 62});

        auto nuoc = AddTool<BinhNuocRua>(*tools, "BinhNuocRua", {130, kToolRow}, {170, 240});
        {
            Object& o = *nuoc->gameObject();
            Decor(o, "Body", Box(Color::rgb(0x7FD1E0), {104, 150}, 26, Color::rgb(0x3E9DB3), 5), {0, -40}, {104, 150});
            Decor(o, "Label", Box(Color::white(), {74, 56}, 12), {0, -46}, {74, 56});
            Decor(o, "Drop", sprites::Emoji("💧", 96), {0, -46}, {44, 44});
            Decor(o, "Neck", Box(Color::rgb(0xF4F7F9), {44, 30}, 6, Color::rgb(0xB9C3CB), 3), {0, 48}, {44, 30});
            Decor(o, "Head", Box(Color::rgb(0xF4F7F9), {112, 44}, 14, Color::rgb(0xB9C3CB), 3), {-14, 82}, {112, 44});
            Decor(o, "Nozzle", Box(Color::rgb(0x9AA7B1), {30, 18}, 5), {-76, 84}, {30, 18});
            Decor(o, "Trigger", Box(Color::rgb(0xF4F7F9), {20, 58}, 8, Color::rgb(0xB9C3CB), 3), {30, 40}, {20, 58}, 24);
            nuoc->dauTool = Tip(o, {-86, 84});
        }

        auto pad = AddTool<BongLau>(*tools, "BongLau", {380, kToolRow}, {160, 160},
                                    Ball(Color::white(), {160, 160}, Color::rgb(0xE2D6CC), 5));
        for (Vec2 p : {Vec2{-34, 22}, Vec2{30, 30}, Vec2{0, -10}, Vec2{-26, -38}, Vec2{34, -30}})
            Decor(*pad->gameObject(), "Quilt", Ball(Color::rgb(0xF1EAE3), {18, 18}), p, {18, 18});

        auto ngoay = AddTool<BongNgoay>(*tools, "BongNgoay", {330, kToolRow}, {70, 290});
        {
            Object& o = *ngoay->gameObject();
            Decor(o, "Stick", Box(Color::rgb(0xF3F3F3), {12, 236}, 6, Color::rgb(0xBDBDBD), 2), {0, 0}, {12, 236});
            for (float y : {112.0f, -112.0f})
                Decor(o, "Bud", Oval(Color::white(), {38, 62}, Color::rgb(0xD3D3D3), 3), {0, y}, {38, 62});
            // Only the upper bud has a tip; the lower one is decoration.
            ngoay->dauTool = Tip(o, {0, 118});
        }

        auto choi = AddTool<ChoiChai>(*tools, "ChoiChai", {0, kToolRow}, {300, 84});
        {
            Object& o = *choi->gameObject();
            o.localRotation = -125;   // at rest it leans, head up and to the right
            Decor(o, "Handle", Box(Color::rgb(0x8D5A3B), {170, 26}, 13, Color::rgb(0x6B4029), 3), {62, 0}, {170, 26});
            Decor(o, "Ferrule", Box(kSilver, {16, 42}, 4, kSilverDark, 2), {-26, 0}, {16, 42});
            Decor(o, "Bristles", Blob(Color::rgb(0xECE6DB), {130, 74}, 12, Color::rgb(0xB9AF9F), 3), {-94, 0}, {130, 74});
            for (float x : {-130.0f, -110.0f, -90.0f, -70.0f})
                Fill(o, "Tuft", Color::rgb(0xC9BFAE), {x, 0}, {3, 60});
            // With the lean of -125 degrees this local point ends up about 57 to the right of the
            // handle's centre and 82 above it.
            choi->dauTool = Tip(o, {-100, 0});
        }

        auto goNen = AddTool<GoNen>(*tools, "GoNen", {220, kToolRow}, {150, 150},
                                    Ball(Color::rgb(0xF3C1D3), {150, 150}, Color::rgb(0xC98AA5), 6));
        Decor(*goNen->gameObject(), "Knob", Ball(Color::rgb(0xE48FB1), {60, 60}, Color::rgb(0xC46D92), 4), {0, 0}, {60, 60});

        auto loGel = AddTool<LoGel>(*tools, "LoGel", {-380, kToolRow}, {180, 180}, sprites::Emoji("🧴", 256));
        // The item's own image doubles as the bottle picture. sprDong remembers the sprite it
        // starts with, so it can be put back after sprMo has been shown.
        loGel->imgGel = loGel->img;
        loGel->sprDong = loGel->img->sprite;
        loGel->sprMo = sprites::Emoji("🫗", 256);

        auto nhipT = AddTool<Nhip>(*tools, "Nhip", {-330, kToolRow}, {90, 280});
        {
            Object& o = *nhipT->gameObject();
            // The right prong turns by -4 degrees and the left one by 4, so they are about 47
            // apart at the top, where the tip is, and close to 13 at the bottom under the grip.
            for (float s : {-1.0f, 1.0f})
                Decor(o, "Prong", Box(kSilver, {16, 250}, 7, kSilverDark, 3), {s * 15, 0}, {16, 250}, -s * 4);
            Decor(o, "Grip", Box(kSilverDark, {52, 34}, 10), {0, -118}, {52, 34});
            nhipT->dauTool = Tip(o, {0, 126});
        }

        auto queNen = AddTool<QueNen>(*tools, "QueNen", {-220, kToolRow}, {80, 270});
        {
            Object& o = *queNen->gameObject();
            Decor(o, "Handle", Box(Color::rgb(0xE3C29A), {22, 160}, 10, Color::rgb(0xB88E5F), 3), {0, -50}, {22, 160});
            Decor(o, "Blade", Box(Color::rgb(0xEFD5B2), {64, 112}, 30, Color::rgb(0xB88E5F), 3), {0, 72}, {64, 112});
            queNen->dauTool = Tip(o, {0, 112});
        }

        lv.banChai = banChai;
        lv.binhNuocRua = nuoc;
        lv.bongNgoay = ngoay;
        lv.choiChai = choi;
        lv.gel = loGel;
        lv.nhip = nhipT;
        lv.queNen = queNen;
        // The index becomes the enum value, so this order has to match TypeToolLv4Repair exactly;
        // a swapped pair would hand a step the wrong tool. The pad and the press block have no
        // field of their own in the level and are found only through this list.
        DragItem* order[] = {banChai, nuoc, pad, ngoay, choi, goNen, loGel, nhipT, queNen};
        for (int i = 0; i < 9; ++i) lv.toolLv4RepairInfos.push_back({static_cast<TypeToolLv4Repair>(i), order[i]});
        // Only the first set is on the table at the start; the others fly in with their steps.
        for (DragItem* t : {static_cast<DragItem*>(banChai), static_cast<DragItem*>(nuoc), static_cast<DragItem*>(pad),
                            static_cast<DragItem*>(goNen), static_cast<DragItem*>(loGel), static_cast<DragItem*>(queNen)})
            t->gameObject()->SetActive(false);
    });
}
