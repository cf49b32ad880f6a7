/*
 * Raises onDownEvent on each pointer press, while SetRaycast decides whether the button's picture
 * can catch presses.
 */
#include "Scripts/GamePlay/MucBang/Lv1/EventClick.h"

#include "engine/log/log.h"

void EventClick::Awake() {
    if (!_img) _img = GetComponent<engine::Image>();
}

void EventClick::OnPointerDown(engine::PointerEventData&) {
    engine::log::info("OnPointerDown");
    onDownEvent.Invoke();
}

void EventClick::SetRaycast(bool ray) {
    if (_img) _img->raycastTarget = ray;
}
