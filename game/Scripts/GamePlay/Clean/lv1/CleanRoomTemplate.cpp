// The room level's scene: a bedroom left in a mess: a bed heaped with a pillow, a teddy and a
// blanket, dust and crumbs on the floor, rubbish lying about, worse dirt hiding under the bed; a
// vacuum cleaner and a mop wait by the wall, and the bin rolls in when it's wanted.
#include "Scripts/GamePlay/Clean/lv1/CleanRoom.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/SuaChua/RepairArt.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

using namespace engine;
using scenekit::Decor;
using scenekit::Fill;

namespace {

Object* Point(Object& parent, const std::string& name, Vec2 p, float rot = 0) {
    Object* o = scenekit::Node(parent, name, p);
    o->localRotation = rot;
    return o;
}

// A sortable object with its place (hidden) at `slot` under `home`.
ItemSortInfo Sortable(Object& layer, Object& home, const std::string& name, SpriteRef sprite, Vec2 at, Vec2 size, Vec2 slot,
                      float slotScale, int id, float rot = 0) {
    return sortkit::AddStowed(layer, home, {name, std::move(sprite), at, rot, size, slot, slotScale}, id);
}

template <class T>
T* Tool(Object& parent, const std::string& name, Vec2 at, Vec2 size, Vec2 head) {
    T* t = scenekit::HitTool<T>(parent, name, at, size);
    t->dauTool = Point(*t->gameObject(), "dauTool", head);
    return t;
}

} // namespace

