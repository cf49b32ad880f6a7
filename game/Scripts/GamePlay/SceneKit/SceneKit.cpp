/*
 * Builds scene objects in code: Node makes a placed rectangle under a parent, and the picture and
 * skeleton helpers add a component to such a rectangle and hand that component back. Decor turns
 * touch off, and Fill and Shape go through it, while Picture leaves the choice to the caller. The
 * sprite helpers make no objects; their result is passed to a picture helper. No state is kept
 * between calls.
 */
#include "Scripts/GamePlay/SceneKit/SceneKit.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace scenekit {

Object* Node(Object& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Object* o = Object::Create(name, &parent);
    o->anchoredPosition = pos;
    o->sizeDelta = size;
    return o;
}

Object* Layer(Object& parent, const std::string& name) {
    Object* o = Object::Create(name, &parent);
    o->sizeDelta = {kCanvasWidth, kCanvasHeight};
    return o;
}

Object* Tip(Object& parent, const std::string& name, Vec2 pos) { return Node(parent, name, pos, {10, 10}); }

Image* Decor(Object& parent, const std::string& name, SpriteRef sprite, Vec2 pos, Vec2 size, float rotation, Color tint) {
    Object* o = Node(parent, name, pos, size);
    o->localRotation = rotation;
    Image* im = o->AddComponent<Image>();
    im->sprite = std::move(sprite);
    im->color = tint;
    im->raycastTarget = false;
    // Read from im->sprite because `sprite` was moved from above. A null sprite, as Fill passes,
    // stops the test before the emoji is looked at.
    im->preserveAspect = im->sprite && !im->sprite->emoji.empty();
    return im;
}

Image* Fill(Object& parent, const std::string& name, Color color, Vec2 pos, Vec2 size) {
    return Decor(parent, name, nullptr, pos, size, 0, color);
}

Image* Picture(Object& parent, const std::string& name, SpriteRef sprite, Vec2 pos, Vec2 size, bool touch) {
    Image* im = Node(parent, name, pos, size)->AddComponent<Image>();
    im->sprite = std::move(sprite);
    im->raycastTarget = touch;
    return im;
}

Image* Shape(Object& parent, const std::string& name, const Points& points, Color fill, Color outline, float outlineWidth) {
    // The outline is shifted so that its box starts at (0, 0), and the picture is centred where
    // the box was. Points (10, 20), (30, 20), (30, 50) give a 20 x 30 box centred on (20, 35).
    Rect b = scenekit::Bounds({points});
    Points local;
    local.reserve(points.size());
    for (Vec2 v : points) local.push_back({v.x - b.x, v.y - b.y});
    return Decor(parent, name, sprites::Polygon(local, fill, outline, outlineWidth), b.center(), {b.w, b.h});
}

SpriteRef Box(Color fill, Vec2 size, float radius, Color outline, float outlineWidth) {
    return sprites::RoundedRect(fill, size, radius, outline, outlineWidth);
}

SpriteRef Ball(Color fill, Vec2 size, Color outline, float outlineWidth) {
    return sprites::Shape(ShapeKind::Circle, fill, size, outline, outlineWidth);
}

SpriteRef Oval(Color fill, Vec2 size, Color outline, float outlineWidth) {
    return sprites::Shape(ShapeKind::Ellipse, fill, size, outline, outlineWidth);
}

SpriteRef Label(SpriteRef base, const std::string& text, Color color, float size) {
    return sprites::WithLabel(std::move(base), text, color, size);
}

Rect Bounds(const std::vector<Points>& outlines, float margin) {
    // The limits start inverted so that the first point replaces all four; a real box needs at
    // least one point.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Points& p : outlines)
        for (Vec2 v : p) {
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
    // The corner has already moved out by one margin, so the size grows by two.
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

Points Ellipse(Vec2 c, Vec2 r, int steps, float fromDeg, float toDeg) {
    Points p;
    // `steps` counts the gaps, so an open arc has one point more: 0 to 90 degrees in 2 steps gives
    // 0, 45 and 90.
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * i / steps) * kDeg2Rad;
        p.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
    // A full turn ends where it began, in either direction; keeping that point would give a closed
    // outline an edge of no length.
    if (std::fabs(toDeg - fromDeg) >= 360) p.pop_back();
    return p;
}

SkeletonDataRef Anims(const std::string& name, SpriteRef base, std::vector<SkeletonAnimation> anims) {
    auto d = std::make_shared<SkeletonData>();
    d->name = name;
    d->baseSprite = std::move(base);
    d->animations = std::move(anims);
    return d;
}

Skeleton* AddSkeleton(Object& parent, const std::string& name, SkeletonDataRef data, Vec2 pos, Vec2 size) {
    Skeleton* sk = Node(parent, name, pos, size)->AddComponent<Skeleton>();
    sk->skeletonDataAsset = std::move(data);
    return sk;
}

void LoopFrom(Skeleton* sk, const std::string& anim) {
    sk->startingAnimation = anim;
    sk->startingLoop = true;
}

} // namespace scenekit
