// Pointer input: the feed (platform, scripted input, test finger), the polled state, and the
// event system that turns presses and moves into UI pointer and drag events.
//
// Screen coordinates: pixels, origin at the bottom left, y up (engine::Screen converts to the
// canvas). Events are fed any time and processed at the start of the next frame, in order.
//
// Event rules: a press raycasts to the topmost hit-testable graphic under the pointer; each
// event goes to the nearest ancestor (or the object itself) with an active handler for it.
// Pointer down and up go to the object pressed. Begin-drag fires once the pointer has moved
// kDragThreshold pixels from the press, then drag with the delta in screen pixels (the first
// drag carries the whole movement since the press, so a dragged item stays under the finger),
// then end drag at release. When the drag goes to another object than the press (a list behind
// a button), the pressed object gets its pointer up at once and loses its click. On release: pointer up first, then click (only when released over the
// pressed object and no drag went elsewhere), then end drag. A press and release without
// movement raises no drag event. Inactive objects, disabled components, graphics with the
// hit-test flag off and groups that block nothing get nothing.
#pragma once
#include "engine/core/object.h"

#include <vector>

namespace engine {

constexpr float kDragThreshold = 10.0f;   // screen pixels

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;              // screen pixels, now
    Vec2 delta;                 // screen pixels since the last event
    Vec2 pressPosition;         // screen pixels where the press began
    Object* pointerPress = nullptr;     // object that took the press (down/up/click)
    Object* pointerDrag = nullptr;      // object that takes the drag
    Object* pointerEnter = nullptr;     // topmost hit object now
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    Vec3 worldPosition() const;         // position in world units
    Vec2 canvasPosition() const;
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e, float wheelDelta) = 0; };

// Hit testing: graphics (and anything else) that can take the pointer implement this.
struct IRaycastTarget {
    virtual ~IRaycastTarget() = default;
    virtual bool raycastEnabled() const = 0;             // hit-test flag
    virtual bool raycastHit(Vec2 canvasPoint) const = 0; // inside its shape
};
// A group that can stop everything below it from taking the pointer (a canvas group).
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool blocksRaycast() const = 0;    // false: nothing below is hit
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
    int fingerId = 0;
    Vec2 position;     // screen pixels
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

namespace input {
// ---- feed: platform, scripted input and the test finger --------------------------------------
void FeedPointerDown(Vec2 screen, int id = 0);   // id 0 is the mouse / first finger
void FeedPointerMove(Vec2 screen, int id = 0);
void FeedPointerUp(Vec2 screen, int id = 0);
void FeedWheel(float dy, Vec2 screen);
void FeedFocus(bool focused);                    // application focus lost / regained: ApplicationPause, listeners
void SetTouchDevice(bool isTouch);               // touch events: polled touches as well

// ---- polled state, valid for the current frame --------------------------------------------------
bool GetMouseButtonDown(int button);             // pressed this frame (button 0 only)
bool GetMouseButton(int button);                 // held
bool GetMouseButtonUp(int button);               // released this frame
Vec2 mousePosition();                            // screen pixels
int touchCount();
Touch GetTouch(int index);
bool touchSupported();
bool hasFocus();

// ---- the polled state as the scene below the overlay layers sees it ---------------------------
// A press that began on an overlay layer (a popup, a toast, an ad, a dialog) belongs to that: for
// the scene its button is neither pressed, held nor released, and its touch is not listed, from
// the press to the frame of its release. Whatever plays in the scene reads the pointer here.
namespace scene {
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
int touchCount();
Touch GetTouch(int index);
} // namespace scene

// ---- event system ---------------------------------------------------------------------------------
void Install();                 // sets ProcessFrame as the runtime's input hook, Reset as a reset hook
void ProcessFrame();            // runtime: once per frame, before Update (installed as the input hook)
void Reset();                   // drops queued events, presses, state and focus listeners (tests)
Object* RaycastTop(Vec2 screen);               // topmost object that would take a press there
std::vector<Object*> RaycastAll(Vec2 screen);  // hit objects, topmost first
bool IsPointerOverGameObject();
// A pointer that is down pressed this object or drags it (the finger still has it).
bool IsHeld(const Object* o);
// The current press of this pointer landed on something drawn in an overlay layer (a popup,
// a toast, an ad, a dialog): it belongs to that, not to the scene below. False when the
// pointer is up.
bool PressOnOverlay(int id = 0);

// Application focus listeners (the level flow shows an interstitial on return).
int AddFocusListener(std::function<void(bool focused)> fn);
void RemoveFocusListener(int id);
} // namespace input

} // namespace engine
