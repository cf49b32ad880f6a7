// The hamburger level's scene: a plate on the counter with the bottom bun and the ghost of the
// burger to come, the ingredients laid out on a board below, the two squeeze bottles beside
// the plate.
#include "Scripts/GamePlay/MucBang/lv5/BurgerArt.h"
#include "Scripts/GamePlay/MucBang/lv5/Lv5Muc.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"

using namespace engine;
using namespace CookingArt;
using scenekit::Node;
using scenekit::Picture;
using Kind = TypeNguyenLieuHamburger;

namespace {
// One entry yields three objects: a ghost, a hidden place in the stack and a draggable item. All
// three share sprite and size, except that a sauce is dragged as a bottle.
struct Layer {
    const char* name;
    const char* badge;   // the emoji beside the ingredient on the tray
    Kind kind;
    SpriteRef sprite;
    Vec2 place;     // in the stack
    Vec2 table;     // on the board (canvas)
    Vec2 size;
};
} // namespace

Template Lv5MucTemplate() {
    return MakeLevelTemplate<Lv5Muc>("Lv5Muc", [](Object& root, Lv5Muc& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        Kitchen(root, 20);
        Picture(root, "Tray", sprites::RoundedRect(Color::rgb(0xE2B07A), {1040, 560}, 50, Color::rgb(0x9C6535), 8), {0, -410},
                {1040, 560});
        Picture(root, "Plate", Plate({720, 240}), {0, 40}, {720, 240});

        // Places are relative to this node, so the salad at (0, 10) lies at (0, 110) on the
        // canvas.
        Object* stack = Node(root, "Stack", {0, 100}, {520, 520});
        const Color mayo = Color::rgb(0xFFF3C4), chilli = Color::rgb(0xD32F2F);
        // Listed from the bottom of the stack up, because the loops below create the pictures in
        // this order and later ones draw over earlier ones. The paired slices share a kind and sit
        // side by side: tomatoes 200 wide at -115 and 115 leave a gap of 30.
        const std::vector<Layer> layers = {
            {"Mayonnaise", "", Kind::mayonnaise, BurgerArt::Sauce({430, 34}, mayo), {0, -20}, {-430, 210}, {430, 34}},
            {"Salad", "🥬", Kind::salad, BurgerArt::Lettuce({500, 70}), {0, 10}, {-260, -220}, {500, 70}},
            {"Thit", "🥩", Kind::thit, BurgerArt::Patty({460, 90}), {0, 60}, {260, -220}, {460, 90}},
            {"CaChua1", "🍅", Kind::caChua, BurgerArt::Tomato({200, 60}), {-115, 112}, {-390, -560}, {200, 60}},
            {"CaChua2", "🍅", Kind::caChua, BurgerArt::Tomato({200, 60}), {115, 112}, {-150, -560}, {200, 60}},
            {"Dua1", "🥒", Kind::dua, BurgerArt::Cucumber({170, 50}), {-110, 145}, {130, -560}, {170, 50}},
            {"Dua2", "🥒", Kind::dua, BurgerArt::Cucumber({170, 50}), {110, 145}, {370, -560}, {170, 50}},
            {"HanhTay", "🧅", Kind::hanhTay, BurgerArt::Onion({380, 44}), {0, 172}, {260, -390}, {380, 44}},
            {"PhoMai", "🧀", Kind::phoMai, BurgerArt::Cheese({470, 64}), {0, 200}, {-260, -390}, {470, 64}},
            {"TuongOt", "🌶️", Kind::tuongOt, BurgerArt::Sauce({420, 30}, chilli), {0, 232}, {430, 210}, {420, 30}},
        };

        // The bottom bun is already there; the ghosts show where the rest goes.
        Object* ghosts = Node(*stack, "Ghosts", {0, 0}, {520, 520});
        // Created after the ghosts, as the places are, so the real layers cover their faint
        // copies.
        Picture(*stack, "BunBottom", BurgerArt::BunBottom({480, 100}), {0, -70}, {480, 100});
        SpriteRef ghostTop = BurgerArt::BunTop({480, 170});
        Picture(*ghosts, "GhostTop", ghostTop, {0, 320}, {480, 170})->color = Color(1, 1, 1, 0.25f);
        for (const Layer& l : layers)
            Picture(*ghosts, std::string("Ghost") + l.name, l.sprite, l.place, l.size)->color = Color(1, 1, 1, 0.25f);

        // Both bottles get both points, and SetDone chooses by kind.
        Object* squirtMayo = Node(root, "PosDoXot", {-40, 520}, {10, 10});
        Object* squirtChilli = Node(root, "PosDoTuongOt", {40, 520}, {10, 10});
        Object* table = Node(root, "NguyenLieuTable", {0, 0}, {10, 10});

        for (const Layer& l : layers) {
            Image* place = Picture(*stack, l.name, l.sprite, l.place, l.size);
            ItemHamburgerInfo info;
            info.itemCorrect = place->gameObject();
            // The kind is stored here for the order check and again on the item for its sauce
            // behaviour; the two must agree.
            info.typeNguyenLieuHamburger = l.kind;
            const bool sauce = l.kind == Kind::mayonnaise || l.kind == Kind::tuongOt;
            // Placed fades a sauce up to full alpha, so it has to start at 0 to be seen appearing.
            if (sauce) place->color.a = 0;
            // An active place counts as filled, so leaving one on would complete its kind before
            // anything was dropped.
            place->gameObject()->SetActive(false);

            ItemHamburger* item = nullptr;
            if (sauce) {
                const bool isMayo = l.kind == Kind::mayonnaise;
                // Both bottles stand nozzle up on the counter; the chilli one is turned by 180
                // degrees when pressed, the mayonnaise one by its animation.
                SpriteRef bottle = isMayo ? BurgerArt::Bottle(mayo, Color::rgb(0xE0B400), "MAYO", false)
                                          : BurgerArt::Bottle(Color::rgb(0xE53935), Color::rgb(0x8E1B1B), "HOT", false);
                item = AddDragItem<ItemHamburger>(*table, std::string("Chai") + l.name, bottle, l.table, {130, 260});
                // A separate node under the root, so it stays put while the bottle is dragged and
                // moved to another layer, and can guide it home.
                item->posInit = Node(root, std::string("PosInit") + l.name, l.table, {10, 10});
                item->posDoXot = squirtMayo;
                item->posDoTuongOt = squirtChilli;
                item->mayonnaise = BurgerArt::MayoSquirt();
                item->tuongOt = BurgerArt::ChilliSquirt();
                // Each bottle starts with its own squirt data because TimeAnim measures before
                // SetAnim assigns any, and it asks for animation 3 on mayonnaise, which the chilli
                // data lacks.
                SkeletonDataRef own = isMayo ? item->mayonnaise : item->tuongOt;
                item->anim = AddSkeleton(*item->gameObject(), "Anim", own, {0, 0}, {130, 260});
                if (!isMayo) Picture(*item->gameObject(), "Badge", sprites::Emoji(l.badge, 96), {0, -40}, {64, 64});
            } else {
                item = AddDragItem<ItemHamburger>(*table, std::string("Item") + l.name, l.sprite, l.table, l.size);
                item->img->preserveAspect = false;
                // Near the upper left corner: for the salad, 500 by 70, this gives (-240, 55).
                Picture(*item->gameObject(), "Badge", sprites::Emoji(l.badge, 96), {-l.size.x / 2 + 10, l.size.y / 2 + 20},
                        {72, 72});
            }
            item->typeNguyenLieuHamburger = l.kind;
            // Dragging stays off until ShowView turns it on together with the listeners.
            item->enableDrag = false;
            info.itemIncorrect = item;
            lv.itemHamburgerInfos.push_back(info);
        }

        // Picked ingredients and the bottles draw above the table but under the top bun, which
        // closes the burger over everything, a bottle still squirting included.
        lv.nguyenLieu = Node(root, "NguyenLieu", {0, 0}, {10, 10});
        // Stands at the landing point already, since 100 for the stack plus 320 for PosMatTren is
        // 420; the finale moves it out before flying it in.
        Image* top = Picture(root, "MatTrenHamburger", BurgerArt::BunTop({480, 170}), {0, 420}, {480, 170});
        BurgerArt::Seeds(*top->gameObject(), {480, 170});
        lv.matTrenHamburger = top->gameObject();
        lv.matTrenHamburger->SetActive(false);
        // Same offset as GhostTop, so the landed bun covers its ghost exactly.
        lv.posMatTrenHamburger = Node(*stack, "PosMatTren", {0, 320}, {10, 10});
        // Added last, so the sparkle draws over the finished burger.
        lv.lapLanh = AddSkeleton(root, "LapLanh", Sparkle(), {240, 420}, {260, 260});
    });
}
