/*
 * Turns a sprite's description into straight-alpha RGBA pixels on the CPU, ready to be uploaded as
 * a texture. RasteriseSprite picks one source for the picture (emoji, shape or empty canvas), then
 * lays the label over it and mirrors the result if asked. Shapes get their soft edges from signed
 * distances or polygon spans turned into coverage, which blendOver mixes into the buffer. Emoji
 * come from an SVG when there is one, otherwise from a font glyph that ResampleInto fits to the
 * sprite's size. The state kept here between calls is the set of emoji already warned about.
 */
#include "engine/platform/internal/sdl_raster.h"

#include "engine/log/log.h"
#include "engine/platform/internal/emoji_svg.h"
#include "engine/platform/internal/sdl_fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

namespace engine::sdl {
namespace {
std::set<std::string> g_warnedEmoji;

uint8_t u8(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
float cov(float d) { return Clamp01(0.5f - d); }

// Adds a premultiplied colour over a pixel (straight alpha in the buffer).
void blendOver(uint8_t* p, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    float da = p[3] / 255.0f;
    float oa = a + da * (1 - a);
    if (oa <= 0) return;
    // Both colours are weighted by their alpha and divided by the result's, so the buffer stays
    // straight alpha. White at half coverage over an empty pixel gives 255, 255, 255, 128 rather
    // than a grey.
    auto mix = [&](float src, uint8_t dst) { return (src * a + dst / 255.0f * da * (1 - a)) / oa; };
    p[0] = u8(mix(c.r, p[0]));
    p[1] = u8(mix(c.g, p[1]));
    p[2] = u8(mix(c.b, p[2]));
    p[3] = u8(oa);
}

float sdRoundedBox(float px, float py, float hw, float hh, float r) {
    float qx = std::fabs(px) - (hw - r), qy = std::fabs(py) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Approximate distance, scaled by the gradient so the edge ramp stays about a pixel wide. With rx
// 10, a point at (12, 0) has k0 = 1.2 and k1 = 0.12, giving 2.
float sdEllipse(float px, float py, float rx, float ry) {
    if (rx <= 0 || ry <= 0) return 1e9f;
    float k0 = std::sqrt((px / rx) * (px / rx) + (py / ry) * (py / ry));
    float k1 = std::sqrt((px / (rx * rx)) * (px / (rx * rx)) + (py / (ry * ry)) * (py / (ry * ry)));
    // At the centre both terms are zero and the division has no answer; the shorter radius is the
    // depth there.
    if (k1 <= 1e-9f) return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
}

float distToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float l2 = ab.x * ab.x + ab.y * ab.y;
    float t = l2 > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / l2) : 0;
    return (p - (a + ab * t)).length();
}

// Even-odd coverage of a polygon: four scanlines per pixel row, exact horizontal spans.
void polygonCoverage(const std::vector<Vec2>& pts, int w, int h, std::vector<float>& cover) {
    cover.assign(static_cast<size_t>(w) * h, 0.0f);
    const int kSub = 4;
    std::vector<float> xs;
    for (int row = 0; row < h; ++row) {
        for (int k = 0; k < kSub; ++k) {
            float y = row + (k + 0.5f) / kSub;
            xs.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
                // Half-open test: a vertex lying exactly on the scanline counts for one of its
                // edges only, so crossings stay paired. It also skips horizontal edges, which
                // would divide by zero below.
                if ((a.y <= y) == (b.y <= y)) continue;
                xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                float x0 = std::max(0.0f, xs[i]), x1 = std::min(static_cast<float>(w), xs[i + 1]);
                if (x1 <= x0) continue;
                for (int px = static_cast<int>(x0); px < w && px < x1; ++px) {
                    // The part of this pixel the span covers. A span from 2.25 to 4.5 adds 0.75, 1
                    // and 0.5 to pixels 2, 3 and 4, each divided by the four scanlines.
                    float ov = std::min(x1, px + 1.0f) - std::max(x0, static_cast<float>(px));
                    if (ov > 0) cover[static_cast<size_t>(row) * w + px] += ov / kSub;
                }
            }
        }
    }
}

// UTF-8 decode of the first code point; returns its byte length.
size_t firstCodePoint(const std::string& s, uint32_t& cp) {
    auto c = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.empty()) { cp = 0; return 0; }
    unsigned char b = c(0);
    // The lead byte's top bits give the length; a byte that is no valid lead counts as one byte
    // long. E2 9C 94 is three bytes and decodes to U+2714.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (n > s.size()) n = s.size();
    cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (c(i) & 0x3F);
    return n;
}