Template CleanRoomTemplate() {
    return MakeLevelTemplate<CleanRoom>("CleanRoom", [](Object& root, CleanRoom& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        Fill(root, "Wall", Color::rgb(0xE8EAF6), {0, 560}, {kCanvasWidth, 800});
        Fill(root, "Skirting", Color::rgb(0x9FA8DA), {0, 170}, {kCanvasWidth, 24});
        Fill(root, "Floor", Color::rgb(0xD7B98E), {0, -400}, {kCanvasWidth, 1120});
        for (int i = 0; i < 8; ++i)
            Fill(root, "Plank" + std::to_string(i), Color::rgb(0xB89668), {0, 120.0f - i * 130}, {kCanvasWidth, 6});
        Decor(root, "Window", scenekit::Box(Color::rgb(0xB3E5FC), {280, 220}, 14, Color::rgb(0xFFFFFF), 14), {0, 560}, {280, 220});
        Decor(root, "Clock", sprites::Emoji("🕰️", 256), {300, 600}, {140, 140});
        Decor(root, "Frame", sprites::Emoji("🖼️", 256), {-205, 600}, {124, 124});

        // The dirt: under the bed, and over the open floor.
        Rect under{-400, -200, 800, 200};
        lv.scBanGamGiuong = RepairArt::CoatLayer(root, "scBanGamGiuong", under,
                                                 SurfaceArt::Blobs(800, 200, Color::rgb(0x5D4037, 0.9f), 26, 71, 0.06f, 0.16f, true), 64);
        Rect floor{-500, -690, 1000, 360};
        lv.scBanSan = RepairArt::CoatLayer(root, "scBanSan", floor,
                                           SurfaceArt::Blobs(1000, 360, Color::rgb(0x8D8D8D, 0.85f), 40, 72, 0.04f, 0.1f, true), 64);

        // The bed frame, then the things on the bed.
        Object* bed = Object::Create("Giuong", &root);
        bed->sizeDelta = {kCanvasWidth, kCanvasHeight};
        Object* movers = Object::Create("DoVat", &root);
        movers->sizeDelta = {kCanvasWidth, kCanvasHeight};
        struct P { const char* name; SpriteRef art; Vec2 at; Vec2 size; };
        const P parts[] = {
            {"DauGiuong", scenekit::Box(Color::rgb(0x8D6E63), {90, 380}, 26, Color::rgb(0x4E342E), 8), {-410, 40}, {90, 380}},
            {"DemGiuong", scenekit::Box(Color::rgb(0xA1887F), {740, 110}, 20, Color::rgb(0x4E342E), 8), {0, -90}, {740, 110}},
            {"CuoiGiuong", scenekit::Box(Color::rgb(0x8D6E63), {90, 240}, 26, Color::rgb(0x4E342E), 8), {410, -30}, {90, 240}},
        };
        const Vec2 partSpots[] = {{-330, -520}, {0, -400}, {330, -540}};
        const float partTilt[] = {70, -6, -65};
        for (const P& p : parts) {
            int id = static_cast<int>(lv.khungGiuong.size());
            lv.khungGiuong.push_back(Sortable(*movers, *bed, p.name, p.art, p.at, p.size, p.at, 1, id));
            lv.khungLonXon.push_back(Point(root, std::string("khungLonXon_") + p.name, partSpots[id], partTilt[id]));
        }
        const P things[] = {
            {"Goi", scenekit::Box(Color::rgb(0xFFFFFF), {200, 110}, 50, Color::rgb(0x90A4AE), 6), {-260, 20}, {200, 110}},
            {"GauBong", sprites::Emoji("🧸", 256), {10, 60}, {190, 190}},
            {"Chan", scenekit::Box(Color::rgb(0x64B5F6), {300, 120}, 30, Color::rgb(0x1E88E5), 6), {240, -10}, {300, 120}},
        };
        const Vec2 thingSpots[] = {{-300, -560}, {0, -420}, {300, -560}};
        const float thingTilt[] = {-20, 15, 12};
        for (const P& p : things) {
            int id = static_cast<int>(lv.itemBed.size());
            lv.itemBed.push_back(Sortable(*movers, *bed, p.name, p.art, p.at, p.size, p.at, 1, id, id == 2 ? 8.0f : -6.0f));
            lv.itemBedLonXon.push_back(Point(root, std::string("itemBedLonXon_") + p.name, thingSpots[id], thingTilt[id]));
        }

        // The rubbish, and the bin it goes into.
        lv.posThungRac = Point(root, "posThungRac", {-320, -570});
        lv.trash = RepairArt::AddTrash(root, {-320, -570});
        struct R { const char* name; const char* emoji; Vec2 at; float rot; Vec2 slot; };
        const R rubbish[] = {{"VoChuoi", "🍌", {-90, -420}, 25, {-50, 20}}, {"BaoGiay", "📰", {120, -600}, -12, {40, 40}},
                             {"LonNuoc", "🥫", {360, -420}, 30, {0, -10}},   {"CocNhua", "🥤", {-60, -640}, -20, {-20, 50}},
                             {"VoTao", "🍎", {420, -250}, 0, {30, 0}}};
        for (const R& r : rubbish) {
            ItemSortInfo info = Sortable(*movers, *lv.trash->gameObject(), r.name, sprites::Emoji(r.emoji, 256), r.at, {120, 120}, r.slot,
                                         0.55f, static_cast<int>(lv.rac.size()), r.rot);
            info.rectPosCorrect->SetSiblingIndex(1);   // inside the bin: over its body, under its lid
            lv.rac.push_back(info);
        }

        // The vacuum cleaner and the mop by the wall, beside the picture frame and the clock.
        lv.mayHutBui = Tool<MayHutBui>(root, "MayHutBui", {-400, 420}, {200, 300}, {-10, -130});
        Object* vac = lv.mayHutBui->gameObject();
        Decor(*vac, "Ong", scenekit::Box(Color::rgb(0x607D8B), {22, 230}, 10), {30, 10}, {22, 230}, -8);
        Decor(*vac, "Than", scenekit::Box(Color::rgb(0xE53935), {120, 110}, 40, Color::rgb(0xB71C1C), 6), {55, 90}, {120, 110});
        Decor(*vac, "Dau", scenekit::Box(Color::rgb(0x37474F), {170, 44}, 16), {-10, -128}, {170, 44});
        lv.choiLauNha = Tool<ChoiLauNha>(root, "ChoiLauNha", {400, 370}, {200, 300}, {0, -120});
        Decor(*lv.choiLauNha->gameObject(), "Pic", sprites::Emoji("🧹", 256), {0, 0}, {280, 280});

        // The bar along the top of the wall, above the frame, the window and the clock.
        ProgressBar bar = RepairArt::AddProgressBar(root, {0, 750});
        lv.frameProgress = bar.frameProgress;
        lv.imgFill = bar.imgFill;
        lv.lapLanh = RepairArt::AddSparkle(root, {0, 100});
    });
}
