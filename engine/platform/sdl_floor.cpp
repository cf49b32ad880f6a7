/*
 * Draws rotated, tinted-by-alpha square sprites with SDL's software renderer into a surface it
 * owns. The constructor makes one texture per sprite, in order, and a FloorSprite picks one by its
 * index in that list.
 */
#include "engine/platform/sdl_floor.h"

#include "engine/core/object.h"
#include "engine/platform/internal/sdl_raster.h"

#include <SDL.h>

#include <cmath>

namespace engine {

struct SdlFloor::Impl {
    SDL_Surface* target = nullptr;
    SDL_Renderer* r = nullptr;
    std::vector<SDL_Texture*> textures;
    float s = 1, ox = 0, oy = 0;
};

SdlFloor::SdlFloor(int w, int h, const std::vector<SpriteRef>& sprites) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    m.r = SDL_CreateSoftwareRenderer(m.target);
    // The smaller ratio fits the whole canvas into the target; ox and oy put the canvas origin at
    // its centre.
    m.s = std::min(w / kCanvasWidth, h / kCanvasHeight);
    m.ox = w * 0.5f;
    m.oy = h * 0.5f;
    for (auto& sp : sprites) {
        sdl::RgbaImage img = sdl::RasteriseSprite(*sp);
        SDL_Texture* t = SDL_CreateTexture(m.r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
        SDL_UpdateTexture(t, nullptr, img.px.data(), img.w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        m.textures.push_back(t);
    }
}

SdlFloor::~SdlFloor() {
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    for (auto* t : impl_->textures) SDL_DestroyTexture(t);
    if (impl_->r) SDL_DestroyRenderer(impl_->r);
    if (impl_->target) SDL_FreeSurface(impl_->target);
}

void SdlFloor::draw(const std::vector<FloorSprite>& list) {
    Impl& m = *impl_;
    SDL_SetRenderDrawColor(m.r, 0, 0, 0, 255);
    SDL_RenderClear(m.r);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // Corners run clockwise from the top left with y up, while texture v runs down, so the image's
    // top row meets the positive y edge.
    const float corner[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const FloorSprite& f : list) {
        float a = f.rotationDeg * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
        Uint8 alpha = static_cast<Uint8>(std::lround(Clamp01(f.alpha) * 255));
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            float x = corner[i][0] * f.size, y = corner[i][1] * f.size;
            // Turns counter-clockwise: at 90 degrees and size 10, corner (5, 5) moves to (-5, 5).
            float cx = f.canvas.x + x * cs - y * sn, cy = f.canvas.y + x * sn + y * cs;
            v[i] = {{m.ox + cx * m.s, m.oy - cy * m.s}, {255, 255, 255, alpha}, {uv[i][0], uv[i][1]}};
        }
        SDL_RenderGeometry(m.r, m.textures[static_cast<size_t>(f.texture)], v, 4, idx, 6);
    }
    // SDL may batch draw calls; the flush gets them into the target surface before draw() returns.
    SDL_RenderFlush(m.r);
}

} // namespace engine
