// The shrimp drawn in shapes: every part in its raw (grey-blue), cooked (orange-red) and
// peeled (pale pink meat) look, the big claws the hammer cracks and the tail shell the knife
// opens. The shrimp faces left; its claws reach forward past its head.
#pragma once
#include "Scripts/GamePlay/SceneKit/SurfaceArt.h"
#include "engine/render/sprite.h"

#include <vector>

namespace ShrimpArt {
enum class Look { Raw, Cooked, Peeled };

engine::SpriteRef Head(Look look);
engine::SpriteRef Tail(Look look);
engine::SpriteRef Claw(Look look, bool right);
engine::SpriteRef Legs(Look look);
// The muddy look of one part of the raw shrimp, rinsed away: the part's own shape, tinted.
engine::SpriteRef Dirt(const engine::SpriteRef& part);
engine::SpriteRef Highlight(engine::Vec2 size); // a glow over a part that can be chosen
// The mud the brush scrubs off, one image pixel per canvas unit over `box` (the shrimp's own
// space): ragged blotches that lie on the shrimp only, `outline` being its parts' polygons in
// that space, so the mud ends where the shell ends.
SurfaceArt::ImageRef Mud(const engine::Rect& box, const std::vector<std::vector<engine::Vec2>>& outline, int count,
                         uint32_t seed);

// The cracking frames of one big claw: whole, cracked, more cracked, the meat out.
std::vector<engine::SpriteRef> ClawFrames(bool right);
engine::SpriteRef TailShell();                  // the upright cooked tail, uncut
engine::SpriteRef TailShellCut();               // the same, split open on the meat
} // namespace ShrimpArt
