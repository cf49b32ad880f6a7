#include "Scripts/GamePlay/MucBang/Lv1/PizzaLevels.h"

#include "Scripts/GamePlay/MucBang/Lv1/lvOneMuc.h"

ItemLevelData PizzaLevelEntry() { return MakeLevelEntries({{lvOneMucTemplate, 1, "🍕"}}).front(); }

std::vector<ItemLevelData> PizzaLevelCatalogue() { return {PizzaLevelEntry()}; }
