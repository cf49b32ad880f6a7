// Engine core: one frame of many objects each with a running tween, and a signal dispatch.
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"
#include "engine/signal/signal.h"
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
// Gives each object a cheap Update, so a frame pays for component calls as well as for tweens.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1; }
};
struct BenchSignal : Signal<int> {};
struct Receiver : Component {
    long sum = 0;
    void On(int v) { sum += v; }
};
} // namespace

static void BM_FrameWithTweens(benchmark::State& state) {
    // The runtime is reset before and after, so objects from one benchmark don't add to the time
    // of another.
    Runtime::Reset();
    Runtime::UseVirtualClock(true);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Object* o = Object::Create("o" + std::to_string(i));
        o->AddComponent<Spinner>();
        // A million seconds at 1/60 s a step is 60 million steps, and the tween loops forever
        // besides, so the load stays the same.
        tw::AnchorPos(o, {static_cast<float>(i % 500), 300}, 1e6f)->SetLoops(-1, LoopType::Yoyo);
    }
    // The first frame after the objects are made runs outside the timed loop, so any one-time work
    // in it isn't counted.
    Runtime::Step(Runtime::kFixedDelta);
    for (auto _ : state) Runtime::Step(Runtime::kFixedDelta);
    state.SetItemsProcessed(state.iterations() * n);
    Runtime::Reset();
}
BENCHMARK(BM_FrameWithTweens)->Arg(2000)->Unit(benchmark::kMicrosecond);

static void BM_SignalDispatch(benchmark::State& state) {
    Runtime::Reset();
    std::vector<Receiver*> rs;
    for (int i = 0; i < 100; ++i) {
        auto* r = Object::Create("r")->AddComponent<Receiver>();
        Signals::Get<BenchSignal>().AddListener(r, &Receiver::On);
        rs.push_back(r);
    }
    // One iteration reaches 100 listeners, so the reported time is for 100 calls.
    for (auto _ : state) Signals::Get<BenchSignal>().Dispatch(1);
    // Marks the sum as used, so the compiler can't drop the additions.
    benchmark::DoNotOptimize(rs[0]->sum);
    Runtime::Reset();
}
BENCHMARK(BM_SignalDispatch)->Unit(benchmark::kNanosecond);
