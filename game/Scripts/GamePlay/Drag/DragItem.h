// Base of every tool, ingredient and object the player moves with a finger: an image inside
// the global canvas that follows the finger and reports to its level through four events.
//
// Events: onDragItem(true) on every move, onDragItem(false) when a drag begins and again when
// it ends; onBeGinDrag after the first; onPointerDown after the "poc_4" one-shot; onPointerUp
// after looping is switched off on the effect channel. While enableDrag is off none of the
// handlers does anything and the image lets the finger through.
// An item dropped outside the play area (the canvas less the ad views on it) slides back
// inside its nearest edge, whatever object it sits under, its whole rectangle inside. The play
// area is kept, not only checked at the release: when an ad view comes to cover more of the
// screen, and when a released item was still being carried by a moving parent, the item is
// checked again once it rests.
#pragma once
#include "Scripts/Extension/GameExtension.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/signal/event.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>

class DragItem : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public IMovedByLevel {
public:
    engine::Object* rectTransform = nullptr;   // the item's own rectangle
    engine::Image* img = nullptr;              // may be absent
    bool enableDrag = true;

    engine::Event<bool> onDragItem;
    engine::Event<> onPointerUp;
    engine::Event<> onPointerDown;
    engine::Event<> onBeGinDrag;

    engine::SequencePtr _sqItem;               // MoveItem's sequence
    engine::Vec2 posInitAnChor;                // return point, canvas units
    engine::Vec2 positionInit;                 // return point, world x and y

    static constexpr float kEdgeInset = 100;   // canvas units inside the edge a dropped item slides to
    static constexpr float kMoveItemTime = 0.7f;

    // Overridable handlers; derived items call these first to keep the base behaviour.
    virtual void OnValidate();                 // caches rectTransform and img from the object
    void OnEnable() override;                  // also starts hearing the ad views grow
    void OnDestroy() override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Awake() override;

    void SetDrag(bool on);                     // also the image's hit test
    void SetPosInit();                         // the current place becomes the return point
    void ResetPos();                           // world return point
    void ResetPosAnChor();                     // anchored return point
    // From `from` at once to `to` in 0.7 s, then done; replaces the previous MoveItem.
    void MoveItem(engine::Vec2 from, engine::Vec2 to, std::function<void()> done = {});
    engine::TweenPtr RotateOnDrag(engine::Vec3 euler);   // to euler.z in 0.7 s, shortest way

    // Both judge the item in canvas space against PlayArea(), so an item moved under a board,
    // a bowl or a bin is judged where the player sees it.
    bool IsNotVisible() const;                 // its centre is outside the play area (an edge counts as inside)
    // Slides back inside: along the side the centre is farthest out on first, until the whole
    // rectangle is inside (at least kEdgeInset from the edge for its centre).
    void MoveBubbleToEdge();
    void SlideBackIfOut();                     // MoveBubbleToEdge when IsNotVisible and not InFlight
    void StopEdgeSlide();                      // a finger took the item over
    // Once the item rests (no parent carrying it, no slide of its own running) and no popup is
    // open, SlideBackIfOut. Given up when the finger or a move of the level takes the item, it
    // is switched off or hidden, or it is still carried after kSettleWait seconds.
    void KeepInPlayArea();
    static constexpr float kSettleWait = 5.0f;
    engine::Vec2 CanvasCentre() const;         // centre of the item's rectangle, canvas space
    engine::Object* RectObject() const { return rectTransform ? rectTransform : gameObject(); }   // what moves
    // A move of the level's own (a fly home, in or out) has the item: a release during it
    // leaves the item to that move instead of sliding it inside.
    void FlyBy(engine::TweenPtr move) override;
    bool InFlight() const;                     // that move or MoveItem still runs

    // Where a finger can pick an item up: the global canvas without the strips the ad views
    // cover (the banner, and the medium rectangle while it shows), as they take the touches on
    // them. Canvas space; views are measured as shown, so a window's taller banner counts.
    // The level's own button row is kept clear of the same way while it shows: an item left
    // under a button could never be picked up again.
    static engine::Rect PlayArea();
    // Marks a row of controls along the top or bottom as kept clear. The world keeps the list,
    // so it goes with the scene that laid the row out.
    static void ReserveStrip(engine::Object* strip);

    engine::Vec2 AnchorPos() const;
    void SetAnchorPos(engine::Vec2 p);
    float W() const;                           // the global canvas's size
    float H() const;
    static engine::Object* _canvas();

private:
    bool KeepStep();                           // one frame of KeepInPlayArea; false: done
    void OnAdViewsGrew();

    engine::TweenPtr _edgeTween;
    engine::TweenPtr _flight;
    engine::TaskHandle _keep;
    engine::Affine _keepParent;                // the parent's placement last frame
    engine::Affine _keepShape;                 // the item's own placement last frame
    engine::Vec2 _keepLocal;                   // the item's own anchored position last frame
    float _keepLeft = 0;                       // seconds it may still wait for its parent
    bool _keepSlid = false;                    // its own slide ran in the last frame watched
    bool _keepSlidAny = false;                 // ... in any frame of this wait
    int _keepStill = 0;                        // frames in a row it has rested
};

// Builds a child object of parent carrying an image and an item of type T (inside a template
// build, so T's fields can be set before it wakes).
template <class T>
T* AddDragItem(engine::Object& parent, const std::string& name, engine::SpriteRef sprite, engine::Vec2 anchoredPos,
               engine::Vec2 size = {200, 200}) {
    static_assert(std::is_base_of_v<DragItem, T>, "AddDragItem<T>: T must derive from DragItem");
    engine::Object* o = engine::Object::Create(name, &parent);
    o->anchoredPosition = anchoredPos;
    o->sizeDelta = size;
    engine::Image* im = o->AddComponent<engine::Image>();
    im->sprite = std::move(sprite);
    im->preserveAspect = true;
    T* item = o->AddComponent<T>();
    item->rectTransform = o;
    item->img = im;
    return item;
}

// Clears a tool's drag, pointer-down and pointer-up listeners before a level step binds its own;
// a missing tool is fine.
inline void ClearEvents(DragItem* item) {
    if (!item) return;
    item->onDragItem.RemoveAllListeners();
    item->onPointerDown.RemoveAllListeners();
    item->onPointerUp.RemoveAllListeners();
}
