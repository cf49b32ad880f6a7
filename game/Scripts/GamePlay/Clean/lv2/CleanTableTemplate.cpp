// The table level's scene: a kitchen table left in a mess, a cat napping among the litter, an
// uncapped ink bottle, paint jars and school things lying about; the bin and a cardboard box
// come in when needed, then the foam spray, the brush and the rag.
#include "Scripts/GamePlay/Clean/lv2/CleanTable.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/SuaChua/RepairArt.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

using namespace engine;
using scenekit::Decor;
using scenekit::Fill;

namespace {

// Two clips share one cat picture: a slow bob of 2 s and a quicker shake of 0.8 s. Clips are
// started by name, so "ngu" here has to match the string given to LoopFrom where the cat is built.
SkeletonDataRef CatData() {
    return scenekit::Anims("meo", sprites::Emoji("🐈", 256),
                           {{"chay", 0.8f, Motion::Shake, 0.12f, {}, nullptr}, {"ngu", 2.0f, Motion::Bob, 0.03f, {}, nullptr}});
}

// A sortable thing: its draggable on `layer` and its place (hidden) under `home`.
ItemSortInfo Sortable(Object& layer, Object& home, const std::string& name, SpriteRef sprite, Vec2 start, float rot,
                      Vec2 size, Vec2 slot, float slotScale, int id) {
    return sortkit::AddStowed(layer, home, {name, std::move(sprite), start, rot, size, slot, slotScale}, id);
}

using scenekit::Node;

} // namespace

