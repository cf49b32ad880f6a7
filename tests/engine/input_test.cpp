/*
 * Checks the path of a pointer from fed screen positions to handler calls and polled state.
 * Gesture tests build boxes in the scene, move a scripted finger over them and compare one shared
 * list of noted events; the raycast tests ask directly which object lies on top. The polling tests
 * feed raw pointer events and step the runtime before reading, because a press or release shows
 * for a single step. The last tests follow presses that begin on overlay layers, which the scene's
 * own view of the pointer leaves out.
 */
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "harness/finger.h"
#include "harness/fixture.h"

#include <string>
#include <vector>

using namespace engine;
using harness::Finger;

namespace {

std::vector<std::string> g_events;

// Appends an event to the shared list. Only a drag that repeats the entry just before it is
// dropped; drags of two different tags, or drags split by another event, stay separate.
void note(const std::string& s) {
    // Consecutive drags collapse: the tables care about order, not about the step count.
    if (s.ends_with(":drag") && !g_events.empty() && g_events.back() == s) return;
    g_events.push_back(s);
}

struct Probe : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler,
               IDragHandler, IEndDragHandler {
    std::string tag;
    void OnPointerDown(PointerEventData&) override { note(tag + ":down"); }
    void OnPointerUp(PointerEventData&) override { note(tag + ":up"); }
    void OnPointerClick(PointerEventData&) override { note(tag + ":click"); }
    void OnBeginDrag(PointerEventData&) override { note(tag + ":begin"); }
    void OnDrag(PointerEventData&) override { note(tag + ":drag"); }
    void OnEndDrag(PointerEventData&) override { note(tag + ":end"); }
};

// Handles drags but no press or click, like a scrolling list. Its moved field adds up the deltas,
// so a test can see whether any movement was lost on the way.
struct DragProbe : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::string tag;
    Vec2 moved;
    void OnBeginDrag(PointerEventData&) override { note(tag + ":begin"); }
    void OnDrag(PointerEventData& e) override { moved += e.delta; note(tag + ":drag"); }
    void OnEndDrag(PointerEventData&) override { note(tag + ":end"); }
};

// A button's handlers, no drag of its own: the list behind it takes the drag.
struct ClickOnly : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { note("btn:down"); }
    void OnPointerUp(PointerEventData&) override { note("btn:up"); }
    void OnPointerClick(PointerEventData&) override { note("btn:click"); }
};

// The Image is what makes the box a target for raycasts. Positions are the box's centre, so the
// default size reaches 100 units each way; a null parent puts it straight into the scene.
Object* box(const std::string& name, Object* parent, Vec2 pos, Vec2 size = {200, 200}) {
    Object* o = Object::Create(name, parent);
    o->anchoredPosition = pos;
    o->sizeDelta = size;
    o->AddComponent<Image>();
    return o;
}

// Works for any component with a tag member. The tag is set after the component is added, which is
// early enough as events only come once a finger moves.
template <class P>
P* probe(Object* o, const std::string& tag) {
    auto* p = o->AddComponent<P>();
    p->tag = tag;
    return p;
}

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
};

} // namespace

struct Gesture {
    const char* name;
    std::vector<Vec2> path;       // press at the first point, move through the rest, release at the last
    std::vector<std::string> expected;
};

TEST_F(InputTest, EventOrderForScriptedGestures) {
    // The item reaches from -100 to 100, so a release at 400 gives no click, while one at 10 does,
    // even after a drag. A click falls between up and end. In the list rows the button has no drag
    // handlers: the drag goes to the list, and the button gets its up before the list's begin,
    // with no click.
    const std::vector<Gesture> table = {
        {"tap", {{0, 0}}, {"item:down", "item:up", "item:click"}},
        {"9 px stays a press", {{0, 0}, {9, 0}}, {"item:down", "item:up", "item:click"}},
        {"11 px is a drag", {{0, 0}, {11, 0}}, {"item:down", "item:begin", "item:drag", "item:up", "item:click", "item:end"}},
        {"drag off the item", {{0, 0}, {150, 0}, {400, 0}}, {"item:down", "item:begin", "item:drag", "item:up", "item:end"}},
        {"drag back onto it", {{0, 0}, {400, 0}, {10, 0}}, {"item:down", "item:begin", "item:drag", "item:up", "item:click", "item:end"}},
        {"press on nothing", {{-400, 500}, {-300, 500}}, {}},
        {"button in a list: drag cancels the click", {{0, -400}, {0, -340}},
         {"btn:down", "btn:up", "list:begin", "list:drag", "list:end"}},
        {"button in a list: a tap clicks", {{0, -400}}, {"btn:down", "btn:up", "btn:click"}},
    };
    for (const Gesture& g : table) {
        SCOPED_TRACE(g.name);
        // The boxes of the row before would otherwise stay in the scene and take or add events.
        Runtime::Reset();
        g_events.clear();
        probe<Probe>(box("Item", nullptr, {0, 0}), "item");
        Object* list = box("List", nullptr, {0, -400}, {600, 300});
        probe<DragProbe>(list, "list");
        box("Btn", list, {0, 0}, {200, 100})->AddComponent<ClickOnly>();
        Finger f;
        f.press(Finger::At(g.path.front()));
        // The first point was the press, so the moves start at index 1; a tap has one point and
        // skips the loop.
        for (size_t i = 1; i < g.path.size(); ++i) f.moveTo(Finger::At(g.path[i]), 0, 1);
        f.release();
        EXPECT_EQ(g_events, g.expected);
    }
}

