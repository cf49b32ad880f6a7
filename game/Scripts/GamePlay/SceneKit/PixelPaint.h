// Pixel painting for pictures made in code (surfaces of erasable layers, covers, coats):
// straight RGBA, row 0 at the top. Every helper that takes a random source leaves the same
// picture for the same seed, so a scene looks the same on every run.
#pragma once
#include "Rubfoil/Scripts/EraseTypes.h"

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace scenekit {

uint8_t To8(float v);                                   // 0..1 -> 0..255, rounded
std::shared_ptr<RgbaImage> Blank(int w, int h);         // transparent, at least 1 x 1
// Sets pixel (x, row) to c; outside the image: nothing.
void SetPixel(RgbaImage& img, int x, int row, engine::Color c);
// Lays colour c with coverage a over pixel (x, y), straight alpha; outside the image: nothing.
void BlendPixel(RgbaImage& img, int x, int y, engine::Color c, float a);
// Sets every pixel to c.
void FillPixels(RgbaImage& img, engine::Color c);
// A disc of radius r laid over the image, its rim softened over `soft` pixels (at least one).
void Disc(RgbaImage& img, float cx, float cy, float r, engine::Color c, float soft = 1.5f);

engine::Color Mix(engine::Color a, engine::Color b, float t);

// Whether q lies inside the outline (even-odd rule), or inside any of them.
bool Inside(const std::vector<engine::Vec2>& outline, engine::Vec2 q);
bool InsideAny(const std::vector<std::vector<engine::Vec2>>& outlines, engine::Vec2 q);

// A small xorshift source. Each family scrambles its seeds into a state its own way, so that
// its pictures keep their look.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t state) : s(state) {}
    float next() {   // [0, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s & 0xFFFFFF) / 16777216.0f;
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

} // namespace scenekit
