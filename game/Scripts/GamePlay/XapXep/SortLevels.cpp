#include "Scripts/GamePlay/XapXep/SortLevels.h"

#include "engine/render/sprite.h"

std::vector<ItemLevelData> SortLevelCatalogue() {
    struct Entry { engine::Template (*make)(); int keys; const char* thumb; };
    const Entry entries[] = {
        {LvSortNormalTemplate, 0, "🧸"},
        {lvTwoSortTemplate, 1, "🍳"},
        {Lv3SortTemplate, 1, "💻"},
        {lvOneSortTemplate, 1, "💄"},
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
