/*
 * Opens and caches fonts at whole sizes, breaks UTF-8 text into lines, and measures the lines or
 * draws them onto a surface. Both measurer methods and RenderText go through BreakLines, so one
 * set of wrapping rules serves them. Fonts open on first use into global tables that CloseFonts
 * empties, so a font pointer must not be kept across CloseFonts or SetFontPaths. When a font can't
 * be opened, the line list stays empty and no text is drawn.
 */
#include "engine/platform/internal/sdl_fonts.h"

#include "engine/log/log.h"

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace engine::sdl {
namespace {
FontPaths g_paths;
// Keyed by (size, bold). A null value records an open that failed.
std::map<std::pair<int, bool>, TTF_Font*> g_ui;
TTF_Font* g_emoji = nullptr;
// Tells a font not tried yet from one that failed to open, as g_emoji is null in both cases.
bool g_emojiTried = false;
std::set<std::string> g_warnedFiles;
bool g_ttfOk = false, g_ttfTried = false;

// A path warns on its first failure only, whatever sizes are asked for later, because insert
// reports true just for a new entry.
TTF_Font* openOnce(const std::string& path, int size) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f && g_warnedFiles.insert(path).second)
        log::warning("FONT: can't open '" + path + "' (" + TTF_GetError() + "); drawing placeholders instead");
    return f;
}

// Splits at blanks, keeping the blanks in front of each word with it.
std::vector<std::string> words(const std::string& s) {
    // "a  bc " gives "a", "  bc" and " ", so joining the pieces restores the text exactly.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        size_t j = i;
        while (j < s.size() && s[j] == ' ') ++j;
        while (j < s.size() && s[j] != ' ') ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

int widthOf(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
}

std::string trimFront(const std::string& s) {
    size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}
} // namespace

void SetFontPaths(const FontPaths& paths) {
    // Cached fonts are keyed by size and weight, not by path, so without this the old files would
    // go on being used.
    CloseFonts();
    g_paths = paths;
    g_warnedFiles.clear();
}
const FontPaths& fontPaths() { return g_paths; }

// A failed start is remembered as well: later calls return false without another try or warning.
bool EnsureTtf() {
    if (!g_ttfTried) {
        g_ttfTried = true;
        g_ttfOk = TTF_Init() == 0;
        if (!g_ttfOk) log::warning(std::string("FONT: TTF_Init failed: ") + TTF_GetError());
        // Fonts left open at exit would outlive the table that holds them.
        else std::atexit([] { CloseFonts(); TTF_Quit(); });
    }
    return g_ttfOk;
}

// The table keeps ownership, so callers must not close the font they get.
TTF_Font* UiFont(int size, bool bold) {
    if (!EnsureTtf()) return nullptr;
    auto key = std::make_pair(size, bold);
    auto it = g_ui.find(key);
    if (it != g_ui.end()) return it->second;
    TTF_Font* f = openOnce(bold ? g_paths.bold : g_paths.regular, size);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    g_ui[key] = f;   // a miss is remembered too: no retry every frame
    return f;
}

TTF_Font* EmojiFont() {
    if (!EnsureTtf()) return nullptr;
    if (!g_emojiTried) {
        g_emojiTried = true;
        g_emoji = openOnce(g_paths.emoji, kEmojiFontSize);
    }
    return g_emoji;
}

// Emptying the tables also forgets failed opens, so the next request tries the files again.
void CloseFonts() {
    if (g_ttfOk) {
        for (auto& [k, f] : g_ui)
            if (f) TTF_CloseFont(f);
        if (g_emoji) TTF_CloseFont(g_emoji);
    }
    g_ui.clear();
    g_emoji = nullptr;
    g_emojiTried = false;
}

// Rounds to the nearest whole size with 1 as the floor: 23.5 gives 24, 23.4 gives 23, 0.2 gives 1.
// The measurer divides by this result, so it must not be 0.
int FontSizeFor(float canvasSize) {
    int s = static_cast<int>(canvasSize + 0.5f);
    return s < 1 ? 1 : s;
}

