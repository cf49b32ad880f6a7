#include "Scripts/GamePlay/SuaChua/CarCompactLevels.h"

#include "engine/render/sprite.h"

std::vector<ItemLevelData> CarCompactLevelCatalogue() {
    struct Entry { engine::Template (*make)(); int keys; const char* thumb; };
    // Both are long levels (six and ten steps): two keys each.
    const Entry entries[] = {
        {Lv3RepairTemplate, 2, "🚗"},
        {lv4RepairTemplate, 2, "🪞"},
    };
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
