/*
 * Checks how a draggable item reports a press, follows the pointer and comes to rest inside the
 * part of the screen the finger can reach. A release outside that area starts a slide back, and so
 * does an ad view that grows over a resting item. Many tests call OnDrag or OnEndDrag directly
 * with a hand-made event, so the item's position alone decides the result. The area is worked out
 * on a 1080 by 1920 canvas with its origin in the centre, which is where the expected numbers come
 * from.
 */
#include "game_fixture.h"

#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/SDK/Ads/AdViewCover.h"

#include "engine/sdk/ads_common/ad_sim.h"
#include "engine/signal/signal.h"

using namespace engine;
using harness::Finger;

class DragItemTest : public GameTest {
protected:
    // Builds an item on the canvas and writes each of its events to log. enableDrag is set inside
    // the build scope, so it is already in place when the item starts up.
    DragItem* makeItem(Vec2 at, bool enabled = true) {
        DragItem* item = nullptr;
        {
            BuildScope scope;   // fields first, as a template would set them
            item = AddDragItem<DragItem>(*canvas, "Item", nullptr, at);
            item->enableDrag = enabled;
        }
        item->onDragItem.AddListener([this](bool b) { log.push_back(b ? "drag" : "drag(false)"); });
        item->onBeGinDrag.AddListener([this] { log.push_back("begin"); });
        item->onPointerDown.AddListener([this] {
            // The entry also tells the order: "poc_4,down" is written only if the touch sound has
            // already played exactly once when the event arrives. This is why the recorder is
            // cleared before each row.
            log.push_back(rec->soundCount("poc_4") == 1 ? "poc_4,down" : "down");
        });
        item->onPointerUp.AddListener([this] {
            // Looks at the newest audio record: the release must come after the loop has been
            // switched off, so that record has to be an effect loop with its flag false.
            bool loopOff = !rec->audio().records().empty() &&
                           rec->audio().records().back().kind == audio::AudioRecord::Kind::EffectLoop &&
                           !rec->audio().records().back().flag;
            log.push_back(loopOff ? "loop off,up" : "up");
        });
        return item;
    }
    std::vector<std::string> log;
};

TEST_F(DragItemTest, EventOrderOfAPressDragAndRelease) {
    // A drag is framed by drag(false): once before it begins and once after the release. A
    // disabled item reports nothing at all.
    struct Row {
        bool enabled;
        std::vector<std::string> expect;
        bool moves;
    } rows[] = {
        {true, {"poc_4,down", "drag(false)", "begin", "drag", "loop off,up", "drag(false)"}, true},
        {false, {}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.enabled ? "enabled" : "disabled");
        log.clear();
        rec->clear();
        DragItem* item = makeItem({0, 0}, r.enabled);
        frames(1);
        EXPECT_EQ(item->img->raycastTarget, r.enabled);
        Finger().drag(item, harness::Target::At({200, 100}), 0.3);
        // Collapse the repeated moves into one entry.
        std::vector<std::string> seen;
        // Only a "drag" straight after another "drag" is dropped: begin, drag, drag, drag becomes
        // begin, drag, while any other event that came twice stays in and fails the comparison.
        for (auto& s : log)
            if (seen.empty() || seen.back() != s || s != "drag") seen.push_back(s);
        EXPECT_EQ(seen, r.expect);
        EXPECT_EQ(item->gameObject()->anchoredPosition != Vec2(0, 0), r.moves);
        if (!r.enabled) {
            EXPECT_TRUE(rec->sounds().empty()) << "no touch sound for a disabled item";
        }
        // The next row's item is made at the same point, so this one has to be gone first.
        Object::Destroy(item->gameObject());
        frames(1);
    }
}

TEST_F(DragItemTest, PressAndReleaseWithoutMovementRaiseNoDragEvent) {
    DragItem* item = makeItem({0, 0});
    frames(1);
    Finger().tap(item);
    // The events of dragging belong to movement; a plain tap leaves only the press and the
    // release.
    EXPECT_EQ(log, (std::vector<std::string>{"poc_4,down", "loop off,up"}));
}

TEST_F(DragItemTest, MovementIsDividedByTheCanvasScale) {
    // Twice the canvas width of 1080 gives a scale of 2, so a pointer move of (10, -4) pixels
    // shifts the item by (5, -2).
    Screen::setSize(2160, 3840);
    DragItem* item = makeItem({0, 0});
    frames(1);
    PointerEventData e;
    e.delta = {10, -4};
    item->OnDrag(e);
    EXPECT_EQ(item->gameObject()->anchoredPosition, Vec2(5, -2));
    // Switching the drag off has to work for a direct OnDrag call as well, not just by taking the
    // item out of the touch test.
    item->SetDrag(false);
    item->OnDrag(e);
    EXPECT_EQ(item->gameObject()->anchoredPosition, Vec2(5, -2));
    EXPECT_FALSE(item->img->raycastTarget);
}