TEST_F(InputTest, FirstDragCarriesTheWholeMoveScaledByTheCanvas) {
    Screen::setSize(2160, 3840);   // canvas scale 2
    auto* d = probe<DragProbe>(box("Item", nullptr, {0, 0}), "item");
    Finger f;
    // The first move of 3 units is small and may not start a drag by itself. Whenever the drag
    // does start, its first delta has to count from the press, or the sum would fall short of 20.
    f.press(Finger::At({0, 0})).moveTo(Finger::At({3, 0}), 0, 1).moveTo(Finger::At({10, 0}), 0, 1);
    EXPECT_FLOAT_EQ(d->moved.x, 20);   // 10 canvas units = 20 screen pixels, none lost to the threshold
    f.release();
}

TEST_F(InputTest, TopmostHitFollowsDrawOrder) {
    Object* a = box("A", nullptr, {0, 0});
    Object* b = box("B", nullptr, {50, 0});
    // A covers x from -100 to 100 and B from -50 to 150, so 25 lies inside both and the draw order
    // decides.
    Vec2 p = Screen::CanvasToScreen({25, 0});
    EXPECT_EQ(input::RaycastTop(p), b);                      // drawn later
    EXPECT_EQ(input::RaycastAll(p), (std::vector<Object*>{b, a}));

    b->GetComponent<Image>()->raycastTarget = false;         // falls through
    EXPECT_EQ(input::RaycastTop(p), a);
    b->GetComponent<Image>()->raycastTarget = true;

    Object* layer = Object::Create("Layer");
    // As first sibling the layer would be drawn below A and B; it is the Overlay that lifts it
    // above them.
    layer->SetAsFirstSibling();
    layer->AddComponent<Overlay>();
    Object* c = box("C", layer, {0, 0});
    EXPECT_EQ(input::RaycastTop(p), c);                      // first in the tree, drawn on top

    c->SetActive(false);
    // An inactive object takes no hits, so B is on top again.
    EXPECT_EQ(input::RaycastTop(p), b);

    auto* group = b->AddComponent<CanvasGroup>();
    // The group switches off hits for B although its Image is still a raycast target.
    group->blocksRaycasts = false;
    EXPECT_EQ(input::RaycastTop(p), a);
}

TEST_F(InputTest, RectMaskClipsHits) {
    Object* mask = box("Mask", nullptr, {0, 0}, {100, 100});
    // With its own image out of the way, a hit at 40 can only be the inner box and a miss at 150
    // really returns null.
    mask->GetComponent<Image>()->raycastTarget = false;
    mask->AddComponent<RectMask>();
    box("Inner", mask, {120, 0}, {200, 200});   // spans x 20..220 in canvas
    // The mask shows x from -50 to 50, so only 20 to 50 of the inner box can be hit: 40 is inside
    // and 150 is not.
    EXPECT_EQ(input::RaycastTop(Screen::CanvasToScreen({40, 0})), mask->Find("Inner"));
    EXPECT_EQ(input::RaycastTop(Screen::CanvasToScreen({150, 0})), nullptr);   // outside the mask
    // An overlay below the mask draws after everything, unclipped: it takes the finger there too.
    Object* toast = box("Toast", mask, {150, 300}, {100, 100});
    toast->AddComponent<Overlay>();
    EXPECT_EQ(input::RaycastTop(Screen::CanvasToScreen({150, 300})), toast);
}

TEST_F(InputTest, DisabledHandlersAndInactiveObjectsGetNothing) {
    Object* item = box("Item", nullptr, {0, 0});
    auto* p = probe<Probe>(item, "item");
    // Only the component is disabled. The box is still under the finger, but nothing is passed to
    // its handlers.
    p->setEnabled(false);
    Finger f;
    f.drag(Finger::At({0, 0}), Finger::At({100, 0}), 0.1);
    EXPECT_TRUE(g_events.empty());

    // Deactivated under the finger: the rest of the gesture is lost, nothing crashes.
    p->setEnabled(true);
    struct Hider : Component, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { gameObject()->SetActive(false); }
    };
    item->AddComponent<Hider>();
    f.drag(Finger::At({0, 0}), Finger::At({100, 0}), 0.1);
    // The press reaches both components on the item, so the down is noted; drag, up and click
    // never come because the object is inactive by then.
    EXPECT_EQ(g_events, (std::vector<std::string>{"item:down"}));
}

