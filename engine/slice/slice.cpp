#include "engine/slice/slice.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace engine::slice {

namespace {

constexpr float kEps = 1e-6f;
constexpr float kMinPieceArea = 1e-5f;   // world units squared; thinner slivers are not pieces

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Proper or touching intersection of segments p->p2 and q->q2: t along p, u along q.
bool SegmentHit(Vec2 p, Vec2 p2, Vec2 q, Vec2 q2, float& t, float& u) {
    Vec2 r = p2 - p, s = q2 - q;
    float den = Cross(r, s);
    if (std::fabs(den) < 1e-12f) return false;   // parallel: grazing runs count as no crossing
    Vec2 qp = q - p;
    t = Cross(qp, s) / den;
    u = Cross(qp, r) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

struct Hit {
    float t;        // along the line segment
    size_t edge;    // polygon edge (edge, edge + 1)
    float u;        // along the edge
    Vec2 p;
};

// Distances below this count as zero for a polygon of that size: a corner this close to the cut
// lies on it, and two corners this close are one.
float Tolerance(const Path& poly) {
    Rect b = Bounds(poly);
    return std::max(b.w, b.h) * 1e-5f + 1e-12f;
}

// Which side of the line through a and b (direction d, length len) corner i lies on: +1 left,
// -1 right. A corner on the line is put on the side of the polygon's inside along the line's
// own edge there, so a cut along an edge passes just outside it and never leaves a piece
// joined to itself along that edge; a lone corner on the line counts as left, so a cut through
// it crosses there once and a swipe grazing it crosses twice at one point (or not at all).
int Side(const Path& poly, size_t i, Vec2 a, Vec2 d, float len, float tol, int winding) {
    const size_t n = poly.size();
    auto dist = [&](Vec2 q) { return Cross(d, q - a) / len; };
    const float di = dist(poly[i]);
    if (di > tol) return 1;
    if (di < -tol) return -1;
    const Vec2 next = poly[(i + 1) % n], prev = poly[(i + n - 1) % n];
    auto along = [&](Vec2 from, Vec2 to) {   // an edge on the line: the inside's side of it
        const float dot = (to.x - from.x) * d.x + (to.y - from.y) * d.y;
        return dot >= 0 ? winding : -winding;
    };
    if (std::fabs(dist(next)) <= tol && (next - poly[i]).length() > tol) return along(poly[i], next);
    if (std::fabs(dist(prev)) <= tol && (poly[i] - prev).length() > tol) return along(prev, poly[i]);
    return 1;
}

// The edge crossings of one line segment, in order along it. A crossing through a corner is
// the corner itself, counted once; a segment's end point belongs to the next segment.
std::vector<Hit> SegmentCrossings(const Path& poly, Vec2 a, Vec2 b, float tol, int winding) {
    std::vector<Hit> hits;
    const size_t n = poly.size();
    const Vec2 d = b - a;
    const float len = d.length();
    if (len <= tol) return hits;
    std::vector<int> side(n);
    std::vector<float> dist(n);
    for (size_t i = 0; i < n; ++i) {
        side[i] = Side(poly, i, a, d, len, tol, winding);
        dist[i] = Cross(d, poly[i] - a) / len;
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        if (side[i] == side[j]) continue;
        const bool onI = std::fabs(dist[i]) <= tol, onJ = std::fabs(dist[j]) <= tol;
        float u = onI ? 0.0f : onJ ? 1.0f : dist[i] / (dist[i] - dist[j]);
        u = std::clamp(u, 0.0f, 1.0f);
        const Vec2 p = onI ? poly[i] : onJ ? poly[j] : poly[i] + (poly[j] - poly[i]) * u;
        const float t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (len * len);
        if (t < -1e-6f || t >= 1 - 1e-6f) continue;
        hits.push_back({t, i, u, p});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.t < y.t; });
    return hits;
}

// Boundary from point P (on edge a at u = ua) forward to point Q (on edge b at ub): the
// polygon vertices strictly between them.
void WalkBoundary(const Path& poly, size_t a, float ua, size_t b, float ub, Path& out) {
    const size_t n = poly.size();
    if (a == b && ub >= ua) return;
    size_t i = (a + 1) % n;
    for (size_t guard = 0; guard < n; ++guard) {
        out.push_back(poly[i]);
        if (i == b) return;
        i = (i + 1) % n;
    }
}

bool PathSelfIntersects(const Path& p) {
    for (size_t i = 0; i + 1 < p.size(); ++i)
        for (size_t j = i + 2; j + 1 < p.size(); ++j) {
            float t, u;
            if (SegmentHit(p[i], p[i + 1], p[j], p[j + 1], t, u) && t > kEps && t < 1 - kEps && u > kEps && u < 1 - kEps)
                return true;
        }
    return false;
}

// The chord stays inside when no edge other than the ones it ends on crosses it and its middle
// is inside.
bool ChordInside(const Path& poly, Vec2 e, Vec2 x) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        float t, u;
        if (!SegmentHit(e, x, poly[i], poly[(i + 1) % n], t, u)) continue;
        if (t <= 1e-4f || t >= 1 - 1e-4f) continue;   // at its own ends
        return false;
    }
    return Contains(poly, (e + x) * 0.5f);
}

} // namespace

