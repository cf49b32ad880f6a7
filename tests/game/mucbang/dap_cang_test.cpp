/*
 * Tests the claw-cracking step on a small board of its own, without the shrimp level around it.
 * MakeBench builds the claw, the hammer and a chosen number of frames, and Open arms the step and
 * counts its completions. Holding the hammer in a drag lands blows over time, each moving the claw
 * one frame on, and the step completes only on a release made after the last frame has been shown.
 */
#include "game/game_fixture.h"

#include "Scripts/GamePlay/MucBang/Level2/DapCang.h"

using namespace engine;
using harness::Finger;
using harness::Target;

namespace {
// A claw on a board with a hammer beside it; `frames` cracking frames.
struct Bench {
    DapCang* step = nullptr;
    int done = 0;
};

Bench MakeBench(Object* canvas, int frames) {
    Bench b;
    // The builder fills b through a reference, so b.step is set by the time Instantiate returns.
    // The scene owns the step, and Bench only points to it.
    Template tpl{"Claw", [&b, frames](Object& root) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        DapCang* step = root.AddComponent<DapCang>();
        Object* claw = Object::Create("Claw", &root);
        claw->sizeDelta = {300, 300};
        step->imgCang = claw->AddComponent<Image>();
        // The claw image takes no touches, so it can't catch a press meant for the hammer.
        step->imgCang->raycastTarget = false;
        for (int i = 0; i < frames; ++i)
            step->frameDap.push_back(sprites::Emoji(i % 2 ? "🦀" : "🦞", 160.0f + 10.0f * i));
        step->hammer = AddDragItem<Hammer>(root, "Hammer", sprites::Emoji("🔨", 200), {200, -300});
        step->trsBua = Object::Create("Head", step->hammer->gameObject());
        b.step = step;
    }};
    Object* o = Instantiate(tpl, canvas);
    // The board starts hidden, so the finger can reach the hammer only once Open has shown it.
    o->SetActive(false);
    return b;
}

void Open(Bench& b) {
    b.step->Init();
    // The callback holds a reference to the caller's Bench, which must therefore outlive every
    // blow and release of the test.
    b.step->DapCangDone([&b] { ++b.done; });
}
} // namespace

class DapCangTest : public GameTest {};

TEST_F(DapCangTest, EveryFrameThenAReleaseCompletesOnce) {
    Bench b = MakeBench(canvas, 3);
    Open(b);
    frames(1);
    EXPECT_EQ(b.step->imgCang->sprite, b.step->frameDap[0]);
    EXPECT_FLOAT_EQ(b.step->imgCang->gameObject()->size().x, 300) << "opening keeps the object's size";

    Finger().tap(b.step->hammer);
    EXPECT_EQ(b.step->frameIndex(), 0) << "a bare tap is no blow";
    EXPECT_EQ(rec->soundCount("dong_dinh"), 1);

    // Two blows' worth of dragging, then a release with a frame still to go.
    Finger f;
    f.press(b.step->hammer).moveTo(Target::At({0, 0}), 0.65).release();
    EXPECT_EQ(b.step->frameIndex(), 2);
    EXPECT_FALSE(b.step->isDone);
    EXPECT_EQ(b.done, 0);
    // The second blow shows frameDap[1], made at 160 + 10 * 1 = 170, so the index counts the
    // frames shown and runs one ahead of the array position.
    EXPECT_EQ(b.step->imgCang->gameObject()->size().x, 170) << "a blow shows its frame at native size";

    seconds(0.5);   // the end-of-drag blow lands: the last frame
    EXPECT_EQ(b.step->frameIndex(), 3);
    EXPECT_FALSE(b.step->isDone) << "only a release completes";
    // All three frames are out now, so the release that ends this tap is the one that completes.
    Finger().tap(b.step->hammer);
    EXPECT_TRUE(b.step->isDone);
    EXPECT_EQ(b.done, 1);
    EXPECT_FALSE(b.step->hammer->enableDrag);
    Finger().drag(b.step->hammer, Target::At({0, 0}), 0.5);
    seconds(1);
    EXPECT_EQ(b.done, 1);

    // Played again: Init re-arms it.
    Open(b);
    EXPECT_FALSE(b.step->isDone);
    EXPECT_EQ(b.step->frameIndex(), 0);
    EXPECT_TRUE(b.step->hammer->enableDrag);
}

TEST_F(DapCangTest, AReleaseWhileTheLastFrameIsPendingDoesNotComplete) {
    Bench b = MakeBench(canvas, 1);
    Open(b);
    frames(1);
    // The drag is too short for a blow while held. Its end leaves one pending, so the release
    // comes before the only frame is shown and can't count as the completing one.
    Finger().drag(b.step->hammer, Target::At({150, -250}), 0.1);
    EXPECT_TRUE(b.step->framePending());
    EXPECT_FALSE(b.step->isDone);
    seconds(0.4);
    EXPECT_EQ(b.step->frameIndex(), 1);
    EXPECT_EQ(b.done, 0);
    Finger().tap(b.step->hammer);
    EXPECT_EQ(b.done, 1);
}

TEST_F(DapCangTest, HammerStaysInItsBoxAndSwingsWhileHeld) {
    Bench b = MakeBench(canvas, 5);
    Open(b);
    frames(1);
    Finger f;
    // The target is far outside the box on both axes, so the hammer stops at the corner while the
    // finger goes on.
    f.press(b.step->hammer).moveTo(Target::At({900, 900}), 0.3);
    EXPECT_EQ(b.step->hammer->AnchorPos(), Vec2(Hammer::kMaxX, Hammer::kMaxY));
    f.wait(0.05);
    EXPECT_GT(b.step->trsBua->localRotation, 0.1f);
    f.moveTo(Target::At({-900, -900}), 0.3);
    EXPECT_EQ(b.step->hammer->AnchorPos(), Vec2(Hammer::kMinX, Hammer::kMinY));
    EXPECT_GE(b.step->frameIndex(), 1) << "blows keep coming at the box's edge";
    f.release();
    // The angle is taken right after the release and must be unchanged 0.3 seconds later.
    float angle = b.step->trsBua->localRotation;
    seconds(0.3);
    EXPECT_FLOAT_EQ(b.step->trsBua->localRotation, angle) << "the swing stops where it is";
}
