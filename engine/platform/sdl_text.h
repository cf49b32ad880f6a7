// Fonts for the SDL backend: DejaVu Sans for the UI, Noto Color Emoji for emoji sprites, and
// the text measurer layout uses, so a text's preferred size is exactly what gets drawn.
// Sizes are canvas units: a font opened at size N has an em of N canvas units.
#pragma once
#include "engine/render/draw.h"

#include <string>

namespace engine::sdl {

struct FontPaths {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

void SetFontPaths(const FontPaths& paths);       // closes open fonts; their warnings may repeat
const FontPaths& fontPaths();
void CloseFonts();                               // every open font (shutdown, tests)
void ForgetEmojiWarnings();                      // a missing emoji warns again (tests)

class SdlTextMeasurer final : public TextMeasurer {
public:
    Vec2 measure(const std::string& utf8, float fontSize, float maxWidth, bool bold) override;
    TextLayout layout(const std::string& utf8, float fontSize, float maxWidth, bool bold) override;
};
void InstallTextMeasurer();                      // engine::SetTextMeasurer with the real metrics

} // namespace engine::sdl