// The builder fills the level's fields as it goes. Siblings draw in the order they are created, so
// moving a block changes what covers what. A container must also exist before the places stowed
// under it.
Template CleanTableTemplate() {
    return MakeLevelTemplate<CleanTable>("CleanTable", [](Object& root, CleanTable& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        // The wall, 1080 high around y 420, reaches down to 420 - 540 = -120, which is where the
        // floor's top edge lies (-540 + 420). Change one height or centre and the other must
        // follow, or a gap opens.
        Fill(root, "Wall", Color::rgb(0xFFF3E0), {0, 420}, {kCanvasWidth, 1080});
        for (int i = 0; i < 7; ++i)
            Fill(root, "Stripe" + std::to_string(i), Color::rgb(0xFFE0B2), {-480.0f + i * 160, 420}, {50, 1080});
        Fill(root, "Floor", Color::rgb(0xBCAAA4), {0, -540}, {kCanvasWidth, 840});
        Decor(root, "Window", scenekit::Box(Color::rgb(0xB3E5FC), {300, 220}, 16, Color::rgb(0x8D6E63), 14), {330, 640}, {300, 220});
        Decor(root, "Plant", sprites::Emoji("🪴", 256), {-380, 600}, {200, 200});

        // The table top.
        Object* table = Object::Create("Ban", &root);
        // Canvas-sized and left at the origin, so positions under the table read the same as
        // positions under the root.
        table->sizeDelta = {kCanvasWidth, kCanvasHeight};
        Decor(*table, "Legs", scenekit::Box(Color::rgb(0x5D4037), {900, 200}, 20), {0, -470}, {900, 200});
        Decor(*table, "Top", scenekit::Box(Color::rgb(0xC8A27A), {1020, 900}, 50, Color::rgb(0x6D4C41), 12), {0, -20}, {1020, 900});
        for (int i = 0; i < 4; ++i)
            Decor(*table, "Grain" + std::to_string(i), scenekit::Box(Color::rgb(0xB08962), {880, 10}, 5), {0, 300.0f - i * 210}, {880, 10});
        lv.imgBanBan = Decor(*table, "imgBanBan", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x6D4C41, 0.28f), {860, 720}), {0, -20}, {900, 760});
        const Vec2 stains[] = {{-330, 220}, {-120, 40}, {160, 200}, {340, -80}, {-300, -250}, {60, -300}, {260, 330}, {-60, 260}, {200, -260}, {-220, -100}};
        for (size_t i = 0; i < std::size(stains); ++i)
            lv.xoayBotPos.push_back(Decor(*table, "xoayBot" + std::to_string(i),
                                          sprites::Shape(ShapeKind::Circle, Color::rgb(0x4E342E, 0.45f), {90, 90}), stains[i], {86, 86}));
        // The 160-unit rectangle starts at -80 on both axes, which centres the swirl on the
        // layer's own origin. It is left inactive, so no swirl shows when the level opens.
        lv.xoayBotTemplate = RepairArt::CoatLayer(*table, "xoayBotTemplate", {-80, -80, 160, 160}, RepairArt::FoamSwirl(160, 11), 64);
        lv.xoayBotTemplate->gameObject()->SetActive(false);
        // Made after the stains and before the bubbles, so whatever is put under it draws over the
        // first and under the second.
        Object* swirls = Object::Create("parentXoayBot", table);
        swirls->sizeDelta = {kCanvasWidth, kCanvasHeight};
        lv.parentXoayBot = swirls;
        for (int i = 0; i < 24; ++i) {
            // Six columns by four rows, with every second row shifted 60 to the right. For i = 8
            // the column is 2 and the row 1: x = -400 + 320 + 60 = -20, y = 330 - 190 = 140. The
            // divisions by 6 must stay integer ones.
            Vec2 p{-400.0f + (i % 6) * 160.0f + (i / 6 % 2) * 60.0f, 330.0f - (i / 6) * 190.0f};
            Image* s = Decor(*table, "bot" + std::to_string(i), sprites::Emoji("🫧", 128), p, {110, 110});
            s->gameObject()->SetActive(false);
            lv.bot.push_back(s);
        }

        // The ink bottle, its cap lying beside it.
        Object* things = Object::Create("DoVat", &root);
        things->sizeDelta = {kCanvasWidth, kCanvasHeight};
        Decor(*things, "BinhMuc", scenekit::Box(Color::rgb(0x1A237E), {120, 140}, 24, Color::rgb(0x0D1140), 6), {-370, 40}, {120, 140});
        Decor(*things, "CoBinh", scenekit::Box(Color::rgb(0x283593), {60, 34}, 8, Color::rgb(0x0D1140), 4), {-370, 124}, {60, 34});
        lv.vetMuc = Decor(*things, "VetMuc", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0x1A237E, 0.6f), {160, 60}), {-300, -30}, {160, 60});
        SpriteRef capArt = scenekit::Box(Color::rgb(0x212121), {76, 50}, 12, Color::rgb(0x000000), 4);
        // Layer and home are the same object because the cap goes back on the bottle, not into a
        // container. Its slot at y 150 spans 125 to 175, so it overlaps the top of the neck, which
        // ends at 141.
        lv.napMuc = Sortable(*things, *things, "NapMuc", capArt, {-200, 60}, 35, {76, 50}, {-370, 150}, 1, 0);

        // The box, flown in for the jars and the table things.
        Image* box = Decor(root, "hopMau", scenekit::Box(Color::rgb(0xD7A86E), {440, 280}, 20, Color::rgb(0x8D6E63), 8), {0, 0}, {440, 280});
        // Hidden only after being built, since the jars and table things below need it as the home
        // of their slots. Those slots are in the box's own space and travel with it.
        box->gameObject()->SetActive(false);
        lv.hopMau = box->gameObject();
        Decor(*box->gameObject(), "Nhan", sprites::Emoji("🎨", 128), {0, -100}, {70, 70});
        lv.posHopMau = Node(root, "posHopMau", {290, -570});

        const Color jars[] = {Color::rgb(0xE53935), Color::rgb(0xFDD835), Color::rgb(0x1E88E5)};
        const Vec2 jarAt[] = {{-60, 110}, {90, 60}, {230, 120}};
        for (int i = 0; i < 3; ++i) {
            SpriteRef art = sprites::Shape(ShapeKind::Circle, jars[i], {96, 96}, Color::rgb(0x424242), 8);
            // Slots at x -150, -80 and -10: at scale 0.7 a 96-wide jar takes about 67, so a step
            // of 70 just keeps them apart. The right half of the box is left to the table things.
            lv.loMau.push_back(Sortable(*things, *box->gameObject(), "LoMau" + std::to_string(i), art, jarAt[i], 0, {96, 96},
                                        {-150.0f + i * 70, 60}, 0.7f, i));
        }
        struct T { const char* name; const char* emoji; Vec2 at; float rot; Vec2 slot; };
        const T items[] = {{"But", "✏️", {-380, -200}, 30, {110, 70}}, {"Sach", "📚", {-170, -190}, -8, {170, 40}},
                           {"Keo", "✂️", {40, -170}, 20, {110, -10}}, {"Sap", "🖍️", {240, -200}, -25, {170, -40}}};
        // The id is the list's size before the push, so it equals the item's index. Ids restart at
        // 0 in each group and tell items apart only within their own list.
        for (const T& t : items)
            lv.itemTable.push_back(Sortable(*things, *box->gameObject(), t.name, sprites::Emoji(t.emoji, 256), t.at, t.rot, {150, 150}, t.slot,
                                            0.5f, static_cast<int>(lv.itemTable.size())));

        // The bin and the litter.
        lv.posThungRac = Node(root, "posThungRac", {-320, -560});
        // The bin has to be built before the litter, whose slots are its children. It stands on
        // the same point as posThungRac.
        lv.trash = RepairArt::AddTrash(root, {-320, -560});
        struct L { const char* name; const char* emoji; Vec2 start; float rot; Vec2 slot; };
        const L litter[] = {{"VoChuoi", "🍌", {-380, 300}, 20, {-50, 30}}, {"BaoGiay", "📰", {-150, 330}, -10, {40, 50}},
                            {"CocNhua", "🥤", {400, 120}, 12, {10, -10}}, {"HopSua", "🧃", {380, -330}, -15, {-30, 0}}};
        for (const L& l : litter) {
            ItemSortInfo r = Sortable(*things, *lv.trash->gameObject(), l.name, sprites::Emoji(l.emoji, 256), l.start, l.rot, {130, 130},
                                      l.slot, 0.55f, static_cast<int>(lv.rac.size()));
            // Each new slot takes index 1 and pushes the earlier ones up, so the first piece of
            // litter ends on top of the pile and the last one right over the bin's body.
            r.rectPosCorrect->SetSiblingIndex(1);   // inside the bin: over its body, under its lid
            lv.rac.push_back(r);
        }

        // The cat, napping on the table.
        lv.meomeo = scenekit::HitTool<MeoMeo>(*things, "MeoMeo", {160, 300}, {300, 300});
        lv.meomeo->meomeo = scenekit::AddSkeleton(*lv.meomeo->gameObject(), "meomeo", CatData(), {0, 0}, {300, 300});
        scenekit::LoopFrom(lv.meomeo->meomeo, "ngu");
        Decor(*lv.meomeo->gameObject(), "Zzz", sprites::Emoji("💤", 128), {120, 120}, {90, 90});

        // The tools, and where they rest.
        lv.posBinhXitInit = Node(root, "posBinhXitInit", {-330, -570});
        lv.posBanChaiInit = Node(root, "posBanChaiInit", {-330, -570});
        lv.posRelauInit = Node(root, "posRelauInit", {-330, -570});
        lv.binhXitBot = RepairArt::AddFoamSpray(root, {-330, -570});
        // Setting the field is enough during the build: DragItem::OnEnable copies it to the
        // image's raycastTarget.
        lv.binhXitBot->enableDrag = true;
        lv.banChaiXe = RepairArt::AddBrush(root, {-330, -570});
        lv.reLauXe = RepairArt::AddRag(root, {-330, -570});

        // A short bar on the bare wall between the plant and the window.
        ProgressBar bar = RepairArt::AddProgressBar(root, {0, 640}, 320);
        lv.frameProgress = bar.frameProgress;
        lv.imgFill = bar.imgFill;
        lv.lapLanh = RepairArt::AddSparkle(root, {0, 100});
    });
}
