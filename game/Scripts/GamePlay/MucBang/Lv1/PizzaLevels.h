// The pizza level for the catalogue, and what the game scene hands the level and the eating
// scene.
//
//   ItemLevelData e = PizzaLevelEntry();           // renumber e.level for its place
//   gdm->levelOneData = LevelOneData::Default();    // the level's places
//   FoodMucDish{e.level, PizzaDishTemplate<FoodMuc>()}   // its dish in the eating scene (PizzaDish.h)
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "Scripts/GamePlay/MucBang/Lv1/LevelOneData.h"

#include <vector>

// The level with a 🍕 thumbnail, for 1 key: a new player earns it by finishing the first level.
ItemLevelData PizzaLevelEntry();
std::vector<ItemLevelData> PizzaLevelCatalogue();   // that one entry, level 0 within this list
