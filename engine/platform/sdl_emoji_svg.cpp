/*
 * Turns an emoji's UTF-8 text into a table key, finds its SVG and draws it centred in an image the
 * caller has sized. FindEmojiSvg() decides whether vector art is used; RasteriseEmojiSvg() then
 * sends pictures with clip paths to librsvg, in builds that have it, and the rest to nanosvg
 * through SDL_image. Both routes produce straight-alpha RGBA and touch the output only once there
 * are pixels to copy, so after a false result the caller can still draw something else into it.
 * The on/off switch, the warned keys and the opened library are shared by the whole process.
 */
#include "engine/platform/internal/emoji_svg.h"

#include "engine/core/late_library.h"
#include "engine/log/log.h"
#include "engine/platform/internal/sdl_raster.h"
#include "engine/platform/sdl_emoji_art.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef TIDYHANDS_HAVE_RSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <type_traits>
#include <vector>

namespace engine::sdl {
namespace {
bool g_vectorOn = true;
std::set<std::string> g_warned;

// The font's glyphs are 136 x 128 with the art on a 128 square in the middle, and a glyph is
// fitted whole into its sprite's box: the picture takes the same square.
constexpr float kGlyphW = 136, kGlyphH = 128;

// Splits UTF-8 into code points. F0 9F 9A B2 has a four-byte lead; its payload bits 0, 1F, 1A and
// 32 (hex) join to 1F6B2. On false, cps may hold the code points read so far.
bool decode(const std::string& s, std::vector<uint32_t>& cps) {
    cps.clear();
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Stops at a byte that can't lead a sequence (80 to BF among them) and at a sequence cut
        // off by the end of the string.
        if (n == 0 || i + n > s.size()) return false;
        uint32_t cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        cps.push_back(cp);
        i += n;
    }
    return true;
}

// Square side and offset of the picture inside a w x h box.
void artBox(int w, int h, int& side, int& x, int& y) {
    // The tighter dimension sets the scale. A 68 x 128 box gives k = 0.5, so side is 64, x is 2
    // and y is 32.
    float k = std::min(w / kGlyphW, h / kGlyphH);
    side = std::max(1, static_cast<int>(std::lround(kGlyphH * k)));
    x = (w - side) / 2;
    y = (h - side) / 2;
}

void warnOnce(const EmojiSvg& e, const std::string& why) {
    // insert() reports true only for a key not seen before, which limits the log to one line per
    // picture, whatever the reason.
    if (g_warned.insert(e.key).second) log::warning("EMOJI: can't draw the picture '" + std::string(e.name) + "' (" + why + "); using the font's glyph");
}

// Copies a surface, as straight-alpha RGBA32, into out at (x, y); false, and out untouched,
// when it can't be converted.
bool blit(SDL_Surface* s, RgbaImage& out, int x, int y) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!conv) return false;
    // Cleared only after the conversion worked; whatever the picture doesn't cover stays
    // transparent.
    out.px.assign(static_cast<size_t>(out.w) * out.h * 4, 0);
    SDL_LockSurface(conv);
    for (int r = 0; r < conv->h; ++r) {
        int dy = y + r;
        if (dy < 0 || dy >= out.h) continue;
        const uint8_t* src = static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(r) * conv->pitch;
        // Crops the row to the image. With x = -2 the copy starts at image column 0 and source
        // column 2.
        int x0 = std::max(0, x), x1 = std::min(out.w, x + conv->w);
        if (x1 > x0) std::copy_n(src + (x0 - x) * 4, static_cast<size_t>(x1 - x0) * 4, out.at(x0, dy));
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return true;
}

bool nanosvg(const EmojiSvg& e, int side, RgbaImage& out, int x, int y) {
    // The stream reads the table's bytes in place. IMG_LoadSizedSVG_RW leaves it open, hence the
    // close below on success and failure alike.
    SDL_RWops* rw = SDL_RWFromConstMem(e.svg, static_cast<int>(e.size));
    if (!rw) return false;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, side, side);
    SDL_RWclose(rw);
    if (!s) {
        warnOnce(e, IMG_GetError());
        return false;
    }
    const bool copied = blit(s, out, x, y);
    SDL_FreeSurface(s);
    if (!copied) warnOnce(e, SDL_GetError());
    return copied;
}

