#include "Scripts/GamePlay/Drag/DragItem.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/SDK/Ads/AdViewCover.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/core/world.h"
#include "engine/sdk/ads_common/ad_sim.h"
#include "engine/signal/signal.h"
#include "engine/time/time.h"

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

Vec2 DragItem::AnchorPos() const { return RectObject()->anchoredPosition; }
void DragItem::SetAnchorPos(Vec2 p) { RectObject()->anchoredPosition = p; }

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
    // One registration however often it is shown again; a hidden item ignores the call.
    auto& grew = Signals::Get<AdViewsGrewSignals>();
    grew.RemoveListener(this, &DragItem::OnAdViewsGrew);
    grew.AddListener(this, &DragItem::OnAdViewsGrew);
}

void DragItem::OnDestroy() { Signals::Get<AdViewsGrewSignals>().RemoveListener(this, &DragItem::OnAdViewsGrew); }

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
    KeepInPlayArea();   // a parent still moving may carry it out yet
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
    // Also after a press without a drag: a press may have put it under a parent that moves.
    KeepInPlayArea();
}

void DragItem::SetDrag(bool on) {
    enableDrag = on;
    if (img) img->raycastTarget = on;
}

void DragItem::SetPosInit() {
    posInitAnChor = AnchorPos();
    Vec3 p = RectObject()->position();
    positionInit = {p.x, p.y};
}

void DragItem::ResetPosAnChor() { SetAnchorPos(posInitAnChor); }

void DragItem::ResetPos() { RectObject()->setPosition({positionInit.x, positionInit.y, 0}); }

void DragItem::MoveItem(Vec2 from, Vec2 to, std::function<void()> done) {
    if (_sqItem) _sqItem->Kill();
    StopEdgeSlide();
    Object* o = RectObject();
    o->anchoredPosition = from;
    _sqItem = tw::Seq(this);
    _sqItem->Append(tw::AnchorPos(o, to, kMoveItemTime));
    _sqItem->AppendCallback([done = std::move(done)] { if (done) done(); });
}

TweenPtr DragItem::RotateOnDrag(Vec3 euler) {
    Object* o = RectObject();
    return tw::Rotate(o, euler.z, kMoveItemTime, RotateMode::Fast)->SetOwner(this);
}

namespace {
struct ReservedStrips {
    std::vector<Weak<Object>> rows;
};
} // namespace

void DragItem::ReserveStrip(Object* strip) {
    if (strip) World::get().Local<ReservedStrips>().rows.push_back(Weak<Object>(strip));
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
    auto& rows = World::get().Local<ReservedStrips>().rows;
    std::erase_if(rows, [](const Weak<Object>& w) { return w.expired(); });
    for (const Weak<Object>& w : rows)
        if (Object* o = w.get(); o->activeInHierarchy()) take(o->canvasBounds());
    if (top < bottom) top = bottom;
    return {area.x, bottom, area.w, top - bottom};
}

Vec2 DragItem::CanvasCentre() const {
    const Object* o = RectObject();
    return o->worldMatrix().apply(o->localRect().center());
}

bool DragItem::IsNotVisible() const { return !PlayArea().contains(CanvasCentre()); }

namespace {
constexpr float kRestSlack = 0.01f;   // canvas units a frame that still count as resting
constexpr float kInsideSlack = 0.5f;  // canvas units past an edge that still count as inside

bool SamePlacement(const Affine& a, const Affine& b) {
    return std::fabs(a.a - b.a) + std::fabs(a.b - b.b) + std::fabs(a.c - b.c) + std::fabs(a.d - b.d) < 1e-5f &&
           std::fabs(a.tx - b.tx) + std::fabs(a.ty - b.ty) < kRestSlack;
}

Affine ParentPlacement(const Object* o) { return o->parent() ? o->parent()->worldMatrix() : Affine{}; }

// Where a centre goes on one axis so that the extent around it (half on each side) lies within
// lo..hi, at least kEdgeInset from the edge; the centre itself when the extent already lies
// within, or when it could not (an item wider than the play area stays in its middle).
float InsideOn(float c, float half, float lo, float hi) {
    if (c - half >= lo - kInsideSlack && c + half <= hi + kInsideSlack) return c;
    const float in = std::min(std::max(DragItem::kEdgeInset, half), (hi - lo) / 2);
    const float t = c >= (lo + hi) / 2 ? hi - in : lo + in;
    return std::fabs(t - c) < kInsideSlack ? c : t;
}
} // namespace

