// Outlines of what a picture really covers: the convex hull of its opaque pixels, cut down to
// a few corners without ever cutting into the picture. For shapes that must fit the art
// rather than its box (a sliced sprite's outline, a tight hit area).
//
// Only the platform can rasterise a sprite (emoji come from the colour emoji font), so it
// installs the pixel source; without one (tests, no font) SpriteOutline returns nothing and
// the caller keeps a shape of its own.
#pragma once
#include "engine/render/sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

struct AlphaMask {                 // coverage per pixel, top row first
    int w = 0, h = 0;
    std::vector<uint8_t> a;
    uint8_t at(int x, int y) const { return a[static_cast<size_t>(y) * w + x]; }
};

// Convex hull of the pixels whose alpha is at least `threshold`, in pixel units (origin at the
// bottom left, y up), counter-clockwise, with at most `maxCorners` corners (at least 3). Every
// such pixel lies inside it and every corner inside the mask's box. Empty when no pixel is
// opaque enough.
std::vector<Vec2> OpaqueHull(const AlphaMask& mask, uint8_t threshold = 24, int maxCorners = 24);

class SpritePixelSource {
public:
    virtual ~SpritePixelSource() = default;
    // The sprite's alpha at its native size; false when it can't be drawn (placeholder).
    virtual bool alpha(const Sprite& sprite, AlphaMask& out) = 0;
};
void SetSpritePixelSource(SpritePixelSource* source);   // not owned; null: none (forgets outlines)
bool SpriteAlpha(const Sprite& sprite, AlphaMask& out);   // through the installed source; false without one

// OpaqueHull of the sprite's picture in uv units (0..1 over the sprite, y up), traced once per
// sprite and corner count. Empty without a pixel source or when the picture can't be drawn.
std::vector<Vec2> SpriteOutline(const Sprite& sprite, int maxCorners = 24);

} // namespace engine
