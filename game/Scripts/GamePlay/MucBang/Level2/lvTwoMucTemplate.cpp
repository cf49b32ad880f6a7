// The shrimp level's scene: a wash basin under a tap on the kitchen wall, the stove with its
// pot, plates, tongs and a cutting board that fly in when their step comes, and the peeling
// frame with its hammer and knife.
#include "Scripts/GamePlay/MucBang/CookingArt.h"
#include "Scripts/GamePlay/MucBang/Level2/ShrimpArt.h"
#include "Scripts/GamePlay/MucBang/Level2/lvTwoMuc.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"

#include "Rubfoil/Scripts/EraseProgress.h"
#include "Scripts/GamePlay/SceneKit/SurfaceArt.h"

#include <algorithm>

using namespace engine;
using namespace CookingArt;
using scenekit::Node;
using scenekit::Picture;
using ShrimpArt::Look;

// Returns a new, independent object on each call. The right claw's poses mirror the left's across
// the shrimp's long axis: y and angle change sign while x stays, as in {-175, 95} at 20 degrees
// against {-175, -95} at -20. Change both sides together or the shrimp turns lopsided.
std::shared_ptr<LevelTwoData> LevelTwoData::Authored() {
    auto d = std::make_shared<LevelTwoData>();
    d->posCangTraiSong = {-175, 95};
    d->posCangTraiLuoc = {-160, 80};
    d->posCangTraiChin = {-185, 100};
    d->posCangPhaisong = {-175, -95};
    d->posCangPhaiLuoc = {-160, -80};
    d->posCangPhaiChin = {-185, -100};
    d->angleCangTraiSong = 20;
    d->angleCangTraiLuoc = 38;   // curled up in the boiling water
    d->angleCangTraiChin = 8;
    d->angleCangPhaiSong = -20;
    d->angleCangPhaiLuoc = -38;
    d->angleCangPhaiChin = -8;

    d->sprHeadSong = ShrimpArt::Head(Look::Raw);
    d->sprDuoiSong = ShrimpArt::Tail(Look::Raw);
    d->sprCangLeftSong = ShrimpArt::Claw(Look::Raw, false);
    d->sprCangRightSong = ShrimpArt::Claw(Look::Raw, true);
    d->sprLegRightSong = ShrimpArt::Legs(Look::Raw);
    d->sprLegLeftSong = ShrimpArt::Legs(Look::Raw);
    d->sprHeadChin = ShrimpArt::Head(Look::Cooked);
    d->sprDuoiChin = ShrimpArt::Tail(Look::Cooked);
    d->sprCangLeftChin = ShrimpArt::Claw(Look::Cooked, false);
    d->sprCangRightChin = ShrimpArt::Claw(Look::Cooked, true);
    d->sprLegRightChin = ShrimpArt::Legs(Look::Cooked);
    d->sprLegLeftChin = ShrimpArt::Legs(Look::Cooked);
    d->sprThitCangLeft = ShrimpArt::Claw(Look::Peeled, false);
    d->sprThitCangRight = ShrimpArt::Claw(Look::Peeled, true);
    d->sprThitThan = ShrimpArt::Tail(Look::Peeled);

    d->posRuaTom = {0, -60};          // the basin's shrimp parent sits at the canvas centre
    d->posBanChaiInit = {380, -560};
    d->posBonRua = {0, -100};
    d->posTomOutDia = {0, 1400};      // above the screen, in whatever parent
    d->posTomInDia = {0, 20};
    d->posDiaNotBep = {0, -250};
    d->posOutTable = {1500, -250};
    d->posDiaUnderBep = {0, -520};
    d->posDiaTomMucBang = {0, 0};
    d->posTomInDiaBoc = {0, 20};
    d->posTomInBep = {0, 0};
    d->posBep = {0, 60};
    d->posTomInKep = {0, -190};
    d->posKepInit = {380, -470};
    d->posKepTomNoi = {0, 420};
    d->posKepGapTomRaNoi = {-220, 470};
    d->posTomInThot = {0, 10};
    d->posThot = {0, -300};
    return d;
}

