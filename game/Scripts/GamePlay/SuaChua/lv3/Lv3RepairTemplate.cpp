// A red car in a tiled wash bay, caked in mud, with three dents and three scratches hidden
// under the dirt and a flat rear tyre. The spare tyre leans by the wall with the tyre-change
// button beside it; the five tools wait on the floor along the bottom.
#include "Scripts/GamePlay/SuaChua/CarCompactLevels.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/SuaChua/RepairArt.h"
#include "Scripts/GamePlay/SuaChua/RepairPaint.h"
#include "Scripts/GamePlay/SuaChua/lv3/Lv3Repair.h"

using namespace engine;
using scenekit::Decor;
using scenekit::Fill;
using RepairArt::Poly;

namespace {

// Positions are measured from the centre of the parent. A wheel's place on the canvas is its
// offset plus kCarPos: the rear one is at (280, 330 - 338) = (280, -8).
constexpr Vec2 kCarPos{0, 330};
constexpr Vec2 kCarSize{1000, 1000};
constexpr Vec2 kFrontWheel{-237, -338}, kRearWheel{280, -338};   // in the car
constexpr float kTrayY = -545;
constexpr Vec2 kSparePos{410, -290};
constexpr Vec2 kButtonPos{190, -290};

// The outline of the car picture, in the car's own units.
const Poly kBody{{-441, -350}, {-452, -226}, {-430, -120}, {-368, -74}, {-276, -48}, {-210, 11}, {-105, 104},
                 {67, 124},    {212, 104},   {318, 11},    {410, -48},  {443, -94},  {447, -332}, {383, -358},
                 {-395, -358}};

// BuildCar walks these tables with a fixed count of three, and AddScratch reads the tilt by the
// same index, so they must keep their lengths in step.
const Vec2 kDents[] = {{-330, -185}, {40, -262}, {330, -200}};
const Vec2 kScratches[] = {{-165, -112}, {175, -120}, {-70, -290}};
const float kScratchTilt[] = {-8, 6, -4};

using scenekit::Tip;

// A see-through picture for the jet's animation, so its idle state draws nothing.
SpriteRef Clear() { return sprites::Shape(ShapeKind::Circle, Color::clear(), {8, 8}); }

void BuildBay(Object& root) {
    Object* bay = Object::Create("Bay", &root);
    bay->sizeDelta = {kCanvasWidth, kCanvasHeight};
    // The wall spans y from -60 to 960 and the floor from -960 to -60; the kerb, 16 high around
    // -62, covers the seam between them.
    Fill(*bay, "Wall", Color::rgb(0xDDEFFC), {0, 450}, {1080, 1020});
    for (int i = 0; i < 10; ++i) Fill(*bay, "TileV", Color::rgb(0xC5E1F5), {-540.0f + i * 120, 450}, {4, 1020});
    for (int i = 0; i < 9; ++i) Fill(*bay, "TileH", Color::rgb(0xC5E1F5), {0, -40.0f + i * 120}, {1080, 4});
    Fill(*bay, "Floor", Color::rgb(0xA7B0B6), {0, -510}, {1080, 900});
    Fill(*bay, "Kerb", Color::rgb(0x7E878D), {0, -62}, {1080, 16});
    for (int i = 0; i < 6; ++i) Fill(*bay, "Joint", Color::rgb(0x959EA4), {0, -180.0f - i * 150}, {1080, 3});
    Decor(*bay, "Puddle", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x9FD4F0, 0.55f), {420, 60}), {-60, -140}, {420, 60});
    Decor(*bay, "Drain", scenekit::Box(Color::rgb(0x59636A), {180, 36}, 8, Color::rgb(0x3F474D), 3), {0, -220}, {180, 36});
    Decor(*bay, "Bucket", sprites::Emoji("🪣", 256), {-405, -250}, {150, 150});
    Decor(*bay, "Suds", sprites::Emoji("🫧", 128), {-395, -185}, {90, 90});
    Decor(*bay, "Bubbles1", sprites::Emoji("🫧", 128), {-430, 560}, {110, 110});
    Decor(*bay, "Bubbles2", sprites::Emoji("🫧", 128), {440, 530}, {90, 90});
}

// A dent: a dull hollow in the paint with a pale rim where the light catches it.
Object* AddDent(Object& car, int i, Vec2 pos) {
    // The tilt goes with the index: -10, 0 and 10 degrees for the three dents.
    Image* d = Decor(car, "LomXe" + std::to_string(i), sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x8E0B13, 0.85f), {120, 80}),
                     pos, {120, 80}, -10.0f + 10 * i);
    // The hollow and the rim are children of the dent, so switching off the returned object at the
    // end of a pull removes the whole picture.
    Decor(*d->gameObject(), "Hollow", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x5E060B, 0.8f), {70, 40}), {6, -6}, {70, 40});
    Decor(*d->gameObject(), "Rim", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xFF8A80, 0.7f), {90, 20}), {-8, 22}, {90, 20});
    return d->gameObject();
}

