// The sortable records of the sorting levels' scenes (their pictures come from the shared scene
// kit): each record is made of three objects (a faint silhouette marking the place, the object as it
// looks in its place, hidden until placed, and the draggable object).
//
// Positions are anchored canvas units inside a full-screen parent (origin at the centre, y up).
#pragma once
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

#include <string>

namespace sortkit {

// One sortable object: how it looks, where it starts and where it belongs.
struct Piece {
    std::string name;             // the draggable's name; its place is "slot_" + name
    engine::SpriteRef sprite;
    engine::Vec2 size{120, 120};
    engine::Vec2 start;           // anchored, in the objects' layer
    float startRotation = 0;
    engine::Vec2 slot;            // anchored, in the slot's parent
    float slotRotation = 0;
    float slotScale = 1;
};

// Where a record's objects go: silhouettes, places and objects are separate layers so the
// objects always draw over every place.
struct Layers {
    engine::Object* outlines = nullptr;
    engine::Object* slots = nullptr;
    engine::Object* objects = nullptr;
};

// The three layers under root, in drawing order: "Outlines", "Slots", then `objects`.
Layers AddLayers(engine::Object& root, const std::string& objects);

// Builds the three objects (the place under slotParent when given) and returns the record with
// the object not yet draggable; the level switches dragging on when it starts.
ItemSortInfo AddRecord(const Layers& layers, const Piece& p, engine::Object* slotParent = nullptr);

// A record whose place is a hidden copy of the object under `home` (a bed, a box, the bin), with
// nothing marking it; the object, not yet draggable, starts on `objects`.
struct Stowed {
    std::string name;
    engine::SpriteRef sprite;
    engine::Vec2 start;
    float rotation = 0;
    engine::Vec2 size{120, 120};
    engine::Vec2 slot;                // anchored, in `home`
    float slotScale = 1;
    engine::SpriteRef slotSprite = nullptr;   // null: the object's own
    engine::Vec2 slotSize{};          // zero: the object's size
    float slotRotation = 0;
    std::string slotName{};           // empty: the object's name
};
ItemSortInfo AddStowed(engine::Object& objects, engine::Object& home, const Stowed& s, int id);

// The silhouette tint of a place not yet filled.
constexpr engine::Color kSilhouette{0.18f, 0.12f, 0.22f, 0.26f};

} // namespace sortkit