namespace {
// The points fill a 140 by 220 box with y pointing up, so the narrow neck is at the top and the
// wide mouth at y 0. The tap is created at that same size, which keeps the picture unstretched.
SpriteRef SprayHead() {
    std::vector<Vec2> p = {{55, 220}, {85, 220}, {85, 170}, {110, 120}, {130, 60}, {140, 20}, {120, 0},
                           {20, 0},   {0, 20},   {10, 60},  {30, 120},  {55, 170}};
    return sprites::Polygon(p, Color::rgb(0xD5DEE3), Color::rgb(0x546E7A), 6);
}

// Both frames are 240 tall but 70 and 60 wide, so switching between them makes the stream waver
// without changing its length.
SkeletonDataRef WaterStream() {
    SkeletonAnimation a;
    a.name = "chay";
    a.duration = 0.4f;
    a.motion = Motion::Frames;
    a.frames = {sprites::RoundedRect(Color::rgb(0x7FD0F5, 0.85f), {70, 240}, 30, Color::rgb(0xD6F2FF), 6),
                sprites::RoundedRect(Color::rgb(0x5EC2F0, 0.85f), {60, 240}, 26, Color::rgb(0xD6F2FF), 8)};
    return scenekit::Anims("nuoc_chay", a.frames.front(), {a});
}

// A part's polygon as its image draws it, in the space of one of its ancestors.
std::vector<Vec2> OutlineIn(const Image& part, const Object& space) {
    std::vector<Vec2> out;
    const Sprite* s = part.sprite.get();
    // An empty result means the part has no usable outline. The size test also keeps the scaling
    // below from dividing by zero.
    if (!s || s->points.empty() || s->nativeSize.x <= 0 || s->nativeSize.y <= 0) return out;
    const Object* o = part.gameObject();
    const Vec2 size = o->size();
    const Affine toCanvas = o->worldMatrix();
    for (Vec2 v : s->points) {
        // Sprite points count from the picture's lower left corner, local points from its centre.
        // Across a part 300 wide, native x 0 becomes -150 and the full native width becomes 150.
        Vec2 local{v.x / s->nativeSize.x * size.x - size.x / 2, v.y / s->nativeSize.y * size.y - size.y / 2};
        // Going through the canvas brings in the part's own rotation and offset, so a claw turned
        // by 20 degrees gives a turned outline. Any offset above the given space cancels out, so
        // the outline does not depend on where the shrimp stands.
        out.push_back(space.canvasToLocal(toCanvas.apply(local)));
    }
    return out;
}

// Whole canvas units, so the mud's pixels fall on the shrimp's own grid.
Rect BoundsOf(const std::vector<std::vector<Vec2>>& polys, float margin) {
    // With no outline at all, which includes an empty list, a fixed box centred on the origin is
    // used. It is 10 units wider than the shrimp's 420 on each side.
    if (std::all_of(polys.begin(), polys.end(), [](const auto& p) { return p.empty(); })) return {-220, -130, 440, 260};
    const Rect b = scenekit::Bounds(polys, margin);
    // For example, x -200.4 with width 380.2 becomes x -201 with width 381.
    return {std::floor(b.x), std::floor(b.y), std::ceil(b.w), std::ceil(b.h)};
}

// Children are drawn in the order they are created, so the order here is the layering: legs, tail,
// head, claws, scrub mud, then the progress bar. Tom and its carrier sit on the same object, so
// dragging the carrier takes the whole shrimp along. The carrier goes back through the reference,
// and Tom is the return value.
Tom* BuildShrimp(Object& parent, const LevelTwoData& data, ConTomDrag*& carrier) {
    Object* o = Node(parent, "Tom", {0, 0}, {420, 260});
    Image* hit = o->AddComponent<Image>();   // the carrier's grip: the whole shrimp
    hit->color = Color::clear();
    carrier = o->AddComponent<ConTomDrag>();
    // Dragging starts switched off, so the shrimp stays put until a step enables its carrier.
    carrier->enableDrag = false;
    carrier->img = hit;
    Tom* tom = o->AddComponent<Tom>();
    tom->rectTom = o;

    tom->leftLeg = Picture(*o, "LegLeft", data.sprLegLeftSong, {-40, 62}, {130, 60});
    tom->legRight = Picture(*o, "LegRight", data.sprLegRightSong, {-40, -62}, {130, 60});
    tom->duoi = Picture(*o, "Duoi", data.sprDuoiSong, {80, 0}, {300, 160});
    tom->head = Picture(*o, "Head", data.sprHeadSong, {-110, 5}, {180, 150});
    Picture(*tom->head->gameObject(), "Eye", sprites::Shape(ShapeKind::Circle, Color::rgb(0x1B1B1B), {24, 24}), {-30, 38},
            {24, 24});
    // In the head's space this box is centred on (-150, 100). The line therefore starts at (-34,
    // 54), just above the eye, and ends at (-266, 146), well outside the head.
    auto feeler = std::make_shared<Sprite>();
    feeler->shape = ShapeKind::Line;
    feeler->points = {{236, 4}, {150, 60}, {70, 90}, {4, 96}};
    feeler->fill = Color::rgb(0x5B4636);
    feeler->outlineWidth = 4;
    feeler->nativeSize = {240, 100};
    Picture(*tom->head->gameObject(), "Feeler", feeler, {-150, 100}, {240, 100});

    // Makes one claw and fills Tom's light and button through the two references. The light is 230
    // by 130 over a claw of 190 by 90, so it shows a rim of 20 units on each side. The button sits
    // on the light's object, not on the claw's, and so has the larger area.
    auto claw = [&](const char* name, SpriteRef spr, Vec2 pos, float angle, Image*& light, Button*& btn) {
        Image* img = Picture(*o, name, std::move(spr), pos, {190, 90});
        img->gameObject()->localRotation = angle;
        light = Picture(*img->gameObject(), std::string(name) + "Light", ShrimpArt::Highlight({230, 130}), {0, 0},
                        {230, 130});
        light->color.a = 0;
        btn = light->gameObject()->AddComponent<Button>();
        return img;
    };
    tom->cangTrai = claw("CangTrai", data.sprCangLeftSong, data.posCangTraiSong, data.angleCangTraiSong,
                         tom->lightSelectCangLeft, tom->btnCangTrai);
    tom->cangPhai = claw("CangPhai", data.sprCangRightSong, data.posCangPhaisong, data.angleCangPhaiSong,
                         tom->lightSelectCangRight, tom->btnCangPhai);
    // These are the claws' own objects, so moving or turning one takes its light, button and dirt
    // with it.
    tom->rectcangTrai = tom->cangTrai->gameObject();
    tom->rectcangPhai = tom->cangPhai->gameObject();
    tom->lightSelectDuoi = Picture(*tom->duoi->gameObject(), "DuoiLight", ShrimpArt::Highlight({330, 190}), {0, 0},
                                   {330, 190});
    tom->lightSelectDuoi->color.a = 0;
    tom->btnThan = tom->lightSelectDuoi->gameObject()->AddComponent<Button>();

    // The dirty look lies on the shell and nowhere else: each part carries a muddy copy of its
    // own shape, drawn right over it, so the parts in front still cover it as they cover the part.
    for (Image* part : {tom->duoi, tom->head, tom->cangTrai, tom->cangPhai}) {
        Object* p = part->gameObject();
        // The copy is cut from the sprite the part holds now, so this loop has to run after the
        // raw pictures are set.
        Image* dirt = Picture(*p, "BanTom", ShrimpArt::Dirt(part->sprite), {0, 0}, p->sizeDelta);
        // Index 0 puts the dirt beneath the part's other children, so the eye, the feeler and the
        // lights stay on top of it.
        dirt->gameObject()->SetSiblingIndex(0);
        tom->banTom.push_back(dirt);
    }

    // The mud the brush scrubs off: only the blobs count, and they lie on the shell, head to
    // tail and out along both claws.
    std::vector<std::vector<Vec2>> shell;
    // The outlines are taken in the shrimp's own space, the same space BunTom is placed in below.
    // The legs are left out, so they add nothing to the area that carries mud.
    for (const Image* part : {tom->head, tom->duoi, tom->cangTrai, tom->cangPhai}) shell.push_back(OutlineIn(*part, *o));
    const Rect box = BoundsOf(shell, 6);
    // The node is centred on the box, and the card and image card fill it exactly, so the three
    // share one coordinate frame. With the fallback box the centre is (0, 0), the middle of the
    // shrimp.
    Object* dirt = Node(*o, "BunTom", box.center(), {box.w, box.h});
    Object* card = Node(*dirt, "Card", {0, 0}, {box.w, box.h});
    Rubfoil* rub = card->AddComponent<Rubfoil>();
    rub->InputEnabled = false;   // the brush switches it on while it is dragged
    Object* imageCard = Node(*dirt, "ImageCard", {0, 0}, {box.w, box.h});
    imageCard->AddComponent<RubfoilImage>();
    Object* meter = Node(*dirt, "Progress", {0, 0}, {10, 10});
    auto* progress = meter->AddComponent<EraseProgress>();
    auto* manager = dirt->AddComponent<RubfoilManager>();
    manager->Card = rub;
    manager->Progress = progress;
    manager->ImageCard = imageCard;
    // The mud gets the same box and outlines that sized the card. Changing one without the other
    // would shift the blobs off the shell.
    manager->ScratchSurfaceSprite = ShrimpArt::Mud(box, shell, 70, 20240607);
    manager->ScratchSurfaceSpriteHasAlpha = true;
    tom->bunTom = manager;

    // The bar is a child of the shrimp and moves with it. It spans y 170 to 210, clear of the
    // shrimp's top edge at 130.
    tom->frameProgress = Picture(*o, "FrameProgress", BarBack({360, 40}), {0, 190}, {360, 40})->gameObject();
    Image* fill = Picture(*tom->frameProgress, "Fill", BarFill({340, 26}, Color::rgb(0x4FC3F7)), {0, 0}, {340, 26});
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    tom->imgFill = fill;
    return tom;
}

// Builds the stove from back to front and stores in the level the objects its steps work on. The
// fire comes before the pot, so the pot covers part of the flames, and the water and contents come
// after it, so they show in its mouth.
void BuildStove(Object& root, lvTwoMuc& lv, const LevelTwoData& d) {
    Object* bep = Node(root, "Bep", d.posBep, {720, 720});
    lv.bep = bep;
    lv.bepNauTom = bep->AddComponent<BepNauTom>();
    Picture(*bep, "Body", StoveBody({720, 300}), {0, -200}, {720, 300});
    Picture(*bep, "Oven", sprites::RoundedRect(Color::rgb(0x28313A), {420, 160}, 20, Color::rgb(0x8A99A6), 5), {-90, -215},
            {420, 160});
    // The knob asks for touch, and its one object serves as both nut and button, so the picture
    // that is pressed is also the one BepNauTom can turn.
    Image* knob = Picture(*bep, "Nut", Knob(), {250, -200}, {120, 120}, /*touch=*/true);
    lv.bepNauTom->nut = knob->gameObject();
    lv.bepNauTom->btnBat = knob->gameObject()->AddComponent<Button>();
    Picture(*bep, "Grate", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x20262B), {480, 70}), {0, -45}, {480, 70});
    // Both frames are the same picture, so the movement comes from the pulse and not from the
    // frame change.
    lv.lua = AddSkeleton(*bep, "Lua", FrameSkeleton("lua", {{"chay", 0.5f, {"🔥", "🔥"}, Motion::Pulse, 0.12f}}),
                         {0, -10}, {300, 150});
    Picture(*bep, "Pot", Pot({560, 340}), {0, 140}, {560, 340});
    Image* water = Picture(*bep, "NuocInNoi", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x7CC8EE), {440, 150},
                                                             Color::rgb(0x4A9CC7), 6),
                           {0, 170}, {440, 150});
    lv.nuocInNoi = water->gameObject();
    // The raw and cooked contents share the water's position and size, so swapping one for the
    // other causes no jump. Keep the three in step when moving the pot.
    lv.vatLieuSong = Node(*bep, "VatLieuSong", {0, 170}, {440, 150});
    // The film is squeezed to 120 high and lowered by 20, so it spans y -80 to 40 while the water
    // reaches 75. A strip of bare water stays visible at the back.
    Picture(*lv.vatLieuSong, "WaterOver", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xAEE2FA, 0.45f), {440, 150}),
            {0, -20}, {440, 120});
    lv.vatLieuChin = Node(*bep, "VatLieuChin", {0, 170}, {440, 150});
    Picture(*lv.vatLieuChin, "Broth", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xFFB27A, 0.35f), {440, 150}),
            {0, -20}, {440, 120});
    Picture(*lv.vatLieuChin, "Steam", sprites::Emoji("💨", 160), {150, 150}, {140, 140})->preserveAspect = true;
    lv.soi = AddSkeleton(*bep, "Soi", FrameSkeleton("soi", {{"soi", 0.6f, {"🫧", "💧", "🫧"}}}), {120, 250}, {150, 150});
    // The pot's top is at 140 + 170 = 310 and the bar's lower edge at 380 - 23 = 357, which leaves
    // 47 units between them.
    lv.progressNau = Picture(*bep, "ProgressNau", BarBack({420, 46}), {0, 380}, {420, 46})->gameObject();
    Image* fill = Picture(*lv.progressNau, "Fill", BarFill({400, 30}, Color::rgb(0xFF7043)), {0, 0}, {400, 30});
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    lv.imgProgress = fill;
    Picture(*lv.progressNau, "Clock", sprites::Emoji("⏲️", 96), {-250, 0}, {80, 80});
    bep->SetActive(false);
}

