// The rolling pin. While it rolls over the dough its own look flickers between a few pictures,
// which reads as the wood turning under the hand.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

#include <vector>

class CanBot : public DragItem {
public:
    std::vector<engine::SpriteRef> sprCan;   // the pin's looks while it rolls
    engine::Image* imgCan = nullptr;         // the pin's picture
    engine::Vec2 pos;                        // anchored position at the last move

    static constexpr float kRollHalf = 300;  // it rolls strictly inside this square around the centre

    static bool InsideRollSquare(engine::Vec2 p) {
        return p.x > -kRollHalf && p.x < kRollHalf && p.y > -kRollHalf && p.y < kRollHalf;
    }

    void OnDrag(engine::PointerEventData& e) override;
};
