// Plain types shared by the erasable layer's CPU core: modes, quality, points, images, rectangles.
// Images are stored row 0 at the top, like image files and textures; positions in image units
// have their origin at the bottom-left corner with y up, like the surface's local space.
#pragma once
#include "engine/core/math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class ScratchMode { Erase = 0, Restore = 1 };   // Erase raises the mask, Restore lowers it

// The value divides both the mask resolution and the number of stamps along a stroke.
enum class ScratchQuality { Low = 4, Medium = 2, High = 1 };

inline int QualityDivisor(ScratchQuality q) { return static_cast<int>(q) > 0 ? static_cast<int>(q) : 1; }

using EraseVec2 = engine::Vec2;

// One byte per pixel (brush alpha, surface alpha, mask snapshots).
struct AlphaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;                       // width * height, row 0 at the top

    AlphaImage() = default;
    AlphaImage(int w, int h, uint8_t value = 0)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<size_t>(width) * height, value) {}
    bool Valid() const { return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height; }
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Four bytes per pixel, R G B A, straight (not premultiplied) alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;                       // width * height * 4, row 0 at the top

    RgbaImage() = default;
    RgbaImage(int w, int h)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<size_t>(width) * height * 4, 0) {}
    bool Valid() const { return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4; }
};

// Half-open pixel rectangle [x0, x1) x [y0, y1), rows counted from the top.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int Width() const { return Empty() ? 0 : x1 - x0; }
    int Height() const { return Empty() ? 0 : y1 - y0; }
    void Unite(const PixelRect& r) {
        if (r.Empty()) return;
        if (Empty()) { *this = r; return; }
        if (r.x0 < x0) x0 = r.x0;
        if (r.y0 < y0) y0 = r.y0;
        if (r.x1 > x1) x1 = r.x1;
        if (r.y1 > y1) y1 = r.y1;
    }
    bool operator==(const PixelRect&) const = default;
};