// Both claws use this one layout, and the flag chooses only the frames, so moving the hammer or
// plank here changes both steps.
DapCang* BuildClawStep(Object& panel, const char* name, bool right) {
    Object* o = Node(panel, name, {0, 0}, {940, 1300});
    DapCang* step = o->AddComponent<DapCang>();
    Picture(*o, "Plank", Board({700, 380}), {0, 190}, {700, 380});
    step->frameDap = ShrimpArt::ClawFrames(right);
    // ClawFrames must return at least one picture, because front() on an empty list is undefined.
    step->imgCang = Picture(*o, "ImgCang", step->frameDap.front(), {0, 200}, {520, 250});
    // The hammer is split in two: an invisible square that is gripped and dragged, and the visible
    // child below, which can swing through trsBua without turning the grip.
    step->hammer = AddDragItem<Hammer>(*o, "Hammer", nullptr, {260, -330}, {260, 260});
    step->hammer->img->color = Color::clear();
    Object* head = Node(*step->hammer->gameObject(), "Bua", {72, -72}, {240, 240});
    // The pivot near the lower right corner makes the hammer swing about that end. It lies 0.3 *
    // 240 = 72 units right of and below the picture's centre, which is why the node stands at {72,
    // -72}: the art is then centred on the grip. Change the size, pivot and position together.
    head->pivot = {0.8f, 0.2f};
    Image* hi = head->AddComponent<Image>();
    hi->sprite = sprites::Emoji("🔨", 240);
    // Presses pass through the art to the grip behind it.
    hi->raycastTarget = false;
    step->trsBua = head;
    // The hammer's lower edge is at -330 - 130 = -460 and the hint's top at -520 + 55 = -465, so
    // the hint sits just under it.
    Picture(*o, "Hint", sprites::Emoji("👆", 128), {260, -520}, {110, 110});
    return step;
}

