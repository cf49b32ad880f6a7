/*
 * Keeps one byte per mask pixel, 0 for intact and 255 for erased, and blends brush stamps into it.
 * A stamp is placed in image units, clipped to the mask and added or subtracted row by row, while
 * a running sum of the counted pixels is updated so that progress never needs a full scan.
 * Operations that rewrite the whole mask set that sum anew. Changed areas gather in a dirty
 * rectangle, which a caller takes and hands to ComposeVisible to refresh just that part of the
 * picture.
 */
#include "Rubfoil/Scripts/EraseMask.h"

#include <algorithm>
#include <cmath>

namespace {

// Fractions are cut off: 101 units at divisor 2 give 50 pixels. The limits are tested before the
// cast, so it only sees values an int can hold.
int MaskSide(float imageUnits, int divisor) {
    const double s = static_cast<double>(imageUnits) / divisor;
    if (!(s >= 1.0)) return 1;                          // also catches NaN
    if (s >= EraseMask::MaxSide) return EraseMask::MaxSide;
    return static_cast<int>(s);
}

// NaN, infinite and too small sides become the divisor itself, which makes a mask side of one
// pixel and keeps the later divisions by the image size away from zero.
float SaneImageSide(float units, int divisor) {
    return (std::isfinite(units) && units >= divisor) ? units : static_cast<float>(divisor);
}

// Far enough outside any mask that the integer maths below can't overflow.
constexpr float FarAway = 1.0e7f;

// Sum of the counted bytes of n pixels.
template <bool Weighted>
inline unsigned CountedSum(const uint8_t* __restrict m, const uint8_t* __restrict w, int n) {
    unsigned sum = 0;
    for (int k = 0; k < n; ++k) sum += Weighted ? unsigned(m[k]) * w[k] : m[k];
    return sum;
}

template <bool Add>
inline void Saturate(uint8_t* __restrict m, const uint8_t* __restrict s, int n) {
    // Overflow shows as a wrapped byte: 200 + 100 wraps to 44, which is below 200, so it becomes
    // 255; 50 - 80 wraps to 226, which is above 50, so it becomes 0.
    for (int k = 0; k < n; ++k) {
        const uint8_t v = Add ? uint8_t(m[k] + s[k]) : uint8_t(m[k] - s[k]);
        m[k] = Add ? (v < m[k] ? uint8_t(255) : v) : (v > m[k] ? uint8_t(0) : v);
    }
}

// Blends one row and returns the change of its counted sum. Fixed 16-pixel chunks, each as
// three simple loops, let the compiler turn all of it into vector code even at -O2: a fast
// stroke stamps a 128 x 128 brush hundreds of times in a frame.
template <bool Weighted, bool Add>
int64_t BlendRow(uint8_t* __restrict m, const uint8_t* __restrict s, const uint8_t* __restrict w, int n) {
    constexpr int Chunk = 16;
    int64_t delta = 0;
    int i = 0;
    // The sum is taken before and after because saturation can make the real change smaller than
    // the stamp value. Widening to a signed type first lets the difference go negative when
    // restoring. A row of 37 pixels runs as two chunks and a rest of 5.
    for (; i + Chunk <= n; i += Chunk) {
        const unsigned before = CountedSum<Weighted>(m + i, Weighted ? w + i : nullptr, Chunk);
        Saturate<Add>(m + i, s + i, Chunk);
        delta += int64_t(CountedSum<Weighted>(m + i, Weighted ? w + i : nullptr, Chunk)) - before;
    }
    const int rest = n - i;
    if (rest > 0) {
        const unsigned before = CountedSum<Weighted>(m + i, Weighted ? w + i : nullptr, rest);
        Saturate<Add>(m + i, s + i, rest);
        delta += int64_t(CountedSum<Weighted>(m + i, Weighted ? w + i : nullptr, rest)) - before;
    }
    return delta;
}

} // namespace

EraseMask::EraseMask() : EraseMask(EraseVec2{1.0f, 1.0f}, ScratchQuality::High) {}

EraseMask::EraseMask(EraseVec2 imageSize, ScratchQuality quality) : quality_(quality) {
    const int q = QualityDivisor(quality);
    imageSize_ = {SaneImageSide(imageSize.x, q), SaneImageSide(imageSize.y, q)};
    width_ = MaskSide(imageSize_.x, q);
    height_ = MaskSide(imageSize_.y, q);
    // Taken from the real pixel count, not from 1 / divisor, so truncated or capped sides still
    // span the whole image: 50 pixels over 101 units.
    pxPerUnitX_ = width_ / imageSize_.x;
    pxPerUnitY_ = height_ / imageSize_.y;
    mask_.assign(static_cast<size_t>(width_) * height_, 0);
    counted_ = mask_.size();
}

