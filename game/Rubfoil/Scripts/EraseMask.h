// The erasable layer's mask: one byte per mask pixel, 0 where the surface is intact, 255 where
// it is erased. Stamps add (Erase) or subtract (Restore) a brush's alpha with saturation.
//
// The erased fraction is kept as a running sum of the counted bytes, updated by every stamp, so
// reading it costs nothing. It is reported the way a one-pixel 8-bit read-back of the mean
// would report it: round(mean) / 255, so it moves in steps of 1/255 and reads exactly 1.0 only
// once the rounded mean is 255.
//
// Every change also grows a dirty rectangle (mask pixels) that the drawing side takes once per
// frame to upload only that part of the visible surface (see ComposeVisible).
#pragma once
#include "Rubfoil/Scripts/EraseBrush.h"
#include "Rubfoil/Scripts/EraseTypes.h"

#include <cstdint>
#include <vector>

class EraseMask {
public:
    // Side limit of the mask, so a bad image size can't ask for gigabytes.
    static constexpr int MaxSide = 8192;

    EraseMask();                                        // 1 x 1, image size (1, 1), quality High
    // int(imageSize / divisor) per axis, at least 1 x 1, at most MaxSide; all intact, all counted.
    EraseMask(EraseVec2 imageSize, ScratchQuality quality);

    int Width() const { return width_; }
    int Height() const { return height_; }
    ScratchQuality Quality() const { return quality_; }
    EraseVec2 ImageSize() const { return imageSize_; }  // as sanitised: at least one divisor per axis
    const std::vector<uint8_t>& Bytes() const { return mask_; }
    uint8_t At(int x, int y) const { return mask_[static_cast<size_t>(y) * width_ + x]; } // row 0 at the top

    // Stamps at positions in image units (origin bottom-left, y up). A stamp counts when its
    // rectangle overlaps the mask; the return value says whether anything counted.
    bool StampHole(EraseVec2 p, const EraseStamp& stamp, ScratchMode mode);
    // Stamps int(|b - a|) / divisor times from a towards b; the end point is left to the next
    // segment, so a segment shorter than one divisor draws nothing.
    bool StampLine(EraseVec2 a, EraseVec2 b, const EraseStamp& stamp, ScratchMode mode);
    static constexpr int MaxStampsPerLine = 65536;      // a wild jump can't stall the frame

    void Fill();                                        // everything erased (255)
    void Clear();                                       // everything intact (0)
    void Load(const AlphaImage& image);                 // copies an image in, resampled to the mask size (nearest)
    AlphaImage Snapshot() const;                        // copy of the mask

    // Which mask pixels the erased fraction averages over.
    void CountAll();                                    // every pixel (the default)
    // Only pixels where the surface's alpha (sampled at the pixel centre) is >= threshold.
    void CountOpaque(const AlphaImage& surfaceAlpha, uint8_t threshold);
    size_t CountedPixels() const { return counted_; }
    uint64_t ErasedSum() const { return sum_; }         // sum of the counted bytes
    uint8_t ProgressByte() const;                       // round(sum / counted); 0 when nothing is counted
    float Progress() const { return ProgressByte() / 255.0f; }

    const PixelRect& Dirty() const { return dirty_; }   // mask pixels changed since the last TakeDirty
    PixelRect TakeDirty();                              // returns and empties it

    // Writes the visible surface for the mask pixels in `region` into `out`: the surface's RGBA
    // with alpha scaled by (1 - mask / 255). `out` takes the surface's size; when it had another
    // size it is rebuilt whole. The mask is stretched over the surface image (nearest).
    // Returns the rectangle of surface pixels written, to upload.
    PixelRect ComposeVisible(const RgbaImage& surface, PixelRect region, RgbaImage& out) const;
    // Surface pixels whose mask pixel lies in `region`, for a surface of w x h pixels.
    PixelRect SurfaceRect(PixelRect region, int w, int h) const;

private:
    PixelRect StampRect(EraseVec2 p, const EraseStamp& stamp, int& x0, int& y0) const;
    void Blend(const EraseStamp& stamp, int x0, int y0, const PixelRect& clip, ScratchMode mode);
    void Recount();

    int width_ = 1;
    int height_ = 1;
    ScratchQuality quality_ = ScratchQuality::High;
    EraseVec2 imageSize_{1.0f, 1.0f};
    float pxPerUnitX_ = 1.0f;                           // mask pixels per image unit
    float pxPerUnitY_ = 1.0f;
    std::vector<uint8_t> mask_;
    std::vector<uint8_t> weight_;                       // 1 where counted; empty while every pixel counts
    size_t counted_ = 1;
    uint64_t sum_ = 0;
    PixelRect dirty_;
};
