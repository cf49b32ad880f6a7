// The scooter level's scene: a garage with a scooter drawn from shapes (its body under an old
// faded coat, its front under rust, mud over all of it), the rag, the brush and the spray
// bottle off to the right, the wheel-hammering panel and the sticker choices.
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/SuaChua/RepairArt.h"
#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"

#include <cmath>
#include <string>

using namespace engine;
using scenekit::Decor;
using scenekit::Fill;
using RepairArt::Poly;

namespace {

// kPink and kSilver are each used twice over: for the painted shapes under the old coats and for
// the spray bottle, so the bottle's colours match what gets uncovered. Change them here and not at
// the shapes.
constexpr Color kPink = Color::rgb(0xF48FB1);
constexpr Color kSilver = Color::rgb(0xCFD8DC);

// Scooter geometry, in the scooter object's units (it stands at (0, 120) on the canvas).
const Poly kShell{{20, -150}, {20, -20}, {60, 60}, {140, 100}, {260, 112}, {360, 88}, {425, 28}, {442, -50},
                  {420, -120}, {372, -160}, {338, -152}, {310, -112}, {236, -92}, {160, -108}, {118, -150}};
// These outlines feed the painted shape, the coat laid over it and the mud. A corner moved here
// moves all three together, and the boxes taken with Bounds follow.
const Poly kShield{{-362, -150}, {-250, -150}, {-214, 40}, {-186, 232}, {-238, 246}, {-300, 62}};
const Poly kFloor{{-252, -186}, {40, -186}, {40, -138}, {-252, -138}};
// The upper half of an ellipse, from 0 to 180 degrees, centred on the front wheel's x and 52 units
// above its hub. The painted shape, the coat and the mud each ask for it again and get the same
// outline.
Poly Fender() {
    Poly p = scenekit::Ellipse({-300, -170}, {128, 62}, 24, 0, 180);
    return p;
}
// The broken wheel and the new one are both created here, so the place the new wheel must be
// dropped is the place the broken one was pulled from.
constexpr Vec2 kRearWheel{232, -218};
constexpr Vec2 kFrontWheel{-300, -222};

// The hub is a child of the tyre and scales with it: a size of 210 gives a hub of 75.6. The two
// rear wheels don't come from here, because they are drag items with hubs of their own.
Image* Wheel(Object& parent, const std::string& name, Vec2 pos, float size) {
    Image* t = Decor(parent, name, RepairArt::Tyre(0), pos, {size, size});
    Decor(*t->gameObject(), "Hub", sprites::Shape(ShapeKind::Circle, kSilver, {90, 90}, Color::rgb(0x546E7A), 6), {0, 0},
          {size * 0.36f, size * 0.36f});
    return t;
}

// Mud caked on the broken wheel, drawn on the wheel itself so that it leaves with it when the
// wheel is pulled off: ragged blots in the body mud's colours, within the tyre.
void WheelMud(Object& wheel) {
    const Color mud = Color::rgb(0x6D4C2F), dark = Color::rgb(0x4C3521);
    struct Blot { Vec2 at; float r; float phase; };
    // Each blot has to stay inside the tyre, whose radius is 115. The first one reaches furthest:
    // its centre is about 63 from the hub and its radius is 44, which makes 107.
    const Blot blots[] = {{{-50, 38}, 44, 0.4f}, {{44, -48}, 40, 1.7f}, {{-24, -62}, 30, 2.9f},
                          {{56, 30}, 36, 4.1f},  {{-70, -12}, 28, 5.3f}, {{6, 66}, 28, 0.9f}};
    int i = 0;
    for (const Blot& b : blots) {
        Poly edge;
        for (int k = 0; k < 18; ++k) {
            // Eighteen points, 20 degrees apart, the last at 340, so the first point isn't
            // repeated at the end.
            float a = k * (6.2831853f / 18);
            // The radius swings between 0.64 and 1.0 of b.r, so b.r is the true outer limit. The
            // factors 3 and 7 are whole numbers, which makes the edge meet itself without a step
            // after a full turn; the phase gives each blot a different outline.
            float r = b.r * (0.82f + 0.12f * std::sin(3 * a + b.phase) + 0.06f * std::sin(7 * a + 2 * b.phase));
            edge.push_back({b.at.x + r * std::cos(a), b.at.y + r * std::sin(a)});
        }
        Image* blot = scenekit::Shape(wheel, "BunBanh" + std::to_string(i), edge, i % 2 ? dark : mud);
        // A splash of the other shade on top, so a blot reads as wet mud rather than a hole.
        Poly fleck;
        // The blot's own edge shrunk to 45 percent about its centre and pushed up and to the
        // right. For a radius of 44 the push is 8.8 by 6.6.
        for (Vec2 v : edge) fleck.push_back(b.at + (v - b.at) * 0.45f + Vec2{b.r * 0.2f, b.r * 0.15f});
        // The fleck is built in the wheel's coordinates, as its points are, and only then handed
        // to its blot. It takes the opposite shade to the blot under it.
        scenekit::Shape(wheel, "Vet", fleck, i % 2 ? mud : dark)->gameObject()->SetParent(blot->gameObject());
        ++i;
    }
}

Button* StickerButton(Object& parent, const std::string& name, const char* emoji, Vec2 pos) {
    Object* o = scenekit::Node(parent, name, pos, {190, 190});
    Image* bg = o->AddComponent<Image>();
    bg->sprite = sprites::Shape(ShapeKind::Circle, Color::white(), {190, 190}, Color::rgb(0xF06292), 8);
    Decor(*o, "Icon", sprites::Emoji(emoji, 160), {0, 0}, {130, 130});
    Button* b = o->AddComponent<Button>();
    // Hidden until something activates it; the caller gets the Button and reaches the object
    // through it.
    o->SetActive(false);
    return b;
}

} // namespace

