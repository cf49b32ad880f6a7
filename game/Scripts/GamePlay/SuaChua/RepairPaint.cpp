/*
 * Makes pixel images and outlines from a seed, and trims images to a shape. The painters start
 * from a blank image, lay a base wash over it or leave it clear, then stamp discs on top, so later
 * strokes cover earlier ones. The cutters work on a copy and change alpha alone, which leaves an
 * image shared with other holders untouched; a null or invalid source comes straight back.
 * Randomness comes from generators built by Seeded, so a seed fixes the sequence of draws.
 */
#include "Scripts/GamePlay/SuaChua/RepairPaint.h"

#include "Scripts/GamePlay/SceneKit/PixelPaint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

namespace repairpaint {
namespace {
using scenekit::Disc;
using scenekit::Rng;
using scenekit::SetPixel;

// Unsigned arithmetic wraps by definition, and an odd multiplier maps different seeds to different
// starting values. Seed 0 still starts from a non-zero number.
Rng Seeded(uint32_t seed) { return Rng(seed * 2246822519u + 0x9E3779B9u); }

// Low-frequency value noise in [0, 1), smooth between lattice points `cell` pixels apart.
struct Noise {
    int cw, ch;
    float cell;
    std::vector<float> v;
    Noise(int w, int h, float cellPx, uint32_t seed) : cell(cellPx) {
        // The two extra columns give the last pixel a right-hand neighbour: w 100 with cells of 36
        // makes 2 + 2 = 4 columns, and pixel 99 lies at 2.75, between columns 2 and 3.
        cw = static_cast<int>(w / cellPx) + 2;
        ch = static_cast<int>(h / cellPx) + 2;
        Rng r = Seeded(seed);
        v.resize(static_cast<size_t>(cw) * ch);
        for (float& f : v) f = r.next();
    }
    // Blends the four lattice values around the point. Callers pass points inside the w x h given
    // to the constructor: only the cell index is clamped, not the fraction within the cell.
    float at(float x, float y) const {
        float gx = x / cell, gy = y / cell;
        int ix = std::clamp(static_cast<int>(gx), 0, cw - 2), iy = std::clamp(static_cast<int>(gy), 0, ch - 2);
        float fx = gx - ix, fy = gy - iy;
        // Eases the fraction so the slope is zero at lattice points, which hides the grid lines a
        // plain linear blend would show. For example 0.25 becomes 0.0625 * 2.5 = 0.156.
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        auto g = [&](int a, int b) { return v[static_cast<size_t>(b) * cw + a]; };
        float top = g(ix, iy) * (1 - fx) + g(ix + 1, iy) * fx;
        float bot = g(ix, iy + 1) * (1 - fx) + g(ix + 1, iy + 1) * fx;
        return top * (1 - fy) + bot * fy;
    }
};
} // namespace

ImageRef CutRing(const ImageRef& src, float innerR, float outerR) {
    if (!src || !src->Valid()) return src;
    auto img = std::make_shared<RgbaImage>(*src);
    float cx = img->width / 2.0f, cy = img->height / 2.0f;
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            // Half a pixel is added to measure from the pixel's centre, which keeps the ring
            // symmetrical in the image.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Alpha fades over the last pixel inside the rim: with outerR 50, a distance of 49.25
            // keeps 75 percent and 50 or more keeps nothing.
            float k = std::clamp(outerR - d, 0.0f, 1.0f);
            // Skipped for a disc, since the inner ramp would fade the middle too: in an even-sized
            // image the four central pixels are 0.71 from the centre and would lose part of their
            // alpha.
            if (innerR > 0) k = std::min(k, std::clamp(d - innerR, 0.0f, 1.0f));
            uint8_t& a = img->pixels[(static_cast<size_t>(y) * img->width + x) * 4 + 3];
            a = static_cast<uint8_t>(a * k);
        }
    return img;
}

ImageRef CutEllipse(const ImageRef& src) {
    if (!src || !src->Valid()) return src;
    auto img = std::make_shared<RgbaImage>(*src);
    float rx = img->width / 2.0f, ry = img->height / 2.0f;
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            // Scales both axes to the unit circle, so one test fits any aspect ratio. The edge is
            // hard: a pixel keeps its alpha or loses all of it.
            float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
            if (dx * dx + dy * dy > 1) img->pixels[(static_cast<size_t>(y) * img->width + x) * 4 + 3] = 0;
        }
    return img;
}

