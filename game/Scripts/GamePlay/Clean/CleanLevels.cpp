/*
 * Lists the room, table and capybara levels as catalogue entries, pairing each scene's template
 * function with its thumbnail emoji.
 */
#include "Scripts/GamePlay/Clean/CleanLevels.h"

#include "Scripts/GamePlay/Clean/lv1/CleanRoom.h"
#include "Scripts/GamePlay/Clean/lv2/CleanTable.h"
#include "Scripts/GamePlay/Pet/lv1/Cambipara.h"

std::vector<ItemLevelData> CleanLevelCatalogue() {
    return MakeLevelEntries({{CleanRoomTemplate, 0, "🛏️"}, {CleanTableTemplate, 0, "🐈"}, {CambiparaTemplate, 0, "🛁"}});
}