Template Lv1RepairTemplate() {
    // The order of creation matters throughout: a later sibling is drawn over an earlier one.
    // Moving a block changes what covers what, for example paint, coat and mud on the scooter.
    return MakeLevelTemplate<Lv1Repair>("Lv1Repair", [](Object& root, Lv1Repair& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};

        // The garage.
        Fill(root, "Wall", Color::rgb(0xFFF3E0), {0, 160}, {kCanvasWidth, 1600});
        // The floor reaches from -960 to -440 and the wall down to -640, so they overlap by 200
        // units. The floor comes second and hides the wall's lower end, and the edge strip sits on
        // the seam at -440.
        Fill(root, "Floor", Color::rgb(0xBCAAA4), {0, -700}, {kCanvasWidth, 520});
        Fill(root, "FloorEdge", Color::rgb(0x8D6E63), {0, -440}, {kCanvasWidth, 14});
        Decor(root, "Pegboard", scenekit::Box(Color::rgb(0xD7CCC8), {900, 200}, 20, Color::rgb(0xA1887F), 6), {0, 680}, {900, 200});
        const char* hung[] = {"🔧", "🪛", "🔨", "🪣", "🪛", "🔧"};
        // Six tools spaced 144 apart run from -360 to 360, centred on the 900-wide board, with the
        // tilt changing sign from one to the next.
        for (int i = 0; i < 6; ++i)
            Decor(root, std::string("Hung") + std::to_string(i), sprites::Emoji(hung[i], 128), {-360.0f + i * 144, 680}, {110, 110},
                  i % 2 ? 12.0f : -12.0f);
        // In canvas units the wheels end at about -207 and -213, inside the shadow's band from
        // -275 to -195, so the scooter seems to stand on it.
        Decor(root, "Shadow", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x5D4037, 0.25f), {900, 80}), {-20, -235}, {900, 80});

        // The scooter.
        Object* xe = scenekit::Node(root, "XeTruot", {0, 120}, {1000, 800});
        // The pointers set on x below are what XeTruot::Wire hands to the washing mechanics on its
        // first call, so they must be filled in while the scene is built.
        XeTruot* x = xe->AddComponent<XeTruot>();
        lv.xeTruot = x;

        Wheel(*xe, "BanhTruoc", kFrontWheel, 210);
        // The bend of 0.4 is the same one the hammering panel starts from, so the wheel pulled off
        // here looks like the wheel on the anvil.
        auto* broken = AddDragItem<BanhXeTruot>(*xe, "banhXeTruot", RepairArt::Tyre(0.4f), kRearWheel, {230, 230});
        // Dragging stays off until InitKeoBanhXe turns it on for the pulling step.
        broken->enableDrag = false;
        broken->img->preserveAspect = false;
        Decor(*xe->Find("banhXeTruot"), "Hub", sprites::Shape(ShapeKind::Circle, Color::rgb(0x90A4AE), {90, 90}, Color::rgb(0x546E7A), 6),
              {-8, -6}, {80, 80});
        // A ring with a clear middle, 280 across around a tyre of 230, so the wheel stays visible
        // inside it. SetSelect shows it and makes it blink.
        Image* border = Decor(*broken->gameObject(), "imgBorderSelect",
                              sprites::Shape(ShapeKind::Circle, Color::clear(), {260, 260}, Color::rgb(0xFFD600), 14), {0, 0},
                              {280, 280});
        border->gameObject()->SetActive(false);
        broken->imgBorderSelect = border;
        WheelMud(*broken->gameObject());
        // The tap target lies over the wheel, so it is kept inactive while the wheel has to be
        // dragged. Its fully transparent image gives the button an area without drawing anything.
        Object* sel = Object::Create("btnSelect", broken->gameObject());
        sel->sizeDelta = {260, 260};
        Image* selImg = sel->AddComponent<Image>();
        selImg->color = Color::white().withAlpha(0);
        broken->btnSelect = sel->AddComponent<Button>();
        sel->SetActive(false);
        x->banhXeTruot = broken;

        auto* fresh = AddDragItem<DragItem>(*xe, "banhXeSin", RepairArt::Tyre(0), kRearWheel, {230, 230});
        fresh->img->preserveAspect = false;
        Decor(*fresh->gameObject(), "Hub", sprites::Shape(ShapeKind::Circle, kSilver, {90, 90}, Color::rgb(0x546E7A), 6), {0, 0}, {84, 84});
        // The new wheel is hidden and fixed until BanhXeRepairDone moves it to where the broken
        // one lies, shows it and lets it be dragged.
        fresh->enableDrag = false;
        fresh->gameObject()->SetActive(false);
        x->banhXeSin = fresh;

        // Painted look underneath, old coats over it.
        scenekit::Shape(*xe, "Floorboard", kFloor, Color::rgb(0x90A4AE), Color::rgb(0x455A64), 5);
        scenekit::Shape(*xe, "Shield", kShield, kSilver, Color::rgb(0x607D8B), 6);
        scenekit::Shape(*xe, "Fender", Fender(), kSilver, Color::rgb(0x607D8B), 6);
        scenekit::Shape(*xe, "Shell", kShell, kPink, Color::rgb(0xAD1457), 6);
        // One box for the three front parts, which together span -428 to 40 across and -186 to 246
        // up. They share a single coat, so they are uncovered as one step; the shell has its own
        // coat and its own step.
        Rect frontBox = scenekit::Bounds({kShield, Fender(), kFloor}, 4);
        x->xitSonXam = RepairArt::CoatLayer(*xe, "xitSonXam", frontBox,
                                            RepairArt::WornCoat(frontBox, {kShield, Fender(), kFloor}, Color::rgb(0x9E7B5B),
                                                                Color::rgb(0x6D3B1E), 40, 11),
                                            64);
        Rect shellBox = scenekit::Bounds({kShell}, 4);
        x->xitSonHong = RepairArt::CoatLayer(*xe, "xitSonHong", shellBox,
                                             RepairArt::WornCoat(shellBox, {kShell}, Color::rgb(0xBCAAA4), Color::rgb(0x8D4E2A), 36, 12),
                                             64);
        // From here on the fittings come after the coats, so they are drawn above them and keep
        // their colours while the paint below is being uncovered.
        Decor(*xe, "Seat", scenekit::Box(Color::rgb(0x4E342E), {280, 54}, 26, Color::rgb(0x3E2723), 5), {214, 136}, {280, 54});
        Decor(*xe, "Column", scenekit::Box(Color::rgb(0x78909C), {26, 70}, 10), {-212, 270}, {26, 70});
        // The bar runs from -342 to -82 around the column at -212. The grips sit 118 to either
        // side of it and stick out 18 past each end.
        Decor(*xe, "Handlebar", scenekit::Box(Color::rgb(0x455A64), {260, 30}, 14), {-212, 300}, {260, 30});
        Decor(*xe, "GripL", scenekit::Box(Color::rgb(0x212121), {60, 38}, 16), {-330, 300}, {60, 38});
        Decor(*xe, "GripR", scenekit::Box(Color::rgb(0x212121), {60, 38}, 16), {-94, 300}, {60, 38});
        Decor(*xe, "Headlight", sprites::Shape(ShapeKind::Circle, Color::rgb(0xFFF59D), {80, 80}, Color::rgb(0x9E9D24), 6), {-262, 232},
              {76, 76});
        Decor(*xe, "TailLight", scenekit::Box(Color::rgb(0xE53935), {26, 50}, 8), {440, 10}, {26, 50});
        // A see-through brown in the shell's outline, tinting the pink below it at 35 percent.
        // Wire passes it on with the swirls.
        x->imgBanXe = scenekit::Shape(*xe, "imgBanXe", kShell, Color::rgb(0x5D4037, 0.35f));

        auto sticker = [&](const char* name, const char* emoji, Vec2 pos) {
            // Placed in the scooter's units and hidden; the ShowSticker methods only switch these
            // objects on. The star and the dog land on the shell, the third on the shield.
            Image* s = Decor(*xe, name, sprites::Emoji(emoji, 160), pos, {96, 96});
            s->gameObject()->SetActive(false);
            return s->gameObject();
        };
        x->stickerStar = sticker("stickerStar", "⭐", {330, 10});
        x->stickerDog = sticker("stickerDog", "🐶", {190, 20});
        x->stickerToe = sticker("stickerToe", "💥", {-278, 40});

        // Mud over everything but the broken wheel, which carries its own.
        std::vector<Poly> body{kShell, kShield, kFloor, Fender(), scenekit::Ellipse(kFrontWheel, {105, 105})};
        Rect mudBox = scenekit::Bounds(body, 4);
        x->banXe = RepairArt::CoatLayer(*xe, "banXe", mudBox,
                                        RepairArt::Mud(mudBox, body, Color::rgb(0x6D4C2F), 34, 26, 60, 21), 64);

        // Smudges the brush turns into swirls, the swirls, and the foam spots.
        const Vec2 marks[] = {{90, 40}, {200, 70}, {330, 50}, {120, -60}, {260, -40}, {390, -60}, {-300, -40}, {-260, 120}, {-120, -160}, {-10, -160}};
        // These markers stay active from the start, unlike the foam spots below. Their order in
        // the list is the order of marks.
        for (size_t i = 0; i < std::size(marks); ++i) {
            Image* m = Decor(*xe, "xoayBotPos" + std::to_string(i),
                             sprites::Shape(ShapeKind::Circle, Color::rgb(0x6D4C41, 0.5f), {80, 80}), marks[i], {72, 72});
            x->xoayBotPos.push_back(m);
        }
        // The box is centred on the origin, so a swirl made from this template is centred on
        // wherever it is put. The template itself stays hidden.
        x->scXoayBotTemplate = RepairArt::CoatLayer(*xe, "scXoayBotTemplate", {-80, -80, 160, 160}, RepairArt::FoamSwirl(160, 5), 64);
        x->scXoayBotTemplate->gameObject()->SetActive(false);
        // As a child of the scooter, created before the foam spots, this parent keeps the swirls
        // below the foam.
        Object* swirls = Object::Create("parentXoayBot", xe);
        swirls->sizeDelta = {1000, 800};
        x->parentXoayBot = swirls;
        const Vec2 spots[] = {{60, 10}, {140, 60}, {240, 80}, {340, 40}, {400, -40}, {300, -70}, {190, -50}, {80, -100},
                              {-320, -100}, {-290, 20}, {-250, 140}, {-220, 210}, {-160, -160}, {-60, -160}, {30, -150},
                              {-330, -170}, {-270, -180}, {380, 60}};
        for (size_t i = 0; i < std::size(spots); ++i) {
            // The sizes cycle through 96, 110 and 124 so that the foam looks uneven: spot 5 has
            // remainder 2 and gets 124.
            Image* s = Decor(*xe, "bot" + std::to_string(i), sprites::Emoji("🫧", 128), spots[i], {96 + (i % 3) * 14.0f, 96 + (i % 3) * 14.0f});
            s->gameObject()->SetActive(false);
            x->bot.push_back(s);
        }

        // A child of the root, so its position is in canvas units and not the scooter's. It is on
        // the floor to the left, away from the tools on the right.
        Object* laid = Object::Create("posBanhXeKeoRa", &root);
        laid->anchoredPosition = {-330, -520};
        x->posBanhXeKeoRa = laid;
        // Between the handlebar and the pegboard, covering neither.
        ProgressBar bar = RepairArt::AddProgressBar(*xe, {0, 390});
        x->frameProgress = bar.frameProgress;
        x->imgFill = bar.imgFill;

        // Tools and where they rest.
        auto rest = [&](const char* name, Vec2 p) {
            Object* o = Object::Create(name, &root);
            o->anchoredPosition = p;
            return o;
        };
        // Each rest point repeats the coordinates its tool is created with just below, so the two
        // have to be changed together.
        lv.posRelauInit = rest("posRelauInit", {330, -560});
        lv.posBanChaiInit = rest("posBanChaiInit", {330, -560});
        lv.posBinhXitInit = rest("posBinhXitInit", {330, -540});
        lv.reLauXe = RepairArt::AddRag(root, {330, -560});
        lv.banChaiXe = RepairArt::AddBrush(root, {330, -560});
        lv.binhXit = RepairArt::AddScooterBottle(root, {330, -540}, kPink, kSilver);

        // The three buttons use the same low strip of the screen as the tools; with a width of 190
        // and a spacing of 280 there are 90 units between them.
        lv.btnStickerStar = StickerButton(root, "btnStickerStar", "⭐", {-280, -590});
        lv.btnStickerDog = StickerButton(root, "btnStickerDog", "🐶", {0, -590});
        lv.btnStickerToe = StickerButton(root, "btnStickerToe", "💥", {280, -590});

        // The wheel-hammering panel.
        Object* panel = Object::Create("BgRepair", &root);
        panel->sizeDelta = {kCanvasWidth, kCanvasHeight};
        AddDim(panel, 0.6f);
        panel->AddComponent<CanvasGroup>();
        Object* content = Object::Create("Content", panel);
        content->sizeDelta = {900, 1100};
        Image* card = content->AddComponent<Image>();
        card->sprite = scenekit::Box(Color::rgb(0xFFF8E1), {900, 1100}, 60, Color::rgb(0xFFB300), 10);
        Decor(*content, "Title", sprites::WithLabel(scenekit::Box(Color::rgb(0xFFB300), {560, 100}, 50), "Hammer it straight!",
                                                   Color::white(), 44),
              {0, 470}, {560, 100});
        Decor(*content, "Anvil", scenekit::Box(Color::rgb(0x546E7A), {420, 70}, 20), {0, -60}, {420, 70});
        // Must show the same tyre as the first entry of frameDap, or the wheel would jump at the
        // first change of frame.
        Image* wheelImg = Decor(*content, "imgCang", RepairArt::Tyre(0.4f), {0, 130}, {240, 240});
        wheelImg->preserveAspect = false;
        DapBanhXe* dap = content->AddComponent<DapBanhXe>();
        dap->imgCang = wheelImg;
        // Ordered from most bent to straight; the last frame equals the new wheel's tyre.
        dap->frameDap = {RepairArt::Tyre(0.4f), RepairArt::Tyre(0.28f), RepairArt::Tyre(0.14f), RepairArt::Tyre(0)};
        Hammer* hammer = AddDragItem<Hammer>(*content, "Hammer", nullptr, {220, -300}, {220, 220});
        // The drag item itself is invisible and the hammer is drawn by its child. That lets trsBua
        // be turned or moved without shifting the item under the finger.
        hammer->img->color = Color::white().withAlpha(0);
        Image* head = Decor(*hammer->gameObject(), "trsBua", sprites::Emoji("🔨", 256), {0, 0}, {220, 220});
        dap->hammer = hammer;
        dap->trsBua = head->gameObject();
        // BgRepair sits on the panel and not on the card, because RePair activates its own object
        // and the dimming has to appear with it.
        BgRepair* bg = panel->AddComponent<BgRepair>();
        bg->dapBanhXe = dap;
        AnimPopup* anim = panel->AddComponent<AnimPopup>();
        anim->content = content;
        panel->SetActive(false);
        lv.bgRepair = bg;

        lv.lapLanh = RepairArt::AddSparkle(root, {0, 150});
    });
}
