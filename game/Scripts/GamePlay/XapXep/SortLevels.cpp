/*
 * Lists the sorting levels' templates, each with its thumbnail, in the order MakeLevelEntries
 * receives them.
 */
#include "Scripts/GamePlay/XapXep/SortLevels.h"

std::vector<ItemLevelData> SortLevelCatalogue() {
    return MakeLevelEntries({
        {LvSortNormalTemplate, 0, "🧸"},
        {lvTwoSortTemplate, 0, "🍳"},
        {Lv3SortTemplate, 0, "💻"},
        {lvOneSortTemplate, 0, "💄"},
    });
}
