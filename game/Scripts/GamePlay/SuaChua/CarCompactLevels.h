// The car wash and repair level and the powder compact level as authored templates, and their
// catalogue entries.
//
//   Lv3RepairTemplate()   the car: rinse, foam, rinse, dry, pull the dents, paint the scratches,
//                         and change the flat tyre whenever the player likes
//   lv4RepairTemplate()   the powder compact: clean it in seven steps, then mend and refit its pans
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "engine/core/object.h"

#include <vector>

engine::Template Lv3RepairTemplate();
engine::Template lv4RepairTemplate();

// Both levels, car first, `level` 0 and 1 within this list, with thumbnails and suggested key
// prices. Renumber `level` when placing them in the full catalogue.
std::vector<ItemLevelData> CarCompactLevelCatalogue();
