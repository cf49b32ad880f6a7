// The floor the renderer is measured against: textured rotated quads drawn with SDL alone,
// one SDL_RenderGeometry call each, on the same kind of offscreen software renderer. The
// render benchmark compares the engine's path (scene walk, draw list, caches) with this.
#pragma once
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

namespace engine {

struct FloorSprite {
    int texture;            // index into the sprites given to the floor
    Vec2 canvas;            // centre, canvas units
    float size;             // canvas units, square
    float rotationDeg;
    float alpha;
};

class SdlFloor {
public:
    SdlFloor(int width, int height, const std::vector<SpriteRef>& sprites);
    ~SdlFloor();
    SdlFloor(const SdlFloor&) = delete;
    SdlFloor& operator=(const SdlFloor&) = delete;
    void draw(const std::vector<FloorSprite>& list);   // clears, draws, flushes
private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
