// Building blocks of the repair scenes, on the shared scene kit: coats of old paint and rust
// painted into erasable surfaces, the progress bar, the sparkle, and the shared tools as they
// look on screen (each with its tip, nozzle or skeleton). The cleaning and pet levels build
// their brush, rag, sprays and bin with the same functions.
//
// Positions are anchored canvas units in the given parent (origin at its centre, y up).
#pragma once
#include "Scripts/GamePlay/SceneKit/SurfaceArt.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/GamePlay/SuaChua/RepairTools.h"
#include "Scripts/GamePlay/SuaChua/Trash.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <string>
#include <vector>

namespace RepairArt {

using Poly = scenekit::Points;

// Surfaces for erasable layers, `box` in canvas units (one image unit per canvas unit):
// a worn coat filling the polygons (base colour, mottled, with flecks and scratches).
SurfaceArt::ImageRef WornCoat(const engine::Rect& box, const std::vector<Poly>& polys, engine::Color base,
                              engine::Color fleck, int flecks, uint32_t seed);
// Mud splashes clipped to the polygons: `count` ragged blots of radius r0..r1.
SurfaceArt::ImageRef Mud(const engine::Rect& box, const std::vector<Poly>& polys, engine::Color c, int count, float r0,
                         float r1, uint32_t seed);
// A round foam swirl, `d` across.
SurfaceArt::ImageRef FoamSwirl(int d, uint32_t seed);
// A lumpy patch (filler, glue) filling an ellipse of the image.
SurfaceArt::ImageRef Patch(int w, int h, engine::Color c, engine::Color grain, uint32_t seed);
// An erasable layer laid exactly over `box`.
RubfoilManager* CoatLayer(engine::Object& parent, const std::string& name, const engine::Rect& box,
                          SurfaceArt::ImageRef art, float brushPx = 64);

// Sprites of things without a good emoji.
engine::SpriteRef SprayCan(engine::Color body, const std::string& label);
engine::SpriteRef Tyre(float dent);                 // 0: round; up to ~0.4: badly bent
engine::SpriteRef SandingBlock();
engine::SpriteRef GlueTube();

// The bar at the top of the play area.
ProgressBar AddProgressBar(engine::Object& parent, engine::Vec2 pos = {0, 640}, float width = 620);
// The sparkle shown when a level is finished (hidden).
engine::Skeleton* AddSparkle(engine::Object& parent, engine::Vec2 pos = {0, 100}, float size = 760);

// Tools, hidden until a level flies them in unless `shown`.
BanChaiXe* AddBrush(engine::Object& parent, engine::Vec2 pos, bool shown = false);
ReLauXe* AddRag(engine::Object& parent, engine::Vec2 pos, bool shown = false);
BinhXitBot* AddFoamSpray(engine::Object& parent, engine::Vec2 pos, bool shown = false);
XitSon* AddPaintSprayer(engine::Object& parent, engine::Vec2 pos, engine::Color paint, bool shown = false);
BinhXit* AddScooterBottle(engine::Object& parent, engine::Vec2 pos, engine::Color pink, engine::Color silver);
Trash* AddTrash(engine::Object& parent, engine::Vec2 pos);

// Skeleton data of the foam bottle (0 idle, 1 spraying) and of the scooter's paint bottle
// (0 idle, 1 shake, 2 spraying; skins "lo_hong", "lo_bac").
engine::SkeletonDataRef FoamBottleData();
engine::SkeletonDataRef PaintBottleData(engine::Color pink, engine::Color silver);

} // namespace RepairArt
