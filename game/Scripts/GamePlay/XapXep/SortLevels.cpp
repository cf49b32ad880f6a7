#include "Scripts/GamePlay/XapXep/SortLevels.h"

std::vector<ItemLevelData> SortLevelCatalogue() {
    return MakeLevelEntries({
        {LvSortNormalTemplate, 0, "🧸"},
        {lvTwoSortTemplate, 1, "🍳"},
        {Lv3SortTemplate, 1, "💻"},
        {lvOneSortTemplate, 1, "💄"},
    });
}
