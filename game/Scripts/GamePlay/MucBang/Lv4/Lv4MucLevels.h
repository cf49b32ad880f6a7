// The fruit ice-lolly level as an authored template, its catalogue entry, and its dish for the
// eating scene.
//
//   Lv4MucTemplate()      the whole level: basket, board, bowl, blender, cups, mould, freezer
//   Lv4MucCatalogue()     its entry (thumbnail and price), `level` 0 within this list
//   Lv4MucDish<Piece>()   a plate of three layered fruit lollies the girl eats; Piece is the
//                         eating scene's draggable piece type (each lolly is one Piece)
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

engine::Template Lv4MucTemplate();

// Suggested: 2 keys, thumbnail a lolly. Renumber `level` when placing it in the catalogue.
std::vector<ItemLevelData> Lv4MucCatalogue();

// ---- the dish ---------------------------------------------------------------------------------
namespace fruitlolly {

// A lolly standing on its stick: strawberry, kiwi, orange and pineapple layers under frost,
// drawn as children of `lolly` (whose own image stays clear: it is the part you take hold of).
void DressLolly(engine::Object& lolly);
constexpr engine::Vec2 kLollySize{170, 330};

struct DishPiece {
    std::string name;
    engine::Vec2 pos;      // anchored, on the plate
    float rotation;
};
// The plate under the lollies (not touchable), and where the lollies lie on it.
void BuildDishPlate(engine::Object& root);
std::vector<DishPiece> DishPieces();

} // namespace fruitlolly

template <class Piece>
engine::Template Lv4MucDish() {
    static_assert(std::is_base_of_v<DragItem, Piece>, "Lv4MucDish<Piece>: Piece must be a DragItem");
    return engine::Template{"DishKemHoaQua", [](engine::Object& root) {
        fruitlolly::BuildDishPlate(root);
        for (const fruitlolly::DishPiece& p : fruitlolly::DishPieces()) {
            Piece* piece = AddDragItem<Piece>(root, p.name, nullptr, p.pos, fruitlolly::kLollySize);
            piece->img->color = engine::Color::clear();
            piece->enableDrag = false;   // the eating scene hands it to the finger
            piece->gameObject()->localRotation = p.rotation;
            fruitlolly::DressLolly(*piece->gameObject());
        }
    }};
}
