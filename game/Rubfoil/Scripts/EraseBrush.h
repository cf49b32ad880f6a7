// A brush of the erasable layer: an alpha image stamped into the mask. The stamp size follows the
// brush's pixel size times the brush scale, divided by the mask's quality divisor; the resampled
// stamp is made once per size and kept, because a stroke stamps it hundreds of times a frame.
#pragma once
#include "Rubfoil/Scripts/EraseTypes.h"

#include <memory>
#include <vector>

// The brush alpha already resampled to mask pixels.
struct EraseStamp {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;                         // width * height, row 0 at the top
};

class EraseBrush {
public:
    EraseBrush();                                       // = SoftRound(64)
    explicit EraseBrush(AlphaImage alpha);              // any alpha bitmap; an invalid one becomes 1 x 1 opaque
    static EraseBrush FromRgba(const RgbaImage& image); // uses the image's alpha channel
    static EraseBrush SoftRound(int diameter, float hardness = 0.5f); // opaque core of hardness * radius, smooth rim

    int Width() const { return image_.width; }          // brush pixel size
    int Height() const { return image_.height; }
    const AlphaImage& Image() const { return image_; }

    // Stamp size in mask pixels for a brush scale and quality: round(size * |scale| / divisor),
    // at least 1 while the scale is not zero, at most MaxStampSize.
    static constexpr int MaxStampSize = 4096;
    void StampSize(EraseVec2 scale, ScratchQuality quality, int& w, int& h) const;

    // The brush resampled for that scale and quality; null when the scale is zero in either axis.
    // Cached by the resulting pixel size (the last CacheSize sizes).
    std::shared_ptr<const EraseStamp> Resampled(EraseVec2 scale, ScratchQuality quality) const;
    static constexpr size_t CacheSize = 8;

private:
    AlphaImage image_;
    mutable std::vector<std::shared_ptr<const EraseStamp>> cache_; // oldest first
};
