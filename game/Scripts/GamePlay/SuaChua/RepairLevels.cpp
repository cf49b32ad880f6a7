#include "Scripts/GamePlay/SuaChua/RepairLevels.h"

#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"
#include "engine/render/sprite.h"

std::vector<ItemLevelData> RepairLevelCatalogue() {
    struct Entry { engine::Template (*make)(); int keys; const char* thumb; };
    const Entry entries[] = {{Lv1RepairTemplate, 1, "🛵"}, {lv2RepairTemplate, 2, "🚲"}};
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
