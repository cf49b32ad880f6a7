#include "Scripts/GamePlay/MucBang/MucBangLevels.h"

std::vector<ItemLevelData> MucBangLevelCatalogue() {
    return MakeLevelEntries({
        {lvTwoMucTemplate, 2, "🦐"},
        {Lv5MucTemplate, 1, "🍔"},
    });
}
