// Drawing: a frame of 500 rotated, translucent emoji sprites through the engine (scene walk,
// draw list, texture caches, SDL renderer) against the same quads drawn with SDL alone, both on
// a 1080 x 1920 offscreen software renderer. The engine should stay within 1.3x of the floor.
#include "engine/core/world.h"
#include "engine/platform/sdl_emoji_art.h"
#include "engine/platform/sdl_floor.h"
#include "engine/platform/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace engine;

namespace {
constexpr int kSprites = 500;
constexpr float kSize = 128;

std::vector<SpriteRef> emojiSet() {
    static std::vector<SpriteRef> set = [] {
        std::vector<SpriteRef> v;
        for (const char* e : {"🍎", "🍳", "🧽", "🐶", "🥕", "🔧", "🧸", "🍰"}) v.push_back(sprites::Emoji(e));
        return v;
    }();
    return set;
}

// The same layout for both: a scatter over the canvas, every sprite turned and see-through.
std::vector<FloorSprite> layout() {
    std::vector<FloorSprite> out;
    for (int i = 0; i < kSprites; ++i) {
        float x = static_cast<float>((i * 137) % 1000) - 500, y = static_cast<float>((i * 71) % 1800) - 900;
        out.push_back({i % 8, {x, y}, kSize, static_cast<float>((i * 29) % 360), 0.5f + 0.5f * static_cast<float>(i % 5) / 4});
    }
    return out;
}

void BM_DrawSprites(benchmark::State& state) {
    Runtime::Reset();
    auto set = emojiSet();
    for (const FloorSprite& f : layout()) {
        Object* o = Object::Create("sprite");
        o->anchoredPosition = f.canvas;
        o->sizeDelta = {f.size, f.size};
        o->localRotation = f.rotationDeg;
        auto* img = o->AddComponent<Image>();
        img->sprite = set[static_cast<size_t>(f.texture)];
        img->color.a = f.alpha;
        img->raycastTarget = false;
    }
    auto renderer = SdlRenderer::CreateOffscreen(1080, 1920);
    DrawList list;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        BuildDrawList(list);
        renderer->render(list, Color::black());
    }
    double engineFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kSprites);
    Runtime::Reset();
    // The floor, timed the same way here, so `make bench` shows the ratio on one line.
    SdlFloor floor(1080, 1920, emojiSet());
    auto floorList = layout();
    floor.draw(floorList);
    const int n = 3;
    auto f0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) floor.draw(floorList);
    double floorFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - f0).count() / n;
    state.counters["x_bare_sdl"] = engineFrame / floorFrame;   // goal: at most 1.3
}
BENCHMARK(BM_DrawSprites)->Unit(benchmark::kMillisecond);

void BM_DrawSpritesBareSDL(benchmark::State& state) {
    SdlFloor floor(1080, 1920, emojiSet());
    auto list = layout();
    for (auto _ : state) floor.draw(list);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DrawSpritesBareSDL)->Unit(benchmark::kMillisecond);

// The first draw of large art, when its raster is made: the bicycle and the sparkles as a level
// shows them on a full-screen 2160 x 3840 target (drawn 1960 and 600 px across), from their SVG
// (arg 1) or from the font's glyph (arg 0), on a fresh renderer each time.
void BM_FirstDrawOfLargeArt(benchmark::State& state) {
    sdl::SetVectorEmoji(state.range(0) != 0);
    Runtime::Reset();
    for (auto [emoji, size] : {std::pair{"🚲", 980.0f}, {"✨", 300.0f}}) {
        Object* o = Object::Create("art");
        o->sizeDelta = {size, size};
        auto* img = o->AddComponent<Image>();
        img->sprite = sprites::Emoji(emoji);
        img->raycastTarget = false;
    }
    DrawList list;
    BuildDrawList(list);
    for (auto _ : state) {
        auto renderer = SdlRenderer::CreateOffscreen(2160, 3840);
        renderer->setDryRun(true);   // the raster, not the fill of 8 million pixels
        renderer->render(list, Color::black());
    }
    Runtime::Reset();
    sdl::SetVectorEmoji(true);
}
BENCHMARK(BM_FirstDrawOfLargeArt)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
} // namespace
