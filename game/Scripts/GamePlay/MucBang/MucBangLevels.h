// The cooking levels of this folder for the level catalogue, and the dishes the eating scene
// serves for them.
//
//   lvTwoMucTemplate()   the shrimp: scrub, rinse, boil, lift with tongs, crack the claws, cut the tail
//   Lv5MucTemplate()     the hamburger: stack the ingredients in order, squirt the sauces
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "Scripts/GamePlay/MucBang/Level2/ShrimpDish.h"
#include "Scripts/GamePlay/MucBang/lv5/BurgerArt.h"

#include <vector>

engine::Template lvTwoMucTemplate();
engine::Template Lv5MucTemplate();

// Shrimp then hamburger, `level` 0 and 1 within this list, with thumbnails and suggested
// prices (2 and 1 keys). Renumber `level` when placing them in the full catalogue.
std::vector<ItemLevelData> MucBangLevelCatalogue();

// The dishes, for the eating scene with its piece type, under the catalogue's level numbers:
//   FoodMucDish{shrimpLevel, ShrimpDishTemplate<FoodMuc>()}
//   FoodMucDish{burgerLevel, BurgerDishTemplate<FoodMuc>()}
