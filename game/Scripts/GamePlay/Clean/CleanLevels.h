// The cleaning and pet-care levels as catalogue entries, for the catalogue's author.
//
//   CleanRoomTemplate()   the bedroom: clear and strip the bed, bin, vacuum, mop, rebuild
//   CleanTableTemplate()  the table with the cat: litter, ink cap, box, foam, swirls, rag
//   CambiparaTemplate()   the capybara bath: litter, shower, soap, bubbles, rinse, dryer
#pragma once
#include "Scripts/DataManager/LevelData.h"

#include <vector>

// In play order, `level` 0..2 within this list (renumber when placing them in the catalogue),
// with a thumbnail and a suggested price in keys.
std::vector<ItemLevelData> CleanLevelCatalogue();