// The step's origin is 198 left of the panel's centre, and its pictures add 198 back. The plank,
// for instance, lands at x -198 + 198 = 0 and y 390 - 330 = 60 in the panel. Moving the origin
// moves the shell, line and knife together.
CatDuoi* BuildTailCut(Object& panel) {
    Object* o = Node(panel, "CatDuoi", {-198, 390}, {100, 100});
    CatDuoi* cut = o->AddComponent<CatDuoi>();
    Picture(*o, "Plank", Board({520, 900}), {198, -330}, {520, 900});
    cut->voTomChuaCat = Picture(*o, "VoTomChuaCat", ShrimpArt::TailShell(), {198, -330}, {300, 760})->gameObject();
    // The cut shell lies exactly over the whole one, so raising its alpha blends from one to the
    // other without a shift.
    cut->imgVoTomCat = Picture(*o, "VoTomCat", ShrimpArt::TailShellCut(), {198, -330}, {300, 760});
    cut->imgVoTomCat->color.a = 0;
    cut->line = Node(*o, "Line", {198, -370}, {12, 760});
    SpriteRef dash = sprites::RoundedRect(Color::rgb(0xFFFFFF, 0.9f), {12, 36}, 6);
    // Dash centres run from 350 down to 350 - 63 * 11 = -343. With 36 units of height they stay
    // inside the line's span of -380 to 380.
    for (int i = 0; i < 12; ++i) Picture(*cut->line, "Dash" + std::to_string(i), dash, {0, 350.0f - 63 * i}, {12, 36});
    Knife* knife = AddDragItem<Knife>(*o, "Dao", sprites::Emoji("🔪", 220), CatDuoi::kKnifeStart, {220, 220});
    knife->gameObject()->localRotation = 45;   // blade pointing down the line
    // Equal limits pin x, so the knife can only travel straight up and down. The lower limit lies
    // 10 units past kCutY, so the cut height is within reach, and the upper one is the starting
    // height.
    knife->minX = knife->maxX = CatDuoi::kKnifeStart.x;
    knife->minY = CatDuoi::kCutY - 10;
    knife->maxY = CatDuoi::kKnifeStart.y;
    cut->knife = knife;
    cut->rectDao = knife->gameObject();
    return cut;
}

