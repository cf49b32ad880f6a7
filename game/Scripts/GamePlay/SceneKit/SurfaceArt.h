// Surfaces for erasable layers, painted in code: dirt, foam, stains, paint coats. Every image is
// straight RGBA, row 0 at the top, and the same for the same arguments (its own seeded noise).
#pragma once
#include "Rubfoil/Scripts/EraseTypes.h"
#include "Scripts/GamePlay/SceneKit/PixelPaint.h"

#include "engine/core/math.h"

#include <cstdint>
#include <memory>

namespace SurfaceArt {
using ImageRef = std::shared_ptr<const RgbaImage>;

ImageRef Solid(int w, int h, engine::Color c);
ImageRef RoundedPanel(int w, int h, engine::Color c, float radius);
// Muddy blotches scattered over the area (transparent between them). Kept inside, every
// blotch lies whole within the area; else those at its rim run off it (for art masked later).
ImageRef Blobs(int w, int h, engine::Color c, int count, uint32_t seed, float minR = 0.08f, float maxR = 0.2f,
               bool keepInside = false);
// White bubbles with a pale rim, packed over the area.
ImageRef Foam(int w, int h, int count, uint32_t seed);
// One irregular stain filling most of the area, darker at the rim.
ImageRef Stain(int w, int h, engine::Color c, uint32_t seed);
// Vertical streaks of a paint coat (drips), fully opaque.
ImageRef Coat(int w, int h, engine::Color c, uint32_t seed);
} // namespace SurfaceArt
