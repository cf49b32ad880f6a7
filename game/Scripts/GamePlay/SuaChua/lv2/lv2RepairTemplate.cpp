// The bicycle level's scene: a park path with a neglected bicycle (mud, an oil stain by the
// chain, a torn saddle), litter lying about, the bin that rolls in, the tools, and the saddle
// close-up with its tool tray.
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/SuaChua/RepairArt.h"
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace engine;
using scenekit::Decor;
using scenekit::Fill;
using RepairArt::Poly;

namespace {

// Shared by the close-up's mended saddle, its paint sprayer and the new saddle on the bicycle, so
// the colour sprayed is the colour seen afterwards.
constexpr Color kNewSaddle = Color::rgb(0xE53935);
// Shared by the coat that is sprayed away in the close-up and the torn saddle on the bicycle.
constexpr Color kOldSaddle = Color::rgb(0x8D6E63);
// Top of the seat post in the bicycle picture (anchored in the bicycle).
constexpr Vec2 kSeat{150, 92};

// The saddle close-up's outline: a wide back at the top tapering to the nose.
Poly SaddleShape() {
    // The arc runs over the top from -32 to 212 degrees and ends on the left, near (-280, 89). The
    // nose points therefore go from left to right; in the opposite order the outline would cross
    // itself.
    Poly p = scenekit::Ellipse({0, 200}, {330, 210}, 40, -32, 212);
    for (Vec2 v : Poly{{-92, -250}, {-62, -330}, {62, -330}, {92, -250}}) p.push_back(v);
    return p;
}
// Spans x -120 to 120 and y 80 to 156 at most. The filler patch, the glue patch and the scraps are
// placed by hand around these numbers, so moving the tear means moving them too.
const Poly kTear{{-120, 130}, {-70, 150}, {-30, 118}, {10, 156}, {60, 124}, {118, 148}, {100, 104}, {40, 96},
                 {0, 80}, {-50, 100}, {-110, 94}};

template <class T>
T* TrayTool(Object& parent, const std::string& name, SpriteRef sprite, Vec2 size, float scale = 1) {
    T* t = scenekit::HitTool<T>(parent, name, {0, -600}, size);
    // Scissors, bowl and glue tube pass a null sprite and get an animated picture from ToolAnim
    // instead; with both, two pictures would lie on top of each other.
    if (sprite) Decor(*t->gameObject(), "Pic", std::move(sprite), {0, 0}, size);
    t->gameObject()->localScale = {scale, scale, 1};
    t->gameObject()->SetActive(false);
    return t;
}

Skeleton* ToolAnim(Object& o, SkeletonDataRef d, Vec2 size) { return scenekit::AddSkeleton(o, "anim", std::move(d), {0, 0}, size); }

SkeletonDataRef OneAnim(const char* name, SpriteRef base, Motion m, float amount, float duration) {
    return scenekit::Anims(name, std::move(base), {{name, duration, m, amount, {}, nullptr}});
}

// Builds the close-up from back to front, since later children draw over earlier ones: saddle,
// worn coat, tear, dirt tint, mended saddle, old colour, patches, scraps, foam, tray and tools.
// Reordering the calls changes what a rubbed layer uncovers.
RepairYen* BuildSaddle(Object& root) {
    Object* o = Object::Create("RepairYen", &root);
    o->sizeDelta = {kCanvasWidth, kCanvasHeight};
    RepairYen* y = o->AddComponent<RepairYen>();
    Fill(*o, "Backdrop", Color::rgb(0xE3F2FD), {0, 0}, {kCanvasWidth, kCanvasHeight});
    // The backdrop is the only picture under the close-up so far, so this search finds it. A
    // picture added above this line could be taken in its place.
    Image* bgImg = o->GetComponentInChildren<Image>(true);
    bgImg->raycastTarget = true;   // the bicycle behind takes no finger while the close-up is open
    Decor(*o, "Bench", scenekit::Box(Color::rgb(0xBCAAA4), {1000, 980}, 60, Color::rgb(0x8D6E63), 8), {0, 60}, {1000, 980});

    Poly saddle = SaddleShape();
    // One box serves both the worn surface and the old colour, which keeps the two coats aligned
    // with the same outline.
    Rect box = scenekit::Bounds({saddle}, 4);
    scenekit::Shape(*o, "YenRach", saddle, Color::rgb(0x5D4037), Color::rgb(0x3E2723), 8);
    y->scMai = RepairArt::CoatLayer(*o, "scMai", box, RepairArt::WornCoat(box, {saddle}, Color::rgb(0x9E8E86), Color::rgb(0x6D4C41), 50, 31), 72);
    scenekit::Shape(*o, "VetRach", kTear, Color::rgb(0xFFE082), Color::rgb(0x3E2723), 5);
    y->imgBanyenMem = scenekit::Shape(*o, "imgBanyenMem", saddle, Color::rgb(0x4E342E, 0.35f));
    // Lies above the tear and the dirt tint, so switching it on covers both at once.
    y->imgSuaYenDone = scenekit::Shape(*o, "imgSuaYenDone", saddle, kNewSaddle, Color::rgb(0xB71C1C), 8);
    y->imgSuaYenDone->gameObject()->SetActive(false);
    // Has to come after the mended saddle: rubbing this coat away uncovers the new colour
    // underneath.
    y->scXitYen = RepairArt::CoatLayer(*o, "scXitYen", box, RepairArt::WornCoat(box, {saddle}, kOldSaddle, Color::rgb(0x5D4037), 24, 32), 72);
    y->scXitYen->gameObject()->SetActive(false);

    Rect patch{-150, 60, 300, 130};
    // The order in scChaKeo matters: index 0 is the filler, index 1 the glue. This patch runs from
    // -150 to 150 and from 60 to 190, wide enough to cover the whole tear.
    y->scChaKeo.push_back(RepairArt::CoatLayer(*o, "ChaGao", patch,
                                               RepairArt::Patch(300, 130, Color::rgb(0xFFF8E1), Color::rgb(0xE0D2B0), 41), 64));
    Rect glue{-130, 70, 260, 110};
    y->scChaKeo.push_back(RepairArt::CoatLayer(*o, "KeoDan", glue,
                                               RepairArt::Patch(260, 110, Color::rgb(0xFFF59D, 0.85f), Color::rgb(0xFFEE58, 0.9f), 42), 64));
    // The patches stay active but fully transparent, unlike the other waiting layers, which are
    // switched off.
    for (RubfoilManager* l : y->scChaKeo) l->ImageCard->GetComponent<RubfoilImage>()->color.a = 0;

    // Torn scraps hanging off the tear, and where they fall.
    const Vec2 scraps[] = {{-100, 160}, {-20, 170}, {70, 166}, {30, 86}};
    for (size_t i = 0; i < std::size(scraps); ++i) {
        Poly flap{{0, 0}, {60, 10}, {48, 52}, {18, 60}};
        Image* img = Decor(*o, "yenThua" + std::to_string(i), sprites::Polygon(flap, Color::rgb(0x6D4C41), Color::rgb(0x3E2723), 4),
                           scraps[i], {60, 60}, -20.0f + i * 25);
        ItemYenXeThua* s = img->gameObject()->AddComponent<ItemYenXeThua>();
        s->imgItem = img;
        // The drop point hangs under the close-up and not under its scrap, otherwise it would move
        // along with the falling piece.
        Object* drop = Object::Create("posDrop" + std::to_string(i), o);
        // Spreads the scraps as they fall: one at x -100 lands at -160, one at 70 lands at 112.
        // The height of -420 is below the nose, which ends at -330.
        drop->anchoredPosition = {scraps[i].x * 1.6f, -420};
        s->posDrop = drop;
        y->yenThua.push_back(s);
    }

    // Foam spots over the saddle.
    const Vec2 foam[] = {{-220, 250}, {-60, 300}, {120, 290}, {240, 220}, {-180, 90}, {170, 60}, {-40, -40}, {40, -200}};
    for (size_t i = 0; i < std::size(foam); ++i) {
        // The rectangle is given by its corner, so half of 150 is taken off to centre the spot:
        // (-220, 250) starts at (-295, 175).
        RubfoilManager* f = RepairArt::CoatLayer(*o, "bot" + std::to_string(i), {foam[i].x - 75, foam[i].y - 75, 150, 150},
                                                 RepairArt::FoamSwirl(150, 50 + static_cast<uint32_t>(i)), 64);
        f->gameObject()->SetActive(false);
        y->bot.push_back(f);
    }

    auto point = [&](const char* name, Vec2 p) {
        Object* q = Object::Create(name, o);
        q->anchoredPosition = p;
        return q;
    };
    y->posDoGao = point("posDoGao", {0, 250});
    y->posXitKeo = point("posXitKeo", {0, -220});
    y->posInit = point("posInit", {360, -250});
    // Six places 176 apart, centred on the tray: from 2.5 * 176 = 440 left of the middle to 440
    // right of it. The tray reaches 530 each way, which leaves 90 beyond the outer places.
    const float ty = -600, dx = 176;
    y->posInitRelauRepairYen = point("posInitRelauRepairYen", {-2.5f * dx, ty});
    y->posInitKeoRepairYen = point("posInitKeoRepairYen", {-1.5f * dx, ty});
    y->posInitGiapRepairYen = point("posInitGiapRepairYen", {-0.5f * dx, ty});
    y->posInitBanChaiRepairYen = point("posInitBanChaiRepairYen", {0.5f * dx, ty});
    y->posInitBatGaoRepairYen = point("posInitBatGaoRepairYen", {1.5f * dx, ty});
    y->posInitSonRepairYen = point("posInitSonRepairYen", {2.5f * dx, ty});
    // Created before the tools so that they draw on top of it.
    Decor(*o, "Tray", scenekit::Box(Color::rgb(0x90A4AE), {1060, 190}, 40, Color::rgb(0x546E7A), 6), {0, ty}, {1060, 190});

    ProgressBar bar = RepairArt::AddProgressBar(*o, {0, 660});
    y->frameProgress = bar.frameProgress;
    y->imgFill = bar.imgFill;

    // The tray, then the two tools that fly in on their own.
    y->relau = RepairArt::AddRag(*o, {0, ty});
    y->relau->gameObject()->localScale = {0.8f, 0.8f, 1};
    y->keoCatYen = TrayTool<KeoCatYen>(*o, "KeoCatYen", nullptr, {160, 160});
    y->keoCatYen->anim = ToolAnim(*y->keoCatYen->gameObject(), OneAnim("cat", sprites::Emoji("✂️", 256), Motion::Wiggle, 10, 0.3f), {160, 160});
    // Freezes the snipping motion; the scissors lie still until the time scale is raised.
    y->keoCatYen->anim->timeScale = 0;
    Object* tip = Object::Create("dauKeo", y->keoCatYen->gameObject());
    // A child of the scissors, so the tip follows the drag. It sits up and to the left of the
    // centre, and distances to the scraps depend on this offset.
    tip->anchoredPosition = {-50, 50};
    y->keoCatYen->dauKeo = tip;
    y->chaXe = TrayTool<ChaXe>(*o, "ChaXe", RepairArt::SandingBlock(), {170, 94});
    y->banChaiXe = RepairArt::AddBrush(*o, {0, ty});
    y->banChaiXe->gameObject()->localScale = {0.8f, 0.8f, 1};
    y->batGao = TrayTool<BatGao>(*o, "BatGao", nullptr, {160, 160});
    y->batGao->anim = ToolAnim(*y->batGao->gameObject(), OneAnim("do", sprites::Emoji("🍚", 256), Motion::Wiggle, 25, 1.0f), {160, 160});
    y->binhXitYen = RepairArt::AddPaintSprayer(*o, {0, ty}, kNewSaddle);
    y->binhXitYen->gameObject()->localScale = {0.7f, 0.7f, 1};
    y->binhXit = RepairArt::AddFoamSpray(*o, {360, -250});
    y->loKeoDanYen = TrayTool<LoKeoDanYen>(*o, "LoKeoDanYen", nullptr, {120, 236});
    y->loKeoDanYen->anim = ToolAnim(*y->loKeoDanYen->gameObject(), OneAnim("bop", RepairArt::GlueTube(), Motion::Squash, 0.15f, 0.6f), {120, 236});

    y->lapLanh = RepairArt::AddSparkle(*o, {0, 100}, 700);
    // Switched off last, once everything is built; the level opens the close-up through Repair.
    o->SetActive(false);
    return y;
}

} // namespace