// The dim and the panel both lie under the object with the canvas group, so its alpha applies to
// both, while the popup's content is the panel alone. The frame starts inactive.
void BuildPeelFrame(Object& root, lvTwoMuc& lv) {
    Object* f = Node(root, "FrameBocTom", {0, 0}, {kCanvasWidth, kCanvasHeight});
    AddDim(f, 0.55f);
    auto* group = f->AddComponent<CanvasGroup>();
    Object* panel = Node(*f, "Panel", {0, -20}, {940, 1300});
    Image* pi = panel->AddComponent<Image>();
    pi->sprite = sprites::RoundedRect(Color::rgb(0xFFF6E6), {940, 1300}, 60, Color::rgb(0xC48A52), 10);
    auto* anim = f->AddComponent<AnimPopup>();
    anim->content = panel;
    anim->canvasGroup = group;
    auto* frame = f->AddComponent<FrameBocTom>();
    frame->anim = anim;
    frame->dapCangLeft = BuildClawStep(*panel, "DapCangLeft", false);
    frame->dapCangRight = BuildClawStep(*panel, "DapCangRight", true);
    frame->catDuoi = BuildTailCut(*panel);
    lv.frameBocTom = frame;
    f->SetActive(false);
}
} // namespace

// Builds the whole level and fills the pointers lvTwoMuc works with. The root's children are
// layered by creation order, from the kitchen at the back to the peeling frame in front. Starting
// places and pictures come from Authored(), even when levelTwoData() gives the running level
// another set.
Template lvTwoMucTemplate() {
    return MakeLevelTemplate<lvTwoMuc>("lvTwoMuc", [](Object& root, lvTwoMuc& lv) {
        const std::shared_ptr<LevelTwoData> data = LevelTwoData::Authored();
        const LevelTwoData& d = *data;
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        Kitchen(root, 150);

        // The wash basin with its water under and over the shrimp.
        Image* basin = Picture(root, "BonRua", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xDDE6EC), {760, 440},
                                                             Color::rgb(0x8FA3B1), 16),
                               d.posBonRua, {760, 440});
        lv.bonRua = basin->gameObject();
        lv.imgNuocDuoiBon = Picture(*lv.bonRua, "NuocDuoiBon", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x6EC6F0, 0.85f),
                                                                            {660, 330}), {0, 0}, {660, 330});
        // Cancels the basin's offset: 100 inside a basin at -100 is canvas y 0. Places inside this
        // parent therefore read as canvas places, as long as the basin stands at posBonRua.
        lv.parentTomRua = Node(*lv.bonRua, "ParentTomRua", {0, -d.posBonRua.y}, {10, 10});
        lv.imgNuocDuoiBonTrenTom = Picture(*lv.bonRua, "NuocTrenTom",
                                           sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xBFE9FF, 0.45f), {660, 330},
                                                          Color::rgb(0xFFFFFF, 0.7f), 6),
                                           {0, 0}, {660, 330});
        lv.tom = BuildShrimp(*lv.parentTomRua, d, lv.conTomDrag);
        // Canvas y -60 is 40 units above the basin's centre at -100.
        lv.tom->rectTom->anchoredPosition = d.posRuaTom;
        // This film has to come after ParentTomRua among the basin's children, or the shrimp would
        // be drawn over the water.
        lv.imgNuocDuoiBonTrenTom->gameObject()->SetAsLastSibling();

        // The spray tap on its hose, fixed to the wall on the left; the sink unit leaves with the basin.
        Object* sink = Node(*lv.bonRua, "SinkArea", {0, 560 - d.posBonRua.y}, {10, 10});
        Picture(*sink, "Mount", sprites::RoundedRect(Color::rgb(0xB0BEC5), {90, 110}, 20, Color::rgb(0x607D8B), 5),
                {-505, -100}, {90, 110});
        Object* hose = Node(*sink, "DayVoi", {0, 0}, {10, 10});
        auto* line = hose->AddComponent<LineGraphic>();
        line->color = Color::rgb(0x78909C);
        line->width = 26;
        const Vec2 tapAt{250, -150};
        // The hose node stands at the sink's origin, so the line's points and the tap's position
        // use the same coordinates. The tap is created after the hose and covers its end.
        line->points = {{-520, -100}, {tapAt.x, tapAt.y + VoiNuoc::kHoseOffsetY}};
        lv.voi = AddDragItem<VoiNuoc>(*sink, "Voi", SprayHead(), tapAt, {140, 220});
        lv.voi->enableDrag = false;
        lv.voi->dayVoi = line;
        Picture(*lv.voi->gameObject(), "Button", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x29B6F6), {44, 26},
                                                               Color::rgb(0x0277BD), 3),
                {0, 20}, {44, 26});
        // The stream spans y -100 to -340 and the head ends at -110, so they overlap by 10 units
        // and show no gap.
        lv.voi->nuocChay = AddSkeleton(*lv.voi->gameObject(), "NuocChay", WaterStream(), {0, -220}, {80, 240});

        BuildStove(root, lv, d);

        Image* board = Picture(root, "Thot", Board({800, 460}), d.posThot, {800, 460});
        lv.thot = board->gameObject();
        lv.thot->SetActive(false);

        Image* raw = Picture(root, "DiaTomSong", Plate({600, 280}), d.posDiaNotBep, {600, 280});
        lv.diaTomSong = raw->gameObject();
        lv.diaTomSong->SetActive(false);

        // Props sits at the root's origin, so posOutTable means the same place in it as in the
        // root.
        Object* props = Node(root, "Props", {0, 0}, {10, 10});
        Image* serving = Picture(*props, "DiaTomBoc", Plate({620, 290}, Color::rgb(0x4FA3D9)), d.posOutTable, {620, 290});
        lv.diaTomBoc = serving->gameObject();
        Picture(*lv.diaTomBoc, "Lemon", sprites::Emoji("🍋", 128), {-230, -60}, {100, 100});
        Picture(*lv.diaTomBoc, "Herb", sprites::Emoji("🌿", 128), {235, -55}, {100, 100});
        lv.diaTomBoc->SetActive(false);

        lv.banChai = AddDragItem<BanChai>(root, "BanChai", sprites::Emoji("🪥", 220), d.posBanChaiInit, {220, 220});
        lv.banChai->enableDrag = false;
        lv.banChai->textTureErase = std::make_shared<EraseBrush>(EraseBrush::SoftRound(96, 0.7f));
        lv.banChai->brushScale = 1.4f;
        lv.banChai->skeleton =
            AddSkeleton(*lv.banChai->gameObject(), "Bui", FrameSkeleton("bui", {{"bui", 0.5f, {"🫧", "💨", "🫧"}}}),
                        {-40, 90}, {150, 150});

        // As with the hammer, an invisible grip carries the art. It is 200 wide against the
        // picture's 180, which gives 10 extra units on each side.
        lv.kep = AddDragItem<Kep>(root, "Kep", nullptr, d.posKepInit, {200, 420});
        lv.kep->img->color = Color::clear();
        lv.kep->enableDrag = false;
        Picture(*lv.kep->gameObject(), "KepArt", Tongs({180, 420}), {0, 0}, {180, 420});
        lv.rectkep = lv.kep->gameObject();
        lv.rectkep->SetActive(false);

        lv.lapLanh = AddSkeleton(root, "LapLanh", Sparkle(), {230, -60}, {260, 260});
        // This comes last so that the frame's dim covers everything else in the level.
        BuildPeelFrame(root, lv);
    });
}
