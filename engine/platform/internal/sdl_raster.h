// Sprite rasterisation: shapes drawn with antialiasing into RGBA pixels, emoji from their SVG
// (the colour emoji font's glyph where there is none), optional labels. Done once per sprite key; the renderer uploads the result.
// Platform internals: include only from engine/platform.
#pragma once
#include "engine/render/sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

struct RgbaImage {                 // straight alpha, RGBA8, top row first
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    bool placeholder = false;      // the sprite couldn't be drawn; this is the magenta stand-in
    float grown = 1;               // how far its source was enlarged to fill it (a font glyph)
    uint8_t* at(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

RgbaImage RasteriseSprite(const Sprite& s);       // never empty: falls back to the placeholder
RgbaImage RasteriseShape(const Sprite& s);        // the shape alone
bool RasteriseEmoji(const Sprite& s, RgbaImage& out);   // false (one warning per emoji) when missing
RgbaImage PlaceholderImage(int w, int h);
void DrawLabel(RgbaImage& img, const Sprite& s);
// Resamples src into a dst.w x dst.h box keeping the aspect ratio, centred.
void ResampleInto(const RgbaImage& src, RgbaImage& dst);

} // namespace engine::sdl
