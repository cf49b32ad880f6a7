#include "Scripts/GamePlay/Drag/DragItem.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/core/world.h"

#include <cmath>

using namespace engine;

Object* DragItem::_canvas() {
    GlobalDataManager* g = GlobalDataManager::Ins();
    return g ? g->canvas.get() : nullptr;
}

float DragItem::W() const {
    GlobalDataManager* g = GlobalDataManager::Ins();
    return g ? g->CanvasSize().x : kCanvasWidth;
}

float DragItem::H() const {
    GlobalDataManager* g = GlobalDataManager::Ins();
    return g ? g->CanvasSize().y : kCanvasHeight;
}

Vec2 DragItem::AnchorPos() const { return rectTransform ? rectTransform->anchoredPosition : gameObject()->anchoredPosition; }
void DragItem::SetAnchorPos(Vec2 p) { (rectTransform ? rectTransform : gameObject())->anchoredPosition = p; }

void DragItem::OnValidate() {
    rectTransform = gameObject();
    img = GetComponent<Image>();
}

void DragItem::Awake() {
    rectTransform = gameObject();
    if (!img) img = GetComponent<Image>();
}

void DragItem::OnEnable() {
    if (img) img->raycastTarget = enableDrag;
    SetPosInit();
}

void DragItem::OnDrag(PointerEventData& e) {
    if (!enableDrag) return;
    float scale = GlobalDataManager::CanvasScaleFactor();
    if (!(scale > 0)) scale = 1;
    SetAnchorPos(AnchorPos() + e.delta / scale);
    onDragItem.Invoke(true);
}

void DragItem::OnBeginDrag(PointerEventData&) {
    if (!enableDrag) return;
    // A finger that catches an item sliding back takes it over; the slide must not fight it.
    if (_edgeTween) _edgeTween->Kill();
    _edgeTween = nullptr;
    onDragItem.Invoke(false);
    onBeGinDrag.Invoke();
}

void DragItem::OnEndDrag(PointerEventData&) {
    if (!enableDrag) return;
    onDragItem.Invoke(false);
    if (IsNotVisible()) MoveBubbleToEdge();
}

void DragItem::OnPointerDown(PointerEventData&) {
    if (!enableDrag) return;
    SoundManager::Instance()->PlaySoundAtPoint(Sound::sound_chon_do_vat, -1);
    onPointerDown.Invoke();
}

void DragItem::OnPointerUp(PointerEventData&) {
    if (!enableDrag) return;
    SoundManager::Instance()->SetLoopSoundGame(false);
    onPointerUp.Invoke();
}

void DragItem::SetDrag(bool on) {
    enableDrag = on;
    if (img) img->raycastTarget = on;
}

void DragItem::SetPosInit() {
    posInitAnChor = AnchorPos();
    Vec3 p = (rectTransform ? rectTransform : gameObject())->position();
    positionInit = {p.x, p.y};
}

void DragItem::ResetPosAnChor() { SetAnchorPos(posInitAnChor); }

void DragItem::ResetPos() { (rectTransform ? rectTransform : gameObject())->setPosition({positionInit.x, positionInit.y, 0}); }

void DragItem::MoveItem(Vec2 from, Vec2 to, std::function<void()> done) {
    if (_sqItem) _sqItem->Kill();
    Object* o = rectTransform ? rectTransform : gameObject();
    o->anchoredPosition = from;
    _sqItem = tw::Seq(this);
    _sqItem->Append(tw::AnchorPos(o, to, kMoveItemTime));
    _sqItem->AppendCallback([done = std::move(done)] { if (done) done(); });
}

TweenPtr DragItem::RotateOnDrag(Vec3 euler) {
    Object* o = rectTransform ? rectTransform : gameObject();
    return tw::Rotate(o, euler.z, kMoveItemTime, RotateMode::Fast)->SetOwner(this);
}

bool DragItem::IsNotVisible() const {
    Vec2 p = AnchorPos();
    float hw = W() / 2, hh = H() / 2;
    return p.x > hw || p.x < -hw || p.y > hh || p.y < -hh;
}

void DragItem::MoveBubbleToEdge() {
    Vec2 p = AnchorPos();
    float w = W(), h = H();
    if (w <= 2 * kEdgeInset || h <= 2 * kEdgeInset) return;   // no inside to slide to
    float mx = w / 2 - std::fabs(p.x);
    float my = h / 2 - std::fabs(p.y);
    Vec2 target = p;
    if (mx < my) target.x = p.x >= 0 ? w / 2 - kEdgeInset : -w / 2 + kEdgeInset;
    else target.y = p.y >= 0 ? h / 2 - kEdgeInset : -h / 2 + kEdgeInset;
    float d = Vec2::Distance(p, target);
    if (_edgeTween) _edgeTween->Kill();
    Object* o = rectTransform ? rectTransform : gameObject();
    _edgeTween = tw::AnchorPos(o, target, w > 0 ? d / w : 0)->SetOwner(this);
    _edgeTween->OnComplete([this] {
        _edgeTween = nullptr;
        if (IsNotVisible()) MoveBubbleToEdge();   // it was out on both sides: now the other one
    });
}