TEST_F(DragItemTest, DroppedOutsideSlidesBackInsideTheNearestEdge) {
    struct Leg { Vec2 to; double seconds; };
    // The canvas edges are at 540 and 960, and an item slides to 100 inside them, 440 and 860, at
    // 1080 units a second: from 700 to 440 is 260 units, about 0.24 s. Past a corner it makes two
    // legs, first the vertical and then the horizontal.
    struct Row { Vec2 drop; std::vector<Leg> legs; } rows[] = {
        {{700, 0}, {{{440, 0}, 260.0 / 1080}}},
        {{-700, 0}, {{{-440, 0}, 260.0 / 1080}}},
        {{0, -1000}, {{{0, -860}, 140.0 / 1080}}},
        {{700, 1200}, {{{700, 860}, 340.0 / 1080}, {{440, 860}, 260.0 / 1080}}},
        {{540, 0}, {}},   // exactly on the edge: visible, stays
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.drop.x) + "," + std::to_string(r.drop.y));
        DragItem* item = makeItem(r.drop);
        frames(1);
        PointerEventData e;
        item->OnEndDrag(e);
        for (const Leg& leg : r.legs) {
            Vec2 before = item->gameObject()->anchoredPosition;
            // Stops two frames short of the leg's end to show that the item is moving but hasn't
            // arrived; the two frames after that complete it.
            seconds(leg.seconds - 2.0 / 60);
            EXPECT_NE(item->gameObject()->anchoredPosition, leg.to) << "not there before its time";
            EXPECT_NE(item->gameObject()->anchoredPosition, before);
            frames(2);   // the frame in which the leg's time has passed
            Vec2 p = item->gameObject()->anchoredPosition;
            EXPECT_NEAR(p.x, leg.to.x, 0.01);
            EXPECT_NEAR(p.y, leg.to.y, 0.01);
        }
        // Time for a leg too many to show itself; an item with no legs must still be where it was
        // dropped.
        seconds(0.5);
        Vec2 end = r.legs.empty() ? r.drop : r.legs.back().to;
        EXPECT_NEAR(item->gameObject()->anchoredPosition.x, end.x, 0.01);
        EXPECT_NEAR(item->gameObject()->anchoredPosition.y, end.y, 0.01);
        Object::Destroy(item->gameObject());
        frames(1);
    }
}

