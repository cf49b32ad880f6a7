// Whether a finger can take a draggable where it lies: a point of it where a press lands on the
// item itself, not on an ad view, a button or another item above it.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace reach {

// A point of the item, canvas space, where a press lands on the item itself.
inline bool GrabPoint(DragItem* item, engine::Vec2& out) {
    const engine::Object* o = item->gameObject();
    const engine::Rect r = o->localRect();
    for (float fy : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f})
        for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            engine::Vec2 c = o->worldMatrix().apply({r.x + r.w * fx, r.y + r.h * fy});
            for (engine::Object* hit = engine::input::RaycastTop(engine::Screen::CanvasToScreen(c)); hit; hit = hit->parent()) {
                if (hit->GetComponent<DragItem>() == item) {
                    out = c;
                    return true;
                }
                if (hit->GetComponent<DragItem>()) break;   // another item takes the press
            }
        }
    return false;
}

} // namespace reach
