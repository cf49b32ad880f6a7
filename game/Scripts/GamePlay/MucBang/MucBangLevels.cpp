/*
 * Lists the shrimp level first and the hamburger second.
 */
#include "Scripts/GamePlay/MucBang/MucBangLevels.h"

std::vector<ItemLevelData> MucBangLevelCatalogue() {
    return MakeLevelEntries({
        {lvTwoMucTemplate, 0, "🦐"},
        {Lv5MucTemplate, 0, "🍔"},
    });
}
