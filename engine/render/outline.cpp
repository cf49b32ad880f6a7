#include "engine/render/outline.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace engine {
namespace {
SpritePixelSource* g_source = nullptr;

std::unordered_map<std::string, std::vector<Vec2>>& outlines() {
    static std::unordered_map<std::string, std::vector<Vec2>> cache;
    return cache;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float cross(Vec2 o, Vec2 a, Vec2 b) { return cross(a - o, b - o); }

// Andrew's monotone chain; collinear points dropped. Counter-clockwise.
std::vector<Vec2> hull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vec2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k - 1);
    return h;
}

// Drops one edge at a time, meeting its neighbours where their lines cross: the polygon only
// grows, so nothing of the picture is cut off. The edge that adds the least area goes first;
// corners that would leave the box are not made.
void reduce(std::vector<Vec2>& p, int maxCorners, float w, float h) {
    const float eps = 1e-3f;
    while (static_cast<int>(p.size()) > maxCorners) {
        const size_t n = p.size();
        float best = 0;
        size_t at = n;
        Vec2 corner;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n], d = p[(i + 2) % n];
            Vec2 d1 = b - a, d2 = d - c;
            float den = cross(d1, d2);
            if (den <= 1e-9f) continue;   // the neighbours don't meet on the outside
            float t = cross(c - b, d2) / den;
            if (t < 0) continue;
            Vec2 q = b + d1 * t;
            if (q.x < -eps || q.y < -eps || q.x > w + eps || q.y > h + eps) continue;
            float added = 0.5f * std::abs(cross(b, q, c));
            if (at == n || added < best) {
                best = added;
                at = i;
                corner = q;
            }
        }
        if (at == n) return;   // nothing can go without leaving the box
        p[at] = {std::clamp(corner.x, 0.0f, w), std::clamp(corner.y, 0.0f, h)};
        p.erase(p.begin() + static_cast<std::ptrdiff_t>((at + 1) % n));
    }
}
} // namespace

std::vector<Vec2> OpaqueHull(const AlphaMask& m, uint8_t threshold, int maxCorners) {
    if (m.w <= 0 || m.h <= 0 || m.a.size() < static_cast<size_t>(m.w) * m.h) return {};
    threshold = std::max<uint8_t>(threshold, 1);
    // Only the ends of each row's opaque run can be corners of the hull: their pixel corners.
    std::vector<Vec2> pts;
    for (int y = 0; y < m.h; ++y) {
        int lo = -1, hi = -1;
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y) >= threshold) {
                if (lo < 0) lo = x;
                hi = x;
            }
        if (lo < 0) continue;
        const float top = static_cast<float>(m.h - y), bottom = top - 1;
        for (float x : {static_cast<float>(lo), static_cast<float>(hi + 1)}) {
            pts.push_back({x, bottom});
            pts.push_back({x, top});
        }
    }
    if (pts.empty()) return {};
    std::vector<Vec2> h = hull(std::move(pts));
    reduce(h, std::max(3, maxCorners), static_cast<float>(m.w), static_cast<float>(m.h));
    return h;
}

void SetSpritePixelSource(SpritePixelSource* source) {
    g_source = source;
    outlines().clear();
}

bool SpriteAlpha(const Sprite& sprite, AlphaMask& out) { return g_source && g_source->alpha(sprite, out) && out.w > 0 && out.h > 0; }

std::vector<Vec2> SpriteOutline(const Sprite& sprite, int maxCorners) {
    if (!g_source) return {};
    std::string key = sprite.key() + "#" + std::to_string(maxCorners);
    auto it = outlines().find(key);
    if (it != outlines().end()) return it->second;
    std::vector<Vec2> uv;
    AlphaMask mask;
    if (SpriteAlpha(sprite, mask)) {
        uv = OpaqueHull(mask, 24, maxCorners);
        for (Vec2& p : uv) p = {p.x / static_cast<float>(mask.w), p.y / static_cast<float>(mask.h)};
        if (uv.size() < 3) uv.clear();
    }
    outlines()[key] = uv;   // a picture that can't be drawn isn't asked for again
    return uv;
}

} // namespace engine
