#include "Scripts/GamePlay/MucBang/Lv1/PizzaLevels.h"

#include "Scripts/GamePlay/MucBang/Lv1/lvOneMuc.h"

#include "engine/render/sprite.h"

ItemLevelData PizzaLevelEntry() {
    ItemLevelData d;
    d.level = 0;
    d.keyUnlock = 1;
    d.sprLevel = engine::sprites::Emoji("🍕", 256);
    d.baseLevel = lvOneMucTemplate();
    return d;
}

std::vector<ItemLevelData> PizzaLevelCatalogue() { return {PizzaLevelEntry()}; }
