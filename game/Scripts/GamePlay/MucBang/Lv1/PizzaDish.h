// The pizza as the eating scene serves it: a wooden peel on the table with the pizza cut in
// six slices, each slice a piece the player feeds to the girl.
//
//   FoodMucDish{pizzaLevelIndex, PizzaDishTemplate<FoodMuc>()}
//
// The piece type is a parameter so this file needs nothing of the eating scene; every piece is
// a draggable slice under the dish's root, at rest in its place on the peel.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

#include "engine/core/object.h"

#include <string>
#include <vector>

namespace PizzaDish {
struct SlicePlace {
    engine::Vec2 pos;        // anchored, in the dish root (which fills the eating scene)
    float rotation = 0;      // degrees: the slice's tip points at the pizza's centre
};
constexpr float kSliceSize = 200;
constexpr engine::Vec2 kCentre{0, -430};

std::vector<SlicePlace> SlicePlaces();       // six, around kCentre
engine::SpriteRef SliceSprite();             // 🍕
void BuildPeel(engine::Object& root);        // the peel and the crumbs under the slices
} // namespace PizzaDish

template <class Piece>
engine::Template PizzaDishTemplate() {
    static_assert(std::is_base_of_v<DragItem, Piece>, "PizzaDishTemplate<Piece>: a piece is a DragItem");
    return engine::Template{"PizzaDish", [](engine::Object& root) {
        root.stretchToParent();
        PizzaDish::BuildPeel(root);
        int i = 0;
        for (const PizzaDish::SlicePlace& s : PizzaDish::SlicePlaces()) {
            Piece* p = AddDragItem<Piece>(root, "PizzaSlice" + std::to_string(i++), PizzaDish::SliceSprite(), s.pos,
                                          {PizzaDish::kSliceSize, PizzaDish::kSliceSize});
            p->gameObject()->localRotation = s.rotation;
            p->enableDrag = false;   // the meal hands the pieces to the finger
        }
    }};
}
