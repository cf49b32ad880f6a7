/*
 * Wraps the pizza level's template and thumbnail as a catalogue entry or one-item list.
 */
#include "Scripts/GamePlay/MucBang/Lv1/PizzaLevels.h"

#include "Scripts/GamePlay/MucBang/Lv1/lvOneMuc.h"

ItemLevelData PizzaLevelEntry() { return MakeLevelEntries({{lvOneMucTemplate, 0, "🍕"}}).front(); }

std::vector<ItemLevelData> PizzaLevelCatalogue() { return {PizzaLevelEntry()}; }