// Each newline ends a paragraph, and each paragraph is filled word by word until the next word
// would pass wrapWidth, counted in pixels at this font size. A width of zero or less turns
// wrapping off. No lines at all means no font, since even an empty text yields one empty line.
TextLines BreakLines(const std::string& text, int size, bool bold, float wrapWidth) {
    TextLines out;
    TTF_Font* f = UiFont(size, bold);
    if (!f) return out;
    out.lineSkip = TTF_FontLineSkip(f);
    auto push = [&](const std::string& line) {
        out.lines.push_back(line);
        int w = widthOf(f, line);
        out.widths.push_back(w);
        out.width = std::max(out.width, w);
    };
    size_t start = 0;
    // With <=, a text ending in a newline keeps its last empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrapWidth <= 0) {
            push(para);
        } else {
            std::string line;
            for (const std::string& word : words(para)) {
                std::string candidate = line + word;
                if (line.empty() || widthOf(f, candidate) <= wrapWidth) {
                    line = candidate;
                } else {
                    push(line);
                    // Blanks at a break are dropped, while those that open a paragraph stay, since
                    // its first word goes through the branch above.
                    line = trimFront(word);
                }
                // A single word wider than the line is cut between code points.
                while (widthOf(f, line) > wrapWidth && line.size() > 1) {
                    size_t cut = line.size();
                    // Steps back one whole character at a time: bytes of the form 10xxxxxx
                    // continue a character, so the cut skips them. A four-byte emoji at the end
                    // moves it by 4.
                    do {
                        do --cut; while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80);
                    } while (cut > 0 && widthOf(f, line.substr(0, cut)) > wrapWidth);
                    if (cut == 0) {   // not even one glyph fits: one per line
                        cut = 1;
                        while (cut < line.size() && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) ++cut;
                    }
                    // One character wider than the limit is left, and it stays on this line.
                    // Pushing it here could leave an empty line behind it.
                    if (cut >= line.size()) break;
                    push(line.substr(0, cut));
                    line = line.substr(cut);
                }
            }
            push(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// The caller owns the surface and frees it. Null means there is nothing to draw or SDL couldn't
// make the surface.
SDL_Surface* RenderText(const std::string& text, int size, bool bold, float wrapWidth, TextAlign align, int drawSize) {
    if (text.empty()) return nullptr;
    if (drawSize > 0 && drawSize != size) {
        // Broken into lines at the layout's size, each line drawn at the larger one.
        TextLines at = BreakLines(text, size, bold, wrapWidth);
        std::string joined;
        for (size_t i = 0; i < at.lines.size(); ++i) joined += (i ? "\n" : "") + at.lines[i];
        // The breaks are newlines by now, so a wrap width of 0 keeps them as they are, and a
        // drawSize of 0 stops the recursion after one level.
        return joined.empty() ? nullptr : RenderText(joined, drawSize, bold, 0, align, 0);
    }
    TTF_Font* f = UiFont(size, bold);
    if (!f) return nullptr;
    TextLines tl = BreakLines(text, size, bold, wrapWidth);
    if (tl.width <= 0 || tl.lines.empty()) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, tl.width, tl.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (size_t i = 0; i < tl.lines.size(); ++i) {
        if (tl.lines[i].empty()) continue;
        SDL_Surface* ls = TTF_RenderUTF8_Blended(f, tl.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!ls) continue;
        int x = 0;
        // In a block 200 wide, a line of 120 starts at 40 when centred and at 80 when
        // right-aligned.
        if (align == TextAlign::Center) x = (tl.width - tl.widths[i]) / 2;
        if (align == TextAlign::Right) x = tl.width - tl.widths[i];
        SDL_Rect dst{x, static_cast<int>(i) * tl.lineSkip, ls->w, ls->h};
        SDL_SetSurfaceBlendMode(ls, SDL_BLENDMODE_NONE);   // glyph boxes don't overlap between lines
        SDL_BlitSurface(ls, nullptr, out, &dst);
        SDL_FreeSurface(ls);
    }
    return out;
}

Vec2 SdlTextMeasurer::measure(const std::string& text, float fontSize, float maxWidth, bool bold) {
    int size = FontSizeFor(fontSize);
    TextLines tl = BreakLines(text, size, bold, maxWidth);
    if (tl.lines.empty()) return {0, 0};   // no font: nothing will be drawn either
    // Fonts are opened at whole sizes; scale back so fractional sizes still grow smoothly.
    float k = fontSize / static_cast<float>(size);
    return {static_cast<float>(tl.width) * k, static_cast<float>(tl.height()) * k};
}

TextLayout SdlTextMeasurer::layout(const std::string& text, float fontSize, float maxWidth, bool bold) {
    TextLayout out;
    int size = FontSizeFor(fontSize);
    // Turns pixels at the opened size into units of fontSize; dividing by it goes the other way.
    // For 23.4 the font opens at 23, so a maxWidth of 234 wraps at 230.
    float k = fontSize / static_cast<float>(size);
    TTF_Font* f = UiFont(size, bold);
    // Wrapped at the font's own size, as the renderer wraps, so each character lands where the
    // whole text would have drawn it.
    TextLines tl = BreakLines(text, size, bold, maxWidth > 0 ? maxWidth / k : 0);
    if (!f || tl.lines.empty()) return out;
    out.lineSkip = static_cast<float>(tl.lineSkip) * k;
    out.ascent = static_cast<float>(TTF_FontAscent(f)) * k;
    out.size = {static_cast<float>(tl.width) * k, static_cast<float>(tl.height()) * k};
    for (size_t li = 0; li < tl.lines.size(); ++li) {
        const std::string& line = tl.lines[li];
        out.lineWidths.push_back(static_cast<float>(tl.widths[li]) * k);
        for (size_t i = 0; i < line.size();) {
            size_t n = 1;
            while (i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80) ++n;
            // A blank gets no glyph entry, yet it still moves the glyphs after it, because their x
            // is the width of the whole prefix.
            if (line[i] != ' ') {
                // Prefix widths keep the kerning between neighbours.
                int x0 = widthOf(f, line.substr(0, i)), x1 = widthOf(f, line.substr(0, i + n));
                // x counts from the line's own left edge, with no alignment applied.
                out.glyphs.push_back({line.substr(i, n), static_cast<int>(li), static_cast<float>(x0) * k,
                                      static_cast<float>(x1 - x0) * k});
            }
            i += n;
        }
    }
    return out;
}

void InstallTextMeasurer() {
    // Static, so the pointer handed over stays valid after this returns.
    static SdlTextMeasurer m;
    SetTextMeasurer(&m);
}

} // namespace engine::sdl
