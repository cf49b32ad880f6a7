// Painting helpers for the car and the powder compact scenes: surfaces for their erasable layers
// (dust, mud, a water film, drops) cut to the shape of what they cover, and irregular outlines
// for blobs, cracks and scratches.
#pragma once
#include "Scripts/GamePlay/SceneKit/SurfaceArt.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <vector>

namespace repairpaint {
using SurfaceArt::ImageRef;

// Keeps only the pixels between innerR and outerR (pixels) from the image's centre, with a
// soft edge: a disc (innerR 0) or a ring.
ImageRef CutRing(const ImageRef& src, float innerR, float outerR);
// Keeps only the pixels inside the ellipse filling the image.
ImageRef CutEllipse(const ImageRef& src);
// Keeps only the pixels inside any of the polygons; the image covers `box` one pixel per unit
// (box and polygons in the same units, y up).
ImageRef ClipToPolygons(const ImageRef& src, const engine::Rect& box, const std::vector<std::vector<engine::Vec2>>& polys);
// Fine grey dust, speckled, nearly opaque.
ImageRef Dust(int w, int h, uint32_t seed);
// Clear water drops with a highlight each, on a transparent ground.
ImageRef Drops(int w, int h, int count, uint32_t seed, float minR, float maxR);
// Mud: a dark wash with blotches and splashes, opaque enough to hide the paint.
ImageRef Mud(int w, int h, uint32_t seed);
// A thin film of water with run-off streaks, see-through.
ImageRef WaterFilm(int w, int h, uint32_t seed);

// Outline points (native pixels, origin bottom-left) of an irregular blob filling w x h.
std::vector<engine::Vec2> BlobPoints(float w, float h, uint32_t seed, int points = 18, float wobble = 0.18f);
engine::SpriteRef Blob(engine::Color fill, engine::Vec2 size, uint32_t seed, engine::Color outline = engine::Color::clear(),
                       float outlineWidth = 0);
// A jagged scratch line: a thin sliver zig-zagging across w x h.
engine::SpriteRef Scratch(engine::Color fill, engine::Vec2 size, uint32_t seed);

} // namespace repairpaint
