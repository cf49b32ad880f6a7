/*
 * Plays tweens and sequences on a fixed 60 fps clock and checks what they do to their target
 * object and when their callbacks run. A test starts a tween on a fresh object, steps the engine
 * by frames or seconds, then reads the object's fields and whatever the callbacks recorded. The
 * callbacks capture locals by reference, so those must outlive the steps that can fire them.
 * Expected values follow from frame counts: 30 frames are 0.5 s.
 */
#include "harness/fixture.h"

#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"

using namespace engine;

class TweenTest : public EngineTest {};

TEST_F(TweenTest, SequenceStepsRunOnTimeWithLeftoverFlowingOn) {
    Object* o = Object::Create("o");
    std::vector<std::pair<std::string, int64_t>> log;
    auto seq = tw::Seq(o);
    seq->Append(tw::AnchorPosX(o, 100, 0.5f)->SetEase(Ease::Linear));
    seq->AppendCallback([&] { log.push_back({"half", Time::frameCount()}); });
    seq->AppendInterval(0.25f);
    seq->AppendCallback([&] { log.push_back({"interval", Time::frameCount()}); });
    seq->Append(tw::AnchorPosX(o, 0, 0));          // zero-length step finishes at once
    seq->AppendCallback([&] { log.push_back({"zero", Time::frameCount()}); });
    seq->OnComplete([&] { log.push_back({"done", Time::frameCount()}); });
    frames(15);
    // 15 frames are 0.25 s, half of the linear 0.5 s move from 0 to 100.
    EXPECT_NEAR(o->anchoredPosition.x, 50, 0.5);
    frames(15);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].second, 30);                  // 0.5 s at 60 fps
    EXPECT_FLOAT_EQ(o->anchoredPosition.x, 100);
    frames(15);
    ASSERT_EQ(log.size(), 4u);
    // The 0.25 s interval adds 15 frames to 30. The zero-length move and the completion use no
    // time, so they land on frame 45 too.
    EXPECT_EQ(log[1].second, 45);
    EXPECT_EQ(log[2].second, 45);
    EXPECT_EQ(log[3].first, "done");
    EXPECT_FLOAT_EQ(o->anchoredPosition.x, 0);
}

TEST_F(TweenTest, BigFrameRunsEveryStepInOrder) {
    Object* o = Object::Create("o");
    std::vector<int> order;
    auto seq = tw::Seq(o);
    seq->Append(tw::AnchorPosX(o, 10, 0.1f))->AppendCallback([&] { order.push_back(1); });
    seq->Append(tw::AnchorPosY(o, 10, 0.1f))->AppendCallback([&] { order.push_back(2); });
    // One step of 1 s outlasts both 0.1 s moves, so a single update must carry its leftover time
    // through all four steps.
    Runtime::Step(1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(o->anchoredPosition.x, 10);
    EXPECT_FLOAT_EQ(o->anchoredPosition.y, 10);
}

TEST_F(TweenTest, KillFromInsideOwnCallbackStopsTheRest) {
    Object* o = Object::Create("o");
    SequencePtr seq = tw::Seq(o);
    int later = 0;
    seq->AppendCallback([&] { seq->Kill(); });
    seq->AppendCallback([&] { ++later; });
    seq->Append(tw::AnchorPosX(o, 100, 0.1f));
    seq->OnComplete([&] { ++later; });
    // 20 frames are about 0.33 s, enough for the 0.1 s move to reach 100 if the kill had not
    // stopped it.
    frames(20);
    EXPECT_EQ(later, 0);
    EXPECT_FLOAT_EQ(o->anchoredPosition.x, 0) << "kill leaves values where they are";
}

TEST_F(TweenTest, KillRunsNoCallbackCompleteJumpsToEnd) {
    Object* o = Object::Create("o");
    int done = 0;
    auto a = tw::AnchorPosX(o, 100, 1)->OnComplete([&] { ++done; });
    frames(6);
    a->Kill();
    // The value after 6 of 60 frames is read, not computed, because no ease is set here; it only
    // has to stay put.
    float x = o->anchoredPosition.x;
    frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(o->anchoredPosition.x, x);
    auto b = tw::AnchorPosY(o, 50, 1)->OnComplete([&] { ++done; });
    frames(1);
    // No frame runs before the checks, so the end value and the callback must both come from
    // within this call.
    b->Complete();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(o->anchoredPosition.y, 50);
}

TEST_F(TweenTest, TweenDiesWithItsTarget) {
    Object* o = Object::Create("o");
    int done = 0;
    auto t = tw::Scale(o, 2, 0.5f)->OnComplete([&] { ++done; });
    frames(3);
    // Only 3 of the tween's 30 frames have run; the handle t must still answer after its target is
    // gone.
    Object::Destroy(o);
    frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, RotateTakesTheShortWayAndLoopsYoyo) {
    Object* o = Object::Create("o");
    o->localRotation = 350;
    tw::LocalRotate(o, 10, 0.2f)->SetEase(Ease::Linear);
    frames(6);
    // From 350 to 10 the short way is +20, not -340. Halfway is 360 and the end is 370: the angle
    // is not wrapped back to 10.
    EXPECT_NEAR(o->localRotation, 360, 0.01);
    frames(6);
    EXPECT_NEAR(o->localRotation, 370, 0.01);
    Object* p = Object::Create("p");
    // Each loop lasts 30 frames: out to 10, then back through 5 at frame 45 to 0 at frame 60.
    tw::AnchorPosX(p, 10, 0.5f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    frames(30);
    EXPECT_NEAR(p->anchoredPosition.x, 10, 1e-3);
    frames(15);
    EXPECT_NEAR(p->anchoredPosition.x, 5, 1e-3);
    frames(15);
    EXPECT_NEAR(p->anchoredPosition.x, 0, 1e-3);
}

TEST_F(TweenTest, ScaledAndUnscaledTimeUnderTimeScale) {
    Object* o = Object::Create("o");
    int scaled = 0, unscaled = 0, routine = 0;
    Time::setTimeScale(0.5f);
    tw::DelayedCall(o, 1.0f, [&] { ++unscaled; }, true);
    tw::DelayedCall(o, 1.0f, [&] { ++scaled; }, false);
    Scheduler::After(o, 1.0, [&] { ++routine; });
    // 60 frames are 1 s of real time but 0.5 s of scaled time, so only the call made with true is
    // due.
    frames(60);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(routine, 0);
    frames(60);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(routine, 1);
}

TEST_F(TweenTest, LoopingDelayedCallFiresEveryPeriod) {
    Object* o = Object::Create("o");
    int n = 0;
    tw::DelayedCall(o, 1.0f, [&] { ++n; })->SetLoops(-1);
    // Stopping half a period after the third call keeps rounding from deciding the count.
    seconds(3.5);
    EXPECT_EQ(n, 3);
}

TEST_F(TweenTest, FinishedStepLetsGoWhileTheSequencePlaysOn) {
    Object* o = Object::Create("o");
    auto seq = tw::Seq(o);
    seq->Append(tw::AnchorPosX(o, 100, 0.1f));
    seq->AppendInterval(1.0f);
    // The move ends after 6 frames, while the whole sequence lasts 1.1 s and is still inside its
    // interval.
    frames(10);
    EXPECT_FLOAT_EQ(o->anchoredPosition.x, 100);
    o->anchoredPosition.x = -40;   // the player picks the object up again
    frames(10);
    EXPECT_FLOAT_EQ(o->anchoredPosition.x, -40) << "a finished step must not pin its end value";
    EXPECT_TRUE(seq->IsActive());
}
