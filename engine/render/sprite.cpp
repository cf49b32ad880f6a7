/*
 * Builds sprite descriptions, turns one into a cache key and keeps a registry of sprites by name.
 * The factories hand out shared const sprites, so a variation is made by copying, not by changing
 * one in place. The registry and the set of names already reported as unknown last until
 * ClearRegistry empties both.
 */
#include "engine/render/sprite.h"

#include "engine/log/log.h"

#include <cstdio>
#include <set>
#include <unordered_map>

namespace engine {

// Joins the fields that shape the picture and leaves out name, so the same picture under two names
// shares one key. A new field that changes the drawing has to go in here too, or two different
// pictures would get the same key.
std::string Sprite::key() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "|%d|%.3f,%.3f,%.3f,%.3f|%.3f,%.3f,%.3f,%.3f|%.2f|%.2f|%.1fx%.1f|%d|%.3f,%.3f,%.3f,%.3f|%.1f|",
                  static_cast<int>(shape), fill.r, fill.g, fill.b, fill.a, outline.r, outline.g, outline.b, outline.a,
                  outlineWidth, cornerRadius, nativeSize.x, nativeSize.y, flipX ? 1 : 0, labelColor.r, labelColor.g,
                  labelColor.b, labelColor.a, labelSize);
    std::string k = emoji + buf + label + "|";
    for (auto& p : points) {
        std::snprintf(buf, sizeof buf, "%.1f,%.1f;", p.x, p.y);
        k += buf;
    }
    return k;
}

namespace sprites {
namespace {
std::unordered_map<std::string, SpriteRef>& registry() {
    static std::unordered_map<std::string, SpriteRef> r;
    return r;
}
std::set<std::string>& warned() {
    static std::set<std::string> w;
    return w;
}
} // namespace

SpriteRef Emoji(const std::string& utf8, float px) {
    auto s = std::make_shared<Sprite>();
    s->emoji = utf8;
    s->nativeSize = {px, px};
    return s;
}
SpriteRef Shape(ShapeKind kind, Color fill, Vec2 size, Color outline, float ow) {
    auto s = std::make_shared<Sprite>();
    s->shape = kind;
    s->fill = fill;
    s->nativeSize = size;
    s->outline = outline;
    s->outlineWidth = ow;
    return s;
}
SpriteRef RoundedRect(Color fill, Vec2 size, float radius, Color outline, float ow) {
    auto s = std::make_shared<Sprite>();
    s->shape = ShapeKind::RoundedRect;
    s->fill = fill;
    s->nativeSize = size;
    s->cornerRadius = radius;
    s->outline = outline;
    s->outlineWidth = ow;
    return s;
}
SpriteRef Polygon(const std::vector<Vec2>& pts, Color fill, Color outline, float ow) {
    auto s = std::make_shared<Sprite>();
    s->shape = ShapeKind::Polygon;
    s->points = pts;
    s->fill = fill;
    s->outline = outline;
    s->outlineWidth = ow;
    // The size runs from the origin to the largest coordinates and is at least 1 x 1: points
    // (10,0), (40,20) and (10,30) give 40 x 30, although the shape itself is 30 wide.
    float w = 1, h = 1;
    for (auto& p : pts) { w = std::max(w, p.x); h = std::max(h, p.y); }
    s->nativeSize = {w, h};
    return s;
}
SpriteRef WithLabel(SpriteRef base, const std::string& label, Color c, float size) {
    // Works on a copy, so base stays unlabelled for its other holders; a null base gives a default
    // sprite with only the label.
    auto s = std::make_shared<Sprite>(base ? *base : Sprite{});
    s->label = label;
    s->labelColor = c;
    s->labelSize = size;
    return s;
}

void Register(const std::string& name, SpriteRef sprite) {
    // The sprite may be shared, so the name goes on a copy; one that already has a name keeps it.
    if (sprite && sprite->name.empty()) {
        auto named = std::make_shared<Sprite>(*sprite);
        named->name = name;
        sprite = named;
    }
    registry()[name] = std::move(sprite);
}
SpriteRef Get(const std::string& name) {
    auto it = registry().find(name);
    if (it != registry().end()) return it->second;
    // insert reports true only for a new name, so a lookup repeated each frame warns once.
    if (warned().insert(name).second) log::warning("SPRITE: unknown sprite '" + name + "', drawing a placeholder");
    return Placeholder();
}
bool Has(const std::string& name) { return registry().count(name) > 0; }
SpriteRef Placeholder() {
    static SpriteRef p = [] {
        auto s = std::make_shared<Sprite>();
        s->name = "(placeholder)";
        s->shape = ShapeKind::Rect;
        s->fill = Color(1, 0, 1, 1);
        s->nativeSize = {64, 64};
        return s;
    }();
    return p;
}
void ClearRegistry() {
    registry().clear();
    warned().clear();
}
} // namespace sprites

} // namespace engine