TEST_F(InputTest, DestroyedDuringTheGestureIsSafe) {
    Object* item = box("Item", nullptr, {0, 0});
    probe<Probe>(item, "item");
    Finger f;
    f.press(Finger::At({0, 0})).moveTo(Finger::At({50, 0}), 0, 1);
    // The object is only marked here, yet from this moment it gets neither further drags nor an up
    // or end, so handlers can't rely on an end for every begin.
    Object::Destroy(item);
    f.moveTo(Finger::At({80, 0}), 0, 1).release();
    EXPECT_EQ(g_events, (std::vector<std::string>{"item:down", "item:begin", "item:drag"}));
}

TEST_F(InputTest, PolledStateAndTouches) {
    // In this mode the pointer is also listed as a touch, so one feed can be checked in both
    // forms.
    input::SetTouchDevice(true);
    input::FeedPointerDown({100, 200});
    Runtime::Step(Runtime::kFixedDelta);
    EXPECT_TRUE(input::GetMouseButtonDown(0));
    EXPECT_TRUE(input::GetMouseButton(0));
    ASSERT_EQ(input::touchCount(), 1);
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Began);

    // The next step clears the down edge, and the touch's delta is the way since the step before:
    // 120 - 100 = 20.
    input::FeedPointerMove({120, 200});
    Runtime::Step(Runtime::kFixedDelta);
    EXPECT_FALSE(input::GetMouseButtonDown(0));
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input::GetTouch(0).deltaPosition, Vec2(20, 0));
    EXPECT_EQ(input::mousePosition(), Vec2(120, 200));

    // A step without a move turns the touch from Moved to Stationary; it stays listed while held.
    Runtime::Step(Runtime::kFixedDelta);
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Stationary);

    input::FeedPointerUp({120, 200});
    Runtime::Step(Runtime::kFixedDelta);
    EXPECT_TRUE(input::GetMouseButtonUp(0));
    EXPECT_FALSE(input::GetMouseButton(0));
    // A finished touch stays listed for one step with the phase Ended, so code that polls once a
    // frame can see the release. The step after that removes it.
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Ended);
    Runtime::Step(Runtime::kFixedDelta);
    EXPECT_EQ(input::touchCount(), 0);
    EXPECT_FALSE(input::GetMouseButtonUp(0));
}

