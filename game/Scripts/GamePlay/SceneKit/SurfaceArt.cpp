/*
 * Paints surface images pixel by pixel, each into a fresh transparent image that is returned as
 * read-only. The random ones build their own source from the seed, so the picture depends on the
 * arguments alone and on the order in which numbers are drawn. Adding, dropping or swapping a draw
 * changes the look of every later shape in that image. Loops use the image's own width and height
 * rather than w and h, because Blank makes it at least 1 x 1.
 */
#include "Scripts/GamePlay/SceneKit/SurfaceArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SurfaceArt {
using scenekit::BlendPixel;
using scenekit::Blank;
using scenekit::Disc;
using scenekit::To8;

namespace {
// The product wraps at 32 bits. The added 1 gives seed 0 the state 1, since a xorshift in state 0
// stays at 0.
scenekit::Rng Seeded(uint32_t seed) { return scenekit::Rng(seed * 2654435761u + 1u); }
} // namespace

ImageRef Solid(int w, int h, engine::Color c) {
    auto img = Blank(w, h);
    scenekit::FillPixels(*img, c);
    return img;
}

ImageRef RoundedPanel(int w, int h, engine::Color c, float radius) {
    auto img = Blank(w, h);
    // Limited to half the shorter side so that opposite corners cannot overlap.
    float r = std::min(radius, std::min(img->width, img->height) / 2.0f);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Distance past the line between the corner centres, 0 in the middle. With r = 10, the
            // corner pixel has 9.5 both ways, so d is about 13.4 and its coverage is 0.
            float qx = std::max({r - px, px - (img->width - r), 0.0f});
            float qy = std::max({r - py, py - (img->height - r), 0.0f});
            float d = std::hypot(qx, qy);
            BlendPixel(*img, x, y, c, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
        }
    return img;
}

ImageRef Blobs(int w, int h, engine::Color c, int count, uint32_t seed, float minR, float maxR, bool keepInside) {
    auto img = Blank(w, h);
    scenekit::Rng rng = Seeded(seed);
    float span = static_cast<float>(std::min(img->width, img->height));
    for (int i = 0; i < count; ++i) {
        // Position and size are drawn before keepInside matters, so both settings use up the same
        // numbers.
        float ux = rng.next(), uy = rng.next();
        float r = span * (minR + (maxR - minR) * rng.next());
        // A blotch reaches 1.4 r from its centre; kept inside, none is cut by the area's edge.
        const float reach = keepInside ? 1.4f * r + 1 : 0;
        // At most half the side, so a blotch too big for the area lands in its middle. With reach
        // 29 in a width of 200, cx runs from 29 to 171.
        float mx = std::min(reach, img->width / 2.0f), my = std::min(reach, img->height / 2.0f);
        float cx = mx + ux * (img->width - 2 * mx), cy = my + uy * (img->height - 2 * my);
        float shade = 0.8f + 0.4f * rng.next();
        engine::Color col{c.r * shade, c.g * shade, c.b * shade, c.a};
        // A blotch is a cluster of overlapping soft discs, so the edge is ragged.
        for (int k = 0; k < 6; ++k) {
            // Angle first, then distance: separate declarators run in order, while two draws among
            // one call's arguments could run in either order.
            float a = rng.next() * 6.2831853f, d = r * 0.5f * rng.next();
            Disc(*img, cx + std::cos(a) * d, cy + std::sin(a) * d, r * (0.5f + 0.4f * rng.next()), col, r * 0.25f);
        }
    }
    return img;
}

ImageRef Foam(int w, int h, int count, uint32_t seed) {
    auto img = Blank(w, h);
    scenekit::Rng rng = Seeded(seed);
    float span = static_cast<float>(std::min(img->width, img->height));
    for (int i = 0; i < count; ++i) {
        float cx = rng.next() * img->width, cy = rng.next() * img->height;
        float r = span * (0.04f + 0.08f * rng.next());
        // The order makes the bubble: pale disc, smaller white disc that leaves a rim, then a
        // glint to the upper left, as row 0 is the top.
        Disc(*img, cx, cy, r, engine::Color(0.86f, 0.93f, 1.0f, 0.95f), 2);
        Disc(*img, cx, cy, r * 0.82f, engine::Color(1, 1, 1, 1), 2);
        Disc(*img, cx - r * 0.35f, cy - r * 0.35f, r * 0.2f, engine::Color(0.8f, 0.95f, 1.0f, 1), 1.5f);
    }
    return img;
}

ImageRef Stain(int w, int h, engine::Color c, uint32_t seed) {
    auto img = Blank(w, h);
    scenekit::Rng rng = Seeded(seed);
    float cx = img->width / 2.0f, cy = img->height / 2.0f;
    float rx = img->width * 0.45f, ry = img->height * 0.45f;
    std::vector<float> wobble(16);
    for (auto& v : wobble) v = 0.8f + 0.2f * rng.next();
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // The angle becomes a position among the 16 wobble values, from 8 to 24. The added 16
            // keeps it positive for the remainder below, and the blend wraps from 15 to 0 so the
            // outline closes without a jump.
            float ang = std::atan2(dy, dx) / 6.2831853f * 16 + 16;
            int i0 = static_cast<int>(ang) % 16;
            float f = ang - std::floor(ang);
            float edge = wobble[i0] * (1 - f) + wobble[(i0 + 1) % 16] * f;
            float d = std::sqrt(dx * dx + dy * dy) / edge;
            if (d >= 1) continue;
            float rim = 0.75f + 0.25f * d;   // darker towards the rim
            // Coverage is full up to d of about 0.92, then falls to 0 at the edge.
            BlendPixel(*img, x, y, engine::Color(c.r * rim, c.g * rim, c.b * rim, c.a), std::clamp((1 - d) * 12, 0.0f, 1.0f));
        }
    return img;
}

ImageRef Coat(int w, int h, engine::Color c, uint32_t seed) {
    auto img = Blank(w, h);
    scenekit::Rng rng = Seeded(seed);
    std::vector<float> shade(static_cast<size_t>(img->width));
    float s = 1;
    // A bounded random walk: neighbouring columns differ by at most 0.025, and each column keeps
    // one shade from top to bottom.
    for (auto& v : shade) { s = std::clamp(s + (rng.next() - 0.5f) * 0.05f, 0.88f, 1.08f); v = s; }
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            float k = shade[static_cast<size_t>(x)];
            scenekit::SetPixel(*img, x, y, {c.r * k, c.g * k, c.b * k, c.a});
        }
    return img;
}

} // namespace SurfaceArt
