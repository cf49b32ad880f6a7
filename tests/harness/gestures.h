// Gestures of the finger that work a tool over the scene, shared by the level fixtures and the
// shipped-game tests.
#pragma once
#include "harness/finger.h"

#include "engine/core/object.h"

namespace harness {

// Holds `tool` and sweeps it so that the point `tip` (a child of the tool, or the tool itself)
// passes back and forth over `area` (canvas rectangle), rows `step` apart, then lets go.
inline void Sweep(Finger& finger, engine::Object* tool, engine::Object* tip, engine::Rect area, float step = 40,
                  double rowTime = 0.25) {
    engine::Vec2 grab = Finger::CanvasCentre(tool);
    engine::Vec2 off = (tip ? tip->canvasPosition() : grab) - grab;
    finger.press(tool);
    bool right = true;
    for (float y = area.y + area.h; y >= area.y - 0.1f; y -= step) {
        engine::Vec2 a{right ? area.x : area.x + area.w, y}, b{right ? area.x + area.w : area.x, y};
        finger.moveTo(Target::At(a - off), 0.05);
        finger.moveTo(Target::At(b - off), rowTime);
        right = !right;
    }
    finger.release();
}

// The canvas rectangle an object's own size covers around its centre.
inline engine::Rect BoxOf(const engine::Object* o) {
    engine::Vec2 c = Finger::CanvasCentre(o);
    engine::Vec2 s = o->size();
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
}

} // namespace harness