TEST_F(InputTest, FocusPausesAndTellsListeners) {
    struct Pausable : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* c = Object::Create("P")->AddComponent<Pausable>();
    std::vector<bool> heard;
    int id = input::AddFocusListener([&](bool f) { heard.push_back(f); });
    // Components and listeners hear opposite values: losing focus is pause true for the component
    // but focus false for the listener.
    input::FeedFocus(false);
    input::FeedFocus(false);   // no change: nothing twice
    input::FeedFocus(true);
    Runtime::Step(Runtime::kFixedDelta);
    EXPECT_EQ(c->seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(input::hasFocus());
    input::RemoveFocusListener(id);
    // This is a real change, as focus was just regained, so a count still at 2 shows that the
    // listener is gone.
    input::FeedFocus(false);
    Runtime::Step(Runtime::kFixedDelta);
    EXPECT_EQ(heard.size(), 2u);
}

// While a pointer is down the event system says what it holds and whether its press landed in
// an overlay layer, which then owns the whole gesture wherever it goes.
TEST_F(InputTest, APressKnowsWhatItHoldsAndWhetherItLandedOnAnOverlay) {
    Object* item = box("Item", nullptr, {0, 0});
    probe<Probe>(item, "item");
    Object* layer = Object::Create("Popup");
    // The panel below covers y from 350 to 650 and has no handlers: a press on it holds nothing,
    // yet still counts as landing on an overlay.
    layer->AddComponent<Overlay>()->layer = 5;
    box("Panel", layer, {0, 500}, {600, 300});
    struct Case { const char* what; Vec2 press, moveTo; bool holds, onOverlay; } cases[] = {
        {"on the item", {0, 0}, {0, 0}, true, false},
        {"on the item, dragged under the popup", {0, 0}, {0, 500}, true, false},
        {"on the popup", {0, 500}, {0, 500}, false, true},
        {"on the popup, dragged over the item", {0, 500}, {0, 0}, false, true},
        {"on nothing", {-400, -600}, {0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Finger f;
        f.press(Finger::At(c.press)).moveTo(Finger::At(c.moveTo), 0.1);
        // Both answers are settled by where the press landed. Dragging from the item to the popup,
        // or back, changes neither until the release.
        EXPECT_EQ(input::IsHeld(item), c.holds);
        EXPECT_EQ(input::PressOnOverlay(), c.onOverlay);
        f.release();
        EXPECT_FALSE(input::IsHeld(item));
        EXPECT_FALSE(input::PressOnOverlay());
    }
}

// The scene reads the pointer without the presses that began on an overlay layer: those are
// neither pressed, held nor released for it and their touches are not listed, wherever they go.
TEST_F(InputTest, TheScenesPolledPointerLeavesOutPressesThatBeganOnAnOverlay) {
    // Counts what the scene's pointer reports in each Update. The bools add 0 or 1, so down and up
    // count presses and releases, while held and touched count frames.
    struct Watch : Component {
        int down = 0, held = 0, up = 0, touched = 0, touchesUp = 0;
        void Update() override {
            down += input::scene::GetMouseButtonDown(0);
            held += input::scene::GetMouseButton(0);
            up += input::scene::GetMouseButtonUp(0);
            for (int i = 0; i < input::scene::touchCount(); ++i) {
                ++touched;
                touchesUp += input::scene::GetTouch(i).phase == TouchPhase::Ended;
            }
        }
    };
    Object* layer = Object::Create("Popup");
    layer->AddComponent<Overlay>()->layer = 5;
    box("Panel", layer, {0, 500}, {600, 300});
    // The board covers y from -450 to -150, well clear of the panel, so each press point below has
    // one clear owner.
    box("Board", nullptr, {0, -300}, {600, 300});
    struct Case { const char* what; Vec2 press, moveTo; bool seen; } cases[] = {
        {"on the popup", {0, 500}, {0, 500}, false},
        {"on the popup, dragged over the board", {0, 500}, {0, -300}, false},
        {"on the board, dragged under the popup", {0, -300}, {0, 500}, true},
        {"on nothing", {-400, -800}, {0, 0}, true},
    };
    for (bool touch : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (touch ? ", touch" : ", mouse"));
            input::SetTouchDevice(touch);
            // A fresh watcher in each row starts its counts at zero.
            Watch* w = Object::Create("Watch")->AddComponent<Watch>();
            Finger f;
            f.press(Finger::At(c.press)).moveTo(Finger::At(c.moveTo), 0.1).release();
            // One more frame lets the watcher's Update see the release.
            frames(1);
            EXPECT_EQ(w->down, c.seen ? 1 : 0);
            EXPECT_EQ(w->up, c.seen ? 1 : 0);
            // The exact number depends on how many steps the move takes, so more than 3 stands for
            // held throughout; an unseen press has to stay at 0 to 3.
            EXPECT_EQ(w->held > 3, c.seen) << w->held << " frames held";
            EXPECT_EQ(w->touched > 3, touch && c.seen) << w->touched << " frames touched";
            EXPECT_EQ(w->touchesUp, touch && c.seen ? 1 : 0);
            Object::Destroy(w->gameObject());
            // Destruction waits for a frame, so the old watcher is gone before the next row
            // begins.
            frames(1);
        }
    }
    // An overlay's press let go in the same frame as a new press on the board: the board
    // hears only its own.
    Watch* w = Object::Create("Watch")->AddComponent<Watch>();
    input::SetTouchDevice(false);
    // The first frame has only the popup's press and leaves the counts at zero. The second carries
    // the popup's release and the board's press together: down and held become 1, and up stays 0
    // because that release belongs to the popup.
    input::FeedPointerDown(Screen::CanvasToScreen({0, 500}));
    frames(1);
    input::FeedPointerUp(Screen::CanvasToScreen({0, 500}));
    input::FeedPointerDown(Screen::CanvasToScreen({0, -300}));
    frames(1);
    EXPECT_EQ(w->down, 1);
    EXPECT_EQ(w->up, 0);
    EXPECT_EQ(w->held, 1);
    input::FeedPointerUp(Screen::CanvasToScreen({0, -300}));
    frames(1);
    EXPECT_EQ(w->up, 1);
    // A board press whose release was lost, then a press on the popup: the board's is over.
    input::FeedPointerDown(Screen::CanvasToScreen({0, -300}));
    frames(1);
    // A second press with no release in between ends the board's hold. The count is saved a frame
    // later, and three more frames must not raise it.
    input::FeedPointerDown(Screen::CanvasToScreen({0, 500}));
    frames(1);
    const int held = w->held;
    frames(3);
    EXPECT_EQ(w->held, held) << "still held for the board";
    input::FeedPointerUp(Screen::CanvasToScreen({0, 500}));
    frames(1);
    // Still the 1 from the earlier board press: neither the lost release nor the popup's own one
    // is reported to the scene.
    EXPECT_EQ(w->up, 1);
}
