/*
 * Records the resting y once, before the first fall moves the object, so a later Awake cannot take
 * a mid-fall position for it.
 */
#include "Scripts/GamePlay/MucBang/ItemDrop.h"

using namespace engine;

void ItemDrop::Awake() {
    if (_recorded) return;
    _recorded = true;
    if (!_rectTransform) _rectTransform = gameObject();
    posY = _rectTransform->anchoredPosition.y;
}

void ItemDrop::OnEnable() {
    if (!_recorded) Awake();
    if (_sqItem) _sqItem->Kill();
    _sqItem = nullptr;
    _rectTransform->anchoredPosition.y = posYDrop;
    _sqItem = tw::AnchorPosY(_rectTransform, posY, kFallTime)->SetOwner(this);
}
