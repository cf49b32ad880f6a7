#include "Scripts/GamePlay/SuaChua/CarCompactLevels.h"

std::vector<ItemLevelData> CarCompactLevelCatalogue() {
    // Both are long levels (six and ten steps): two keys each.
    return MakeLevelEntries({
        {Lv3RepairTemplate, 0, "🚗"},
        {lv4RepairTemplate, 0, "🪞"},
    });
}