// Copies the surface, which still belongs to the caller; a failed conversion gives an empty image.
// Rows are copied one by one because a surface's pitch may be larger than its width times four.
RgbaImage fromSurface(SDL_Surface* s) {
    RgbaImage img;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!conv) return img;
    img.w = conv->w;
    img.h = conv->h;
    img.px.resize(static_cast<size_t>(img.w) * img.h * 4);
    SDL_LockSurface(conv);
    for (int y = 0; y < img.h; ++y)
        std::copy_n(static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                    static_cast<size_t>(img.w) * 4, img.at(0, y));
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return img;
}

std::string hexCp(uint32_t cp) {
    char b[16];
    std::snprintf(b, sizeof b, "U+%04X", cp);
    return b;
}

// Rounds to whole pixels and keeps a side within 1 to 4096, so a zero or negative size still gives
// a valid raster.
int nativeDim(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, 4096); }
} // namespace

RgbaImage PlaceholderImage(int w, int h) {
    RgbaImage img;
    img.w = std::max(1, w);
    img.h = std::max(1, h);
    img.px.resize(static_cast<size_t>(img.w) * img.h * 4);
    for (size_t i = 0; i < img.px.size(); i += 4) {
        img.px[i] = 255;
        img.px[i + 1] = 0;
        img.px[i + 2] = 255;
        img.px[i + 3] = 255;
    }
    img.placeholder = true;
    return img;
}

// The caller sets dst.w and dst.h first; the pixels are replaced here. The picture keeps its
// proportions and is centred, with transparent margins: 100x50 into 50x50 gives k = 0.5, a 50x25
// picture and oy = 12.5. An empty source leaves dst fully transparent.
void ResampleInto(const RgbaImage& src, RgbaImage& dst) {
    dst.px.assign(static_cast<size_t>(dst.w) * dst.h * 4, 0);
    if (src.w <= 0 || src.h <= 0) return;
    float k = std::min(static_cast<float>(dst.w) / src.w, static_cast<float>(dst.h) / src.h);
    float ow = src.w * k, oh = src.h * k;
    float ox = (dst.w - ow) * 0.5f, oy = (dst.h - oh) * 0.5f;
    // Only enlargement counts, multiplied onto what the source already had; the renderer uses it
    // to work out how far the picture's real detail is stretched.
    dst.grown = std::max(1.0f, k) * src.grown;
    // Several bilinear taps per target pixel: a box filter when shrinking, smooth when growing.
    int taps = std::max(1, static_cast<int>(std::ceil(1.0f / k)));
    auto sample = [&](float sx, float sy, float* acc) {
        // Pixel centres lie at half coordinates, hence the shift. Clamping makes taps beyond the
        // border repeat the edge pixel.
        sx = std::clamp(sx - 0.5f, 0.0f, src.w - 1.0f);
        sy = std::clamp(sy - 0.5f, 0.0f, src.h - 1.0f);
        int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
        int x1 = std::min(x0 + 1, src.w - 1), y1 = std::min(y0 + 1, src.h - 1);
        float fx = sx - x0, fy = sy - y0;
        const uint8_t* q[4] = {src.at(x0, y0), src.at(x1, y0), src.at(x0, y1), src.at(x1, y1)};
        float wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        for (int i = 0; i < 4; ++i) {
            float a = q[i][3] / 255.0f * wt[i];   // premultiplied so edges don't darken
            acc[0] += q[i][0] * a;
            acc[1] += q[i][1] * a;
            acc[2] += q[i][2] * a;
            acc[3] += a;
        }
    };
    for (int y = 0; y < dst.h; ++y) {
        for (int x = 0; x < dst.w; ++x) {
            // Skips pixels wholly in the margins; since sample() clamps, they would otherwise be
            // filled with smeared edge colours.
            if (x + 1 <= ox || x >= ox + ow || y + 1 <= oy || y >= oy + oh) continue;
            float acc[4] = {0, 0, 0, 0};
            for (int ty = 0; ty < taps; ++ty)
                for (int tx = 0; tx < taps; ++tx) {
                    float dx = x + (tx + 0.5f) / taps, dy = y + (ty + 0.5f) / taps;
                    sample((dx - ox) / k, (dy - oy) / k, acc);
                }
            float n = static_cast<float>(taps * taps);
            uint8_t* p = dst.at(x, y);
            float a = acc[3] / n;
            if (a <= 0) continue;
            // Dividing by the summed alpha undoes the premultiplying, while the alpha itself is
            // averaged over the taps.
            p[0] = static_cast<uint8_t>(std::min(255.0f, acc[0] / acc[3] + 0.5f));
            p[1] = static_cast<uint8_t>(std::min(255.0f, acc[1] / acc[3] + 0.5f));
            p[2] = static_cast<uint8_t>(std::min(255.0f, acc[2] / acc[3] + 0.5f));
            p[3] = u8(a);
        }
    }
}

