// The pet bath's scene: a tiled bathroom, a muddy capybara sitting among litter, the bin that
// rolls in, and the tray of bath tools (shower head, fur brush, sponge, hair dryer, soap).
#include "Scripts/GamePlay/Pet/lv1/Cambipara.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/SuaChua/RepairArt.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using scenekit::Decor;
using scenekit::Fill;

namespace {

// Lets what is painted on a coat fade with it: everything below takes the coat's own alpha, so
// the shower that fades the dirt takes its spots with it.
class FollowAlpha : public Component, public AlphaModifier {
public:
    Weak<Image> coat;
    float groupAlpha() const override {
        const Image* c = coat.get();
        return c ? c->color.a : 1;
    }
};

constexpr Color kFur = Color::rgb(0x9C6B3F);
constexpr Color kFurDark = Color::rgb(0x6D4526);

using scenekit::Node;

Skeleton* AddSkeleton(Object& parent, const char* name, SkeletonDataRef data, Vec2 pos, Vec2 size, const char* start) {
    Skeleton* sk = scenekit::AddSkeleton(parent, name, std::move(data), pos, size);
    scenekit::LoopFrom(sk, start);
    return sk;
}

template <class T>
T* TrayTool(Object& parent, const std::string& name, Vec2 size) {
    T* t = scenekit::HitTool<T>(parent, name, {0, -600}, size);
    t->gameObject()->SetActive(false);
    return t;
}

// The capybara's body and head, as the template draws them (centre, half sizes).
struct Oval { Vec2 c, r; };
constexpr Oval kBody{{0, -60}, {260, 270}}, kHead{{0, 240}, {190, 140}};

// The outline of body and head together, so the coats over the fur lie on the capybara and not
// on the tiles beside it. Both ovals hold the point where they meet, so from there every ray
// leaves the outline where it leaves the farther of the two.
scenekit::Points Silhouette() {
    const Vec2 from{0, 150};
    auto exit = [&](const Oval& o, Vec2 d) {   // the ray's distance to the oval's edge
        const float px = (from.x - o.c.x) / o.r.x, py = (from.y - o.c.y) / o.r.y, dx = d.x / o.r.x, dy = d.y / o.r.y;
        const float a = dx * dx + dy * dy, b = 2 * (px * dx + py * dy), c = px * px + py * py - 1;
        return (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    };
    scenekit::Points out;
    for (int i = 0; i < 120; ++i) {
        const float t = i * 6.2831853f / 120;
        const Vec2 d{std::cos(t), std::sin(t)};
        const float k = std::max(exit(kBody, d), exit(kHead, d));
        out.push_back({from.x + d.x * k, from.y + d.y * k});
    }
    return out;
}

void BuildCapybara(Object& root, Cambipara& lv) {
    Object* c = scenekit::Node(root, "Cambi", {0, -40}, {640, 760});
    lv.cambi = AddSkeleton(*c, "cambi", scenekit::Anims("cambi", sprites::Shape(ShapeKind::Ellipse, kFur, kBody.r * 2, kFurDark, 10),
                                              {{"dung", 1.2f, Motion::Bob, 0.015f, {}, nullptr},
                                               {"lac", 0.5f, Motion::Shake, 0.03f, {}, nullptr}}),
                           kBody.c, kBody.r * 2, "dung");
    Decor(*c, "Bung", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xC49A6C), {300, 330}), {0, -110}, {300, 330});
    for (int s : {-1, 1}) {
        Decor(*c, s < 0 ? "TaiTrai" : "TaiPhai", sprites::Shape(ShapeKind::Circle, kFurDark, {70, 70}), {s * 125.0f, 345}, {70, 70});
        Decor(*c, s < 0 ? "ChanTrai" : "ChanPhai", sprites::Shape(ShapeKind::Ellipse, kFurDark, {120, 60}), {s * 140.0f, -320}, {120, 60});
    }
    Decor(*c, "Dau", sprites::Shape(ShapeKind::Ellipse, kFur, kHead.r * 2, kFurDark, 10), kHead.c, kHead.r * 2);
    Decor(*c, "Mom", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x7B5030), {230, 120}), {0, 180}, {230, 120});

    // The dirt, the soap film and the wet look over the fur, each in the capybara's outline.
    const scenekit::Points outline = Silhouette();
    lv.banDen = scenekit::Shape(*c, "banDen", outline, Color::rgb(0x4E342E, 0.3f));
    Object* mud = Object::Create("Vets", lv.banDen->gameObject());
    mud->sizeDelta = lv.banDen->gameObject()->sizeDelta;
    mud->AddComponent<FollowAlpha>()->coat = Weak<Image>(lv.banDen);
    for (int i = 0; i < 6; ++i)
        Decor(*mud, "Vet" + std::to_string(i), sprites::Shape(ShapeKind::Circle, Color::rgb(0x2B1B10, 0.6f), {90, 90}),
              Vec2{(-180.0f + i * 70) * (i % 2 ? 0.75f : 1.0f), (i % 2 ? 140.0f : -130.0f)} - mud->parent()->anchoredPosition,
              {90, 90});   // the upper row closer in, where the body narrows to the head
    lv.banXam = scenekit::Shape(*c, "banXam", outline, Color::rgb(0xECEFF1, 0.22f));
    lv.nuoc = scenekit::Shape(*c, "nuoc", outline, Color::rgb(0x4FC3F7, 0.16f));

    // The face stays clear over every coat, so it always reads as a capybara.
    for (int s : {-1, 1}) {
        Decor(*c, s < 0 ? "MatTrai" : "MatPhai", sprites::Shape(ShapeKind::Circle, Color::rgb(0x1B1B1B), {40, 40}), {s * 85.0f, 280}, {40, 40});
        Decor(*c, s < 0 ? "LoMuiTrai" : "LoMuiPhai", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x2B1B10), {26, 16}), {s * 35.0f, 200}, {26, 16});
    }
    const Vec2 spots[] = {{-150, 180}, {150, 180}, {-200, -20}, {200, -20}, {-120, -200}, {120, -200}, {0, 40}, {0, -260}};
    for (size_t i = 0; i < std::size(spots); ++i)
        lv.bots.push_back(Decor(*c, "bots" + std::to_string(i), sprites::Shape(ShapeKind::Circle, Color::rgb(0xFFFFFF, 0.2f), {70, 70}),
                                spots[i], {70, 70}));
    lv.botTemplate = Decor(*c, "botTemplate", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xFAFAFA), {130, 96}, Color::rgb(0xB3E5FC), 6),
                           {0, 0}, {130, 96});
    lv.botTemplate->gameObject()->SetActive(false);
    Object* blobs = Object::Create("parentBot", c);
    blobs->sizeDelta = c->sizeDelta;
    lv.parentBot = blobs;
    // The bubbles run down its front, where the shower rinses.
    for (int i = 0; i < 6; ++i) {
        Image* b = Decor(*c, "bongBong" + std::to_string(i), sprites::Emoji("🫧", 128), {(i % 2 ? 14.0f : -14.0f) , 330.0f - i * 100}, {120, 120});
        b->gameObject()->SetActive(false);
        lv.bongBong.push_back(b);
    }
}

} // namespace

