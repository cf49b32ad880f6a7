#include "Scripts/GamePlay/Clean/CleanLevels.h"

#include "Scripts/GamePlay/Clean/lv1/CleanRoom.h"
#include "Scripts/GamePlay/Clean/lv2/CleanTable.h"
#include "Scripts/GamePlay/Pet/lv1/Cambipara.h"
#include "engine/render/sprite.h"

std::vector<ItemLevelData> CleanLevelCatalogue() {
    struct Entry { engine::Template (*make)(); int keys; const char* thumb; };
    const Entry entries[] = {{CleanRoomTemplate, 1, "🛏️"}, {CleanTableTemplate, 1, "🐈"}, {CambiparaTemplate, 2, "🛁"}};
    std::vector<ItemLevelData> out;
    for (const Entry& e : entries) {
        ItemLevelData d;
        d.level = static_cast<int>(out.size());
        d.keyUnlock = e.keys;
        d.sprLevel = engine::sprites::Emoji(e.thumb, 256);
        d.baseLevel = e.make();
        out.push_back(std::move(d));
    }
    return out;
}
