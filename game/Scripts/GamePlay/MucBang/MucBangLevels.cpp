#include "Scripts/GamePlay/MucBang/MucBangLevels.h"

std::vector<ItemLevelData> MucBangLevelCatalogue() {
    return {
        ItemLevelData{0, 2, engine::sprites::Emoji("🦐", 256), lvTwoMucTemplate()},
        ItemLevelData{1, 1, engine::sprites::Emoji("🍔", 256), Lv5MucTemplate()},
    };
}