ImageRef ClipToPolygons(const ImageRef& src, const Rect& box, const std::vector<std::vector<Vec2>>& polys) {
    if (!src || !src->Valid()) return src;
    auto img = std::make_shared<RgbaImage>(*src);
    for (int row = 0; row < img->height; ++row)
        for (int x = 0; x < img->width; ++x) {
            // Image rows run downwards while the box has y up, hence the subtraction: with a box
            // from 0 to 100 and 100 rows, row 0 is at y 99.5. Dividing by the image size lets the
            // resolution differ from the box's units.
            Vec2 q{box.x + (x + 0.5f) * box.w / img->width, box.y + box.h - (row + 0.5f) * box.h / img->height};
            bool in = false;
            // The polygons act as a union. Those with fewer than three points enclose nothing and
            // are passed over, so an empty list clears the whole image.
            for (const auto& p : polys) in = in || (p.size() >= 3 && scenekit::Inside(p, q));
            if (!in) img->pixels[(static_cast<size_t>(row) * img->width + x) * 4 + 3] = 0;
        }
    return img;
}

ImageRef Dust(int w, int h, uint32_t seed) {
    auto img = scenekit::Blank(w, h);
    Noise n(w, h, 36, seed);
    // The altered seed gives grain and specks a sequence apart from the one that filled the noise
    // lattice.
    Rng r = Seeded(seed ^ 0x5151u);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            float k = n.at(static_cast<float>(x), static_cast<float>(y));
            // One draw per pixel, added equally to red, green and blue, so the grain changes
            // brightness and hardly the hue.
            float grain = r.next() * 0.12f;
            Color c{0.55f + 0.12f * k + grain, 0.50f + 0.10f * k + grain, 0.45f + 0.08f * k + grain, 0.86f + 0.1f * k};
            SetPixel(*img, x, y, c);
        }
    // Fluff and specks.
    int specks = w * h / 900;
    // The count follows the area, keeping the density alike at any size: 300 x 300 gets 100
    // specks, dark or light with even odds.
    for (int i = 0; i < specks; ++i)
        Disc(*img, r.range(0, w), r.range(0, h), r.range(1.5f, 4.5f), Color::rgb(r.next() < 0.5f ? 0x5E5249 : 0xB8AEA4, 0.9f));
    return img;
}

ImageRef Drops(int w, int h, int count, uint32_t seed, float minR, float maxR) {
    auto img = scenekit::Blank(w, h);
    Rng r = Seeded(seed);
    for (int i = 0; i < count; ++i) {
        float rad = r.range(minR, maxR);
        // Keeps the drop's body inside the image, which needs w and h to be at least twice the
        // radius. The rim, 2 pixels wider, can still reach past the border.
        float cx = r.range(rad, w - rad), cy = r.range(rad, h - rad);
        Disc(*img, cx, cy, rad + 2, Color::rgb(0x6FB7D6, 0.95f));
        Disc(*img, cx, cy, rad, Color::rgb(0xBFE8F8, 0.95f));
        // The highlight stays within the drop: its centre is about 0.49 rad away and its radius is
        // 0.3 rad, together 0.79 rad.
        Disc(*img, cx - rad * 0.35f, cy - rad * 0.35f, rad * 0.3f, Color::rgb(0xFFFFFF, 0.95f));
    }
    return img;
}

