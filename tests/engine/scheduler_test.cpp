/*
 * Drives the scheduler by stepping frames by hand and then checking what ran: owned delays,
 * next-frame calls, a coroutine and actions queued from another thread.
 */
#include "harness/fixture.h"

#include "engine/time/scheduler.h"

#include <thread>

using namespace engine;

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, OwnedTasksStopWithTheirOwner) {
    struct Case { const char* what; std::function<void(Object*)> kill; Lifetime life; bool fires; };
    std::vector<Case> cases = {
        {"destroyed", [](Object* o) { Object::Destroy(o); }, Lifetime::UntilInactive, false},
        {"deactivated", [](Object* o) { o->SetActive(false); }, Lifetime::UntilInactive, false},
        {"deactivated and back", [](Object* o) { o->SetActive(false); o->SetActive(true); }, Lifetime::UntilInactive, false},
        {"deactivated, kept", [](Object* o) { o->SetActive(false); }, Lifetime::UntilDestroyed, true},
        {"untouched", [](Object*) {}, Lifetime::UntilInactive, true},
    };
    for (auto& c : cases) {
        Object* o = Object::Create(c.what);
        int fired = 0;
        Scheduler::After(o, 0.5, [&] { ++fired; }, TimeMode::Scaled, c.life);
        // The kill has to land before the 0.5 s delay is up, and the 60 frames after it must run
        // past that delay, or a cancelled task would look the same as a pending one.
        frames(10);
        c.kill(o);
        frames(60);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.what;
    }
}

TEST_F(SchedulerTest, NextFrameRunsOnceInTheNextFrame) {
    int64_t ranAt = -1;
    frames(3);
    Scheduler::NextFrame(nullptr, [&] { ranAt = Time::frameCount(); });
    // The second frame would overwrite 4 with 5 if the task ran again.
    frames(2);
    EXPECT_EQ(ranAt, 4);
}

TEST_F(SchedulerTest, CoroutineWaitsAndStopsFromHandle) {
    std::vector<double> stamps;
    // Captures nothing: the vector comes in as a parameter, since captures would live in the
    // lambda object, not in the coroutine's frame.
    auto co = [](std::vector<double>& out) -> Routine {
        for (int i = 0; i < 3; ++i) {
            out.push_back(Time::time());
            co_await WaitSeconds{1};
        }
        out.push_back(-1);
    };
    TaskHandle h = Scheduler::StartPersistent(co(stamps));
    // Stamps fall at about 0, 1 and 2 s, so the stop lands in the third wait and -1 is never
    // pushed.
    seconds(2.5);
    ASSERT_EQ(stamps.size(), 3u);
    EXPECT_NEAR(stamps[1] - stamps[0], 1.0, 1e-6);
    h.stop();
    seconds(3);
    EXPECT_EQ(stamps.size(), 3u);
    EXPECT_FALSE(h.running());
}

TEST_F(SchedulerTest, MainThreadQueueDrainsActionsFromOtherThreads) {
    int n = 0;
    std::thread t([&] { for (int i = 0; i < 100; ++i) MainThreadQueue::instance().enqueue([&] { ++n; }); });
    t.join();
    // Still zero after the join, so enqueue ran nothing on the worker thread.
    EXPECT_EQ(n, 0);
    frames(1);
    EXPECT_EQ(n, 100);
}
