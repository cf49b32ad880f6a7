// Where emoji sprites get their pixels: pictures the game uses are rasterised from the Noto
// SVG set (compiled in at build time) at the size they are drawn; the colour emoji font's
// bitmap glyph is the fallback for what the set lacks, and for every emoji when the build had
// no icon set or vector art is switched off.
#pragma once
#include <string>
#include <vector>

namespace engine::sdl {

enum class EmojiSource { Vector, Glyph };
EmojiSource SourceOf(const std::string& utf8);   // what an emoji sprite of this text is drawn from
size_t VectorEmojiCount();                       // pictures compiled in (0: built without the set)
std::vector<std::string> VectorEmoji();          // the UTF-8 text of each, in table order
void SetVectorEmoji(bool on);                    // off: every emoji from the font (tests)
bool FullSvgRenderer();                          // clip paths drawn too (librsvg, opened on first use)

} // namespace engine::sdl
