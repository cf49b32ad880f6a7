// The emoji pictures the game uses, as SVG documents taken from the Noto icon set at build
// time (cmake/extract_emoji_svg.js), and their rasteriser. Platform internals: include only
// from engine/platform.
#pragma once
#include <cstddef>
#include <string>

namespace engine::sdl {

struct RgbaImage;

struct EmojiSvg {
    const char* key;        // code points in lower-case hex joined by '-', no variation selectors
    const char* name;       // the set's name ("bicycle")
    bool clipped;           // uses clip paths: needs the full renderer, nanosvg would draw it wrong
    size_t size;            // bytes of svg
    const char* svg;        // a whole document on the set's 128 x 128 view box
};
extern const EmojiSvg kEmojiSvgTable[];
extern const size_t kEmojiSvgCount;

std::string EmojiSvgKey(const std::string& utf8);     // the table's key for a UTF-8 sequence
const EmojiSvg* FindEmojiSvg(const std::string& utf8); // null when the set lacks it (or it is off)
// Draws the picture into out (its w and h already set), centred, as large as the font's glyph
// of it would be drawn in that box. False when it can't be drawn (out is then untouched).
bool RasteriseEmojiSvg(const EmojiSvg& e, RgbaImage& out);

} // namespace engine::sdl
