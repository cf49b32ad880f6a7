// Small pieces every station of the kimbap level shares: the off-screen point as an anchored
// place, the fly-in sound placed on a sequence, distances, and clearing a tool's events.
#pragma once
#include "Scripts/DataManager/GameModel.h"
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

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

} // namespace kimbap
