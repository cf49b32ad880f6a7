// Fonts and text for the SDL backend: DejaVu Sans for the UI, Noto Color Emoji for emoji
// sprites, line breaking shared by the renderer and the layout measurer so that a text's
// preferred size is exactly what gets drawn.
//
// Sizes are canvas units: a font opened at size N has an em of N canvas units, so text is
// rasterised once per (text, size, bold, wrap width) and scaled with everything else.
#pragma once
#include "engine/render/draw.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace engine::sdl {

struct FontPaths {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};
constexpr int kEmojiFontSize = 109;              // the colour bitmap strike of Noto Color Emoji

void SetFontPaths(const FontPaths& paths);       // closes open fonts; warnings may repeat (tests)
const FontPaths& fontPaths();
bool EnsureTtf();                                // TTF_Init once; false (logged once) on failure
TTF_Font* UiFont(int size, bool bold);           // null when the file is missing (one warning)
TTF_Font* EmojiFont();                           // null when the file is missing (one warning)
void CloseFonts();                               // every open font (shutdown, tests)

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
// or a missing font. The caller frees the surface.
SDL_Surface* RenderText(const std::string& utf8, int size, bool bold, float wrapWidth, TextAlign align);

int FontSizeFor(float canvasSize);               // rounded, at least 1

class SdlTextMeasurer final : public TextMeasurer {
public:
    Vec2 measure(const std::string& utf8, float fontSize, float maxWidth, bool bold) override;
};
void InstallTextMeasurer();                      // engine::SetTextMeasurer with the real metrics

} // namespace engine::sdl