Template lv2RepairTemplate() {
    return MakeLevelTemplate<lv2Repair>("lv2Repair", [](Object& root, lv2Repair& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        // The sky ends at 300 - 660 = -360, just where the grass begins at -660 + 300, so no gap
        // shows. The path, from -540 to -300, covers the seam.
        Fill(root, "Sky", Color::rgb(0xE1F5FE), {0, 300}, {kCanvasWidth, 1320});
        Fill(root, "Grass", Color::rgb(0xAED581), {0, -660}, {kCanvasWidth, 600});
        Decor(root, "Path", scenekit::Box(Color::rgb(0xD7CCC8), {kCanvasWidth + 40, 240}, 30), {0, -420}, {kCanvasWidth + 40, 240});
        Decor(root, "Tree", sprites::Emoji("🌳", 256), {-390, 560}, {300, 300});
        Decor(root, "Sun", sprites::Emoji("☀️", 256), {380, 660}, {170, 170});

        // The bicycle.
        Object* xe = scenekit::Node(root, "XeDap", {0, 40}, {1000, 800});
        XeDap* x = xe->AddComponent<XeDap>();
        lv.xeDap = x;
        Decor(*xe, "Bike", sprites::Emoji("🚲", 512), {0, 0}, {980, 980});
        // The dirty look is the bicycle itself in mud brown, laid over it (under the saddles): on
        // the frame and the wheels, not on the sky around them.
        x->imgBanXe = Decor(*xe, "imgBanXe", sprites::Emoji("🚲", 512), {0, 0}, {980, 980}, 0, Color::rgb(0x6D4C41, 0.5f));
        // The saddle sits on the seat post, over the back wheel (the bicycle faces left, so its
        // handlebars are on the left): the torn one over the new one, the tap target on both.
        scenekit::Shape(*xe, "yenSin", scenekit::Ellipse(kSeat, {94, 31}), kNewSaddle, Color::rgb(0xB71C1C), 5);
        // Each radius is 2 larger than the new saddle's, so the new one stays covered until this
        // one is hidden.
        Image* torn = scenekit::Shape(*xe, "yenXeHong", scenekit::Ellipse(kSeat, {96, 33}), kOldSaddle, Color::rgb(0x3E2723), 5);
        Poly tear{{-38, 6}, {-18, 16}, {2, 2}, {22, 16}, {42, 6}, {2, -4}};
        // The points are written around the origin and moved to the seat: (-38, 6) becomes (112,
        // 98).
        for (Vec2& p : tear) p = p + kSeat;
        // Drawn in the bicycle's coordinates first, then hung under the torn saddle. ShowYenSin
        // hides only that saddle, and the tear has to vanish with it.
        scenekit::Shape(*torn->gameObject()->parent(), "yenRach", tear, Color::rgb(0xFFE082), Color::rgb(0x3E2723), 3)
            ->gameObject()
            ->SetParent(torn->gameObject());
        x->yenXeHong = torn->gameObject();

        Rect oil{-120, -170, 240, 150};
        x->nhotXe = RepairArt::CoatLayer(*xe, "nhotXe", oil, SurfaceArt::Stain(240, 150, Color::rgb(0x212121), 61), 64);
        x->nhotXe->gameObject()->SetActive(false);

        // Mud on the parts, a swirl's width apart: the top tube, the down tube, the seat tube, the
        // fork, and three places on each tyre.
        const Vec2 marks[] = {{-100, 0},     {-20, -170},  {130, -20},   {-205, -125}, {-375, -142},
                              {-375, -366}, {-151, -366}, {376, -142}, {376, -366},  {152, -366}};
        for (size_t i = 0; i < std::size(marks); ++i)
            x->xoayBot.push_back(Decor(*xe, "xoayBot" + std::to_string(i),
                                       sprites::Shape(ShapeKind::Circle, Color::rgb(0x6D4C41, 0.5f), {80, 80}), marks[i], {72, 72}));
        x->xoayBotTemplate = RepairArt::CoatLayer(*xe, "xoayBotTemplate", {-80, -80, 160, 160}, RepairArt::FoamSwirl(160, 7), 64);
        x->xoayBotTemplate->gameObject()->SetActive(false);
        Object* swirls = Object::Create("parentXoayBot", xe);
        // The same size as the bicycle node and centred in it, so a position means the same place
        // in both.
        swirls->sizeDelta = {1000, 800};
        x->parentXoayBot = swirls;
        // The spray's foam gathers on the bicycle: along its tubes and round both tyres.
        std::vector<Vec2> foam;
        // Keeps a spot only if it is at least 70 away from those already kept. The first one wins,
        // so a joint shared by several tubes gets one spot and not a pile.
        auto addFoam = [&foam](Vec2 p) {
            for (Vec2 q : foam)
                if (Vec2::Distance(p, q) < 70) return;
            foam.push_back(p);
        };
        // The joints of the frame and both hubs, read off the bicycle picture; resizing or moving
        // that picture means measuring them again.
        const Vec2 head{-144, 0}, seat{132, 0}, crank{47, -254}, front{-263, -254}, back{264, -254};
        const std::pair<Vec2, Vec2> tubes[] = {{head, seat}, {head, crank}, {seat, crank}, {head, front},
                                               {head, {-111, 150}}, {crank, back}, {seat, back}};
        for (auto [a, b] : tubes) {
            // Aims at a spot about every 90 units. The tube from head to seat is 276 long, giving
            // 3 gaps of 92. The minimum of 1 keeps the division by n valid for a very short tube.
            const int n = std::max(1, static_cast<int>(std::lround(Vec2::Distance(a, b) / 90)));
            // Runs up to and including n so that both ends are covered; ends that repeat a joint
            // are dropped by addFoam.
            for (int k = 0; k <= n; ++k) addFoam(a + (b - a) * (static_cast<float>(k) / n));
        }
        for (Vec2 c : {front, back})
            for (int k = 0; k < 8; ++k) addFoam(c + Vec2{std::cos(k * 0.785398f), std::sin(k * 0.785398f)} * 158);
        for (size_t i = 0; i < foam.size(); ++i) {
            Image* s = Decor(*xe, "bot" + std::to_string(i), sprites::Emoji("🫧", 128), foam[i], {92, 92});
            s->gameObject()->SetActive(false);
            x->bot.push_back(s);
        }
        // Larger than the saddle, which is about 192 by 66, so a tap slightly off still counts.
        Object* sel = scenekit::Node(*xe, "selectYenXe", kSeat, {240, 130});
        Image* selImg = sel->AddComponent<Image>();
        selImg->sprite = sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xFFEB3B, 0.25f), {240, 130}, Color::rgb(0xFFD600), 10);
        Decor(*sel, "Hand", sprites::Emoji("👆", 128), {50, -70}, {100, 100});
        x->selectYenXe = sel->AddComponent<Button>();
        sel->SetActive(false);
        // In the open sky between the tree and the sun, above the bicycle.
        ProgressBar bar = RepairArt::AddProgressBar(*xe, {40, 540}, 420);
        // The bar spans x -170 to 250, between the tree's edge at -240 and the sun's at 295.
        x->frameProgress = bar.frameProgress;
        x->imgFill = bar.imgFill;

        // The bin and the litter on the path.
        Object* binPlace = Object::Create("posThungRac", &root);
        // Matches the position the bin is built at, so its resting place and its marker agree.
        binPlace->anchoredPosition = {330, -520};
        lv.posThungRac = binPlace;
        lv.trash = RepairArt::AddTrash(root, {330, -520});
        Object* litterLayer = Object::Create("Rac", &root);
        // As large as the canvas and centred, so the start positions below read as level
        // coordinates, while the slots are relative to the bin.
        litterLayer->sizeDelta = {kCanvasWidth, kCanvasHeight};
        struct L { const char* name; const char* emoji; Vec2 start; float rot; Vec2 slot; };
        const L litter[] = {{"LonNuoc", "🥫", {-400, -470}, -20, {-60, 30}}, {"VoChuoi", "🍌", {-230, -600}, 15, {50, 40}},
                            {"BaoGiay", "📰", {-60, -480}, -8, {0, 70}},     {"HopSua", "🧃", {110, -610}, 12, {-30, -10}},
                            {"CocNhua", "🥤", {-420, -640}, 25, {40, -20}}};
        for (const L& l : litter) {
            // The piece goes into the litter layer and its target into the bin, so the target
            // travels with the bin. The list's size before the push serves as the number, 0 to 4.
            ItemSortInfo r = sortkit::AddStowed(*litterLayer, *lv.trash->gameObject(),
                                                {l.name, sprites::Emoji(l.emoji, 256), l.start, l.rot, {130, 130}, l.slot, 0.6f,
                                                 sprites::Emoji(l.emoji, 128), {120, 120}, l.rot, std::string("slot_") + l.name},
                                                static_cast<int>(lv.rac.size()));
            // Each insertion at 1 pushes the earlier slots up, so the last piece's slot ends up
            // lowest among them.
            r.rectPosCorrect->SetSiblingIndex(1);   // inside the bin: over its body, under its lid
            lv.rac.push_back(r);
        }

        // One resting place serves rag, brush and spray, as the steps bring them in one after
        // another.
        Object* rest = Object::Create("posInit", &root);
        rest->anchoredPosition = {330, -560};
        lv.posInit = rest;
        lv.reLauXe = RepairArt::AddRag(root, {330, -560});
        lv.banChaiXe = RepairArt::AddBrush(root, {330, -560});
        lv.binhXit = RepairArt::AddFoamSpray(root, {330, -560});
        lv.lapLanh = RepairArt::AddSparkle(root, {0, 150});
        // Built last so that it covers the bicycle, the bin and the washing tools.
        lv.repairYen = BuildSaddle(root);
    });
}
