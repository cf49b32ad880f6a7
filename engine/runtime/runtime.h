// One frame of the whole engine, in a fixed order:
//   time -> input -> main-thread queue -> Update -> routines and delayed calls -> tweens
//   -> LateUpdate -> deferred destruction -> draw.
// The window and the headless runner both call Step; only the delta differs.
#pragma once
#include <functional>

namespace engine {

struct Runtime {
    static constexpr float kFixedDelta = 1.0f / 60.0f;

    static void Step(float unscaledDt);      // one frame
    static void StepFrames(int n, float dt = kFixedDelta);
    // Runs frames until the given seconds of unscaled time have passed (test helper).
    static void StepSeconds(double seconds, float dt = kFixedDelta);

    // Hooks for facilities that sit above the core (input, drawing); empty by default.
    static void SetInputHook(std::function<void()> f);
    static void SetDrawHook(std::function<void()> f);
    static void SetLateHook(std::function<void()> f);   // after LateUpdate, before destruction

    // Virtual clock mode: the real-time clock advances exactly with the frames.
    static void UseVirtualClock(bool on);
    static bool usingVirtualClock();

    // Tears everything down to an empty world at time zero (tests, shutdown).
    static void Reset();
    // For a facility that keeps state outside the world: registered once, at start-up (state the
    // world can keep goes in World::Local instead).
    static void AddResetHook(std::function<void()> f);
};

} // namespace engine
