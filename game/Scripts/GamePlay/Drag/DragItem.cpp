#include "Scripts/GamePlay/Drag/DragItem.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/core/world.h"
#include "engine/sdk/ads_common/ad_sim.h"

#include <algorithm>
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
    StopEdgeSlide();
    onDragItem.Invoke(false);
    onBeGinDrag.Invoke();
}

void DragItem::OnEndDrag(PointerEventData&) {
    if (!enableDrag) return;
    onDragItem.Invoke(false);
    SlideBackIfOut();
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
    StopEdgeSlide();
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

namespace {
std::vector<Weak<Object>>& reservedStrips() {
    static std::vector<Weak<Object>> strips;
    return strips;
}
} // namespace

void DragItem::ReserveStrip(Object* strip) {
    if (strip) reservedStrips().push_back(Weak<Object>(strip));
}

Rect DragItem::PlayArea() {
    Object* c = _canvas();
    Rect area = c ? c->canvasBounds() : Rect{-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight};
    float bottom = area.y, top = area.y + area.h;
    const float middle = area.y + area.h / 2;
    // A view or a row takes its whole strip from the side it sits on: an item beside it would
    // be reachable, but one partly under it is not, and a strip keeps the rule one rectangle.
    auto take = [&](const Rect& r) {
        if (!r.overlaps(area)) return;
        if (r.center().y <= middle) bottom = std::max(bottom, r.y + r.h);
        else top = std::min(top, r.y);
    };
    for (const sdk::ads::AdView* v : sdk::ads::views::visible()) take(sdk::ads::views::canvasRect(*v));
    auto& strips = reservedStrips();
    std::erase_if(strips, [](const Weak<Object>& w) { return w.expired(); });
    for (const Weak<Object>& w : strips)
        if (Object* o = w.get(); o->activeInHierarchy()) take(o->canvasBounds());
    if (top < bottom) top = bottom;
    return {area.x, bottom, area.w, top - bottom};
}

Vec2 DragItem::CanvasCentre() const {
    const Object* o = rectTransform ? rectTransform : gameObject();
    return o->worldMatrix().apply(o->localRect().center());
}

bool DragItem::IsNotVisible() const { return !PlayArea().contains(CanvasCentre()); }

void DragItem::SlideBackIfOut() {
    if (!InFlight() && IsNotVisible()) MoveBubbleToEdge();
}

void DragItem::FlyBy(TweenPtr move) {
    StopEdgeSlide();
    _flight = std::move(move);
}

bool DragItem::InFlight() const { return (_flight && _flight->IsActive()) || (_sqItem && _sqItem->IsActive()); }

void DragItem::StopEdgeSlide() {
    if (_edgeTween) _edgeTween->Kill();
    _edgeTween = nullptr;
}

void DragItem::MoveBubbleToEdge() {
    const Rect area = PlayArea();
    if (area.w <= 2 * kEdgeInset || area.h <= 2 * kEdgeInset) return;   // no inside to slide to
    const Vec2 mid = area.center();
    const float hw = area.w / 2, hh = area.h / 2;
    const Vec2 p = CanvasCentre();
    const Vec2 q = p - mid;
    float mx = hw - std::fabs(q.x);
    float my = hh - std::fabs(q.y);
    Vec2 target = p;
    if (mx < my) target.x = mid.x + (q.x >= 0 ? hw - kEdgeInset : -hw + kEdgeInset);
    else target.y = mid.y + (q.y >= 0 ? hh - kEdgeInset : -hh + kEdgeInset);
    float d = Vec2::Distance(p, target);
    StopEdgeSlide();
    Object* o = rectTransform ? rectTransform : gameObject();
    // The slide runs in the parent's own units, which may be moved, scaled or turned.
    Vec2 step = target - p;
    if (Object* parent = o->parent()) step = parent->worldMatrix().inverse().applyVector(step);
    _edgeTween = tw::AnchorPos(o, o->anchoredPosition + step, area.w > 0 ? d / area.w : 0)->SetOwner(this);
    _edgeTween->OnComplete([this] {
        _edgeTween = nullptr;
        if (IsNotVisible()) MoveBubbleToEdge();   // it was out on both sides: now the other one
    });
}
