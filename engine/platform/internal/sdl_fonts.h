// Font handles, line breaking and text rasterisation shared by the renderer, the sprite
// rasteriser and the measurer. Platform internals: include only from engine/platform.
#pragma once
#include "engine/platform/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

namespace engine::sdl {

constexpr int kEmojiFontSize = 109;              // the colour bitmap strike of Noto Color Emoji

bool EnsureTtf();                                // TTF_Init once; false (logged once) on failure
TTF_Font* UiFont(int size, bool bold);           // null when the file is missing (one warning)
TTF_Font* EmojiFont();                           // null when the file is missing (one warning)

struct TextLines {
    std::vector<std::string> lines;
    std::vector<int> widths;                     // canvas units, per line
    int width = 0;                               // widest line
    int lineSkip = 0;
    int height() const { return lineSkip * static_cast<int>(lines.size()); }
};
// Breaks at '\n' and, when wrapWidth > 0, between words (inside a word too long for a line).
// Blanks at the start of the text stay: some labels are spaced on purpose.
TextLines BreakLines(const std::string& utf8, int size, bool bold, float wrapWidth);

// White text, lines aligned inside the widest one; the renderer tints it. Null for empty text
// or a missing font. The caller frees the surface. drawSize > 0: the lines as broken at `size`,
// drawn at drawSize (text shown larger than its layout size, kept sharp).
SDL_Surface* RenderText(const std::string& utf8, int size, bool bold, float wrapWidth, TextAlign align, int drawSize = 0);

int FontSizeFor(float canvasSize);               // rounded, at least 1

} // namespace engine::sdl