Object* AddScratch(Object& car, int i, Vec2 pos) {
    Image* s = Decor(car, "SonXe" + std::to_string(i), repairpaint::Scratch(Color::rgb(0xF5F5F5, 0.95f), {180, 40}, 70u + i), pos,
                     {180, 40}, kScratchTilt[i]);
    Decor(*s->gameObject(), "Scuff", repairpaint::Scratch(Color::rgb(0xBDBDBD, 0.9f), {120, 26}, 90u + i), {10, -8}, {120, 26}, 10);
    return s->gameObject();
}

// A tyre on its rim: a black ring with a silver hub, `dent` bending it (a flat tyre).
Image* AddTyre(Object& parent, const std::string& name, Vec2 pos, float dent, float rotation = 0) {
    Image* t = Decor(parent, name, RepairArt::Tyre(dent), pos, {212, 212}, rotation);
    Decor(*t->gameObject(), "Hub", sprites::Shape(ShapeKind::Circle, Color::rgb(0xCFD8DC), {104, 104}, Color::rgb(0x90A4AE), 6),
          {0, 0}, {104, 104});
    Decor(*t->gameObject(), "Cap", sprites::Shape(ShapeKind::Circle, Color::rgb(0x78909C), {34, 34}), {0, 0}, {34, 34});
    return t;
}

// Fills the level's lists of dents, scratches and markers as well as the car's own fields. Dents
// and scratches are made before the mud, the film and the foam that lie over them; the wheels come
// last.
Car* BuildCar(Object& root, Lv3Repair& lv) {
    Object* o = scenekit::Node(root, "Car", kCarPos, kCarSize);
    Car* car = o->AddComponent<Car>();
    Decor(*o, "Shadow", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x37474F, 0.35f), {980, 90}), {0, -435}, {980, 90});
    Decor(*o, "Body", sprites::Emoji("🚗", 512), {0, 0}, kCarSize);

    for (int i = 0; i < 3; ++i) {
        lv.lomXe.push_back(AddDent(*o, i, kDents[i]));
        // Pushed in the same turn as its dent because OnDayUp pairs the two lists by index. The
        // marker sits on the dent's centre, where the cup has to land.
        lv.posHutLomXe.push_back(Tip(*o, "posHutLomXe" + std::to_string(i), kDents[i]));
    }
    for (int i = 0; i < 3; ++i) {
        lv.sonXe.push_back(AddScratch(*o, i, kScratches[i]));
        // The can stands below the scratch with its nozzle on it.
        lv.posSonXit.push_back(Tip(*o, "posSonXit" + std::to_string(i), kScratches[i] - Vec2{0, 112}));
    }

    car->imgBanXe = scenekit::Shape(*o, "BanXe", kBody, Color::rgb(0x6D4C2E, 0.35f));
    // Mud and film are both built on this box, so the two layers cover the same part of the car.
    const Rect box = scenekit::Bounds({kBody}, 6);
    car->scBanXe = RepairArt::CoatLayer(*o, "scBanXe", box, RepairArt::Mud(box, {kBody}, Color::rgb(0x7A5632), 150, 26, 70, 11), 150);
    auto film = repairpaint::ClipToPolygons(repairpaint::WaterFilm(static_cast<int>(box.w), static_cast<int>(box.h), 5), box, {kBody});
    car->scNuoc = RepairArt::CoatLayer(*o, "scNuoc", box, film, 110);
    // Stays off until the foam is finished and ShowScNuoc brings it up.
    car->scNuoc->gameObject()->SetActive(false);

    // Foam bubbles over the body, in staggered rows.
    Object* foam = Object::Create("Bot", o);
    foam->sizeDelta = kCarSize;
    int k = 0;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 9; ++col) {
            // Candidates stand 100 apart, and odd rows shift right by 50: row 0 runs from x = -400
            // to 400 at y = -320, row 1 from -350 to 450 at y = -220.
            Vec2 p{-400.0f + col * 100 + (row % 2) * 50, -320.0f + row * 100};
            bool in = false;
            // Even-odd test: each outline edge that crosses the point's height to its right flips
            // the result. Starting j at the last vertex brings in the closing edge. At y = 80 the
            // outline is crossed near x = -132 and x = 239, so (0, 80) has one crossing to its
            // right and is in, while (-400, 80) has two and is out.
            for (size_t i = 0, j = kBody.size() - 1; i < kBody.size(); j = i++) {
                Vec2 a = kBody[i], b = kBody[j];
                // The first comparison also guards the division: it passes only when a.y and b.y
                // differ.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            if (!in) continue;
            // Sizes vary from 92 to 121 without a random source, so each build gives the same
            // foam: k = 0, 1, 2, 3 gives 92, 109, 96, 113. As k counts only the bubbles kept, the
            // names run without gaps.
            float s = 92 + (k * 17) % 30;
            Image* b = Decor(*foam, "Bot" + std::to_string(k), sprites::Shape(ShapeKind::Circle, Color::rgb(0xFFFFFF, 0.95f), {s, s},
                                                                              Color::rgb(0xC9E6F2), 4),
                             p, {s, s});
            Decor(*b->gameObject(), "Shine", sprites::Shape(ShapeKind::Circle, Color::rgb(0xE4F4FB), {s * 0.3f, s * 0.3f}),
                  {-s * 0.2f, s * 0.2f}, {s * 0.3f, s * 0.3f});
            // ShowBot brings the bubbles up as the foam nozzle passes, and the rinse is over when
            // all are off again.
            b->gameObject()->SetActive(false);
            car->bot.push_back(b);
            ++k;
        }

    AddTyre(*o, "LopTruoc", kFrontWheel, 0);
    // The flat tyre sits 14 lower than the wheel's place, at (280, -352) in the car.
    lv.lopXeHong = AddTyre(*o, "lopXeHong", kRearWheel + Vec2{0, -14}, 0.34f, -136);
    lv.lopXeSin = AddTyre(*o, "lopXeSin", kRearWheel, 0)->gameObject();
    // Hidden, yet already in position: OnLopUp measures the spare tyre against it and shows it
    // when the spare is close enough.
    lv.lopXeSin->SetActive(false);
    return car;
}

