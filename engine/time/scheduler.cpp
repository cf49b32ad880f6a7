/*
 * Runs delayed, repeated and coroutine work from one list, g_tasks. Each Scheduler starter wraps
 * its work in a TaskState through add, and Tick walks the list once per frame, dropping what has
 * ended or lost its owner. A TaskHandle shares that state, so stop merely sets a flag that Tick
 * honours. Coroutines steer their next resume by leaving a predicate in the promise's ready.
 */
#include "engine/time/scheduler.h"

#include "engine/log/log.h"
#include "engine/time/time.h"

#include <exception>
#include <vector>

namespace engine {

struct TaskState {
    Weak<Trackable> owner;
    // Tells a task that never had an owner from one whose owner has been destroyed.
    bool hasOwner = false;
    Lifetime life = Lifetime::UntilInactive;
    uint32_t deactivationsAtStart = 0;
    int64_t startFrame = 0;
    bool stopped = false;
    bool finished = false;
    bool running = false;     // inside its own step
    std::function<bool()> step;                      // returns false when done
    std::coroutine_handle<Routine::promise_type> co;
    // final_suspend suspends, so even a finished coroutine keeps its frame until it is destroyed
    // here, once neither the list nor a handle holds the state.
    ~TaskState() {
        if (co) co.destroy();
    }
};

namespace {
std::vector<std::shared_ptr<TaskState>> g_tasks;

Object* ownerObject(Trackable* t) {
    if (!t) return nullptr;
    if (auto* o = dynamic_cast<Object*>(t)) return o;
    if (auto* c = dynamic_cast<Component*>(t)) return c->gameObject();
    return nullptr;
}

bool ownerGone(TaskState& s) {
    if (!s.hasOwner) return false;
    Trackable* t = s.owner.get();
    if (!t) return true;
    if (s.life == Lifetime::UntilInactive) {
        Object* o = ownerObject(t);
        // Comparing counts catches an owner switched off and on again between two ticks: it is
        // active now, but its count has moved on from the one stored at the start.
        if (o && (!o->activeInHierarchy() || o->deactivationCount() != s.deactivationsAtStart)) return true;
    }
    return false;
}

TaskHandle add(Trackable* owner, Lifetime life, std::function<bool()> step,
               std::coroutine_handle<Routine::promise_type> co = {}) {
    auto s = std::make_shared<TaskState>();
    s->hasOwner = owner != nullptr;
    s->owner = Weak<Trackable>(owner);
    s->life = life;
    if (Object* o = ownerObject(owner)) s->deactivationsAtStart = o->deactivationCount();
    s->startFrame = Time::frameCount();
    s->step = std::move(step);
    s->co = co;
    // The task is still listed, but its handle reports not running at once and the next Tick drops
    // it.
    if (owner && !owner->isAlive()) s->stopped = true;
    g_tasks.push_back(s);
    return TaskHandle(s);
}
} // namespace

void TaskHandle::stop() {
    if (s_) s_->stopped = true;
}
bool TaskHandle::running() const { return s_ && !s_->stopped && !s_->finished; }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}
Routine::~Routine() {
    if (h_) h_.destroy();
}
// Swallowing the exception lets the coroutine reach its final suspend, so Tick sees it as done and
// finishes the task.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("Routine: uncaught exception: ") + e.what());
    } catch (...) {
        log::error("Routine: uncaught exception");
    }
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // The small slack absorbs rounding in summed frame times: a wait until 1.0 ends at 0.99999995
    // instead of one frame later.
    double until = Time::time() + seconds - 1e-7;
    h.promise().ready = [until] { return Time::time() >= until; };
}
void WaitSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    double until = Time::realtimeSinceStartup() + seconds - 1e-7;
    h.promise().ready = [until] { return Time::realtimeSinceStartup() >= until; };
}

TaskHandle Scheduler::NextFrame(Trackable* owner, std::function<void()> action, Lifetime life) {
    return add(owner, life, [a = std::move(action)] { if (a) a(); return false; });
}

TaskHandle Scheduler::After(Trackable* owner, double seconds, std::function<void()> action, TimeMode mode, Lifetime life) {
    double until = (mode == TimeMode::Scaled ? Time::time() : Time::unscaledTime()) + seconds - 1e-7;
    return add(owner, life, [until, mode, a = std::move(action)] {
        double now = mode == TimeMode::Scaled ? Time::time() : Time::unscaledTime();
        if (now < until) return true;
        if (a) a();
        return false;
    });
}

TaskHandle Scheduler::EveryFrame(Trackable* owner, std::function<bool()> step, Lifetime life) {
    return add(owner, life, std::move(step));
}

TaskHandle Scheduler::Start(Trackable* owner, Routine routine, Lifetime life) {
    // Takes the coroutine handle out of the Routine, whose destructor would otherwise destroy the
    // frame the task needs.
    auto h = routine.release();
    if (!h) return {};
    return add(owner, life, nullptr, h);
}

void Scheduler::Tick() {
    const size_t n = g_tasks.size();   // tasks added during the tick wait for the next frame
    const int64_t frame = Time::frameCount();
    for (size_t i = 0; i < n; ++i) {
        // A copy, because a step may add tasks and reallocate g_tasks while this one is still
        // running.
        std::shared_ptr<TaskState> s = g_tasks[i];
        if (s->stopped || s->finished) continue;
        // A task added earlier in this same frame also waits, so even a zero delay runs in the
        // next frame.
        if (s->startFrame >= frame) continue;
        if (ownerGone(*s)) { s->stopped = true; continue; }
        s->running = true;
        if (s->co) {
            auto& p = s->co.promise();
            if (!p.ready || p.ready()) {
                // Cleared before resuming, because the next co_await stores its own condition;
                // clearing afterwards would wipe that out.
                p.ready = nullptr;
                s->co.resume();
                if (s->co.done()) s->finished = true;
            }
        } else if (s->step) {
            if (!s->step()) s->finished = true;
        } else {
            s->finished = true;
        }
        s->running = false;
    }
    size_t w = 0;
    for (size_t i = 0; i < g_tasks.size(); ++i)
        if (!g_tasks[i]->stopped && !g_tasks[i]->finished) g_tasks[w++] = std::move(g_tasks[i]);
    g_tasks.resize(w);
}

void Scheduler::Clear() {
    // Handles may outlive the list, so the flag is what makes them report not running.
    for (auto& t : g_tasks) t->stopped = true;
    g_tasks.clear();
}

size_t Scheduler::count() { return g_tasks.size(); }

} // namespace engine
