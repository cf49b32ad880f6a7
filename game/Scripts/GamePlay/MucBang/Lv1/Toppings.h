// The pizza's toppings: the outlined spots they go on, the copies the player carries from the
// ingredient buttons, and the small pool each kind of copy comes from.
//
// A copy follows the finger by itself (it is spawned under a finger that pressed a button, not
// on the copy), held a little above the fingertip so the player sees where it lands; every
// release while it is loose raises its onDragItem(false), on which the pizza tests the drop.
// Placed copies switch to their baked look when the pizza comes out of the oven.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

#include <vector>

// One outlined spot on the pizza.
struct NguyenLieuInfo {
    int id = 0;                            // among the shrimp spots every id occurs once
    engine::Object* rect = nullptr;        // the outline: shown while free, hidden once filled
    engine::SpriteRef spr;                 // the raw shrimp look that fits here (shrimp spots only)
    engine::Vec2 pos() const { return rect ? rect->anchoredPosition : engine::Vec2{}; }
};

// Follow and release rules shared by both kinds of copy.
class ToppingCopy : public DragItem {
public:
    static constexpr float kFollowRadius = 0.5f;   // world units: a finger this close carries the copy
    static constexpr float kHoldAbove = 0.2f;      // world units above the fingertip
    void Update() override;
};

class ThitPizza : public ToppingCopy {              // a sausage slice
public:
    engine::SpriteRef sprChin;
    engine::SpriteRef sprSong;
    engine::Image* imgThit = nullptr;

    void SetSong();
    void SetChin();
    void OnEnable() override;
    void OnDisable() override;
};

class TomPizza : public ToppingCopy {               // a shrimp, drawn for one spot
public:
    int id = 0;
    engine::Image* imgTom = nullptr;
    std::vector<engine::SpriteRef> sprChin;        // baked looks by spot id

    void Init(int idTom, engine::SpriteRef sprTom);
    void SetChin();
    void OnEnable() override;
    void OnDisable() override;
};

// A pool of one kind of copy. Its object is the parent of the copies and of the spots of that
// kind, so copies and spots share one anchored space.
class LeanPool : public engine::Component {
public:
    engine::Template prefab;
    int capacity = 0;                              // copies out at once; 0: no limit

    // A copy at the world position, no rotation, under this object; null when the pool is full.
    engine::Object* Spawn(engine::Vec3 worldPos);
    void DespawnAll();
    int spawnedCount() const;

private:
    std::vector<engine::Weak<engine::Object>> _out;
};
