// Sprite slicing: sprites drawn as textured polygons that a swiped line cuts into pieces.
//
// [SECTION] Geometry   — cutting a simple polygon (convex or concave) along a polyline
// [SECTION] Sliceable  — a sprite with an outline; cutting it builds its pieces beside it
// [SECTION] Swipe      — the finger's swipe: slices what it crosses and draws its trail
//
// A line cuts a polygon only where it crosses it fully: it has to come in from outside and
// leave again. A swipe that starts inside, or stops inside, does nothing to that polygon. Where
// the straight chord from the entry to the exit stays inside the outline the cut is that
// chord (a clean knife cut, and a slice line of exactly two points); where it would leave a
// concave outline the cut follows the finger's path. A cut through a corner crosses there once;
// a line along an edge, or touching a corner from outside, cuts nothing there. Pieces never
// repeat a corner or keep one on a straight edge.
//
// Pieces are new objects under the cut object's parent, right after it in the sibling order,
// with the same transform; the cut object is destroyed. Each piece draws the part of the
// original sprite its outline covers (the uvs are those of the original picture).
#pragma once
#include "engine/render/draw.h"
#include "engine/signal/event.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine::slice {

using Path = std::vector<Vec2>;

// [SECTION] Geometry
float SignedArea(const Path& polygon);                     // > 0 counter-clockwise
bool Contains(const Path& polygon, Vec2 p);                // even-odd; the boundary is undefined
Rect Bounds(const Path& points);                           // axis-aligned box; empty path: zero rect
// The outline without repeated corners and corners that lie on the straight way between their
// neighbours or double back on it; empty when fewer than three corners are left.
Path Tidy(const Path& polygon);

struct Cut {
    Path pieceA, pieceB;        // the two sides, each a simple polygon with no repeated or flat corners
    Path line;                  // the cut: entry point, (inner points of the path,) exit point
    size_t exitSegment = 0;     // the line segment (i, i + 1) where the cut left the polygon
    Path rest;                  // the line after the exit, from just past it
};
// The first full crossing of `line` (from point `from` on) through the polygon, or nothing.
std::optional<Cut> FirstCut(const Path& polygon, const Path& line, size_t from = 0);
// Every piece the line makes of the polygon (the polygon itself when the line cuts nothing),
// and the cut lines in the order they were made.
std::vector<Path> SlicePolygon(const Path& polygon, const Path& line, std::vector<Path>* cutLines = nullptr);

// [SECTION] Sliceable
class Sliceable;

struct SliceResult {
    Sliceable* source = nullptr;        // the cut object; destroyed at the end of the frame
    std::vector<Path> sliceLines;       // world units, one list of points per cut
    std::vector<Sliceable*> pieces;     // the new objects' slicers
};

class Sliceable : public Drawable {
public:
    SpriteRef sprite;
    Color color = Color::white();
    // Outline in the object's local rectangle space (canvas units around the pivot). Empty when
    // it wakes: the rectangle.
    Path outline;
    // Local point -> uv (0..1 over the sprite, y up). Left at identity when it wakes: the
    // sprite fills the rectangle.
    Affine uvMap;
    bool uvMapSet = false;
    // Run on every piece cut from this one (and passed on to theirs), before its components
    // wake: gives the pieces the components the original carried.
    std::function<void(Object& piece)> pieceSetup;
    // Raised on the cut object after its pieces exist and before it goes.
    Event<const SliceResult&> onSliceResult;

    Path WorldPolygon() const;          // outline in world units
    Rect WorldBounds() const;           // its bounding rectangle, world units

    // Cuts along a world-space polyline at its first full crossing and raises the result.
    // Nothing happens (and nothing is returned) when the line doesn't cross the outline fully.
    std::optional<SliceResult> SliceAlong(const Path& worldLine, size_t from = 0);

    // Every sliceable that is active and enabled and not cut, in the order they were enabled.
    static std::vector<Sliceable*> All();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void draw(DrawContext& ctx) override;

    // Where a running swipe goes on from for this object (the swipe sets it).
    unsigned swipeId = 0;
    size_t swipeFrom = 0;

private:
    Sliceable* BuildPiece(const Path& localOutline, int siblingIndex);
    bool cut_ = false;
};

// [SECTION] Swipe
// Follows the pointer while it is held and slices every sliceable the swipe crosses fully, as
// soon as it has crossed; pieces made by the swipe go on being cut by the rest of it. Draws
// the trail of the last `trailTime` seconds. Works only while its object is active. A press
// that lands on something in an overlay layer (a popup, an ad, a dialog) belongs to that and
// makes no swipe; any other press does, wherever it begins.
class SwipeSlicer : public Drawable {
public:
    float trailTime = 0.2f;             // = 0.2 s of trail
    float width = 18;                   // canvas units
    Color color = Color(1, 1, 1, 0.85f);
    float minStep = 4;                  // canvas units between recorded points
    // When set, a swipe counts only if its press lands on this object or inside it, so a
    // popup or a button over it keeps the knife away. Null: any press.
    Weak<Object> pressOn;

    void OnDisable() override;
    void Update() override;
    void draw(DrawContext& ctx) override;

    const Path& swipe() const { return points_; }   // world units, since the press
    int cutCount() const { return cuts_; }

private:
    void SliceCrossed();
    Path points_;
    std::vector<double> times_;
    bool held_ = false;
    bool blocked_ = false;              // this press began elsewhere
    unsigned swipe_ = 0;
    int cuts_ = 0;
};

} // namespace engine::slice
