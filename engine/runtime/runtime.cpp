/*
 * Runs the engine one frame at a time by calling its subsystems in a fixed order, and tears them
 * down again in Reset. The hooks and the virtual clock are process-wide state; Reset sets that
 * clock to zero but itself leaves the hooks and the clock mode as they are.
 */
#include "engine/runtime/runtime.h"

#include "engine/core/world.h"
#include "engine/signal/signal.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

#include <vector>

namespace engine {
namespace {
std::function<void()> g_input, g_draw, g_late;
VirtualClock g_virtual;
bool g_useVirtual = false;
// Built on first use, because AddResetHook is also called from static initialisers in other source
// files.
std::vector<std::function<void()>>& resetHooks() {
    static std::vector<std::function<void()>> v;
    return v;
}
} // namespace

void Runtime::Step(float dt) {
    // Moves before beginFrame, so the frame starts with the clock already at its new time.
    if (g_useVirtual) g_virtual.advance(dt);
    Time::beginFrame(dt);
    if (g_input) g_input();
    MainThreadQueue::instance().drain();
    World& w = World::get();
    w.Update();
    Scheduler::Tick();
    tw::Tick();
    w.LateUpdate();
    if (g_late) g_late();
    w.FlushDestroyed();
    if (g_draw) g_draw();
}

void Runtime::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) Step(dt);
}

void Runtime::StepSeconds(double seconds, float dt) {
    // The small margin keeps a rounded sum of deltas that lands just short of the target from
    // costing an extra frame.
    double end = Time::unscaledTime() + seconds - 1e-7;
    while (Time::unscaledTime() < end) Step(dt);
}

void Runtime::SetInputHook(std::function<void()> f) { g_input = std::move(f); }
void Runtime::SetDrawHook(std::function<void()> f) { g_draw = std::move(f); }
void Runtime::SetLateHook(std::function<void()> f) { g_late = std::move(f); }

void Runtime::UseVirtualClock(bool on) {
    g_useVirtual = on;
    Time::setClock(on ? static_cast<Clock*>(&g_virtual) : nullptr);
}
bool Runtime::usingVirtualClock() { return g_useVirtual; }

void Runtime::Reset() {
    Scheduler::Clear();
    tw::KillAll();
    World::get().Reset();
    Signals::ClearAll();
    MainThreadQueue::instance().clear();
    for (auto& h : resetHooks()) h();
    Time::reset();
    g_virtual.set(0);
}

void Runtime::AddResetHook(std::function<void()> f) { resetHooks().push_back(std::move(f)); }

} // namespace engine
