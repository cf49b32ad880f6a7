/*
 * Hands the scooter's template and then the bicycle's to MakeLevelEntries, so list order is play
 * order.
 */
#include "Scripts/GamePlay/SuaChua/RepairLevels.h"

#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"

std::vector<ItemLevelData> RepairLevelCatalogue() {
    return MakeLevelEntries({{Lv1RepairTemplate, 0, "🛵"}, {lv2RepairTemplate, 0, "🚲"}});
}
