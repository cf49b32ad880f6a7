/*
 * Holds the frame counters, which beginFrame moves on together, and a locked queue that hands
 * actions to whoever drains it. Real time is read from the current clock instead and doesn't
 * depend on frames.
 */
#include "engine/time/time.h"

#include <chrono>

namespace engine {

RealClock::RealClock()
    : startNs_(std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch()).count()) {}

double RealClock::now() const {
    int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch()).count();
    return static_cast<double>(ns - startNs_) * 1e-9;
}

namespace {
RealClock g_real;
Clock* g_clock = &g_real;
float g_dt = 0, g_udt = 0, g_scale = 1;
double g_time = 0, g_utime = 0;
int64_t g_frame = 0;
} // namespace

float Time::deltaTime() { return g_dt; }
float Time::unscaledDeltaTime() { return g_udt; }
float Time::timeScale() { return g_scale; }
// Negative scales become 0, so scaled time never runs backwards. A change takes effect at the next
// beginFrame.
void Time::setTimeScale(float s) { g_scale = s < 0 ? 0 : s; }
double Time::time() { return g_time; }
double Time::unscaledTime() { return g_utime; }
double Time::realtimeSinceStartup() { return g_clock->now(); }
int64_t Time::frameCount() { return g_frame; }
void Time::setClock(Clock* c) { g_clock = c ? c : &g_real; }
Clock& Time::clock() { return *g_clock; }
void Time::beginFrame(float udt) {
    g_udt = udt;
    // With a frame of 0.02 s and scale 0.5, scaled time gains 0.01 s and unscaled time 0.02 s.
    g_dt = udt * g_scale;
    g_utime += udt;
    g_time += g_dt;
    ++g_frame;
}
// The clock chosen with setClock stays in place.
void Time::reset() {
    g_dt = g_udt = 0;
    g_scale = 1;
    g_time = g_utime = 0;
    g_frame = 0;
}

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue q;
    return q;
}
void MainThreadQueue::enqueue(std::function<void()> a) {
    std::lock_guard<std::mutex> lock(mutex_);
    q_.push_back(std::move(a));
}
void MainThreadQueue::drain() {
    for (;;) {
        std::function<void()> a;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (q_.empty()) return;
            a = std::move(q_.front());
            q_.pop_front();
        }
        // Runs outside the lock, because an action may call enqueue and std::mutex can't be locked
        // twice by one thread. What it adds runs in this same drain.
        if (a) a();
    }
}
bool MainThreadQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return q_.empty();
}
void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    q_.clear();
}

} // namespace engine
