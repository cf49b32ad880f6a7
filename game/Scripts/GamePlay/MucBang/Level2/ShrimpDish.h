// The shrimp dish for the eating scene: the peeled shrimp on a blue-rimmed plate with lemon and
// herbs, in three pieces the player feeds one by one (the tail meat and both claws). Piece is
// the scene's draggable piece type (a DragItem); pieces rest where they are built.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/MucBang/CookingArt.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/MucBang/Level2/ShrimpArt.h"

template <class Piece>
engine::Template ShrimpDishTemplate() {
    using namespace engine;
    using ShrimpArt::Look;
    return Template{"ShrimpDish", [](Object& root) {
        root.anchoredPosition = {0, -520};
        root.sizeDelta = {900, 520};
        scenekit::Picture(root, "Plate", CookingArt::Plate({860, 420}, Color::rgb(0x4FA3D9)), {0, -20}, {860, 420});
        scenekit::Picture(root, "Lemon", sprites::Emoji("🍋", 160), {-330, -90}, {130, 130});
        scenekit::Picture(root, "Herb", sprites::Emoji("🌿", 160), {340, -80}, {130, 130});
        scenekit::Picture(root, "Head", ShrimpArt::Head(Look::Cooked), {-250, 40}, {180, 150});
        Piece* tail = AddDragItem<Piece>(root, "ThitThan", ShrimpArt::Tail(Look::Peeled), {60, 40}, {300, 160});
        tail->img->preserveAspect = false;
        Piece* left = AddDragItem<Piece>(root, "ThitCangTrai", ShrimpArt::Claw(Look::Peeled, false), {-120, 150},
                                         {190, 90});
        left->img->preserveAspect = false;
        Piece* right = AddDragItem<Piece>(root, "ThitCangPhai", ShrimpArt::Claw(Look::Peeled, true), {-60, -110},
                                          {190, 90});
        right->img->preserveAspect = false;
    }};
}
