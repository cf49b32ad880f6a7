// The kimbap level as an authored template, its catalogue entry, and its dish for the eating
// scene.
//
//   Lv3MucTemplate()      the whole level: cooker, board, mat and finished plate
//   Lv3MucCatalogue()     its entry (thumbnail and price), `level` 0 within this list
//   Lv3MucDish<Piece>()   the plate of kimbap slices the girl eats; Piece is the eating scene's
//                         draggable piece type (each slice is one Piece)
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

engine::Template Lv3MucTemplate();

// Suggested: 2 keys, thumbnail a kimbap slice. Renumber `level` when placing it in the catalogue.
std::vector<ItemLevelData> Lv3MucCatalogue();

// ---- the dish ---------------------------------------------------------------------------------
namespace kimbap {

// The roll is cut three times into this many slices; the finished plate and the girl's plate
// show exactly these slices, no more, no fewer.
constexpr int kSlices = 4;

// A kimbap slice seen from above: seaweed ring, rice, carrot, cucumber and sausage in the middle,
// drawn as children of `slice` (which keeps its own image: the seaweed disc).
void DressSlice(engine::Object& slice, float diameter, bool sesame);
engine::SpriteRef SliceSprite(float diameter);
// The level's thumbnail in the list and the popups: one slice, seen from above.
engine::SpriteRef ThumbnailSprite();

struct DishPiece {
    std::string name;
    engine::Vec2 pos;      // anchored, on the plate
    float diameter;
};
// The plate under the pieces (not touchable), and where the pieces lie on it.
void BuildDishPlate(engine::Object& root);
std::vector<DishPiece> DishPieces();

} // namespace kimbap

template <class Piece>
engine::Template Lv3MucDish() {
    static_assert(std::is_base_of_v<DragItem, Piece>, "Lv3MucDish<Piece>: Piece must be a DragItem");
    return engine::Template{"DishKimbap", [](engine::Object& root) {
        kimbap::BuildDishPlate(root);
        for (const kimbap::DishPiece& p : kimbap::DishPieces()) {
            Piece* piece = AddDragItem<Piece>(root, p.name, kimbap::SliceSprite(p.diameter), p.pos, {p.diameter, p.diameter});
            kimbap::DressSlice(*piece->gameObject(), p.diameter, true);
        }
    }};
}