// Returns the part of the stamp that lies on the mask; x0 and y0 receive the stamp's own corner,
// which may be negative. A stamp 20 wide at x0 = -5 covers columns 0 to 14, and Blend then skips
// its first 5 columns.
PixelRect EraseMask::StampRect(EraseVec2 p, const EraseStamp& stamp, int& x0, int& y0) const {
    const float cx = p.x * pxPerUnitX_;
    const float cy = height_ - p.y * pxPerUnitY_;       // rows run down, image units run up
    // Written as a negation so that NaN is refused too.
    if (!(std::fabs(cx) < FarAway && std::fabs(cy) < FarAway)) return {};
    x0 = static_cast<int>(std::lround(cx - stamp.width * 0.5f));
    y0 = static_cast<int>(std::lround(cy - stamp.height * 0.5f));
    // Overlap with the mask, not a corner inside it: a brush larger than the surface has every
    // corner outside and still covers it.
    PixelRect r{std::max(x0, 0), std::max(y0, 0), std::min(x0 + stamp.width, width_),
                std::min(y0 + stamp.height, height_)};
    return r.Empty() ? PixelRect{} : r;
}

void EraseMask::Blend(const EraseStamp& stamp, int x0, int y0, const PixelRect& clip, ScratchMode mode) {
    const int n = clip.Width();
    const bool add = mode != ScratchMode::Restore;
    int64_t delta = 0;
    for (int y = clip.y0; y < clip.y1; ++y) {
        const size_t row = static_cast<size_t>(y) * width_ + clip.x0;
        uint8_t* m = mask_.data() + row;
        const uint8_t* s = stamp.alpha.data() + static_cast<size_t>(y - y0) * stamp.width + (clip.x0 - x0);
        if (weight_.empty())
            delta += add ? BlendRow<false, true>(m, s, nullptr, n) : BlendRow<false, false>(m, s, nullptr, n);
        else {
            const uint8_t* w = weight_.data() + row;
            delta += add ? BlendRow<true, true>(m, s, w, n) : BlendRow<true, false>(m, s, w, n);
        }
    }
    // Signed arithmetic, since restoring gives a negative delta. This holds only while sum_
    // matches the mask and the weights, so code that changes either must update it.
    sum_ = static_cast<uint64_t>(static_cast<int64_t>(sum_) + delta);
    dirty_.Unite(clip);
}

bool EraseMask::StampHole(EraseVec2 p, const EraseStamp& stamp, ScratchMode mode) {
    // Blend reads the stamp through raw pointers, so the buffer must be as large as its stated
    // size.
    if (stamp.width <= 0 || stamp.height <= 0 ||
        stamp.alpha.size() != static_cast<size_t>(stamp.width) * stamp.height)
        return false;
    int x0 = 0, y0 = 0;
    const PixelRect clip = StampRect(p, stamp, x0, y0);
    if (clip.Empty()) return false;
    Blend(stamp, x0, y0, clip, mode);
    return true;
}

bool EraseMask::StampLine(EraseVec2 a, EraseVec2 b, const EraseStamp& stamp, ScratchMode mode) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (!std::isfinite(d)) return false;
    // Capping the length before the cast limits the count to MaxStampsPerLine; longer lines get
    // wider gaps. With divisor 2, a length of 100 gives 50 stamps, 2 units apart.
    const double whole = std::min(d, static_cast<double>(MaxStampsPerLine) * QualityDivisor(quality_));
    const int count = static_cast<int>(whole) / QualityDivisor(quality_);
    bool any = false;
    for (int i = 0; i < count; ++i) {
        // t stays below 1, so b is not stamped here and two joined segments don't blend their
        // shared point twice.
        const float t = static_cast<float>(i) / count;
        any |= StampHole(EraseVec2{a.x + dx * t, a.y + dy * t}, stamp, mode);
    }
    return any;
}

void EraseMask::Fill() {
    std::fill(mask_.begin(), mask_.end(), uint8_t{255});
    sum_ = static_cast<uint64_t>(counted_) * 255;
    dirty_ = {0, 0, width_, height_};
}

void EraseMask::Clear() {
    std::fill(mask_.begin(), mask_.end(), uint8_t{0});
    sum_ = 0;
    dirty_ = {0, 0, width_, height_};
}

void EraseMask::Load(const AlphaImage& image) {
    if (!image.Valid()) {
        Clear();
        return;
    }
    for (int y = 0; y < height_; ++y) {
        const int sy = static_cast<int>(static_cast<int64_t>(y) * image.height / height_);
        for (int x = 0; x < width_; ++x) {
            const int sx = static_cast<int>(static_cast<int64_t>(x) * image.width / width_);
            mask_[static_cast<size_t>(y) * width_ + x] = image.At(sx, sy);
        }
    }
    // The bytes were written directly, so the running sum has to be rebuilt under the current
    // weights.
    Recount();
    dirty_ = {0, 0, width_, height_};
}

