/*
 * Supplies sprite alpha masks, taken from the rasteriser's RGBA output, through one source object
 * that lives for the whole program.
 */
#include "engine/platform/sdl_sprite_pixels.h"

#include "engine/platform/internal/sdl_raster.h"
#include "engine/render/outline.h"

namespace engine::sdl {
namespace {
class RasterPixels final : public SpritePixelSource {
public:
    bool alpha(const Sprite& s, AlphaMask& out) override {
        RgbaImage img = RasteriseSprite(s);
        if (img.placeholder || img.w <= 0 || img.h <= 0) return false;
        out.w = img.w;
        out.h = img.h;
        out.a.resize(static_cast<size_t>(img.w) * img.h);
        // Pixels are four bytes in RGBA order, so pixel 2 has its alpha at byte 11.
        for (size_t i = 0; i < out.a.size(); ++i) out.a[i] = img.px[i * 4 + 3];
        return true;
    }
};
} // namespace

void InstallSpritePixels() {
    static RasterPixels source;
    SetSpritePixelSource(&source);
}

} // namespace engine::sdl
