// The game scene as authored: the level flow, the authored-data references with the level
// catalogue, the menu with its level list, the level parent, the eating scene, the gameplay
// UI, the popup layer, the sound manager and the service singletons.
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "Scripts/GamePlay/MucBang/BgMucBang.h"

#include "engine/core/object.h"

#include <memory>
#include <vector>

namespace GameScene {

// The shipped level catalogue and the eating scene's dishes.
std::shared_ptr<LevelData> LevelCatalogue();
std::vector<FoodMucDish> MucBangDishes();

// The game scene over a given catalogue and dishes (tests bring their own).
engine::Template MakeTemplate(std::shared_ptr<LevelData> catalogue, std::vector<FoodMucDish> dishes);
engine::Template MakeTemplate();   // the shipped ones

} // namespace GameScene