// Polygons and lines are drawn from their points, the other shapes from a distance to a centred
// outline. A polygon's outline straddles its edge, half on each side, whereas the others keep
// theirs wholly inside.
RgbaImage RasteriseShape(const Sprite& s) {
    RgbaImage img;
    img.w = nativeDim(s.nativeSize.x);
    img.h = nativeDim(s.nativeSize.y);
    img.px.assign(static_cast<size_t>(img.w) * img.h * 4, 0);
    float hw = img.w * 0.5f, hh = img.h * 0.5f;
    float ow = s.outline.a > 0 ? std::max(0.0f, s.outlineWidth) : 0.0f;

    if (s.shape == ShapeKind::Polygon || s.shape == ShapeKind::Line) {
        // Points are y up from the bottom left; rows run downwards.
        std::vector<Vec2> pts;
        for (auto& p : s.points) pts.push_back({p.x, img.h - p.y});
        std::vector<float> fillCover;
        bool isLine = s.shape == ShapeKind::Line;
        if (!isLine && pts.size() >= 3) polygonCoverage(pts, img.w, img.h, fillCover);
        // A line has no inside: outlineWidth is its thickness (2 when unset) and it takes the fill
        // colour.
        float stroke = isLine ? (s.outlineWidth > 0 ? s.outlineWidth : 2.0f) : ow;
        Color strokeColor = isLine ? s.fill : s.outline;
        // A line has one segment fewer than its points; a polygon has as many, the last one
        // closing back to the first through the modulo below.
        size_t segs = isLine ? (pts.size() >= 2 ? pts.size() - 1 : 0) : (pts.size() >= 2 ? pts.size() : 0);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                uint8_t* p = img.at(x, y);
                if (!fillCover.empty()) blendOver(p, s.fill, std::min(1.0f, fillCover[static_cast<size_t>(y) * img.w + x]));
                if (stroke > 0 && segs > 0) {
                    Vec2 c{x + 0.5f, y + 0.5f};
                    float d = 1e9f;
                    for (size_t i = 0; i < segs; ++i) d = std::min(d, distToSegment(c, pts[i], pts[(i + 1) % pts.size()]));
                    blendOver(p, strokeColor, cov(d - stroke * 0.5f));
                }
            }
        return img;
    }

    // Pixels wholly inside the fill or wholly on the outline take its colour as it is (what
    // blending it over the empty pixel gives); only the edges blend. Large rasters are mostly
    // such pixels.
    auto solid = [](Color c) { return std::array<uint8_t, 4>{u8(c.r), u8(c.g), u8(c.b), u8(c.a)}; };
    const std::array<uint8_t, 4> fillPx = solid(s.fill), linePx = solid(s.outline);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float px = x + 0.5f - hw, py = y + 0.5f - hh;
            float d;
            switch (s.shape) {
            case ShapeKind::Circle: d = std::sqrt(px * px + py * py) - std::min(hw, hh); break;
            case ShapeKind::Ellipse: d = sdEllipse(px, py, hw, hh); break;
            case ShapeKind::RoundedRect: d = sdRoundedBox(px, py, hw, hh, std::clamp(s.cornerRadius, 0.0f, std::min(hw, hh))); break;
            default: d = sdRoundedBox(px, py, hw, hh, 0); break;
            }
            // The fill ends ow pixels inside the shape's edge. With ow = 3, a pixel at d = -2 has
            // total 1 and inner 0, so it is pure outline. Without an outline both are equal and
            // linePx is never chosen.
            float total = cov(d), inner = ow > 0 ? cov(d + ow) : total;
            uint8_t* p = img.at(x, y);
            if (total >= 1 && (inner >= 1 || inner <= 0)) {
                const std::array<uint8_t, 4>& c = inner >= 1 ? fillPx : linePx;
                if (c[3] > 0) std::copy(c.begin(), c.end(), p);
                continue;
            }
            blendOver(p, s.fill, inner);
            if (ow > 0) blendOver(p, s.outline, std::max(0.0f, total - inner));
        }
    return img;
}

