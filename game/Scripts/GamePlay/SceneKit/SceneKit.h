// The building blocks every level template draws its scene with: empty places, pictures that let
// the finger through, shapes sized one texture pixel per canvas unit, filled outlines, draggable
// tools drawn by their children, and skeletons. A family's own art (a pizza's toppings, a
// burger's bun, a scooter's tyre) is built on these in the family's folder.
//
// Positions are anchored canvas units in the given parent (origin at its centre, y up).
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <string>
#include <vector>

namespace scenekit {

using Points = std::vector<engine::Vec2>;

// ---- places -----------------------------------------------------------------------------------

// An empty rectangle (a place, a parent) under parent; {100, 100} is an object's own default.
engine::Object* Node(engine::Object& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size = {100, 100});
// A full-screen layer under parent (children's anchored positions are canvas positions).
engine::Object* Layer(engine::Object& parent, const std::string& name);
// A small marked point on a tool or a part: a tip, a spout, a nozzle.
engine::Object* Tip(engine::Object& parent, const std::string& name, engine::Vec2 pos);

// ---- pictures ---------------------------------------------------------------------------------

// A picture that lets the finger through; emoji keep their aspect, shapes fill the box.
engine::Image* Decor(engine::Object& parent, const std::string& name, engine::SpriteRef sprite, engine::Vec2 pos,
                     engine::Vec2 size, float rotation = 0, engine::Color tint = engine::Color::white());
// A plain rectangle in `color` that lets the finger through.
engine::Image* Fill(engine::Object& parent, const std::string& name, engine::Color color, engine::Vec2 pos, engine::Vec2 size);
// A picture stretched to its box; it lets the finger through unless `touch`.
engine::Image* Picture(engine::Object& parent, const std::string& name, engine::SpriteRef sprite, engine::Vec2 pos,
                       engine::Vec2 size, bool touch = false);
// A filled outline given in the parent's canvas units, placed over its own bounding box.
engine::Image* Shape(engine::Object& parent, const std::string& name, const Points& points, engine::Color fill,
                     engine::Color outline = engine::Color::clear(), float outlineWidth = 0);

// ---- shapes (one texture pixel per canvas unit) -----------------------------------------------

engine::SpriteRef Box(engine::Color fill, engine::Vec2 size, float radius, engine::Color outline = engine::Color::clear(),
                      float outlineWidth = 0);
engine::SpriteRef Ball(engine::Color fill, engine::Vec2 size, engine::Color outline = engine::Color::clear(), float outlineWidth = 0);
engine::SpriteRef Oval(engine::Color fill, engine::Vec2 size, engine::Color outline = engine::Color::clear(), float outlineWidth = 0);
engine::SpriteRef Label(engine::SpriteRef base, const std::string& text, engine::Color color, float size = 0);

// The box around all the outlines, grown by `margin` on every side.
engine::Rect Bounds(const std::vector<Points>& outlines, float margin = 0);
// Points along an ellipse from `fromDeg` to `toDeg`; a full turn does not repeat its first point.
Points Ellipse(engine::Vec2 centre, engine::Vec2 radii, int steps = 40, float fromDeg = 0, float toDeg = 360);

// ---- tools ------------------------------------------------------------------------------------

// A draggable drawn by its children: its own image is see-through and only gives the finger
// something to hold.
template <class T>
T* HitTool(engine::Object& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
    T* t = AddDragItem<T>(parent, name, nullptr, pos, size);
    t->img->color = engine::Color::white().withAlpha(0);
    return t;
}

// ---- skeletons --------------------------------------------------------------------------------

engine::SkeletonDataRef Anims(const std::string& name, engine::SpriteRef base, std::vector<engine::SkeletonAnimation> anims);
// A skeleton under parent playing nothing yet; callers pick its start and whether it shows.
engine::Skeleton* AddSkeleton(engine::Object& parent, const std::string& name, engine::SkeletonDataRef data,
                              engine::Vec2 pos, engine::Vec2 size);
// Starts `anim` looping as soon as the skeleton runs.
void LoopFrom(engine::Skeleton* sk, const std::string& anim);

} // namespace scenekit
