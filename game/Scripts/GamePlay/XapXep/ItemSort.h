// The draggable of a sortable object: it tilts when it is touched, and tilts further when it is
// dropped where it doesn't belong, so the player sees at a glance that the drop didn't count.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

class ItemSort : public DragItem {
public:
    static constexpr float kTouchAngle = 15;      // degrees, on every touch (dragging or not)
    static constexpr float kWrongDropAngle = 30;  // degrees, after a drop in the wrong place
    static constexpr float kTiltTime = 0.5f;

    engine::TweenPtr _sqItemSort;                 // the running tilt

    // The base press (sound and onPointerDown, only while dragging is on), then the touch tilt,
    // which also runs on a disabled item.
    void OnPointerDown(engine::PointerEventData& e) override;
    // The wrong-drop reaction: tilt to 30 degrees where it lies.
    void ResetAngleItemSort();

private:
    void TiltTo(float degrees);
};