// Returns false when neither source can give a picture, leaving out untouched so that the caller
// can put a placeholder there.
bool RasteriseEmoji(const Sprite& s, RgbaImage& out) {
    if (const EmojiSvg* svg = FindEmojiSvg(s.emoji)) {
        RgbaImage pic;
        pic.w = nativeDim(s.nativeSize.x);
        pic.h = nativeDim(s.nativeSize.y);
        if (RasteriseEmojiSvg(*svg, pic)) {
            out = std::move(pic);
            return true;
        }
    }
    TTF_Font* f = EmojiFont();
    if (!f) return false;   // the font's own warning was logged
    uint32_t cp = 0;
    size_t firstLen = firstCodePoint(s.emoji, cp);
    if (firstLen == 0 || !TTF_GlyphIsProvided32(f, cp)) {
        // insert() reports true only for a new entry, so each emoji is logged once however often
        // it is rasterised.
        if (g_warnedEmoji.insert(s.emoji).second)
            log::warning("EMOJI: the emoji font has no glyph for '" + s.emoji + "' (" + hexCp(cp) + "); drawing a placeholder");
        return false;
    }
    // Sequences (ZWJ, skin tones, variation selectors) come out as one glyph when the font
    // has a ligature for them; otherwise the shaper leaves several, and the first one alone
    // looks better than a row of pieces.
    std::string text = s.emoji;
    std::string first = s.emoji.substr(0, firstLen);
    if (text.size() > firstLen) {
        int wAll = 0, wFirst = 0, h = 0;
        TTF_SizeUTF8(f, text.c_str(), &wAll, &h);
        TTF_SizeUTF8(f, first.c_str(), &wFirst, &h);
        // More than one and a half times the first glyph's width means the sequence didn't join:
        // with a first glyph of 100, a width of 150 is kept and 151 falls back to the first.
        if (wAll > wFirst * 3 / 2) text = first;
    }
    SDL_Surface* g = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!g) {
        if (g_warnedEmoji.insert(s.emoji).second)
            log::warning("EMOJI: can't render '" + s.emoji + "' (" + TTF_GetError() + "); drawing a placeholder");
        return false;
    }
    RgbaImage glyph = fromSurface(g);
    SDL_FreeSurface(g);
    out.w = nativeDim(s.nativeSize.x);
    out.h = nativeDim(s.nativeSize.y);
    ResampleInto(glyph, out);
    return true;
}

void DrawLabel(RgbaImage& img, const Sprite& s) {
    if (s.label.empty()) return;
    int size = FontSizeFor(s.labelSize > 0 ? s.labelSize : img.h * 0.45f);
    if (s.labelSize <= 0) {   // fit: shrink until the label sits inside the shape with a margin
        // Each step takes off about a tenth, rounded down (40, 36, 32). Integer division still
        // shrinks 7 to 6, so the loop ends, and 6 is accepted without measuring.
        while (size > 6) {
            TextLines tl = BreakLines(s.label, size, true, 0);
            if (tl.lines.empty() || (tl.width <= img.w * 0.9f && tl.height() <= img.h * 0.9f)) break;
            size = size * 9 / 10;
        }
    }
    // A fitted label is drawn with the same bold setting it was measured with above; otherwise it
    // could outgrow the margin.
    SDL_Surface* t = RenderText(s.label, size, s.labelSize <= 0, 0, TextAlign::Center);
    if (!t) return;
    RgbaImage text = fromSurface(t);
    SDL_FreeSurface(t);
    int ox = (img.w - text.w) / 2, oy = (img.h - text.h) / 2;
    for (int y = 0; y < text.h; ++y)
        for (int x = 0; x < text.w; ++x) {
            int dx = ox + x, dy = oy + y;
            if (dx < 0 || dy < 0 || dx >= img.w || dy >= img.h) continue;
            // Only the rendered text's alpha is used, as coverage; the colour comes from the
            // sprite.
            blendOver(img.at(dx, dy), s.labelColor, text.at(x, y)[3] / 255.0f);
        }
}

// An emoji takes precedence over a shape. The label is drawn before the flip, so it is mirrored
// along with the picture.
RgbaImage RasteriseSprite(const Sprite& s) {
    RgbaImage img;
    if (!s.emoji.empty()) {
        if (!RasteriseEmoji(s, img)) img = PlaceholderImage(nativeDim(s.nativeSize.x), nativeDim(s.nativeSize.y));
    } else if (s.shape != ShapeKind::None) {
        img = RasteriseShape(s);
    } else {
        img.w = nativeDim(s.nativeSize.x);
        img.h = nativeDim(s.nativeSize.y);
        img.px.assign(static_cast<size_t>(img.w) * img.h * 4, 0);   // a label alone
    }
    DrawLabel(img, s);
    if (s.flipX)
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w / 2; ++x) std::swap_ranges(img.at(x, y), img.at(x, y) + 4, img.at(img.w - 1 - x, y));
    return img;
}

// Lets emoji that were already reported be logged again the next time they fail.
void ForgetEmojiWarnings() { g_warnedEmoji.clear(); }

} // namespace engine::sdl
