// A knife that only goes where the cut goes: its anchored position (in its parent) is kept in
// a box, or on a line when the box has no width or no height.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

class Knife : public DragItem {
public:
    static constexpr float kPinned = 0.1f;   // an axis narrower than this is pinned at its min

    float minX = 0, maxX = 0, minY = 0, maxY = 0;   // anchored units of the parent

    // Moves with the finger (listeners of the drag event see that unclamped place), then
    // clamps. The clamp also runs while the knife is not draggable.
    void OnDrag(engine::PointerEventData& e) override;

    float PoxX() const;   // the anchored x the box allows
    float PoxY() const;
    // Turns the knife to euler in 0.7 s and sets the box.
    void SetDaoCat(engine::Vec3 euler, float xMin, float xMax, float yMin, float yMax);
};