VoiXitCar* AddJet(Object& parent, Vec2 pos) {
    VoiXitCar* j = AddDragItem<VoiXitCar>(parent, "VoiXitCar", nullptr, pos, {170, 300});
    // The item's own image is made transparent; what the player sees are the parts added below.
    j->img->color = Color::clear();
    j->enableDrag = false;
    Object& o = *j->gameObject();
    const Color yellow = Color::rgb(0xFFC107), yellowDark = Color::rgb(0xB28704), dark = Color::rgb(0x37474F);
    Decor(o, "Hose", scenekit::Box(dark, {22, 50}, 10), {34, -125}, {22, 50}, 10);
    Decor(o, "Grip", scenekit::Box(yellow, {50, 110}, 16, yellowDark, 4), {26, -80}, {50, 110}, -14);
    Decor(o, "Trigger", scenekit::Box(dark, {16, 40}, 6), {-10, -70}, {16, 40}, -10);
    Decor(o, "Body", scenekit::Box(yellow, {84, 62}, 18, yellowDark, 4), {0, -20}, {84, 62});
    Decor(o, "Lance", scenekit::Box(Color::rgb(0xB0BEC5), {16, 150}, 6, Color::rgb(0x78909C), 3), {0, 82}, {16, 150});
    Decor(o, "Nozzle", scenekit::Box(dark, {30, 26}, 6), {0, 160}, {30, 26});
    // The nozzle is 26 high around y = 160, so its top is at 173 and this point lies just inside
    // it. The mud wipe and the foam rinse both work from here, not from the item's centre.
    j->posNuocXit = Tip(o, "posNuocXit", {0, 172});
    // The spray shows only while the jet is held.
    j->anim = scenekit::AddSkeleton(o, "anim",
                                    scenekit::Anims("voi_xit", Clear(),
                                                    {{"idle", 1.0f, Motion::None, 0, {}, Clear()},
                                                     {"xit", 0.25f, Motion::Shake, 0.08f, {}, sprites::Emoji("💦", 256)}}),
                                    {0, 215}, {120, 120});
    scenekit::LoopFrom(j->anim, "idle");
    return j;
}

DayApSuat* AddPuller(Object& parent, Vec2 cupAt) {
    DayApSuat* p = AddDragItem<DayApSuat>(parent, "DayApSuat", nullptr, cupAt, {220, 220});
    p->img->color = Color::clear();
    p->enableDrag = false;
    Object& o = *p->gameObject();
    // The puller is placed and measured by its cup, low on the left of the picture.
    o.pivot = {0.27f, 0.24f};
    p->anim = scenekit::AddSkeleton(o, "anim",
                                    scenekit::Anims("day_ap_suat", sprites::Emoji("🪠", 256),
                                                    {{"idle", 1.0f, Motion::None, 0, {}, nullptr},
                                                     {"settle", 0.4f, Motion::Bob, 0.03f, {}, nullptr},
                                                     {"press", 0.5f, Motion::Squash, 0.12f, {}, nullptr},
                                                     {"pull", 0.8f, Motion::Shake, 0.05f, {}, nullptr}}),
                                    {0, 0}, {220, 220});
    scenekit::LoopFrom(p->anim, "idle");
    // The same pivot turned into an offset from the centre of the 220-unit picture: (-50.6,
    // -57.2). Change the fractions here and in the pivot together, or reach would be measured from
    // a spot other than the cup.
    p->dauTool = Tip(o, "dauTool", {(0.27f - 0.5f) * 220, (0.24f - 0.5f) * 220});
    return p;
}

} // namespace

