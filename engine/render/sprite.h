// Sprites without image files: an emoji drawn from the colour emoji font, or a drawn shape
// (rectangle, rounded rectangle, circle, ellipse, polygon, line) with fill, outline and an
// optional text label. Sprites are values described here and rasterised once by the platform,
// then cached by their key.
#pragma once
#include "engine/core/math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ShapeKind { None, Rect, RoundedRect, Circle, Ellipse, Polygon, Line };

struct Sprite {
    std::string name;                 // registry name ("sprite/knife"); informative
    std::string emoji;                // UTF-8, one or more code points; empty for a shape
    ShapeKind shape = ShapeKind::None;
    Color fill = Color::white();
    Color outline = Color::clear();
    float outlineWidth = 0;           // native pixels
    float cornerRadius = 0;           // RoundedRect, native pixels
    std::vector<Vec2> points;         // Polygon / Line, in native pixels, origin bottom-left, y up
    std::string label;                // optional text drawn centred on the shape
    Color labelColor = Color::black();
    float labelSize = 0;              // 0: fit to the sprite
    Vec2 nativeSize{128, 128};        // pixels of the cached texture; also the "set native size"
    bool flipX = false;

    std::string key() const;          // identity in the texture cache
};

using SpriteRef = std::shared_ptr<const Sprite>;

namespace sprites {
SpriteRef Emoji(const std::string& utf8, float nativePx = 128);
SpriteRef Shape(ShapeKind kind, Color fill, Vec2 nativeSize, Color outline = Color::clear(), float outlineWidth = 0);
SpriteRef RoundedRect(Color fill, Vec2 nativeSize, float radius, Color outline = Color::clear(), float outlineWidth = 0);
SpriteRef Polygon(const std::vector<Vec2>& points, Color fill, Color outline = Color::clear(), float outlineWidth = 0);
SpriteRef WithLabel(SpriteRef base, const std::string& label, Color labelColor = Color::black(), float labelSize = 0);

// Resource registry: sprites looked up by path name. An unknown name logs one warning and
// returns the placeholder (drawn magenta).
void Register(const std::string& name, SpriteRef sprite);
SpriteRef Get(const std::string& name);
bool Has(const std::string& name);
SpriteRef Placeholder();
void ClearRegistry();
} // namespace sprites

} // namespace engine
