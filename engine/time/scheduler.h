// Delayed calls, next-frame calls and per-frame routines (plain step functions or C++20
// coroutines), each owned by an object and stopped with it.
//
// Ownership: a task with an owner stops for good when the owner is destroyed or (like a
// routine on a scene object) when the owner's object is deactivated; `Lifetime::UntilDestroyed`
// keeps it alive through deactivation. A task without an owner runs on the persistent runner,
// tied to no object, until it finishes or is stopped through its handle.
#pragma once
#include "engine/core/object.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

enum class TimeMode { Scaled, Unscaled };
enum class Lifetime { UntilInactive, UntilDestroyed };

struct TaskState;

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> s) : s_(std::move(s)) {}
    void stop();                       // safe on an empty or finished handle, and from inside the task
    bool running() const;
    explicit operator bool() const { return running(); }
private:
    std::shared_ptr<TaskState> s_;
};

// ---- coroutine routines ---------------------------------------------------------------------
// Routine r = [](...) -> Routine { co_await WaitSeconds{1}; ... }(...);
// A routine is created suspended; Scheduler::Start runs it.
class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;           // current wait; empty = resume next frame
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    std::coroutine_handle<promise_type> release() { auto h = h_; h_ = {}; return h; }
    bool valid() const { return static_cast<bool>(h_); }
private:
    std::coroutine_handle<promise_type> h_;
};

// Awaitables. Seconds are measured from the frame the wait began; the routine resumes in the
// first later frame at which the time has passed.
struct WaitFrame {                             // resume next frame (yield null)
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept { h.promise().ready = nullptr; }
    void await_resume() const noexcept {}
};
struct WaitSeconds {                           // game (scaled) time
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
struct WaitSecondsRealtime {                   // the injected real-time clock
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const { return pred && pred(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().ready = pred; }
    void await_resume() const noexcept {}
};

// ---- the scheduler --------------------------------------------------------------------------
struct Scheduler {
    // Runs action in the next frame's task phase.
    static TaskHandle NextFrame(Trackable* owner, std::function<void()> action, Lifetime life = Lifetime::UntilInactive);
    // Runs action once `seconds` have passed in the given time.
    static TaskHandle After(Trackable* owner, double seconds, std::function<void()> action,
                            TimeMode mode = TimeMode::Scaled, Lifetime life = Lifetime::UntilInactive);
    // Calls step every frame from the next one until it returns false.
    static TaskHandle EveryFrame(Trackable* owner, std::function<bool()> step, Lifetime life = Lifetime::UntilInactive);
    // Runs a coroutine routine; its first step runs in the next frame's task phase.
    static TaskHandle Start(Trackable* owner, Routine routine, Lifetime life = Lifetime::UntilInactive);
    // The persistent runner: tied to no object.
    static TaskHandle StartPersistent(Routine routine) { return Start(nullptr, std::move(routine)); }

    static void Tick();        // runtime: once per frame, after Update
    static void Clear();       // stops everything (tests, shutdown)
    static size_t count();
};

} // namespace engine