ImageRef Mud(int w, int h, uint32_t seed) {
    auto img = scenekit::Blank(w, h);
    Noise n(w, h, 60, seed);
    // The second, finer noise has its own seed so that its pattern does not echo the broad one.
    Noise fine(w, h, 14, seed + 7);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            float k = n.at(static_cast<float>(x), static_cast<float>(y));
            float f = fine.at(static_cast<float>(x), static_cast<float>(y));
            // The broad noise drives colour and opacity together, so lighter mud is also thicker:
            // alpha runs from 0.80 to 0.98.
            Color c{0.36f + 0.16f * k + 0.05f * f, 0.26f + 0.11f * k + 0.04f * f, 0.16f + 0.07f * k, 0.80f + 0.18f * k};
            SetPixel(*img, x, y, c);
        }
    Rng r = Seeded(seed ^ 0xA5A5u);
    for (int i = 0; i < w * h / 2500; ++i)
        Disc(*img, r.range(0, w), r.range(0, h), r.range(4, 16), Color::rgb(r.next() < 0.6f ? 0x4A331F : 0x8C6A45, 0.9f));
    return img;
}

ImageRef WaterFilm(int w, int h, uint32_t seed) {
    auto img = scenekit::Blank(w, h);
    scenekit::FillPixels(*img, Color::rgb(0x9FD4F0, 0.42f));
    Rng r = Seeded(seed);
    // Run-off streaks down the panel and a scatter of beads.
    for (int i = 0; i < w / 22; ++i) {
        float x = r.range(0, w), y0 = r.range(0, h * 0.4f), len = r.range(h * 0.3f, h * 0.9f), wdt = r.range(3, 7);
        // Draws the streak as a column of discs, swaying up to 2 pixels and narrowing to half its
        // radius at full length. The thinnest disc has radius 1.5, so a step of 1.5 leaves no
        // gaps. A streak that meets the bottom edge stops there, before it has fully narrowed.
        for (float y = y0; y < std::min<float>(h, y0 + len); y += 1.5f)
            Disc(*img, x + std::sin(y * 0.05f + i) * 2, y, wdt * (1 - (y - y0) / len * 0.5f), Color::rgb(0xD8F1FC, 0.55f), 2);
    }
    for (int i = 0; i < w * h / 1800; ++i) {
        float rad = r.range(4, 10), cx = r.range(0, w), cy = r.range(0, h);
        Disc(*img, cx, cy, rad, Color::rgb(0xE8F8FF, 0.8f));
        Disc(*img, cx - rad * 0.3f, cy - rad * 0.3f, rad * 0.3f, Color::white().withAlpha(0.9f));
    }
    return img;
}

std::vector<Vec2> BlobPoints(float w, float h, uint32_t seed, int points, float wobble) {
    Rng r = Seeded(seed);
    std::vector<Vec2> out;
    for (int i = 0; i < points; ++i) {
        float t = 2 * std::numbers::pi_v<float> * i / points;
        // The factor lies between 1 - wobble and 1, so points are pulled inwards and never leave
        // the w x h box. With wobble 0.18 a point sits at 82 to 100 percent of the radius.
        float k = 1 - wobble + wobble * r.next();
        out.push_back({w / 2 + std::cos(t) * w / 2 * k, h / 2 + std::sin(t) * h / 2 * k});
    }
    return out;
}

SpriteRef Blob(Color fillColor, Vec2 size, uint32_t seed, Color outline, float outlineWidth) {
    return sprites::Polygon(BlobPoints(size.x, size.y, seed), fillColor, outline, outlineWidth);
}

SpriteRef Scratch(Color fillColor, Vec2 size, uint32_t seed) {
    Rng r = Seeded(seed);
    const int n = 7;
    std::vector<Vec2> top, bottom;
    for (int i = 0; i <= n; ++i) {
        float x = size.x * i / n;
        float mid = size.y / 2 + r.range(-size.y * 0.35f, size.y * 0.35f);
        // The ends are 1 pixel thick and the stretches between 3 to 7, which gives the sliver
        // pointed tips.
        float half = (i == 0 || i == n) ? 0.5f : r.range(1.5f, 3.5f);
        top.push_back({x, mid + half});
        bottom.push_back({x, mid - half});
    }
    std::vector<Vec2> pts = top;
    // The lower edge is added from right to left so that the outline runs round the sliver; in its
    // original order the polygon would cross itself.
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) pts.push_back(*it);
    Sprite s = *sprites::Polygon(pts, fillColor);
    // Sets the requested size on a copy, as the outline strays only part of the way towards the
    // top and bottom of that box.
    s.nativeSize = size;
    return std::make_shared<const Sprite>(s);
}

} // namespace repairpaint
