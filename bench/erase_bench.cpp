#include "Rubfoil/Scripts/EraseLayer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

EraseLayer MakeLayer(int side) {
    const float s = static_cast<float>(side);
    EraseLayer layer(EraseGeometry{{s, s}, {s, s}, {1, 1}}, ScratchQuality::High);
    layer.SetBrush(std::make_shared<EraseBrush>(EraseBrush::SoftRound(128)));
    return layer;
}

// One 128 px stamp with its progress update, alternating erase and restore so the mask never
// settles, at positions wandering over the surface.
void BM_EraseStamp(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    EraseLayer layer = MakeLayer(side);
    int i = 0;
    for (auto _ : state) {
        layer.SetMode(i & 1 ? ScratchMode::Restore : ScratchMode::Erase);
        const float x = static_cast<float>((i * 37) % side), y = static_cast<float>((i * 53) % side);
        benchmark::DoNotOptimize(layer.ScratchHole({x, y}));
        benchmark::DoNotOptimize(layer.Progress());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EraseStamp)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);

// A 300 canvas-unit drag in one frame over a 512 x 512 surface shown at 512 canvas units, so one
// image unit per canvas unit: 300 stamps of 128 px along the segment.
void BM_EraseStroke(benchmark::State& state) {
    EraseLayer layer = MakeLayer(512);
    int i = 0;
    ScratchInputFrame f;
    f.buttonHeld = true;
    for (auto _ : state) {
        layer.SetMode(i & 1 ? ScratchMode::Restore : ScratchMode::Erase);
        f.buttonPressed = true;
        f.pointerLocal = {-150, -40};
        layer.Step(f);                                  // start of the stroke
        f.buttonPressed = false;
        f.pointerLocal = {150, -40};
        layer.Step(f);                                  // the 300-unit segment
        benchmark::DoNotOptimize(layer.Progress());
        ++i;
    }
}
BENCHMARK(BM_EraseStroke)->Unit(benchmark::kMillisecond);

} // namespace
