// Small pieces every station of the kimbap level shares: the off-screen point as an anchored
// place, the fly-in sound placed on a sequence, distances, clearing a tool's events, the knife's
// guided strokes and the mat's test for a dropped ingredient.
#pragma once
#include "Scripts/DataManager/GameModel.h"
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/MucBang/Knife.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <functional>
#include <string>

namespace kimbap {

constexpr float kSlideTime = 1.0f;         // every station's tools enter and leave in 1 s
constexpr float kFlyInSoundAt = 0.6f;      // into a slide, when the fly-in sound plays

inline engine::Vec2 Out() { return GameModel::PosOutAnchor.xy(); }

// "sound_ui/do_vat_bay_vao" as a one-shot, `slideStart` + 0.6 s into the sequence.
void FlyInSound(const engine::SequencePtr& sq, float slideStart);
void PlayFlyInSound();

// World distance (x and y) between two objects, and anchored distance to a place.
float WorldDistance(const engine::Object* a, const engine::Object* b);
float AnchoredDistance(const engine::Object* a, engine::Vec2 place);

// A step that rebinds a tool starts from a clean slate, begin-drag listeners included.
void ClearAllEvents(DragItem* item);

// Kills what the field holds and leaves a fresh sequence owned by `owner` in its place.
engine::SequencePtr Restart(engine::SequencePtr& field, engine::Trackable* owner);

// Between strokes the knife is not the finger's: it glides from `from` to `to` (anchored) with no
// release listener, so a release meanwhile can't repeat the stroke just accepted; then `then`.
void GlideKnife(Knife* knife, engine::Vec2 from, engine::Vec2 to, std::function<void()> then);
// The knife turns to `angle` and is held to the stroke from `start` down to `end`, or across to
// it when `across` (anchored places).
void HoldKnifeTo(Knife* knife, float angle, engine::Vec2 start, engine::Vec2 end, bool across);
// The knife is the finger's again, `onRelease` its only release listener.
void ListenKnife(Knife* knife, std::function<void()> onRelease);

// The mat takes an ingredient released within `radius` (world) of its sheet point only while
// `name` (the ingredient's, or its container's) is the one expected next; any other goes home.
bool TakenOnSheet(DragItem* item, const std::string& name, engine::Vec2 point, float radius);
// An ingredient offered at the mat: its place now is its home, and it is the finger's with no
// listeners yet.
void OfferAtMat(DragItem* item);
// Pressed at the mat: a red heart when `name` is the ingredient expected next, a broken one
// (with its sound) for any other.
void HeartFor(engine::Component* owner, const std::string& name);

} // namespace kimbap