// [SECTION] Geometry

float SignedArea(const Path& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

bool Contains(const Path& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, n = poly.size(), j = n - 1; i < n; j = i++) {
        Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

Rect Bounds(const Path& pts) {
    if (pts.empty()) return {};
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Path Tidy(const Path& polygon) {
    Path p = polygon;
    const float tol = Tolerance(polygon);
    for (bool changed = true; changed && p.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const size_t n = p.size();
            const Vec2 prev = p[(i + n - 1) % n], v = p[i], next = p[(i + 1) % n];
            const Vec2 base = next - prev;
            const float len = base.length();
            // The same corner twice, or a corner on the straight way from its neighbours (or
            // doubling back on it): it adds nothing to the outline but trips the triangulation.
            const bool repeated = (v - prev).length() <= tol;
            const bool flat = len <= tol ? true : std::fabs(Cross(base, v - prev)) / len <= tol;
            if (repeated || flat) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
    if (p.size() < 3) p.clear();
    return p;
}

std::optional<Cut> FirstCut(const Path& poly, const Path& line, size_t from) {
    if (poly.size() < 3 || line.size() < from + 2) return std::nullopt;
    const float tol = Tolerance(poly);
    const int winding = SignedArea(poly) >= 0 ? 1 : -1;
    bool inside = Contains(poly, line[from]);
    bool entered = false;   // came in from outside during this line
    Hit entry{};
    Path path;
    for (size_t k = from; k + 1 < line.size(); ++k) {
        std::vector<Hit> hits = SegmentCrossings(poly, line[k], line[k + 1], tol, winding);
        size_t h = 0;
        for (; h < hits.size(); ++h) {
            const Hit& hit = hits[h];
            if (!inside) {
                inside = true;
                entered = true;
                entry = hit;
                path.assign(1, hit.p);
                continue;
            }
            inside = false;
            if (!entered) continue;   // started inside: this leaves without having come in
            entered = false;
            path.push_back(hit.p);
            Path cutLine = path;
            if (ChordInside(poly, entry.p, hit.p)) cutLine = {entry.p, hit.p};
            else if (PathSelfIntersects(cutLine)) continue;   // a knot in the finger's path: no clean cut
            Cut c;
            c.line = cutLine;
            c.exitSegment = k;
            c.rest.push_back(hit.p + (line[k + 1] - hit.p) * 1e-3f);
            c.rest.insert(c.rest.end(), line.begin() + static_cast<std::ptrdiff_t>(k + 1), line.end());
            // Side A: along the cut, then the boundary from the exit back to the entry.
            c.pieceA = cutLine;
            WalkBoundary(poly, hit.edge, hit.u, entry.edge, entry.u, c.pieceA);
            // Side B: back along the cut, then the boundary from the entry to the exit.
            c.pieceB.assign(cutLine.rbegin(), cutLine.rend());
            WalkBoundary(poly, entry.edge, entry.u, hit.edge, hit.u, c.pieceB);
            c.pieceA = Tidy(c.pieceA);
            c.pieceB = Tidy(c.pieceB);
            if (std::fabs(SignedArea(c.pieceA)) < kMinPieceArea || std::fabs(SignedArea(c.pieceB)) < kMinPieceArea)
                continue;
            return c;
        }
        if (inside && entered) path.push_back(line[k + 1]);
    }
    return std::nullopt;
}

std::vector<Path> SlicePolygon(const Path& polygon, const Path& line, std::vector<Path>* cutLines) {
    struct Work { Path poly; Path line; };
    std::vector<Work> work{{polygon, line}};
    std::vector<Path> done;
    while (!work.empty()) {
        Work w = std::move(work.back());
        work.pop_back();
        std::optional<Cut> c = FirstCut(w.poly, w.line);
        if (!c) {
            done.push_back(std::move(w.poly));
            continue;
        }
        if (cutLines) cutLines->push_back(c->line);
        // Just past the exit is outside both sides: the rest of the line goes on from there.
        work.push_back({std::move(c->pieceB), c->rest});
        work.push_back({std::move(c->pieceA), c->rest});
    }
    return done;
}

// [SECTION] Sliceable

namespace {
std::vector<Weak<Sliceable>>& Registry() {
    static std::vector<Weak<Sliceable>> r;
    return r;
}
} // namespace

void Sliceable::Awake() {
    Rect r = gameObject()->localRect();
    if (outline.empty()) outline = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    if (!uvMapSet && r.w > 0 && r.h > 0) {
        uvMap = Affine{1 / r.w, 0, 0, 1 / r.h, -r.x / r.w, -r.y / r.h};
        uvMapSet = true;
    }
}

void Sliceable::OnEnable() {
    auto& reg = Registry();
    std::erase_if(reg, [this](const Weak<Sliceable>& w) { return w.expired() || w.get() == this; });
    reg.emplace_back(this);
}

void Sliceable::OnDisable() {
    std::erase_if(Registry(), [this](const Weak<Sliceable>& w) { return w.expired() || w.get() == this; });
}

std::vector<Sliceable*> Sliceable::All() {
    std::vector<Sliceable*> out;
    for (const Weak<Sliceable>& w : Registry()) {
        Sliceable* s = w.get();
        if (s && !s->cut_ && s->isActiveAndEnabled()) out.push_back(s);
    }
    return out;
}

Path Sliceable::WorldPolygon() const {
    Path out;
    Affine m = gameObject()->worldMatrix();
    out.reserve(outline.size());
    for (Vec2 p : outline) out.push_back(m.apply(p) / kUnitsPerWorld);
    return out;
}

Rect Sliceable::WorldBounds() const { return Bounds(WorldPolygon()); }

void Sliceable::draw(DrawContext& ctx) {
    if (outline.size() < 3) return;
    DrawPolygon p;
    p.sprite = sprite;
    p.xform = gameObject()->worldMatrix();
    p.points = outline;
    if (sprite) {
        p.uvs.reserve(outline.size());
        for (Vec2 v : outline) p.uvs.push_back(uvMap.apply(v));
    }
    p.color = color;
    p.color.a *= ctx.alpha;
    if (p.color.a <= 0) return;
    ctx.list.polygon(p);
}

Sliceable* Sliceable::BuildPiece(const Path& localOutline, int siblingIndex) {
    Object* src = gameObject();
    Object* o = Object::Create(src->name, src->parent());
    Sliceable* s = nullptr;
    {
        BuildScope scope;
        o->anchorMin = src->anchorMin;
        o->anchorMax = src->anchorMax;
        o->pivot = src->pivot;
        o->sizeDelta = src->sizeDelta;
        o->localRotation = src->localRotation;
        o->localScale = src->localScale;
        // The piece turns and scales about its own middle, not the whole sprite's.
        Vec2 c = Bounds(localOutline).center();
        o->anchoredPosition = src->anchoredPosition + src->localMatrix().applyVector(c);
        s = o->AddComponent<Sliceable>();
        s->sprite = sprite;
        s->color = color;
        s->outline.reserve(localOutline.size());
        for (Vec2 p : localOutline) s->outline.push_back(p - c);
        s->uvMap = uvMap * Affine{1, 0, 0, 1, c.x, c.y};
        s->uvMapSet = true;
        s->pieceSetup = pieceSetup;
        s->swipeId = swipeId;
        if (pieceSetup) pieceSetup(*o);
    }
    o->SetSiblingIndex(siblingIndex);
    return s;
}

std::optional<SliceResult> Sliceable::SliceAlong(const Path& worldLine, size_t from) {
    if (cut_ || !gameObject() || gameObject()->isDestroyed()) return std::nullopt;
    std::optional<Cut> c = FirstCut(WorldPolygon(), worldLine, from);
    if (!c) return std::nullopt;
    Affine toLocal = gameObject()->worldMatrix().inverse();
    auto local = [&](const Path& world) {
        Path p;
        p.reserve(world.size());
        for (Vec2 v : world) p.push_back(toLocal.apply(v * kUnitsPerWorld));
        if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());   // keep one winding
        return p;
    };
    SliceResult r;
    r.source = this;
    r.sliceLines.push_back(c->line);
    int at = gameObject()->GetSiblingIndex();
    r.pieces.push_back(BuildPiece(local(c->pieceA), at + 1));
    r.pieces.push_back(BuildPiece(local(c->pieceB), at + 2));
    for (Sliceable* p : r.pieces) p->swipeFrom = c->exitSegment + 1;
    cut_ = true;   // the pieces replace it from now on
    onSliceResult.Invoke(r);
    if (Object* o = gameObject(); o && !o->isDestroyed()) {
        o->SetActive(false);
        Object::Destroy(o);
    }
    return r;
}

// [SECTION] Swipe

void SwipeSlicer::OnDisable() {
    points_.clear();
    times_.clear();
    held_ = false;
}

void SwipeSlicer::Update() {
    // Presses that began on an overlay (a popup, an ad) never reach here.
    const bool down = input::scene::GetMouseButton(0) || input::scene::touchCount() > 0;
    if (!down) {
        held_ = false;
        points_.clear();
        times_.clear();
        return;
    }
    Vec2 screen = input::scene::touchCount() > 0 ? input::scene::GetTouch(0).position : input::mousePosition();
    Vec2 world = Screen::ScreenToWorld(screen).xy();
    if (!held_) {
        held_ = true;
        ++swipe_;
        blocked_ = false;
        if (pressOn.isSet()) {
            Object* hit = input::RaycastTop(screen);
            Object* area = pressOn.get();
            blocked_ = !area || !hit || !hit->IsChildOf(area);
        }
        if (blocked_) {
            points_.clear();
            times_.clear();
            return;
        }
        points_.assign(1, world);
        times_.assign(1, Time::unscaledTime());
        return;
    }
    if (blocked_ || (world - points_.back()).length() * kUnitsPerWorld < minStep) return;
    points_.push_back(world);
    times_.push_back(Time::unscaledTime());
    SliceCrossed();
}

void SwipeSlicer::SliceCrossed() {
    std::vector<Weak<Sliceable>> work;
    for (Sliceable* s : Sliceable::All()) work.emplace_back(s);
    // Pieces are tried again at once: the rest of the swipe may already cross them.
    for (size_t i = 0; i < work.size(); ++i) {
        Sliceable* s = work[i].get();
        if (!s) continue;
        if (s->swipeId != swipe_) {
            s->swipeId = swipe_;
            s->swipeFrom = 0;
        }
        std::optional<SliceResult> r = s->SliceAlong(points_, s->swipeFrom);
        if (!r) continue;
        ++cuts_;
        for (Sliceable* p : r->pieces) {
            p->swipeId = swipe_;
            work.emplace_back(p);
        }
    }
}

void SwipeSlicer::draw(DrawContext& ctx) {
    if (points_.size() < 2) return;
    const double now = Time::unscaledTime();
    DrawLine l;
    l.xform = gameObject()->worldMatrix();
    Affine toLocal = l.xform.inverse();
    for (size_t i = 0; i < points_.size(); ++i)
        if (now - times_[i] <= trailTime || i + 1 == points_.size()) l.points.push_back(toLocal.apply(points_[i] * kUnitsPerWorld));
    if (l.points.size() < 2) return;
    l.width = width;
    l.color = color;
    l.color.a *= ctx.alpha;
    ctx.list.line(l);
}

} // namespace engine::slice