TEST_F(DragItemTest, SecondMoveItemReplacesTheFirst) {
    DragItem* item = makeItem({0, 0});
    frames(1);
    int firstDone = 0, secondDone = 0;
    // Cut off after 5 frames. Its callback must never run, as the move didn't reach its end.
    item->MoveItem({0, 0}, {300, 0}, [&] { ++firstDone; });
    frames(5);
    item->MoveItem({-100, 0}, {-100, 400}, [&] { ++secondDone; });
    EXPECT_EQ(item->gameObject()->anchoredPosition, Vec2(-100, 0)) << "the start is set at once";
    seconds(1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_NEAR(item->gameObject()->anchoredPosition.x, -100, 0.01);
    EXPECT_NEAR(item->gameObject()->anchoredPosition.y, 400, 0.01);
}

TEST_F(DragItemTest, ReturnPointsAreRecordedOnActivation) {
    DragItem* item = makeItem({120, -40});
    frames(1);
    // Moved away by hand after the item has started, so both resets must use the point recorded
    // then, not the current one.
    item->gameObject()->anchoredPosition = {500, 500};
    item->ResetPosAnChor();
    EXPECT_EQ(item->gameObject()->anchoredPosition, Vec2(120, -40));
    item->gameObject()->anchoredPosition = {0, 0};
    item->ResetPos();
    EXPECT_NEAR(item->gameObject()->anchoredPosition.x, 120, 1e-3);
    EXPECT_NEAR(item->gameObject()->anchoredPosition.y, -40, 1e-3);
    item->RotateOnDrag({0, 0, 30});
    seconds(0.8);
    EXPECT_NEAR(item->gameObject()->worldRotation(), 30, 1e-3);
}

namespace {
namespace ads = engine::sdk::ads;
// Registers an ad view that counts as loaded and visible without any real ad. The registry
// outlives the item, so each row removes its views again.
void ShowView(const char* unit, ads::AdFormat f, ads::ViewAnchor a) {
    ads::AdView& v = ads::views::get("test", unit);
    v.format = f;
    v.anchor = a;
    v.loaded = v.visible = true;
}
} // namespace

// The ad views take the touches on them, so the place an item slides back to leaves them out:
// the banner's strip at the bottom, and the medium rectangle's while it shows.
TEST_F(DragItemTest, DroppedUnderAnAdViewSlidesClearOfIt) {
    // The banner is 137.5 high, so the lowest resting place rises to -960 + 137.5 + 100 = -722.5;
    // the medium rectangle is 687.5 high, which gives -172.5. A drop at -700 is above the banner's
    // limit and stays, and with both views showing the taller one decides.
    struct Row { const char* what; bool banner, mrec; Vec2 drop; float endY; } rows[] = {
        {"no ad", false, false, {0, -900}, -900},
        {"under the banner", true, false, {0, -900}, -960 + 137.5f + 100},
        {"below the screen with a banner", true, false, {0, -1100}, -960 + 137.5f + 100},
        {"above the banner, in the open", true, false, {0, -700}, -700},
        {"under the medium rectangle", true, true, {0, -600}, -960 + 250 * 2.75f + 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.banner) ShowView("banner", ads::AdFormat::Banner, ads::ViewAnchor::BottomCenter);
        if (r.mrec) ShowView("mrec", ads::AdFormat::MRec, ads::ViewAnchor::BottomCenter);
        DragItem* item = makeItem(r.drop);
        frames(1);
        PointerEventData e;
        item->OnEndDrag(e);
        seconds(1.5);
        EXPECT_NEAR(item->gameObject()->anchoredPosition.x, r.drop.x, 0.01);
        EXPECT_NEAR(item->gameObject()->anchoredPosition.y, r.endY, 0.01);
        Object::Destroy(item->gameObject());
        ads::views::remove("test", "banner");
        ads::views::remove("test", "mrec");
        frames(1);
    }
}

// An item that sits under another object (a board, a bowl, a bin) is judged and slid back by
// where it shows on the canvas, whatever its parent's place, size or turn.
TEST_F(DragItemTest, UnderAMovedScaledOrTurnedParentSlidesBackInCanvasSpace) {
    // Each parent makes local and canvas positions disagree. Under the parent at (300, -500), a
    // drop at canvas (100, -1000) is (-200, -500) locally, which would look well inside; at half
    // scale, canvas 700 is 1400 locally.
    struct Row { const char* what; Vec2 parentAt; float scale, turn; Vec2 dropCanvas; Vec2 endCanvas; } rows[] = {
        {"moved parent, dropped in the open", {300, -500}, 1, 0, {0, 200}, {0, 200}},
        {"moved parent, dropped below", {300, -500}, 1, 0, {100, -1000}, {100, -860}},
        {"scaled parent, dropped right", {0, 0}, 0.5f, 0, {700, 0}, {440, 0}},
        {"turned parent, dropped left", {200, 100}, 1, 90, {-700, 300}, {-440, 300}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Object* parent = Object::Create("Holder", canvas);
        parent->anchoredPosition = r.parentAt;
        parent->localScale = {r.scale, r.scale, 1};
        parent->localRotation = r.turn;
        DragItem* item = nullptr;
        {
            BuildScope scope;
            item = AddDragItem<DragItem>(*parent, "Item", nullptr, {0, 0});
        }
        item->gameObject()->setCanvasPosition(r.dropCanvas);
        frames(1);
        PointerEventData e;
        item->OnEndDrag(e);
        seconds(1.5);
        // Read on the canvas, since anchoredPosition counts from the parent and would hide the
        // result.
        Vec2 at = harness::Finger::CanvasCentre(item->gameObject());
        EXPECT_NEAR(at.x, r.endCanvas.x, 0.05);
        EXPECT_NEAR(at.y, r.endCanvas.y, 0.05);
        Object::Destroy(parent);
        frames(1);
    }
}

// A slide back takes the whole item inside, not only its centre: one wider or taller than the
// inset stops with its edge on the screen's edge; one wider than the screen keeps to its middle.
TEST_F(DragItemTest, ALargeItemSlidesWhollyInside) {
    // The distance kept from an edge is 100 or half the item's size, whichever is larger: 320 wide
    // stops at 540 - 160 = 380, 400 tall at -960 + 200 = -760. At 1200 wide no place fits across,
    // so x stays at 0 and only the height is corrected.
    struct Row { const char* what; Vec2 size, drop, end; } rows[] = {
        {"wide, past the right edge", {320, 200}, {700, 0}, {380, 0}},
        {"tall, below the bottom", {200, 400}, {0, -1100}, {0, -760}},
        {"wider than the screen, below the bottom", {1200, 100}, {0, -1100}, {0, -860}},
        {"small, past the left edge", {100, 100}, {-700, 0}, {-440, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DragItem* item = makeItem(r.drop);
        item->gameObject()->sizeDelta = r.size;
        frames(1);
        PointerEventData e;
        item->OnEndDrag(e);
        seconds(1.5);
        EXPECT_NEAR(item->gameObject()->anchoredPosition.x, r.end.x, 0.01);
        EXPECT_NEAR(item->gameObject()->anchoredPosition.y, r.end.y, 0.01);
        Object::Destroy(item->gameObject());
        frames(1);
    }
}

// When an ad view comes to cover more of the screen, the items now under it slide clear once
// they rest; an item a finger holds, one switched off and one the level moves itself are left
// alone.
TEST_F(DragItemTest, ItemsAnAdViewComesToCoverSlideClearOnceTheyRest) {
    // These come to -722.5 and -172.5, the same resting heights as for an item dropped under the
    // views.
    const float aboveBanner = -960 + 137.5f + 100, aboveMRec = -960 + 250 * 2.75f + 100;
    // What the item is doing when the ad view appears; it decides whether the slide starts at
    // once, waits or never comes.
    enum class Then { Rests, Held, Off, LevelMovesIt, ParentMoves };
    struct Row { const char* what; Then then; bool mrec; Vec2 at; Vec2 end; } rows[] = {
        {"resting under the banner", Then::Rests, false, {100, -900}, {100, aboveBanner}},
        {"resting under the medium rectangle", Then::Rests, true, {100, -600}, {100, aboveMRec}},
        {"resting in the open", Then::Rests, false, {100, -700}, {100, -700}},
        {"held by a finger, then let go", Then::Held, false, {100, -900}, {100, aboveBanner}},
        {"switched off", Then::Off, false, {100, -900}, {100, -900}},
        {"sent off the screen by the level", Then::LevelMovesIt, false, {100, -900}, {100, -1300}},
        {"carried under the banner by its parent", Then::ParentMoves, false, {100, -600}, {100, aboveBanner}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Object* holder = Object::Create("Holder", canvas);
        holder->sizeDelta = {100, 100};
        DragItem* item = nullptr;
        {
            BuildScope scope;
            item = AddDragItem<DragItem>(*holder, "Item", nullptr, r.at);
        }
        frames(1);
        Finger finger;
        if (r.then == Then::Held) finger.press(item);
        if (r.then == Then::Off) item->SetDrag(false);
        // The level's own tween takes the item to -1300, below the screen, and it has to end
        // there: neither the signal nor the item's later rest may pull it back.
        if (r.then == Then::LevelMovesIt) tw::AnchorPos(item->gameObject(), {100, -1300}, 0.5f)->SetOwner(item);
        // The holder carries the item from -600 down to -900, under the banner, while the item's
        // own position in it doesn't change. The slide has to notice this motion and wait until
        // the holder stops.
        if (r.then == Then::ParentMoves) tw::AnchorPos(holder, {0, -300}, 0.5f)->SetOwner(holder);
        ShowView("banner", ads::AdFormat::Banner, ads::ViewAnchor::BottomCenter);
        if (r.mrec) ShowView("mrec", ads::AdFormat::MRec, ads::ViewAnchor::BottomCenter);
        // Sent after the views are visible, so that the items find the new, smaller area when they
        // react.
        Signals::Get<AdViewsGrewSignals>().Dispatch();
        seconds(1.5);
        // The finger never moves in this row, so the release alone, without any drag, has to start
        // the slide.
        if (r.then == Then::Held) {
            EXPECT_NEAR(harness::Finger::CanvasCentre(item->gameObject()).y, r.at.y, 0.01) << "stays under the finger";
            finger.release();
            seconds(1.5);
        }
        const Vec2 c = harness::Finger::CanvasCentre(item->gameObject());
        EXPECT_NEAR(c.x, r.end.x, 0.05);
        EXPECT_NEAR(c.y, r.end.y, 0.05);
        Object::Destroy(holder);
        ads::views::remove("test", "banner");
        ads::views::remove("test", "mrec");
        frames(1);
    }
}
