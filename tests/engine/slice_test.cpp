// Sprite slicing: the geometry of a cut, the pieces it builds in the scene, and the swipe.
#include "engine/input/input.h"
#include "engine/slice/slice.h"
#include "engine/ui/ui.h"

#include "harness/finger.h"
#include "harness/fixture.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;
using namespace engine::slice;

namespace {

const Path kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
// A U: two arms joined at the bottom, open at the top between x = 1 and x = 2.
const Path kU{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

float TotalArea(const std::vector<Path>& pieces) {
    float a = 0;
    for (const Path& p : pieces) a += std::fabs(SignedArea(p));
    return a;
}

} // namespace

TEST(SliceGeometry, LinesThatCrossFullyCutAndOthersDoNot) {
    struct Case { const char* what; Path poly; Path line; size_t pieces; };
    const Case cases[] = {
        {"square cut in two", kSquare, {{-1, 1}, {3, 1}}, 2},
        {"square cut twice by a bent line", kSquare, {{-1, 0.5f}, {3, 0.5f}, {3, 1.5f}, {-1, 1.5f}}, 3},
        {"line stops inside", kSquare, {{-1, 1}, {1, 1}}, 1},
        {"line starts inside", kSquare, {{1, 1}, {3, 1}}, 1},
        {"line misses", kSquare, {{-1, 3}, {3, 3}}, 1},
        {"a single point", kSquare, {{1, 1}}, 1},
        {"concave U across both arms", kU, {{-1, 2}, {4, 2}}, 3},
        {"concave U across the bottom", kU, {{-1, 0.5f}, {4, 0.5f}}, 2},
    };
    for (const Case& c : cases) {
        std::vector<Path> lines;
        std::vector<Path> pieces = SlicePolygon(c.poly, c.line, &lines);
        EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        EXPECT_EQ(lines.size(), c.pieces - 1) << c.what;
        EXPECT_NEAR(TotalArea(pieces), std::fabs(SignedArea(c.poly)), 1e-4f) << c.what;
    }
}

namespace {
bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto cross = [](Vec2 o, Vec2 p, Vec2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    auto within = [](Vec2 o, Vec2 p, Vec2 q) {   // q on the line through o, p: inside their box
        return std::min(o.x, p.x) - 1e-6f <= q.x && q.x <= std::max(o.x, p.x) + 1e-6f && std::min(o.y, p.y) - 1e-6f <= q.y &&
               q.y <= std::max(o.y, p.y) + 1e-6f;
    };
    const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    const float e = 1e-6f;
    return (std::fabs(d1) < e && within(c, d, a)) || (std::fabs(d2) < e && within(c, d, b)) ||
           (std::fabs(d3) < e && within(a, b, c)) || (std::fabs(d4) < e && within(a, b, d));
}

// Why the outline is not a simple polygon with clean corners, or empty when it is.
std::string Fault(const Path& p) {
    const size_t n = p.size();
    if (n < 3) return "fewer than three corners";
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = p[(i + n - 1) % n], v = p[i], next = p[(i + 1) % n];
        if ((next - v).length() < 1e-4f) return "a repeated corner";
        Vec2 base = next - prev;
        float h = std::fabs(base.x * (v.y - prev.y) - base.y * (v.x - prev.x)) / std::max(base.length(), 1e-12f);
        if (h < 1e-4f) return "a flat or doubled-back corner";
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;   // neighbours share a corner
            if (SegmentsTouch(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return "edges that meet away from a corner";
        }
    return {};
}

Path Regular(int corners, float radius) {
    Path p;
    for (int i = 0; i < corners; ++i) {
        float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(corners);
        p.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    return p;
}
} // namespace

TEST(SliceGeometry, CutsThroughCornersAndAlongEdgesLeaveCleanPiecesThatMakeTheWhole) {
    const Path octagon{{1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {0, 1}};
    const Path triangle{{0, 0}, {2, 0}, {1, 2}};
    const Path fruit = Regular(16, 0.72f);   // the fruit's round outline, in world units
    struct Case { const char* what; Path poly; Path line; size_t pieces; };
    const Case cases[] = {
        {"square through two opposite corners", kSquare, {{-1, -1}, {3, 3}}, 2},
        {"octagon across two corners at one height", octagon, {{-1, 1}, {4, 1}}, 2},
        {"octagon through two corners on a slant", octagon, {{4, 0}, {0, 4}}, 2},
        {"octagon through one corner and across an edge", octagon, {{4, 0.5f}, {-1, 3}}, 2},
        {"triangle through its apex", triangle, {{1, 3}, {1, -1}}, 2},
        {"fruit across two corners at one height", fruit, {{-1, fruit[1].y}, {1, fruit[1].y}}, 2},
        {"fruit through two opposite corners", fruit, {{-1, 0}, {1, 0}}, 2},
        {"square along its top edge", kSquare, {{-1, 2}, {3, 2}}, 1},
        {"square along its bottom edge", kSquare, {{3, 0}, {-1, 0}}, 1},
        {"square grazing a corner", kSquare, {{1, 3}, {3, 1}}, 1},
        {"square grazing a corner, then cut", kSquare, {{1, 3}, {3, 1}, {-1, 1}}, 2},
        {"U along the bottom of its gap", kU, {{-1, 1}, {4, 1}}, 3},
        {"U along the bottom of its gap, the other way", kU, {{4, 1}, {-1, 1}}, 3},
    };
    for (const Case& c : cases) {
        std::vector<Path> lines;
        std::vector<Path> pieces = SlicePolygon(c.poly, c.line, &lines);
        EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        EXPECT_EQ(lines.size() + 1, pieces.size()) << c.what;
        EXPECT_NEAR(TotalArea(pieces), std::fabs(SignedArea(c.poly)), 1e-4f) << c.what;
        if (pieces.size() < 2) continue;
        for (const Path& p : pieces) {
            EXPECT_EQ(Fault(p), "") << c.what;
        }
    }
}

TEST(SliceGeometry, StraightCutIsTheChordAndAWigglyCutInAConcaveShapeFollowsTheFinger) {
    // A wiggly swipe through a convex square still cuts straight from entry to exit.
    auto c = FirstCut(kSquare, {{-1, 1}, {0.5f, 1.4f}, {1.5f, 0.6f}, {3, 1}});
    ASSERT_TRUE(c.has_value());
    ASSERT_EQ(c->line.size(), 2u);
    EXPECT_NEAR(c->line[0].x, 0, 1e-5f);
    EXPECT_NEAR(c->line[1].x, 2, 1e-5f);
    EXPECT_NEAR(std::fabs(SignedArea(c->pieceA)), 2, 1e-4f);

    // Through the U's bottom and up one arm's inside: the straight chord would leave the shape.
    Path l{{-1, 0.5f}, {1.5f, 0.5f}, {2.5f, 0.5f}, {2.5f, 4}};
    auto u = FirstCut(kU, l);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->line.size(), 4u);   // entry, two points of the path, exit
    EXPECT_NEAR(std::fabs(SignedArea(u->pieceA)) + std::fabs(SignedArea(u->pieceB)), 7, 1e-4f);
}

class SliceScene : public EngineTest {
protected:
    // A 200 x 200 sprite at canvas (300, 0) under a parent, with a square outline.
    Sliceable* MakeSquare(Object*& parent) {
        parent = Object::Create("Fruit");
        parent->sizeDelta = {400, 400};
        parent->anchoredPosition = {200, 0};
        Object* o = Object::Create("Square", parent);
        o->anchoredPosition = {100, 0};
        o->sizeDelta = {200, 200};
        auto* s = o->AddComponent<Sliceable>();
        s->sprite = sprites::Emoji("🍉", 128);
        return s;
    }
};

TEST_F(SliceScene, CutBuildsTwoPiecesUnderTheParentWhoseUvsMapBackOntoTheSprite) {
    Object* parent = nullptr;
    Sliceable* s = MakeSquare(parent);
    int setups = 0;
    s->pieceSetup = [&setups](Object&) { ++setups; };
    int results = 0;
    SliceResult seen;
    s->onSliceResult.AddListener([&](const SliceResult& r) { ++results; seen = r; });
    frames(1);
    Rect wb = s->WorldBounds();
    EXPECT_NEAR(wb.x, 200 / kUnitsPerWorld, 1e-4f);
    EXPECT_NEAR(wb.w, 200 / kUnitsPerWorld, 1e-4f);

    // A vertical cut through the middle (world x = 300 / 192).
    const float x = 300 / kUnitsPerWorld;
    auto r = s->SliceAlong({{x, 1}, {x, -1}});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(setups, 2);
    ASSERT_EQ(seen.sliceLines.size(), 1u);
    EXPECT_EQ(seen.sliceLines[0].size(), 2u);
    ASSERT_EQ(r->pieces.size(), 2u);
    EXPECT_TRUE(Sliceable::All().size() == 2);
    frames(1);   // the cut object goes at the end of the frame
    EXPECT_EQ(parent->childCount(), 2);
    DrawList list;
    BuildDrawList(list);
    ASSERT_EQ(list.polygons().size(), 2u);
    for (Sliceable* p : r->pieces) {
        EXPECT_EQ(p->gameObject()->parent(), parent);
        Affine m = p->gameObject()->worldMatrix();
        for (Vec2 v : p->outline) {
            // uv = where the point lay on the original 200 x 200 rectangle at canvas (300, 0).
            Vec2 c = m.apply(v);
            Vec2 uv = p->uvMap.apply(v);
            EXPECT_NEAR(uv.x, (c.x - 200) / 200, 1e-4f);
            EXPECT_NEAR(uv.y, (c.y + 100) / 200, 1e-4f);
        }
        EXPECT_NEAR(p->WorldBounds().w, 100 / kUnitsPerWorld, 1e-4f);
    }
    EXPECT_EQ(list.polygons()[0].uvs.size(), list.polygons()[0].points.size());
}

TEST_F(SliceScene, LineStoppingInsideDoesNothing) {
    Object* parent = nullptr;
    Sliceable* s = MakeSquare(parent);
    int results = 0;
    s->onSliceResult.AddListener([&](const SliceResult&) { ++results; });
    frames(1);
    const float x = 300 / kUnitsPerWorld;
    EXPECT_FALSE(s->SliceAlong({{x, 1}, {x, 0}}).has_value());
    frames(1);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(Sliceable::All().size(), 1u);
}

TEST_F(SliceScene, SwipeCutsWhatItCrossesOnlyWhileItsObjectIsActive) {
    Object* parent = nullptr;
    MakeSquare(parent);
    Object* trail = Object::Create("Trail");
    auto* swipe = trail->AddComponent<SwipeSlicer>();
    frames(1);

    harness::Finger f;
    f.press(Vec2{300, 300}).moveTo(Vec2{300, 50}, 0.2).release();   // stops inside
    EXPECT_EQ(swipe->cutCount(), 0);
    f.press(Vec2{300, 300}).moveTo(Vec2{300, -300}, 0.2).release();
    EXPECT_EQ(swipe->cutCount(), 1);
    frames(1);
    EXPECT_EQ(parent->childCount(), 2);
    // A horizontal swipe goes through both halves.
    f.press(Vec2{100, 0}).moveTo(Vec2{500, 0}, 0.3).release();
    frames(1);
    EXPECT_EQ(parent->childCount(), 4);

    trail->SetActive(false);
    f.press(Vec2{100, 50}).moveTo(Vec2{500, 50}, 0.3).release();
    frames(1);
    EXPECT_EQ(parent->childCount(), 4);
}

TEST_F(SliceScene, SwipeLimitedToAnAreaIgnoresPressesThatBeginElsewhere) {
    Object* parent = nullptr;
    MakeSquare(parent);
    Object* board = Object::Create("Board");
    board->anchoredPosition = {300, -300};
    board->sizeDelta = {600, 400};
    board->AddComponent<Image>();
    Object* trail = Object::Create("Trail");
    auto* swipe = trail->AddComponent<SwipeSlicer>();
    swipe->pressOn = board;
    frames(1);
    harness::Finger f;
    f.press(Vec2{300, 300}).moveTo(Vec2{300, -300}, 0.2).release();   // begins off the board
    EXPECT_EQ(swipe->cutCount(), 0);
    f.press(Vec2{300, -300}).moveTo(Vec2{300, 300}, 0.2).release();
    EXPECT_EQ(swipe->cutCount(), 1);
}

// A press that lands on an overlay layer (a popup, an ad) belongs to it: the swipe that follows
// cuts nothing. One that lands on the scene, or on nothing, is a swipe wherever it begins.
TEST_F(SliceScene, SwipeWhosePressLandsOnAnOverlayCutsNothing) {
    Object* parent = nullptr;
    MakeSquare(parent);
    Object* wall = Object::Create("Wall");   // the level's own picture behind the fruit
    wall->anchoredPosition = {300, 400};
    wall->sizeDelta = {600, 300};
    wall->AddComponent<Image>();
    Object* popup = Object::Create("Popup");
    popup->AddComponent<Overlay>()->layer = 10;
    Object* panel = Object::Create("Panel", popup);
    panel->anchoredPosition = {300, -400};
    panel->sizeDelta = {600, 300};
    panel->AddComponent<Image>();
    Object* trail = Object::Create("Trail");
    auto* swipe = trail->AddComponent<SwipeSlicer>();
    frames(1);
    harness::Finger f;
    f.press(Vec2{300, -400}).moveTo(Vec2{300, 400}, 0.2).release();   // begins on the popup
    EXPECT_EQ(swipe->cutCount(), 0);
    EXPECT_FALSE(input::PressOnOverlay()) << "up again";
    f.press(Vec2{300, 400}).moveTo(Vec2{300, -400}, 0.2).release();   // begins on the wall
    EXPECT_EQ(swipe->cutCount(), 1);
    f.press(Vec2{-300, 0}).moveTo(Vec2{700, 50}, 0.2).release();      // begins on nothing
    EXPECT_EQ(swipe->cutCount(), 3) << "both halves";
}
