/*
 * Draws a draw list to a PNG through an offscreen SdlRenderer and reads PNGs back as tightly
 * packed RGBA rows. The scene variant builds its list first and then goes through the list
 * variant, so both share one path and one failure result.
 */
#include "engine/platform/offscreen.h"

#include "engine/log/log.h"
#include "engine/platform/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool RenderListToPng(const DrawList& list, const std::string& path, int width, int height, Color clear) {
    auto r = SdlRenderer::CreateOffscreen(width, height);
    if (!r) return false;
    r->render(list, clear);
    return r->savePng(path);
}

bool RenderSceneToPng(const std::string& path, int width, int height, Color clear) {
    DrawList list;
    BuildDrawList(list);
    return RenderListToPng(list, path, width, height, clear);
}

bool LoadPngRgba(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        log::warning("IMAGE: can't read '" + path + "': " + IMG_GetError());
        return false;
    }
    // RGBA32 names the byte order in memory, so the bytes are R, G, B, A on either endianness. The
    // outputs are written only after this has succeeded.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    width = c->w;
    height = c->h;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(c);
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < height; ++y)
        SDL_memcpy(rgba.data() + static_cast<size_t>(y) * width * 4, static_cast<uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch,
                   static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
}

} // namespace engine