#ifdef TIDYHANDS_HAVE_RSVG
// librsvg (and cairo under it) is opened on the first picture that needs it, so the twenty-odd
// libraries it brings cost nothing at start-up, and a machine without it keeps the glyph.
struct Rsvg {
    // The types come from the library headers through decltype, which makes no link-time reference
    // to the functions themselves.
    decltype(&rsvg_handle_new_from_data) newFromData = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&cairo_image_surface_create) surfaceCreate = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_surface_flush) surfaceFlush = nullptr;
    decltype(&cairo_image_surface_get_data) surfaceData = nullptr;
    decltype(&cairo_image_surface_get_stride) surfaceStride = nullptr;
    decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
    bool ok = false;
};
// The lambda runs on the first call only, so a failed opening is remembered and its warning is
// logged once.
const Rsvg& rsvgLib() {
    static const Rsvg lib = [] {
        Rsvg r;
        // Static so that it outlives the lambda: the function pointers in lib are used for the
        // rest of the run.
        static LateLibrary so("librsvg-2.so.2");
        if (!so.ok()) {
            log::warning("EMOJI: can't open librsvg (" + so.error() + "); pictures with clip paths come from the font");
            return r;
        }
        // Looks a symbol up with the pointer type of the member it fills. The && chain below stops
        // at the first one missing, which leaves ok false and the later pointers null.
        auto get = [&](auto& fn, const char* name) {
            fn = so.Get<std::remove_reference_t<decltype(fn)>>(name);
            return fn != nullptr;
        };
        r.ok = get(r.newFromData, "rsvg_handle_new_from_data") && get(r.renderDocument, "rsvg_handle_render_document") &&
               get(r.unref, "g_object_unref") && get(r.errorFree, "g_error_free") &&
               get(r.surfaceCreate, "cairo_image_surface_create") && get(r.create, "cairo_create") &&
               get(r.destroy, "cairo_destroy") && get(r.surfaceFlush, "cairo_surface_flush") &&
               get(r.surfaceData, "cairo_image_surface_get_data") && get(r.surfaceStride, "cairo_image_surface_get_stride") &&
               get(r.surfaceDestroy, "cairo_surface_destroy");
        if (!r.ok) log::warning("EMOJI: librsvg lacks what it should have; pictures with clip paths come from the font");
        return r;
    }();
    return lib;
}

// Draws through the late-opened library into a cairo surface of side x side, then copies the
// pixels out. Error, context, surface and handle are released on success and on failure.
bool rsvg(const EmojiSvg& e, int side, RgbaImage& out, int x, int y) {
    const Rsvg& L = rsvgLib();
    if (!L.ok) return false;
    GError* err = nullptr;
    RsvgHandle* h = L.newFromData(reinterpret_cast<const guint8*>(e.svg), e.size, &err);
    if (!h) {
        warnOnce(e, err ? err->message : "librsvg");
        if (err) L.errorFree(err);
        return false;
    }
    cairo_surface_t* cs = L.surfaceCreate(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = L.create(cs);
    // A viewport as large as the surface scales the document to fill the square.
    RsvgRectangle vp{0, 0, static_cast<double>(side), static_cast<double>(side)};
    bool ok = L.renderDocument(h, cr, &vp, &err);
    L.destroy(cr);
    // Cairo needs a flush before its pixels are read directly.
    L.surfaceFlush(cs);
    const unsigned char* data = ok ? L.surfaceData(cs) : nullptr;   // none when cairo couldn't make the surface
    // Covers both failures, since data is also null when rendering failed.
    ok = data != nullptr;
    if (ok) {
        // Cairo keeps premultiplied ARGB in native 32-bit words.
        out.px.assign(static_cast<size_t>(out.w) * out.h * 4, 0);
        // The stride is in bytes and is cairo's choice, so rows are found with it and not with
        // side * 4.
        int stride = L.surfaceStride(cs);
        for (int r = 0; r < side; ++r) {
            int dy = y + r;
            if (dy < 0 || dy >= out.h) continue;
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(r) * stride);
            for (int c = 0; c < side; ++c) {
                int dx = x + c;
                if (dx < 0 || dx >= out.w) continue;
                uint32_t v = row[c];
                uint32_t a = v >> 24;
                // The image is already cleared to transparent, and the division below needs a
                // non-zero alpha.
                if (a == 0) continue;
                uint8_t* p = out.at(dx, dy);
                // Undoes the premultiplication, rounding to nearest: channel 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from
                // overflowing the byte.
                auto un = [&](uint32_t ch) { return static_cast<uint8_t>(std::min<uint32_t>(255, (ch * 255 + a / 2) / a)); };
                p[0] = un((v >> 16) & 0xFF);
                p[1] = un((v >> 8) & 0xFF);
                p[2] = un(v & 0xFF);
                p[3] = static_cast<uint8_t>(a);
            }
        }
    } else {
        warnOnce(e, err ? err->message : "librsvg");
    }
    if (err) L.errorFree(err);
    L.surfaceDestroy(cs);
    L.unref(h);
    return ok;
}
#endif
} // namespace

