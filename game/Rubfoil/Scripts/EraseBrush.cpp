/*
 * Makes brushes from a bitmap, from an image's alpha channel or from a computed soft disc, and
 * resamples them into stamps measured in mask pixels. Resampled turns scale and quality into a
 * pixel size, looks that size up in the cache and samples the image only on a miss, so scales that
 * round to the same size share one stamp.
 */
#include "Rubfoil/Scripts/EraseBrush.h"

#include <algorithm>
#include <cmath>

namespace {

float SampleBilinear(const AlphaImage& img, float x, float y) {
    // Clamp to the edge, as a texture sampled without wrapping would.
    x = std::clamp(x, 0.0f, static_cast<float>(img.width - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(img.height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    // At the last column or row the neighbour is the pixel itself, so nothing past the image is
    // read.
    const int x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
    const float fx = x - x0, fy = y - y0;
    const float top = img.At(x0, y0) + (img.At(x1, y0) - img.At(x0, y0)) * fx;
    const float bottom = img.At(x0, y1) + (img.At(x1, y1) - img.At(x0, y1)) * fx;
    return top + (bottom - top) * fy;
}

// The sign of the scale is dropped. The upper limit is tested before rounding, so a huge value
// never reaches the integer conversion. 64 pixels at scale 0.5 and divisor 2 give 16; a result of
// 0.2 still gives 1.
int ScaledSize(int pixels, float scale, int divisor) {
    const double s = std::fabs(static_cast<double>(pixels) * scale / divisor);
    if (!(s > 0.0)) return 0;                           // zero or NaN scale: nothing to stamp
    if (s >= EraseBrush::MaxStampSize) return EraseBrush::MaxStampSize;
    return std::max(1, static_cast<int>(std::lround(s)));
}

} // namespace

EraseBrush::EraseBrush() : EraseBrush(SoftRound(64)) {}

EraseBrush::EraseBrush(AlphaImage alpha) : image_(std::move(alpha)) {
    if (!image_.Valid()) image_ = AlphaImage(1, 1, 255);
}

EraseBrush EraseBrush::FromRgba(const RgbaImage& image) {
    if (!image.Valid()) return EraseBrush(AlphaImage());
    AlphaImage alpha(image.width, image.height);
    for (size_t i = 0; i < alpha.pixels.size(); ++i) alpha.pixels[i] = image.pixels[i * 4 + 3];
    return EraseBrush(std::move(alpha));
}

EraseBrush EraseBrush::SoftRound(int diameter, float hardness) {
    diameter = std::clamp(diameter, 1, MaxStampSize);
    hardness = std::clamp(hardness, 0.0f, 1.0f);
    AlphaImage img(diameter, diameter);
    const float r = diameter * 0.5f;
    const float core = r * hardness;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy);
            float a;
            if (d <= core) a = 1.0f;
            else if (d >= r) a = 0.0f;
            else {
                // Smoothstep over the rim: with diameter 64 and hardness 0.5, a distance of 24
                // gives t = 0.5, a = 0.5 and a stored 128. At hardness 1 core equals r, so this
                // division by zero is never reached.
                const float t = 1.0f - (d - core) / (r - core);
                a = t * t * (3.0f - 2.0f * t);
            }
            img.pixels[static_cast<size_t>(y) * diameter + x] = static_cast<uint8_t>(std::lround(a * 255.0f));
        }
    }
    return EraseBrush(std::move(img));
}

void EraseBrush::StampSize(EraseVec2 scale, ScratchQuality quality, int& w, int& h) const {
    const int q = QualityDivisor(quality);
    w = ScaledSize(image_.width, scale.x, q);
    h = ScaledSize(image_.height, scale.y, q);
}

std::shared_ptr<const EraseStamp> EraseBrush::Resampled(EraseVec2 scale, ScratchQuality quality) const {
    int w = 0, h = 0;
    StampSize(scale, quality, w, h);
    if (w == 0 || h == 0) return nullptr;
    for (const auto& s : cache_)
        if (s->width == w && s->height == h) return s;

    auto stamp = std::make_shared<EraseStamp>();
    stamp->width = w;
    stamp->height = h;
    stamp->alpha.resize(static_cast<size_t>(w) * h);
    // Shrinking a brush several times over would skip source pixels with plain bilinear
    // sampling, so average a small grid of samples per target pixel.
    const float stepX = static_cast<float>(image_.width) / w, stepY = static_cast<float>(image_.height) / h;
    // Shrinking 64 pixels to 24 gives a step of about 2.67, so 3 samples per axis; enlarging needs
    // just one.
    const int nx = std::max(1, static_cast<int>(std::ceil(stepX))), ny = std::max(1, static_cast<int>(std::ceil(stepY)));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f;
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i)
                    sum += SampleBilinear(image_, (x + (i + 0.5f) / nx) * stepX - 0.5f,
                                          (y + (j + 0.5f) / ny) * stepY - 0.5f);
            stamp->alpha[static_cast<size_t>(y) * w + x] =
                static_cast<uint8_t>(std::clamp(std::lround(sum / (nx * ny)), 0L, 255L));
        }
    }
    // The size added first goes first, and a hit does not renew an entry. Holders of a dropped
    // stamp keep it alive through their shared pointer.
    if (cache_.size() >= CacheSize) cache_.erase(cache_.begin());
    cache_.push_back(stamp);
    return stamp;
}