Template CambiparaTemplate() {
    return MakeLevelTemplate<Cambipara>("Cambipara", [](Object& root, Cambipara& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        Fill(root, "Wall", Color::rgb(0xE0F7FA), {0, 300}, {kCanvasWidth, 1320});
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 6; ++x)
                Decor(root, "Tile", scenekit::Box(Color::rgb(0xB2EBF2), {170, 140}, 10), {-450.0f + x * 180, 900.0f - y * 150}, {170, 140});
        Fill(root, "Floor", Color::rgb(0x90A4AE), {0, -660}, {kCanvasWidth, 600});
        Decor(root, "Bath", scenekit::Box(Color::rgb(0xFFFFFF), {900, 300}, 80, Color::rgb(0xB0BEC5), 10), {0, -380}, {900, 300});
        Decor(root, "Duck", sprites::Emoji("🦆", 128), {-360, -240}, {110, 110});
        Decor(root, "Towel", sprites::RoundedRect(Color::rgb(0xF48FB1), {150, 260}, 20, Color::rgb(0xC2185B), 6), {420, 560}, {150, 260});
        Decor(root, "Rail", sprites::RoundedRect(Color::rgb(0x90A4AE), {24, 420}, 10), {0, 470}, {24, 420});

        BuildCapybara(root, lv);
        lv.posXaNuocVoiSen = Node(root, "posXaNuocVoiSen", {0, 420});
        lv.posXayCambipara = Node(root, "posXayCambipara", {0, 0});

        const float ty = -600, dx = 200;
        Decor(root, "Tray", scenekit::Box(Color::rgb(0xCFD8DC), {1040, 190}, 40, Color::rgb(0x78909C), 6), {0, ty}, {1040, 190});

        // The bin and the litter on the edge of the bath.
        lv.posThungRac = Node(root, "posThungRac", {380, -430});
        lv.trash = RepairArt::AddTrash(root, {380, -430});
        Object* litter = Object::Create("Rac", &root);
        litter->sizeDelta = {kCanvasWidth, kCanvasHeight};
        struct L { const char* name; const char* emoji; Vec2 at; float rot; Vec2 slot; };
        const L pieces[] = {{"VoChuoi", "🍌", {-400, -430}, 20, {-40, 20}}, {"LaCay", "🍂", {-200, -450}, -15, {30, 40}},
                            {"HopSua", "🧃", {150, -440}, 10, {0, -10}}};
        for (const L& p : pieces) {
            ItemSortInfo r = sortkit::AddStowed(*litter, *lv.trash->gameObject(),
                                                {p.name, sprites::Emoji(p.emoji, 256), p.at, p.rot, {130, 130}, p.slot, 0.55f,
                                                 sprites::Emoji(p.emoji, 128), {120, 120}, p.rot},
                                                static_cast<int>(lv.rac.size()));
            r.rectPosCorrect->SetSiblingIndex(1);
            lv.rac.push_back(r);
        }

        // The tray and its tools; the shower hangs on a rail so that it slides up and down over
        // the capybara.
        lv.posVoiSen = Node(root, "posVoiSen", {-2 * dx, ty});
        lv.posBanChaiLong = Node(root, "posBanChaiLong", {-dx, ty});
        lv.posBongLauGau = Node(root, "posBongLauGau", {0, ty});
        lv.posMaySay = Node(root, "posMaySay", {dx, ty});
        lv.posLiBoy = Node(root, "posLiBoy", {2 * dx, ty});

        Object* rail = Object::Create("RayVoiSen", &root);
        rail->anchoredPosition = {-200, 300};
        lv.voiSen = TrayTool<VoiSen>(*rail, "VoiSen", {170, 170});
        lv.voiSen->anim = AddSkeleton(*lv.voiSen->gameObject(), "anim", scenekit::Anims("voiSen", sprites::Emoji("🚿", 256),
                                      {{"tat", 1, Motion::None, 0, {}, nullptr}, {"xa", 0.3f, Motion::Shake, 0.03f, {}, nullptr}}),
                                      {0, 0}, {170, 170}, "tat");
        Image* water = Decor(*lv.voiSen->gameObject(), "Nuoc", sprites::Emoji("💦", 128), {-40, -120}, {130, 130}, 200);
        water->gameObject()->SetActive(false);
        lv.voiSen->water = water->gameObject();

        lv.banChaiLong = TrayTool<BanChaiLong>(root, "BanChaiLong", {170, 150});
        Object* b = lv.banChaiLong->gameObject();
        Decor(*b, "Can", scenekit::Box(Color::rgb(0xF06292), {60, 140}, 26, Color::rgb(0xAD1457), 5), {50, 30}, {60, 140}, -40);
        Decor(*b, "Dau", scenekit::Box(Color::rgb(0xF8BBD0), {120, 70}, 26, Color::rgb(0xAD1457), 5), {-20, -20}, {120, 70});
        for (int i = 0; i < 5; ++i)
            Decor(*b, "Long" + std::to_string(i), scenekit::Box(Color::rgb(0xFFFFFF), {10, 34}, 4), {-60.0f + i * 20, -60}, {10, 34});
        lv.bongLauGau = TrayTool<BongLauGau>(root, "BongLauGau", {150, 150});
        Decor(*lv.bongLauGau->gameObject(), "Pic", sprites::Emoji("🧽", 256), {0, 0}, {150, 150});
        lv.maySay = TrayTool<MaySay>(root, "MaySay", {170, 170});
        Object* d = lv.maySay->gameObject();
        Decor(*d, "CanCam", scenekit::Box(Color::rgb(0x7E57C2), {50, 110}, 20, Color::rgb(0x4527A0), 5), {20, -50}, {50, 110});
        Decor(*d, "Than", sprites::Shape(ShapeKind::Circle, Color::rgb(0x9575CD), {110, 110}, Color::rgb(0x4527A0), 6), {20, 30}, {110, 110});
        Decor(*d, "Mieng", scenekit::Box(Color::rgb(0x4527A0), {80, 50}, 10), {-55, 30}, {80, 50});
        Decor(*d, "Gio", sprites::Emoji("💨", 128), {-120, 40}, {70, 70}, 180);
        lv.liBoy = TrayTool<LiBoy>(root, "LiBoy", {150, 170});
        Decor(*lv.liBoy->gameObject(), "Pic", sprites::Emoji("🧴", 256), {0, 0}, {170, 170});
        lv.liBoy->dauTool = Node(*lv.liBoy->gameObject(), "dauTool", {-20, 80});

        lv.lapLanh = RepairArt::AddSparkle(root, {0, 100});
    });
}