std::string EmojiSvgKey(const std::string& utf8) {
    std::vector<uint32_t> cps;
    // Malformed text gives an empty key, as does text with nothing but variation selectors;
    // FindEmojiSvg() takes that as not found.
    if (!decode(utf8, cps)) return {};
    std::string key;
    char buf[16];
    for (uint32_t cp : cps) {
        // U+FE0F is left out of the table's keys, so a heart written 2764 FE0F and a plain 2764
        // both give "2764". Joiners (200d) stay in the key.
        if (cp == 0xFE0F) continue;
        std::snprintf(buf, sizeof buf, "%x", cp);
        if (!key.empty()) key += '-';
        key += buf;
    }
    return key;
}

const EmojiSvg* FindEmojiSvg(const std::string& utf8) {
    if (!g_vectorOn || kEmojiSvgCount == 0) return nullptr;
    std::string key = EmojiSvgKey(utf8);
    if (key.empty()) return nullptr;
    const EmojiSvg* end = kEmojiSvgTable + kEmojiSvgCount;
    // The binary search needs the table sorted by key in plain byte order. It yields the first key
    // not less than the one sought, so equality is checked afterwards.
    const EmojiSvg* it = std::lower_bound(kEmojiSvgTable, end, key, [](const EmojiSvg& e, const std::string& k) { return k.compare(e.key) > 0; });
    if (it == end || key != it->key) return nullptr;
    // This may be what opens librsvg for the first time.
    if (it->clipped && !FullSvgRenderer()) return nullptr;   // nanosvg would draw the clipped parts unclipped
    return it;
}

bool RasteriseEmojiSvg(const EmojiSvg& e, RgbaImage& out) {
    if (out.w <= 0 || out.h <= 0) return false;
    int side = 0, x = 0, y = 0;
    artBox(out.w, out.h, side, x, y);
#ifdef TIDYHANDS_HAVE_RSVG
    if (e.clipped) return rsvg(e, side, out, x, y);
#endif
    // In a build without librsvg no clipped picture from FindEmojiSvg() gets here, because
    // FullSvgRenderer() is false there.
    return nanosvg(e, side, out, x, y);
}

// Goes by the lookup alone: a picture that later fails to draw still counts as Vector.
EmojiSource SourceOf(const std::string& utf8) { return FindEmojiSvg(utf8) ? EmojiSource::Vector : EmojiSource::Glyph; }
size_t VectorEmojiCount() { return kEmojiSvgCount; }
// Rebuilds the text from the keys, so it carries no variation selectors. The whole table is
// listed, even with vector art off or for pictures this machine can't draw.
std::vector<std::string> VectorEmoji() {
    std::vector<std::string> out;
    for (size_t i = 0; i < kEmojiSvgCount; ++i) {
        std::string utf8;
        const char* k = kEmojiSvgTable[i].key;
        while (*k) {
            char* end = nullptr;
            // strtoul stops at the '-' or the final null; k then steps past a '-' or rests on the
            // null, which ends the loop.
            auto cp = static_cast<uint32_t>(std::strtoul(k, &end, 16));
            if (cp < 0x80) utf8 += static_cast<char>(cp);
            else if (cp < 0x800) utf8 += {static_cast<char>(0xC0 | cp >> 6), static_cast<char>(0x80 | (cp & 0x3F))};
            else if (cp < 0x10000)
                utf8 += {static_cast<char>(0xE0 | cp >> 12), static_cast<char>(0x80 | (cp >> 6 & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
            else
                utf8 += {static_cast<char>(0xF0 | cp >> 18), static_cast<char>(0x80 | (cp >> 12 & 0x3F)),
                         static_cast<char>(0x80 | (cp >> 6 & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
            k = *end == '-' ? end + 1 : end;
        }
        out.push_back(utf8);
    }
    return out;
}
void SetVectorEmoji(bool on) { g_vectorOn = on; }
bool FullSvgRenderer() {
#ifdef TIDYHANDS_HAVE_RSVG
    return rsvgLib().ok;
#else
    return false;
#endif
}

} // namespace engine::sdl
