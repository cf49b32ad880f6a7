#include "engine/render/triangulate.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
} // namespace

// Ear clipping over the corners that matter. A repeated corner would otherwise block every ear
// next to it (its twin sits on the ear's own corner) and send the outline to the fan below,
// which paints concave outlines wrong; a corner on a straight edge makes an empty triangle.
void Triangulate(const std::vector<Vec2>& p, std::vector<int>& out) {
    out.clear();
    const int n = static_cast<int>(p.size());
    if (n < 3) return;
    float area = 0;
    float extent = 0;
    for (int i = 0; i < n; ++i) {
        area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
        extent = std::max({extent, std::fabs(p[i].x), std::fabs(p[i].y)});
    }
    const float tol = (extent > 0 ? extent : 1.0f) * 1e-6f;   // lengths this small are zero
    std::vector<int> v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v.push_back(area >= 0 ? i : n - 1 - i);   // counter-clockwise order

    auto same = [&](int a, int b) { return std::fabs(p[a].x - p[b].x) <= tol && std::fabs(p[a].y - p[b].y) <= tol; };
    // A corner that adds no area: the same as the one before, or on the straight way from its
    // neighbours (or doubling back on it).
    auto flat = [&](int a, int b, int c) {
        if (same(a, b) || same(b, c)) return true;
        const float base = std::hypot(p[c].x - p[a].x, p[c].y - p[a].y);
        return std::fabs(cross(p[a], p[b], p[c])) <= tol * std::max(base, tol);
    };

    int guard = 0;
    while (v.size() >= 3 && guard++ < n * n + n) {
        const int m = static_cast<int>(v.size());
        bool clipped = false;
        for (int i = 0; i < m && !clipped; ++i) {
            const int a = v[(i + m - 1) % m], b = v[i], c = v[(i + 1) % m];
            if (!flat(a, b, c)) continue;
            v.erase(v.begin() + i);
            clipped = true;
        }
        if (clipped) continue;
        if (m == 3) {
            out.insert(out.end(), {v[0], v[1], v[2]});
            return;
        }
        for (int i = 0; i < m && !clipped; ++i) {
            const int a = v[(i + m - 1) % m], b = v[i], c = v[(i + 1) % m];
            if (cross(p[a], p[b], p[c]) <= 0) continue;   // reflex
            bool inside = false;
            for (int j = 0; j < m && !inside; ++j) {
                const int q = v[j];
                if (q == a || q == b || q == c || same(q, a) || same(q, b) || same(q, c)) continue;
                inside = cross(p[a], p[b], p[q]) >= 0 && cross(p[b], p[c], p[q]) >= 0 && cross(p[c], p[a], p[q]) >= 0;
            }
            if (inside) continue;
            out.insert(out.end(), {a, b, c});
            v.erase(v.begin() + i);
            clipped = true;
        }
        if (!clipped) break;   // not a simple outline: fan the rest rather than loop forever
    }
    for (size_t i = 1; i + 1 < v.size(); ++i) out.insert(out.end(), {v[0], v[i], v[i + 1]});
}

} // namespace engine