Template Lv3RepairTemplate() {
    return MakeLevelTemplate<Lv3Repair>("Lv3Repair", [](Object& root, Lv3Repair& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        BuildBay(root);
        lv.car = BuildCar(root, lv);

        // The tyre change: the button and the spare tyre, on the floor by the wall.
        Object* btn = scenekit::Node(root, "btnThayLop", kButtonPos, {150, 150});
        Image* bi = btn->AddComponent<Image>();
        bi->sprite = sprites::Shape(ShapeKind::Circle, Color::rgb(0xFF9800), {150, 150}, Color::rgb(0xE65100), 8);
        Decor(*btn, "Tyre", RepairArt::Tyre(0), {0, 0}, {96, 96});
        Decor(*btn, "Spanner", sprites::Emoji("🔧", 128), {18, -18}, {72, 72});
        lv.btnThayLop = btn->AddComponent<Button>();

        DragItem* spare = AddDragItem<DragItem>(root, "lopXeTren", RepairArt::Tyre(0), kSparePos, {212, 212});
        // Locked until the tyre button is pressed; ThayLop then opens dragging once the bob has
        // begun.
        spare->enableDrag = false;
        Decor(*spare->gameObject(), "Hub", sprites::Shape(ShapeKind::Circle, Color::rgb(0xCFD8DC), {104, 104}, Color::rgb(0x90A4AE), 6),
              {0, 0}, {104, 104});
        Decor(*spare->gameObject(), "Cap", sprites::Shape(ShapeKind::Circle, Color::rgb(0x78909C), {34, 34}), {0, 0}, {34, 34});
        lv.lopXeTren = spare;

        // The tray.
        Object* pts = Object::Create("Points", &root);
        pts->sizeDelta = {kCanvasWidth, kCanvasHeight};
        // The markers stay put while the tools travel, which is how MoveIn knows where each
        // belongs. Each has the same coordinates as its tool below, so move both when changing the
        // tray.
        lv.posVoi = Tip(*pts, "posVoi", {-420, kTrayY});
        lv.posXitBot = Tip(*pts, "posXitBot", {-215, kTrayY});
        lv.posRe = Tip(*pts, "posRe", {0, kTrayY});
        // 50 lower than the rest, as is the puller itself, since its position means the cup and
        // not the centre.
        lv.posDay = Tip(*pts, "posDay", {170, kTrayY - 50});
        lv.posSon = Tip(*pts, "posSon", {425, kTrayY});

        Object* tools = Object::Create("Tools", &root);
        tools->sizeDelta = {kCanvasWidth, kCanvasHeight};
        lv.voiXitCar = AddJet(*tools, {-420, kTrayY});
        lv.binhXitBot = RepairArt::AddFoamSpray(*tools, {-215, kTrayY}, true);
        lv.reLauXe = RepairArt::AddRag(*tools, {0, kTrayY}, true);
        lv.dayApSuat = AddPuller(*tools, {170, kTrayY - 50});
        lv.xitSon = RepairArt::AddPaintSprayer(*tools, {425, kTrayY}, Color::rgb(0xE0141E), true);
        for (DragItem* t : lv.Tools()) t->enableDrag = false;   // the tray hands them out

        // The bars at the top: the two wiping steps, and the dents.
        ProgressBar bar = RepairArt::AddProgressBar(root, {0, 690});
        lv.car->frameProgress = bar.frameProgress;
        lv.car->imgFill = bar.imgFill;
        // A second bar on the same spot as the first. It belongs to the level: HutLomXe shows it,
        // the pulls fill it by thirds, and it is hidden when the last dent is out.
        ProgressBar dents = RepairArt::AddProgressBar(root, {0, 690});
        dents.imgFill->sprite = scenekit::Box(Color::rgb(0xFFA726), {600, 44}, 22);
        lv.frameProgressHotLom = dents.frameProgress;
        lv.imgFill = dents.imgFill;

        // Centred on the car, at the same point as kCarPos; CheckDoneLvl shows it when the level
        // is won.
        lv.lapLanh = RepairArt::AddSparkle(root, {0, 330});
    });
}