void DragItem::KeepInPlayArea() {
    Object* o = RectObject();
    if (!enableDrag || !o->activeInHierarchy()) return;
    _keepParent = ParentPlacement(o);
    _keepShape = o->worldMatrix();
    _keepLocal = o->anchoredPosition;
    _keepLeft = kSettleWait;
    _keepSlid = _edgeTween && _edgeTween->IsActive();
    _keepSlidAny = _keepSlid;
    _keepStill = 0;
    if (!_keep) _keep = Scheduler::EveryFrame(this, [this] { return KeepStep(); });
}

bool DragItem::KeepStep() {
    Object* o = RectObject();
    if (!enableDrag || InFlight() || input::IsHeld(o)) return false;   // the level or a finger has it
    // Nothing is taken while a popup is over the level, and the medium rectangle that comes
    // with every popup goes with it: judged once the level is in the open again.
    if (!PopupManager::IsAllPopupOff()) return true;
    const Affine parent = ParentPlacement(o);
    Affine shape = o->worldMatrix();
    const bool carried = !SamePlacement(parent, _keepParent);
    const bool movedItself = Vec2::Distance(o->anchoredPosition, _keepLocal) > kRestSlack;
    shape.tx = _keepShape.tx;   // its turn and size alone: a tilt the level gives it
    shape.ty = _keepShape.ty;
    const bool turning = !SamePlacement(shape, _keepShape);
    const bool sliding = _edgeTween && _edgeTween->IsActive();
    _keepParent = parent;
    _keepShape = o->worldMatrix();
    _keepLocal = o->anchoredPosition;
    if (movedItself && !sliding && !_keepSlid) return false;   // a move of the level's own has it
    _keepSlid = sliding;
    _keepSlidAny = _keepSlidAny || sliding;
    if (carried || sliding || turning) {
        _keepStill = 0;
        _keepLeft -= Time::deltaTime();
        return _keepLeft > 0;
    }
    // Still for two frames in a row: a move begun just before the wait has had a frame to show.
    if (++_keepStill < 2) return true;
    // After a slide the whole item ends inside, as it rests now (a tilt may have widened it).
    if (_keepSlidAny) MoveBubbleToEdge();
    else SlideBackIfOut();
    return false;
}

void DragItem::OnAdViewsGrew() {
    if (gameObject()->activeInHierarchy()) KeepInPlayArea();
}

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
    Object* o = RectObject();
    const Vec2 p = CanvasCentre();
    const Rect box = o->canvasBounds();   // as shown: a turned or scaled item by its outer box
    const Vec2 inside{InsideOn(p.x, box.w / 2, area.x, area.x + area.w), InsideOn(p.y, box.h / 2, area.y, area.y + area.h)};
    const bool outX = inside.x != p.x, outY = inside.y != p.y;
    if (!outX && !outY) return;
    // Along the side it is farthest out on first (ties: up or down), the other one after.
    const Vec2 mid = area.center();
    const float mx = area.w / 2 - std::fabs(p.x - mid.x);
    const float my = area.h / 2 - std::fabs(p.y - mid.y);
    Vec2 target = p;
    if (outX && (!outY || mx < my)) target.x = inside.x;
    else target.y = inside.y;
    float d = Vec2::Distance(p, target);
    StopEdgeSlide();
    // The slide runs in the parent's own units, which may be moved, scaled or turned.
    Vec2 step = target - p;
    if (Object* parent = o->parent()) step = parent->worldMatrix().inverse().applyVector(step);
    _edgeTween = tw::AnchorPos(o, o->anchoredPosition + step, area.w > 0 ? d / area.w : 0)->SetOwner(this);
    _edgeTween->OnComplete([this] {
        _edgeTween = nullptr;
        MoveBubbleToEdge();   // still out on the other side: that one now
    });
}
