// A draggable tool held to a rectangle of anchored positions: a knife that can only travel along
// its cut, a vegetable rubbed up and down a grater, a casing pulled one way. An axis whose
// bounds lie less than 0.1 apart is pinned at its minimum, so a zero-width rectangle is a line.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

class Knife : public DragItem {
public:
    float minX = 0, maxX = 0, minY = 0, maxY = 0;   // anchored units of the parent

    static constexpr float kPinned = 0.1f;

    // The finger moves it first (listeners see the unclamped place), then it is clamped. The
    // clamp also runs while it is not draggable.
    void OnDrag(engine::PointerEventData& e) override;

    float PoxX() const;   // the anchored x clamped into [minX, maxX], or minX when pinned
    float PoxY() const;
    void SetDaoCat(engine::Vec3 euler, float xMin, float xMax, float yMin, float yMax);
};
