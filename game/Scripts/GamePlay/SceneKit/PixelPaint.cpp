/*
 * Paints straight-alpha colours into RGBA pixel buffers and tests points against outlines; Disc
 * draws through BlendPixel, which drops pixels outside the image.
 */
#include "Scripts/GamePlay/SceneKit/PixelPaint.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace scenekit {

// Adding a half rounds to nearest: 0.5 gives 128 and 1 gives 255.
uint8_t To8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<RgbaImage> Blank(int w, int h) { return std::make_shared<RgbaImage>(std::max(1, w), std::max(1, h)); }

void SetPixel(RgbaImage& img, int x, int row, Color c) {
    if (x < 0 || row < 0 || x >= img.width || row >= img.height) return;
    uint8_t* p = &img.pixels[(static_cast<size_t>(row) * img.width + x) * 4];
    p[0] = To8(c.r);
    p[1] = To8(c.g);
    p[2] = To8(c.b);
    p[3] = To8(c.a);
}

void BlendPixel(RgbaImage& img, int x, int y, Color c, float a) {
    if (a <= 0 || x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
    float da = p[3] / 255.0f;
    float sa = std::clamp(a * c.a, 0.0f, 1.0f);
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    // Dividing by oa keeps the colour unmultiplied: half-opaque red on an empty pixel stores red
    // 255 with alpha 128.
    auto mix = [&](uint8_t d, float s) { return To8((s * sa + d / 255.0f * da * (1 - sa)) / oa); };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = To8(oa);
}

void FillPixels(RgbaImage& img, Color c) {
    const uint8_t v[4] = {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
    for (size_t i = 0; i < img.pixels.size(); i += 4) std::copy(v, v + 4, &img.pixels[i]);
}

void Disc(RgbaImage& img, float cx, float cy, float r, Color c, float soft) {
    int x0 = static_cast<int>(cx - r - 1), x1 = static_cast<int>(cx + r + 1);
    int y0 = static_cast<int>(cy - r - 1), y1 = static_cast<int>(cy + r + 1);
    for (int y = std::max(0, y0); y <= std::min(img.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.width - 1, x1); ++x) {
            // Measured at the pixel's centre. The edge fades inwards: with r 10 and soft 4,
            // distance 8 gets half cover and 10 none.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            BlendPixel(img, x, y, c, std::clamp((r - d) / std::max(1.0f, soft), 0.0f, 1.0f));
        }
}

Color Mix(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }

bool Inside(const std::vector<Vec2>& outline, Vec2 q) {
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // Even-odd test along a ray to the right: each edge crossed flips the answer. An edge
        // passes the first check only if its ends lie on different sides of q.y, so the division
        // never meets a level edge.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// A union: a point in an outline nested as a hole still counts as inside.
bool InsideAny(const std::vector<std::vector<Vec2>>& outlines, Vec2 q) {
    for (const auto& o : outlines)
        if (Inside(o, q)) return true;
    return false;
}

} // namespace scenekit
