// The SDL renderer backend: draws a DrawList with an SDL_Renderer, on a window or on an
// offscreen surface through SDL's software renderer (no display needed).
//
// The 1080 x 1920 canvas is letterboxed into the target: black bars, canvas y up mapped to
// pixel rows downwards. Sprites are rasterised at the size they are drawn (rounded up to a
// size class a quarter octave apart) and cached as textures by Sprite::key() and that size
// (within a byte budget, the least recently drawn going first);
// texts by (text, size, bold, wrap width, drawn size) with an LRU bound; raw RGBA layers keep one
// streaming texture per owner and upload only their dirty rectangle.
//
// Raw layers: DrawRgba::dirty is in buffer pixels, x from the left and y counted in rows from
// the buffer's first (top) row. A layer seen for the first time, one whose size or pixel
// buffer changed, or one missing from the previous frame is uploaded whole.
#pragma once
#include "engine/render/draw.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlRenderer final : public RenderBackend {
public:
    // Null (and an error in the log) when SDL can't make the renderer.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync = true);
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width = 1080, int height = 1920);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(const DrawList& list, Color clearColor) override;   // draws and presents
    bool savePng(const std::string& path) override;                 // the last frame drawn
    // Window only: copy every frame before presenting, so savePng has it (--screenshot).
    void setKeepLastFrame(bool on) { keepLastFrame_ = on; }
    // The last frame as RGBA8, top row first. False before the first frame.
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;

    int width() const;                  // target pixels
    int height() const;
    size_t cachedSpriteTextures() const;
    size_t cachedSpriteBytes() const;   // RGBA8 pixels of the sprite textures kept
    size_t cachedTextTextures() const;
    // The last frame's largest enlargement of a sprite's own detail: drawn pixels over the
    // raster's, times how far the raster itself grew its source (a font glyph). At most 1 when
    // every picture was rasterised at least at the size it was drawn. 0: no sprite drawn.
    float worstMagnification() const;
    const std::string& worstMagnifiedSprite() const;   // its emoji, name or key
    // The same for texts: on a target that shows the canvas enlarged they are drawn at the
    // pixel size (lines broken as laid out), so about 1 there too; below 1 on smaller targets.
    float worstTextMagnification() const;
    // Makes every texture a frame needs, as for drawing, and draws nothing (checks of what a
    // frame would draw on a large target, cheaply).
    void setDryRun(bool on);
    size_t textCacheLimit = 256;        // = 256 text textures kept
    // Sprite textures kept once a frame is drawn (those it drew always stay): rasters made at
    // the drawn size grow with the window, and a full screen would keep every level's.
    size_t spriteCacheBytes = size_t{384} << 20;
    SDL_Renderer* sdlRenderer() const;  // for platform code that draws beside the engine

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    bool keepLastFrame_ = false;
};

} // namespace engine
