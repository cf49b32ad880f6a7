/*
 * Turns the item by tween on a press or a wrong drop, ending the running tilt before the next
 * begins.
 */
#include "Scripts/GamePlay/XapXep/ItemSort.h"

using namespace engine;

void ItemSort::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    TiltTo(kTouchAngle);
}

void ItemSort::ResetAngleItemSort() { TiltTo(kWrongDropAngle); }

void ItemSort::TiltTo(float degrees) {
    if (_sqItemSort) _sqItemSort->Kill();
    Object* o = RectObject();
    _sqItemSort = tw::Rotate(o, degrees, kTiltTime)->SetOwner(this);
}
