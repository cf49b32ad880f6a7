/*
 * Puts the object at posYDrop on each enable and tweens it back to the y Awake recorded, killing
 * an unfinished fall first.
 */
#include "Scripts/GamePlay/MucBang/Level2/ItemDrop.h"

using namespace engine;

void ItemDrop::Awake() {
    _rectTransform = gameObject();
    posY = _rectTransform->anchoredPosition.y;
}

void ItemDrop::OnEnable() {
    if (_sqItem) _sqItem->Kill();
    Object* o = _rectTransform ? _rectTransform : gameObject();
    o->anchoredPosition.y = posYDrop;
    _sqItem = tw::Seq(this);
    _sqItem->Append(tw::AnchorPosY(o, posY, kFallTime));
}
