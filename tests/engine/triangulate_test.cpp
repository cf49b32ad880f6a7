// Drawing a polygon outline as triangles: every outline a cut can leave draws whole.
#include "engine/render/triangulate.h"
#include "engine/slice/slice.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
// A five-pointed star with corner k given twice.
std::vector<Vec2> Star(int k) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between radius 1 for even i and 0.5 for odd i.
        float a = 2 * 3.14159265f * static_cast<float>(i) / 10, r = i % 2 ? 0.5f : 1.0f;
        p.push_back({std::cos(a) * r, std::sin(a) * r});
        // The copy follows its original at once, so the outline has 11 points and one edge of no
        // length.
        if (i == k) p.push_back(p.back());
    }
    return p;
}

// Half the cross product, signed by winding: (0,0), (2,0), (2,2) gives 2, and the same corners in
// reverse give -2.
float Area(Vec2 a, Vec2 b, Vec2 c) { return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f; }
} // namespace

TEST(Triangulate, OutlinesWithRepeatedAndStraightCornersDrawWhole) {
    struct Case { const char* what; std::vector<Vec2> poly; };
    const Case cases[] = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"a corner twice", {{0, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}}},
        {"the first corner again at the end", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
        {"a corner on a straight edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"half an octagon cut through two corners", {{3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {0, 1}, {0, 1}, {3, 1}}},
        {"a U's bottom with its gap's corners on the cut", {{0, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}},
        {"a concave U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"a concave U with a corner twice", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"a U with an outer corner twice", {{0, 0}, {3, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"a star with a tip twice", Star(1)},
        {"a star with an inner corner twice", Star(2)},
        {"a clockwise L with a straight corner", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0.5f}, {2, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<int> tri;
        Triangulate(c.poly, tri);
        // The loop below reads three indices at a time, so a partial triangle would run past the
        // end.
        ASSERT_EQ(tri.size() % 3, 0u) << c.what;
        float sum = 0;
        for (size_t i = 0; i < tri.size(); i += 3) {
            Vec2 a = c.poly[tri[i]], b = c.poly[tri[i + 1]], d = c.poly[tri[i + 2]];
            float t = Area(a, b, d);
            // Flat triangles pass, since a repeated or straight corner can yield them. The
            // clockwise outline must come out as counter-clockwise triangles too.
            EXPECT_GE(t, 0.0f) << c.what << ": a triangle turned over";
            sum += std::fabs(t);
            // A triangle with almost no area can have its centre on the outline, where the inside
            // test would hang on rounding.
            if (t > 1e-6f) {
                EXPECT_TRUE(slice::Contains(c.poly, (a + b + d) / 3.0f)) << c.what << ": a triangle outside";
            }
        }
        // A gap makes the sum too small, an overlap too large. The L must give 2 + 1 = 3; its
        // winding sets only the sign, hence the absolute value.
        EXPECT_NEAR(sum, std::fabs(slice::SignedArea(c.poly)), 1e-4f) << c.what;
    }
}
