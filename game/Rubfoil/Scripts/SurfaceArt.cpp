/*
 * Paints surface pictures pixel by pixel in straight RGBA, from simple shapes and a seeded number
 * stream. Solid and Coat write their bytes directly; the other makers go through BlendPixel, which
 * lays a colour over what is already there. Loops take their size from the image, not from w and
 * h, because Blank raises sizes below 1. A random maker owns its generator, so equal arguments
 * repeat the picture, and an added or moved draw changes what follows it.
 */
#include "Rubfoil/Scripts/SurfaceArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SurfaceArt {
namespace {
// Xorshift generator. Its state can't leave zero once there, so the + 1 gives seed 0 a start of 1.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 1u) {}
    float next() {   // [0, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s & 0xFFFFFF) / 16777216.0f;
    }
};

// Coverage is full up to r - soft from the centre and falls to 0 at r: with r 10 and soft 2,
// distance 9 gives 0.5. A soft below 1 counts as 1, which also avoids dividing by 0. The box is
// clipped to the image, so a centre near or past an edge works.
void disc(RgbaImage& img, float cx, float cy, float r, engine::Color c, float soft) {
    int x0 = static_cast<int>(cx - r - 1), x1 = static_cast<int>(cx + r + 1);
    int y0 = static_cast<int>(cy - r - 1), y1 = static_cast<int>(cy + r + 1);
    for (int y = std::max(0, y0); y <= std::min(img.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.width - 1, x1); ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float a = std::clamp((r - d) / std::max(1.0f, soft), 0.0f, 1.0f);
            BlendPixel(img, x, y, c, a);
        }
}

} // namespace

// Clamps before the cast, since shaded colours may exceed 1, then rounds: 0.5 becomes 128.
uint8_t To8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<RgbaImage> Blank(int w, int h) { return std::make_shared<RgbaImage>(std::max(1, w), std::max(1, h)); }

// Source-over for straight alpha: colours are weighted by alpha, summed and divided by the
// resulting alpha. White at 0.5 over opaque black gives 128 and stays opaque.
void BlendPixel(RgbaImage& img, int x, int y, engine::Color c, float a) {
    if (a <= 0 || x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
    float da = p[3] / 255.0f;
    float sa = std::clamp(a * c.a, 0.0f, 1.0f);
    float oa = sa + da * (1 - sa);
    // Zero alpha on both sides would divide by zero in mix.
    if (oa <= 0) return;
    auto mix = [&](uint8_t d, float s) { return To8((s * sa + d / 255.0f * da * (1 - sa)) / oa); };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = To8(oa);
}

ImageRef Solid(int w, int h, engine::Color c) {
    auto img = Blank(w, h);
    for (size_t i = 0; i < img->pixels.size(); i += 4) {
        img->pixels[i] = To8(c.r);
        img->pixels[i + 1] = To8(c.g);
        img->pixels[i + 2] = To8(c.b);
        img->pixels[i + 3] = To8(c.a);
    }
    return img;
}

ImageRef RoundedPanel(int w, int h, engine::Color c, float radius) {
    auto img = Blank(w, h);
    float r = std::min(radius, std::min(img->width, img->height) / 2.0f);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Distance past the inner rectangle that lies r in from each side; both parts are
            // non-zero only in the corners. With r 10, pixel (0, 0) gives 9.5 and 9.5, d about
            // 13.4, so it stays uncovered.
            float qx = std::max({r - px, px - (img->width - r), 0.0f});
            float qy = std::max({r - py, py - (img->height - r), 0.0f});
            float d = std::hypot(qx, qy);
            BlendPixel(*img, x, y, c, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
        }
    return img;
}

ImageRef Blobs(int w, int h, engine::Color c, int count, uint32_t seed, float minR, float maxR) {
    auto img = Blank(w, h);
    Rng rng(seed);
    float span = static_cast<float>(std::min(img->width, img->height));
    for (int i = 0; i < count; ++i) {
        float cx = rng.next() * img->width, cy = rng.next() * img->height;
        float r = span * (minR + (maxR - minR) * rng.next());
        float shade = 0.8f + 0.4f * rng.next();
        engine::Color col{c.r * shade, c.g * shade, c.b * shade, c.a};
        // A blotch is a cluster of overlapping soft discs, so the edge is ragged.
        for (int k = 0; k < 6; ++k) {
            // Centres stray up to r / 2 and radii reach 0.9 r, so a blotch stays within 1.4 r of
            // its middle.
            float a = rng.next() * 6.2831853f, d = r * 0.5f * rng.next();
            disc(*img, cx + std::cos(a) * d, cy + std::sin(a) * d, r * (0.5f + 0.4f * rng.next()), col, r * 0.25f);
        }
    }
    return img;
}

ImageRef Foam(int w, int h, int count, uint32_t seed) {
    auto img = Blank(w, h);
    Rng rng(seed);
    float span = static_cast<float>(std::min(img->width, img->height));
    for (int i = 0; i < count; ++i) {
        float cx = rng.next() * img->width, cy = rng.next() * img->height;
        float r = span * (0.04f + 0.08f * rng.next());
        disc(*img, cx, cy, r, engine::Color(0.86f, 0.93f, 1.0f, 0.95f), 2);
        disc(*img, cx, cy, r * 0.82f, engine::Color(1, 1, 1, 1), 2);
        disc(*img, cx - r * 0.35f, cy - r * 0.35f, r * 0.2f, engine::Color(0.8f, 0.95f, 1.0f, 1), 1.5f);
    }
    return img;
}

ImageRef Stain(int w, int h, engine::Color c, uint32_t seed) {
    auto img = Blank(w, h);
    Rng rng(seed);
    float cx = img->width / 2.0f, cy = img->height / 2.0f;
    float rx = img->width * 0.45f, ry = img->height * 0.45f;
    std::vector<float> wobble(16);
    for (auto& v : wobble) v = 0.8f + 0.2f * rng.next();
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Turns the angle into 8 to 24 sixteenths of a turn; the + 16 keeps it positive for
            // the % below. Both ends, -pi and pi, land on index 8, so the outline closes.
            float ang = std::atan2(dy, dx) / 6.2831853f * 16 + 16;
            int i0 = static_cast<int>(ang) % 16;
            float f = ang - std::floor(ang);
            float edge = wobble[i0] * (1 - f) + wobble[(i0 + 1) % 16] * f;
            float d = std::sqrt(dx * dx + dy * dy) / edge;
            if (d >= 1) continue;
            float rim = 0.75f + 0.25f * d;   // darker towards the rim
            BlendPixel(*img, x, y, engine::Color(c.r * rim, c.g * rim, c.b * rim, c.a), std::clamp((1 - d) * 12, 0.0f, 1.0f));
        }
    return img;
}

ImageRef Coat(int w, int h, engine::Color c, uint32_t seed) {
    auto img = Blank(w, h);
    Rng rng(seed);
    std::vector<float> shade(static_cast<size_t>(img->width));
    float s = 1;
    // A walk of at most 0.025 per column, held between 0.88 and 1.08, so neighbouring columns
    // differ little and the coat shows vertical streaks.
    for (auto& v : shade) { s = std::clamp(s + (rng.next() - 0.5f) * 0.05f, 0.88f, 1.08f); v = s; }
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            uint8_t* p = &img->pixels[(static_cast<size_t>(y) * img->width + x) * 4];
            float k = shade[static_cast<size_t>(x)];
            p[0] = To8(c.r * k);
            p[1] = To8(c.g * k);
            p[2] = To8(c.b * k);
            p[3] = To8(c.a);
        }
    return img;
}

} // namespace SurfaceArt
