/*
 * Both tools turn to kTilt when pressed and back to zero on release, after DragItem's own handler
 * has run. The handlers leave the skeletons alone; XitNuoc and SuaLomXe start those animations,
 * and they are called separately.
 */
#include "Scripts/GamePlay/SuaChua/lv3/ToolsLv3Repair.h"

#include "Scripts/Extension/GameExtension.h"

using namespace engine;

void VoiXitCar::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    RotateOnDrag({0, 0, kTilt});
}

void VoiXitCar::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    RotateOnDrag({0, 0, 0});
}

void VoiXitCar::XitNuoc(int index) { GameExtension::SetAnimSkeleton(anim, index, true); }

void DayApSuat::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    RotateOnDrag({0, 0, kTilt});
}

void DayApSuat::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    RotateOnDrag({0, 0, 0});
}

void DayApSuat::SuaLomXe() { GameExtension::SetArrayAnimSkeleton(anim, {2, 0, 3, 1}, false); }
