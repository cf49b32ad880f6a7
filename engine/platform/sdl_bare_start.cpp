/*
 * Starts SDL's timer and event subsystems and SDL_ttf, opens the three fonts, measures one string
 * and closes it all in reverse order.
 */
#include "engine/platform/sdl_bare_start.h"

#include "engine/platform/internal/sdl_fonts.h"
#include "engine/platform/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::platform {

int BareSdlStartup() {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 1;
    if (TTF_Init() != 0) return 1;
    const sdl::FontPaths paths;
    TTF_Font* regular = TTF_OpenFont(paths.regular.c_str(), 48);
    TTF_Font* bold = TTF_OpenFont(paths.bold.c_str(), 48);
    TTF_Font* emoji = TTF_OpenFont(paths.emoji.c_str(), sdl::kEmojiFontSize);
    int w = 0, h = 0;
    if (regular) TTF_SizeUTF8(regular, "tidyhands", &w, &h);
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (TTF_Font* f : {regular, bold, emoji})
        if (f) TTF_CloseFont(f);
    TTF_Quit();
    SDL_Quit();
    return regular && bold && emoji ? 0 : 1;
}

} // namespace engine::platform
