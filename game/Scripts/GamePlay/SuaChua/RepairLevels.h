// The repair levels as catalogue entries, for the catalogue's author.
//
//   Lv1RepairTemplate()  the scooter: wheel, mud, foam, swirls, two paints, hammering, stickers
//   lv2RepairTemplate()  the bicycle: litter, oil, foam, swirls, then the saddle close-up
#pragma once
#include "Scripts/DataManager/LevelData.h"

#include <vector>

// In play order, `level` 0..1 within this list (renumber when placing them in the catalogue),
// with a thumbnail and a suggested price in keys.
std::vector<ItemLevelData> RepairLevelCatalogue();
