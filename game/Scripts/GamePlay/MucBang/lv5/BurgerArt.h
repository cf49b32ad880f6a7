// A hamburger's layers drawn in shapes (buns, lettuce, patty, tomato, cucumber, onion, cheese,
// sauces), its two squeeze bottles, and the dish of sliders the eating scene serves.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/MucBang/CookingArt.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace BurgerArt {
engine::SpriteRef BunBottom(engine::Vec2 size);
engine::SpriteRef BunTop(engine::Vec2 size);
engine::SpriteRef Lettuce(engine::Vec2 size);
engine::SpriteRef Patty(engine::Vec2 size);
engine::SpriteRef Tomato(engine::Vec2 size);
engine::SpriteRef Cucumber(engine::Vec2 size);
engine::SpriteRef Onion(engine::Vec2 size);
engine::SpriteRef Cheese(engine::Vec2 size);
engine::SpriteRef Sauce(engine::Vec2 size, engine::Color c);
engine::SpriteRef Bottle(engine::Color body, engine::Color cap, const std::string& label, bool nozzleDown,
                         float squeeze = 1);
engine::SkeletonDataRef MayoSquirt();    // 0 squeeze, 1 rest, 2 shake, 3 turn over
engine::SkeletonDataRef ChilliSquirt();  // 0 squeeze

// Sesame seeds on a top bun object of the given size.
void Seeds(engine::Object& bun, engine::Vec2 size);
} // namespace BurgerArt

// The burger dish for the eating scene: three sliders on a plate with fries, each slider a
// piece of type Piece (a DragItem) the player feeds one by one. Pieces rest where they are
// built; their parent is the dish root.
template <class Piece>
engine::Template BurgerDishTemplate() {
    using namespace engine;
    return Template{"BurgerDish", [](Object& root) {
        root.anchoredPosition = {0, -520};
        root.sizeDelta = {900, 520};
        scenekit::Picture(root, "Plate", CookingArt::Plate({860, 420}, Color::rgb(0xE57373)), {0, -20}, {860, 420});
        scenekit::Picture(root, "Fries", sprites::Emoji("🍟", 192), {330, 40}, {170, 170});
        const Vec2 at[] = {{-240, 10}, {0, -50}, {220, 20}};
        for (int i = 0; i < 3; ++i) {
            Piece* p = AddDragItem<Piece>(root, "Slider" + std::to_string(i), BurgerArt::BunBottom({180, 60}), at[i],
                                          {180, 180});
            p->img->preserveAspect = false;
            Object* o = p->gameObject();
            p->img->color = Color::clear();   // the grip: the whole slider
            scenekit::Picture(*o, "Bottom", BurgerArt::BunBottom({180, 50}), {0, -55}, {180, 50});
            scenekit::Picture(*o, "Lettuce", BurgerArt::Lettuce({196, 34}), {0, -24}, {196, 34});
            scenekit::Picture(*o, "Patty", BurgerArt::Patty({176, 44}), {0, 0}, {176, 44});
            scenekit::Picture(*o, "Cheese", BurgerArt::Cheese({184, 28}), {0, 24}, {184, 28});
            scenekit::Picture(*o, "Top", BurgerArt::BunTop({184, 84}), {0, 64}, {184, 84});
        }
    }};
}
