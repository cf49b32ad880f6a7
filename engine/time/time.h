// Frame time and clocks. Every clock is injectable: the window uses the real clock, tests and
// --headless step fixed 1/60 s frames on a virtual clock, so long countdowns run in
// milliseconds and identically every run.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;                 // seconds since the clock started
};

class RealClock final : public Clock {
public:
    RealClock();
    double now() const override;
private:
    int64_t startNs_;
};

class VirtualClock final : public Clock {
public:
    double now() const override { return t_; }
    void advance(double seconds) { t_ += seconds; }
    void set(double t) { t_ = t; }
private:
    double t_ = 0.0;
};

// Unity-like frame time. Written only by the runtime at the start of each frame.
struct Time {
    static float deltaTime();                // scaled seconds of this frame
    static float unscaledDeltaTime();        // real seconds of this frame
    static float timeScale();                // = 1
    static void setTimeScale(float s);
    static double time();                    // scaled seconds since start
    static double unscaledTime();            // unscaled seconds since start
    static double realtimeSinceStartup();    // the injected clock
    static int64_t frameCount();

    // Runtime side.
    static void setClock(Clock* clock);      // not owned; nullptr restores the real clock
    static Clock& clock();
    static void beginFrame(float unscaledDt);// advances every counter by one frame
    static void reset();                     // back to zero (tests)
};

// A thread-safe first-in-first-out queue of actions, drained once per frame on the main thread.
class MainThreadQueue {
public:
    static MainThreadQueue& instance();
    void enqueue(std::function<void()> action);   // safe from any thread
    void drain();                                 // main thread: runs until empty
    bool empty() const;
    void clear();
private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> q_;
};

} // namespace engine
