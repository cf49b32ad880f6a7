/*
 * Queues raw pointer, wheel and focus events and replays them once per frame, in order, as UI
 * handler calls and as polled button and touch state. ProcessFrame first clears the one-frame
 * flags, then takes each pointer event through the polled state, a raycast over the object tree
 * and the nearest ancestor with a matching handler. A press picks its targets once, and a
 * PointerState keeps them until the release. Everything shares one State, which also holds a
 * second set of button flags that ignores presses landing on overlay layers.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"
#include "engine/render/draw.h"
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <map>

namespace engine {

Vec3 PointerEventData::worldPosition() const { return Screen::ScreenToWorld(position); }
Vec2 PointerEventData::canvasPosition() const { return Screen::ScreenToCanvas(position); }

namespace input {
namespace {

struct Fed {
    enum Kind { Down, Move, Up, Wheel, Focus } kind;
    Vec2 pos;
    int id = 0;
    float wheel = 0;
    bool focused = true;
};

// What one pointer is doing between its press and its release. Objects are held weakly: a
// handler may destroy what it was pressed on.
struct PointerState {
    PointerEventData data;
    // Each target is looked up separately at the press, so the four handler kinds may sit on
    // different ancestors of the same hit. press is the one reported as pointerPress.
    Weak<Object> press, down, up, click, drag;
    // Set when a drag took the pointer away from the pressed object, so that onUp doesn't send a
    // second pointer up.
    bool upSent = false;
    bool onOverlay = false;     // the press landed in an overlay layer
};

struct State {
    std::vector<Fed> queue;
    std::map<int, PointerState> pointers;
    bool buttonDown = false, buttonHeld = false, buttonUp = false;
    bool sceneDown = false, sceneHeld = false, sceneUp = false;   // the same, for the scene
    // Outlives the entry in pointers: an ended touch stays listed until the next frame begins, and
    // touchInScene must still know where it started.
    std::map<int, bool> pressOnOverlay;   // by pointer: its last press landed on an overlay
    Vec2 mouse;
    bool touchDevice = false;
    std::vector<Touch> touches;
    bool focused = true;
    std::vector<std::pair<int, std::function<void(bool)>>> focusListeners;
    int lastListenerId = 0;
};

// Built on the first call, so events can be fed before any setup has run.
State& S() {
    static State s;
    return s;
}

bool g_installed = false;

void ensureInstalled() {
    if (!g_installed) Install();
}

// ---- handler lookup ------------------------------------------------------------------------

template <class H>
bool hasHandler(const Object* o) {
    // Only enabled components count, so an object whose handler is disabled is passed over and
    // nearest goes on to its parent.
    if (!o || !o->activeInHierarchy()) return false;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

template <class H>
Object* nearest(Object* o) {
    for (; o; o = o->parent())
        if (hasHandler<H>(o)) return o;
    return nullptr;
}

// Calls fn on every live handler of the object, over the components as they stood when the
// call began; a handler that disables or destroys a sibling stops that sibling from hearing.
template <class H, class Fn>
void execute(Object* o, Fn&& fn) {
    if (!o || !o->activeInHierarchy()) return;
    std::vector<Weak<Component>> snap;
    for (int i = 0; i < o->componentCount(); ++i)
        if (dynamic_cast<H*>(o->componentAt(i))) snap.emplace_back(o->componentAt(i));
    for (auto& w : snap) {
        Component* c = w.get();
        // Asked again before each call, since an earlier handler may have switched off the
        // component or the whole object.
        if (!c || !c->isActiveAndEnabled() || !o->activeInHierarchy()) continue;
        fn(*dynamic_cast<H*>(c));
    }
}

// ---- raycast -------------------------------------------------------------------------------

struct DeferredRay {
    int layer;
    const Object* obj;
};

bool insideClips(const std::vector<Rect>& clips, Vec2 p) {
    for (auto& r : clips)
        if (!r.contains(p)) return false;
    return true;
}

// Mirrors the draw walk so that what is drawn last is hit first. Group alpha doesn't matter
// here: a popup fading in from nothing already keeps the finger off what lies behind it.
void rayWalk(const Object* o, Vec2 p, std::vector<Rect>& clips, std::vector<Object*>& out,
             std::vector<DeferredRay>* deferred, bool isDeferredRoot) {
    if (!o->activeInHierarchy()) return;
    bool clip = false;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        // The overlay pass comes with a null list, so a layer nested inside another layer is
        // walked in place with its parent. In the first pass the two roots are exempt, and a layer
        // set on them is ignored.
        if (!isDeferredRoot && deferred)
            if (auto* l = dynamic_cast<LayerModifier*>(c); l && l->drawLayer() != 0) {
                deferred->push_back({l->drawLayer(), o});   // drawn later, outside the masks around it
                return;
            }
        // Returning here drops the object itself as well as its children, because hits are only
        // collected after this loop.
        if (auto* f = dynamic_cast<IRaycastFilter*>(c); f && !f->blocksRaycast()) return;
        if (auto* m = dynamic_cast<ClipModifier*>(c); m && m->clipsChildren()) clip = true;
    }
    // The object is tested against the masks of its ancestors only. Its own mask is pushed
    // afterwards and limits just its children.
    if (insideClips(clips, p)) {
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->componentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            if (auto* t = dynamic_cast<IRaycastTarget*>(c); t && t->raycastEnabled() && t->raycastHit(p)) {
                // A parent goes in before its children and an earlier sibling before a later one,
                // so the list runs from bottom to top. The break keeps an object with several hit
                // graphics to one entry.
                out.push_back(const_cast<Object*>(o));
                break;
            }
        }
    }
    if (clip) clips.push_back(o->canvasBounds());
    for (int i = 0; i < o->childCount(); ++i) rayWalk(o->child(i), p, clips, out, deferred, false);
    // Must match the push above, or the siblings walked next would be cut by this object's mask.
    if (clip) clips.pop_back();
}

// Hits topmost first; `overlayHits` (when asked) is how many of the first ones lie in overlay
// layers, which are hit before anything in the scene below them.
std::vector<Object*> raycastCanvas(Vec2 p, size_t* overlayHits = nullptr) {
    std::vector<Object*> hits;
    std::vector<DeferredRay> deferred;
    std::vector<Rect> clips;
    World& w = World::get();
    rayWalk(w.sceneRoot(), p, clips, hits, &deferred, true);
    rayWalk(w.persistentRoot(), p, clips, hits, &deferred, true);
    const size_t inScene = hits.size();
    // Layers 5 and 2 are walked as 2, then 5, so after the final reverse the hits of layer 5 come
    // first. The sort is stable because within one layer the object met later in the walk lies on
    // top.
    std::stable_sort(deferred.begin(), deferred.end(), [](const DeferredRay& a, const DeferredRay& b) { return a.layer < b.layer; });
    for (auto& d : deferred) {
        clips.clear();
        rayWalk(d.obj, p, clips, hits, nullptr, true);
    }
    // Counted before the reverse, which moves the overlay hits to the front: 3 scene hits and 5 in
    // total give 2, and those are the first two returned.
    if (overlayHits) *overlayHits = hits.size() - inScene;
    std::reverse(hits.begin(), hits.end());
    return hits;
}

// ---- dispatch ------------------------------------------------------------------------------

void fillData(PointerState& ps) {
    ps.data.pointerPress = ps.press.get();
    ps.data.pointerDrag = ps.drag.get();
}

void onDown(const Fed& f) {
    State& s = S();
    PointerState& ps = s.pointers[f.id];
    ps = PointerState{};
    PointerEventData& e = ps.data;
    e.pointerId = f.id;
    e.position = f.pos;
    e.pressPosition = f.pos;
    size_t overlayHits = 0;
    std::vector<Object*> hits = raycastCanvas(Screen::ScreenToCanvas(f.pos), &overlayHits);
    Object* hit = hits.empty() ? nullptr : hits.front();
    // Overlay hits sort before scene hits, so any overlay hit at all means the topmost one is in
    // an overlay.
    ps.onOverlay = overlayHits > 0;
    e.pointerEnter = hit;
    Object* down = nearest<IPointerDownHandler>(hit);
    Object* up = nearest<IPointerUpHandler>(hit);
    Object* click = nearest<IPointerClickHandler>(hit);
    // Either drag interface makes an object the drag target, so one that only implements OnDrag
    // works without a begin handler.
    Object* drag = hit;
    while (drag && !hasHandler<IBeginDragHandler>(drag) && !hasHandler<IDragHandler>(drag)) drag = drag->parent();
    // The down handler wins, then click, then up. For a label inside a button that only handles
    // clicks, the button becomes the pressed object.
    Object* press = down ? down : (click ? click : up);
    ps.press = press;
    ps.down = down;
    ps.up = up;
    ps.click = click;
    ps.drag = drag;
    e.eligibleForClick = click != nullptr;
    fillData(ps);
    execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void onMove(const Fed& f) {
    State& s = S();
    auto it = s.pointers.find(f.id);
    if (it == s.pointers.end()) return;   // hovering: nothing listens to that
    PointerState& ps = it->second;
    PointerEventData& e = ps.data;
    Vec2 last = e.position;
    e.position = f.pos;
    e.delta = f.pos - last;
    e.pointerEnter = RaycastTop(f.pos);
    Object* drag = ps.drag.get();
    if (!drag) return;
    if (!e.dragging) {
        // With a press at x = 100, a move to 106 covers 6 pixels and stops here. A move on to 112
        // covers 12 and starts the drag: OnBeginDrag sees a delta of 6, the OnDrag right after it
        // a delta of 12.
        if ((f.pos - e.pressPosition).length() < kDragThreshold) return;
        e.dragging = true;
        Object* press = ps.press.get();
        if (press && press != drag) {
            // The drag belongs to something else (a list behind a button): the press is over.
            if (!ps.upSent) {
                ps.upSent = true;
                fillData(ps);
                execute<IPointerUpHandler>(ps.up.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            }
            // Only a drag that belongs to another object costs the click. An object that handles
            // both still gets its click if released over itself.
            e.eligibleForClick = false;
            ps.press.reset();
        }
        fillData(ps);
        execute<IBeginDragHandler>(ps.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // The first drag carries the whole way from the press, so a dragged thing stays under
        // the finger instead of lagging by the threshold.
        e.delta = f.pos - e.pressPosition;
    }
    fillData(ps);
    // The handle is read again because OnBeginDrag may have destroyed the object; execute ignores
    // null.
    execute<IDragHandler>(ps.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void onUp(const Fed& f) {
    State& s = S();
    auto it = s.pointers.find(f.id);
    if (it == s.pointers.end()) return;
    // The state is moved out and erased before any handler runs, so during the release handlers
    // IsHeld and PressOnOverlay already treat this pointer as up.
    PointerState ps = std::move(it->second);
    s.pointers.erase(it);
    PointerEventData& e = ps.data;
    e.delta = f.pos - e.position;
    e.position = f.pos;
    Object* over = RaycastTop(f.pos);
    e.pointerEnter = over;
    fillData(ps);
    if (!ps.upSent) execute<IPointerUpHandler>(ps.up.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    Object* click = ps.click.get();
    // Compares the click handlers, not the hit objects: pressing a button's icon and releasing on
    // its label still clicks. The handle is read after pointer up, so a target destroyed there
    // gets no click.
    if (e.eligibleForClick && click && nearest<IPointerClickHandler>(over) == click) {
        e.clickCount = 1;
        fillData(ps);
        execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (e.dragging) {
        fillData(ps);
        execute<IEndDragHandler>(ps.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
}

void onWheel(const Fed& f) {
    Object* hit = RaycastTop(f.pos);
    Object* target = nearest<IScrollHandler>(hit);
    if (!target) return;
    // A wheel event belongs to no press, so it gets a fresh event with the press and drag fields
    // left empty.
    PointerEventData e;
    e.position = f.pos;
    e.pressPosition = f.pos;
    e.pointerEnter = hit;
    execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e, f.wheel); });
}

void onFocus(const Fed& f) {
    State& s = S();
    // Repeated reports of the same focus state stop here, so pause and listeners fire only on a
    // change.
    if (s.focused == f.focused) return;
    s.focused = f.focused;
    World::get().ApplicationPause(!f.focused);
    // Iterates over a copy because a listener may add or remove listeners. The lookup by id skips
    // one that was removed during this round; one that was added waits for the next change.
    auto listeners = s.focusListeners;
    for (auto& [id, fn] : listeners) {
        bool still = std::any_of(S().focusListeners.begin(), S().focusListeners.end(), [id = id](auto& l) { return l.first == id; });
        if (still) fn(f.focused);
    }
}

// ---- polled state --------------------------------------------------------------------------

Touch* findTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void applyPolled(const Fed& f) {
    State& s = S();
    // A focus event carries no position and must not move the mouse.
    if (f.kind == Fed::Wheel || f.kind == Fed::Focus) return;
    if (f.id == 0) {
        // Down and up in the same batch leave both one-frame flags set and held false, so a fast
        // click isn't missed by polling.
        if (f.kind == Fed::Down) { s.buttonDown = true; s.buttonHeld = true; }
        if (f.kind == Fed::Up) { s.buttonUp = true; s.buttonHeld = false; }
        s.mouse = f.pos;
    }
    if (!s.touchDevice) return;
    Touch* t = findTouch(f.id);
    switch (f.kind) {
    case Fed::Down:
        if (!t) { s.touches.push_back({}); t = &s.touches.back(); }
        *t = Touch{f.id, f.pos, {}, TouchPhase::Began};
        break;
    case Fed::Move:
        if (!t) break;
        // Deltas add up over the frame: moves of 3 and 4 pixels in one batch give 7.
        t->deltaPosition = t->deltaPosition + (f.pos - t->position);
        t->position = f.pos;
        // A finger that lands and moves in the same frame stays Began, so the poller still sees
        // the start of the touch.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        break;
    case Fed::Up:
        if (!t) break;
        t->deltaPosition = t->deltaPosition + (f.pos - t->position);
        t->position = f.pos;
        t->phase = TouchPhase::Ended;
        break;
    default:
        break;
    }
}

// The scene's view of a press, once the event system has found where it landed (a release
// is taken before it is dispatched, while the press is still known).
void applyScenePolled(const Fed& f, bool onOverlay) {
    State& s = S();
    if (f.kind == Fed::Down) s.pressOnOverlay[f.id] = onOverlay;
    if (f.id != 0) return;
    if (f.kind == Fed::Down) {
        s.sceneHeld = !onOverlay;   // a press whose release was lost ends here too
        if (!onOverlay) s.sceneDown = true;
    }
    if (f.kind == Fed::Up) {
        // A release counts for the scene only if the scene held the press, so closing a popup
        // doesn't look like a release in the level behind it.
        if (s.sceneHeld) s.sceneUp = true;
        s.sceneHeld = false;
    }
}

bool touchInScene(const Touch& t) {
    auto it = S().pressOnOverlay.find(t.fingerId);
    return it == S().pressOnOverlay.end() || !it->second;
}

void beginFramePolled() {
    State& s = S();
    s.buttonDown = false;
    s.buttonUp = false;
    s.sceneDown = false;
    s.sceneUp = false;
    // Ended touches stay through the frame that ended them and are dropped here, at the start of
    // the next.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

} // namespace

void Install() {
    Runtime::SetInputHook(&ProcessFrame);
    // Guarded so that repeated calls add the reset hook once.
    if (!g_installed) Runtime::AddResetHook(&Reset);
    g_installed = true;
}

void FeedPointerDown(Vec2 p, int id) { ensureInstalled(); S().queue.push_back({Fed::Down, p, id}); }
void FeedPointerMove(Vec2 p, int id) { ensureInstalled(); S().queue.push_back({Fed::Move, p, id}); }
void FeedPointerUp(Vec2 p, int id) { ensureInstalled(); S().queue.push_back({Fed::Up, p, id}); }
void FeedWheel(float dy, Vec2 p) {
    ensureInstalled();
    Fed f{Fed::Wheel, p, 0};
    f.wheel = dy;
    S().queue.push_back(f);
}
void FeedFocus(bool focused) {
    ensureInstalled();
    Fed f{Fed::Focus, {}, 0};
    f.focused = focused;
    S().queue.push_back(f);
}
void SetTouchDevice(bool isTouch) {
    S().touchDevice = isTouch;
    // Leaving touch mode drops the list, since applyPolled no longer updates it and its entries
    // would never end.
    if (!isTouch) S().touches.clear();
}

bool GetMouseButtonDown(int b) { return b == 0 && S().buttonDown; }
bool GetMouseButton(int b) { return b == 0 && S().buttonHeld; }
bool GetMouseButtonUp(int b) { return b == 0 && S().buttonUp; }
Vec2 mousePosition() { return S().mouse; }
int touchCount() { return static_cast<int>(S().touches.size()); }
Touch GetTouch(int i) {
    auto& t = S().touches;
    // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
    // callers should stay below touchCount.
    if (i < 0 || i >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(i)];
}
bool touchSupported() { return S().touchDevice; }
bool hasFocus() { return S().focused; }

namespace scene {
bool GetMouseButtonDown(int b) { return b == 0 && S().sceneDown; }
bool GetMouseButton(int b) { return b == 0 && S().sceneHeld; }
bool GetMouseButtonUp(int b) { return b == 0 && S().sceneUp; }
int touchCount() { return static_cast<int>(std::count_if(S().touches.begin(), S().touches.end(), touchInScene)); }
Touch GetTouch(int i) {
    for (const Touch& t : S().touches)
        if (touchInScene(t) && i-- == 0) return t;
    return {};
}
} // namespace scene

void ProcessFrame() {
    beginFramePolled();
    // Handlers may feed more (a scripted replay): those wait for the next frame.
    std::vector<Fed> batch;
    batch.swap(S().queue);
    for (const Fed& f : batch) {
        applyPolled(f);
        switch (f.kind) {
        case Fed::Down:
            // onDown overwrites the entry for this id, so without this step the old targets would
            // get no pointer up or end drag.
            if (S().pointers.count(f.id)) onUp(f);   // a lost release: close the old press first
            onDown(f);
            applyScenePolled(f, PressOnOverlay(f.id));
            break;
        case Fed::Move: onMove(f); break;
        case Fed::Up:
            applyScenePolled(f, PressOnOverlay(f.id));
            onUp(f);
            break;
        case Fed::Wheel: onWheel(f); break;
        case Fed::Focus: onFocus(f); break;
        }
    }
}

void Reset() {
    State& s = S();
    s.queue.clear();
    s.pointers.clear();
    s.buttonDown = s.buttonHeld = s.buttonUp = false;
    s.sceneDown = s.sceneHeld = s.sceneUp = false;
    s.pressOnOverlay.clear();
    s.mouse = {};
    s.touchDevice = false;
    s.touches.clear();
    s.focused = true;
    // lastListenerId keeps counting, so an id from before the reset can't remove a listener added
    // after it.
    s.focusListeners.clear();
}

Object* RaycastTop(Vec2 screen) {
    auto hits = raycastCanvas(Screen::ScreenToCanvas(screen));
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Object*> RaycastAll(Vec2 screen) { return raycastCanvas(Screen::ScreenToCanvas(screen)); }

bool IsPointerOverGameObject() { return RaycastTop(S().mouse) != nullptr; }

bool IsHeld(const Object* o) {
    // Needed because an emptied press or drag handle also yields null and would match.
    if (!o) return false;
    for (auto& [id, ps] : S().pointers)
        if (ps.press.get() == o || ps.drag.get() == o) return true;
    return false;
}

bool PressOnOverlay(int id) {
    auto it = S().pointers.find(id);
    return it != S().pointers.end() && it->second.onOverlay;
}

int AddFocusListener(std::function<void(bool)> fn) {
    S().focusListeners.emplace_back(++S().lastListenerId, std::move(fn));
    return S().lastListenerId;
}
void RemoveFocusListener(int id) {
    std::erase_if(S().focusListeners, [id](auto& l) { return l.first == id; });
}

} // namespace input
} // namespace engine