AlphaImage EraseMask::Snapshot() const {
    AlphaImage img;
    img.width = width_;
    img.height = height_;
    img.pixels = mask_;
    return img;
}

void EraseMask::CountAll() {
    // An empty weight_ is the sign that every pixel counts, and it selects the unweighted blend.
    weight_.clear();
    weight_.shrink_to_fit();
    counted_ = mask_.size();
    Recount();
}

void EraseMask::CountOpaque(const AlphaImage& surfaceAlpha, uint8_t threshold) {
    if (!surfaceAlpha.Valid()) {
        CountAll();
        return;
    }
    weight_.assign(mask_.size(), 0);
    counted_ = 0;
    for (int y = 0; y < height_; ++y) {
        // Samples at the centre of the mask pixel: with 4 mask rows over 8 image rows, row 0 reads
        // image row 1 and row 3 reads row 7.
        const int sy = static_cast<int>((static_cast<int64_t>(2 * y + 1) * surfaceAlpha.height) / (2 * height_));
        for (int x = 0; x < width_; ++x) {
            const int sx = static_cast<int>((static_cast<int64_t>(2 * x + 1) * surfaceAlpha.width) / (2 * width_));
            if (surfaceAlpha.At(sx, sy) >= threshold) {
                weight_[static_cast<size_t>(y) * width_ + x] = 1;
                ++counted_;
            }
        }
    }
    Recount();
}

void EraseMask::Recount() {
    uint64_t s = 0;
    if (weight_.empty())
        for (uint8_t v : mask_) s += v;
    else
        for (size_t i = 0; i < mask_.size(); ++i) s += mask_[i] * weight_[i];
    sum_ = s;
}

uint8_t EraseMask::ProgressByte() const {
    // A surface without a single counted pixel (fully transparent under the cut-off) has
    // nothing to erase; report 0 rather than dividing by zero.
    if (counted_ == 0) return 0;
    // The average counted byte, rounded to nearest: 10 pixels with a sum of 1275 average 127.5 and
    // report 128. So 255 is reached from an average of 254.5 on.
    return static_cast<uint8_t>((sum_ * 2 + counted_) / (static_cast<uint64_t>(counted_) * 2));
}

PixelRect EraseMask::TakeDirty() {
    const PixelRect r = dirty_;
    // Reading empties the rectangle, so a second call before the next change gets nothing.
    dirty_ = {};
    return r;
}

PixelRect EraseMask::SurfaceRect(PixelRect region, int w, int h) const {
    region = {std::max(region.x0, 0), std::max(region.y0, 0), std::min(region.x1, width_),
              std::min(region.y1, height_)};
    if (region.Empty() || w <= 0 || h <= 0) return {};
    // Surface pixel x shows mask pixel floor(x * width / w); the first x with index >= m is
    // ceil(m * w / width).
    auto first = [](int m, int surf, int mask) {
        // Mask columns 10 to 20 of 50 on a surface 100 wide give 20 to 40, the end excluded. On a
        // surface smaller than the mask the result can be empty, because some mask pixels are not
        // shown.
        return static_cast<int>((static_cast<int64_t>(m) * surf + mask - 1) / mask);
    };
    return {first(region.x0, w, width_), first(region.y0, h, height_), first(region.x1, w, width_),
            first(region.y1, h, height_)};
}

PixelRect EraseMask::ComposeVisible(const RgbaImage& surface, PixelRect region, RgbaImage& out) const {
    if (!surface.Valid()) return {};
    // A new output holds no earlier picture, so the whole mask is composed, whatever region was
    // asked for.
    if (out.width != surface.width || out.height != surface.height || !out.Valid()) {
        out = RgbaImage(surface.width, surface.height);
        region = {0, 0, width_, height_};
    }
    const PixelRect r = SurfaceRect(region, surface.width, surface.height);
    for (int y = r.y0; y < r.y1; ++y) {
        // This floor mapping must stay the one SurfaceRect inverts, or the edges of a redrawn
        // region would go stale.
        const uint8_t* mrow = mask_.data() + static_cast<size_t>(static_cast<int64_t>(y) * height_ / surface.height) * width_;
        const size_t base = static_cast<size_t>(y) * surface.width * 4;
        for (int x = r.x0; x < r.x1; ++x) {
            const int m = mrow[static_cast<int64_t>(x) * width_ / surface.width];
            const size_t i = base + static_cast<size_t>(x) * 4;
            out.pixels[i + 0] = surface.pixels[i + 0];
            out.pixels[i + 1] = surface.pixels[i + 1];
            out.pixels[i + 2] = surface.pixels[i + 2];
            // Always starts from the surface's alpha, not the previous output, so repeated calls
            // don't fade it further. Adding 127 rounds: alpha 200 under mask 128 gives 100.
            out.pixels[i + 3] = static_cast<uint8_t>((surface.pixels[i + 3] * (255 - m) + 127) / 255);
        }
    }
    return r;
}
