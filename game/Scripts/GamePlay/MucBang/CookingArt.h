// The kitchen the cooking levels are drawn in, on the shared scene kit: a tiled wall over a
// wooden counter, plates, a pot on a stove, a cutting board, a looping "skeleton" made of emoji
// frames.
#pragma once
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <string>
#include <vector>

namespace CookingArt {

// Wall tiles down to `counterTop` (canvas y), a wooden counter below it, and a few things on
// the shelf that nobody touches.
void Kitchen(engine::Object& root, float counterTop = -40);

engine::SpriteRef Plate(engine::Vec2 size, engine::Color rim = engine::Color::rgb(0xB9D7EA));
// The eating scene's plate low on the screen: `root` takes its size and place, with the plate
// and its inner circle as children.
void DishPlate(engine::Object& root, engine::Color rim, engine::Color inner);
engine::SpriteRef Board(engine::Vec2 size);           // a wooden cutting board with its handle hole
engine::SpriteRef Pot(engine::Vec2 size);             // a steel pot seen from the front, handles out
engine::SpriteRef StoveBody(engine::Vec2 size);
engine::SpriteRef Knob();                             // a stove knob with its pointer up at rotation 0
engine::SpriteRef Tongs(engine::Vec2 size);           // open kitchen tongs, tips down
engine::SpriteRef BarBack(engine::Vec2 size);
engine::SpriteRef BarFill(engine::Vec2 size, engine::Color c);

// Skeleton data whose animations are loops of emoji frames (one animation per entry).
struct FrameAnim {
    std::string name;
    float duration;
    std::vector<std::string> emoji;     // one frame each; one frame: shown still with `motion`
    engine::Motion motion = engine::Motion::Frames;
    float amount = 0.1f;
};
engine::SkeletonDataRef FrameSkeleton(const std::string& name, const std::vector<FrameAnim>& anims);
// A sparkle burst for the end of a dish.
engine::SkeletonDataRef Sparkle();
// A skeleton under parent, hidden until a level shows it.
engine::Skeleton* AddSkeleton(engine::Object& parent, const std::string& name, engine::SkeletonDataRef data,
                              engine::Vec2 pos, engine::Vec2 size);

} // namespace CookingArt
