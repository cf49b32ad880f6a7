// The four sorting levels as authored templates, and their catalogue entries.
//
//   LvSortNormalTemplate()  the toy room: toys from the floor onto the shelf (start places dealt at random)
//   lvTwoSortTemplate()     the kitchen: dishes onto the wall shelves; pan and teapot start on the stove
//   Lv3SortTemplate()       the desk: with the earbud case and the wallet, which close when filled
//   lvOneSortTemplate()     the dressing table: with its drawer, compact, jar, ring box and earrings
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "engine/core/object.h"

#include <vector>

engine::Template LvSortNormalTemplate();
engine::Template lvTwoSortTemplate();
engine::Template Lv3SortTemplate();
engine::Template lvOneSortTemplate();

// The four levels in play order, `level` 0..3 within this list, with their thumbnails and the
// keys they cost: the first is free and each later one costs one key, which a new player has
// from finishing the one before it. Renumber `level` when placing them in the full catalogue.
std::vector<ItemLevelData> SortLevelCatalogue();
