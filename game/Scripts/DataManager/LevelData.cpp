/*
 * Builds lists of level entries and reads the grouped catalogue as one flat sequence. Flat copies
 * the entries, while At points into the catalogue itself, so its result lasts only until the
 * groups change.
 */
#include "Scripts/DataManager/LevelData.h"

#include "engine/log/log.h"

#include <string>

std::vector<ItemLevelData> MakeLevelEntries(std::initializer_list<LevelEntryRow> rows) {
    std::vector<ItemLevelData> out;
    for (const LevelEntryRow& r : rows) {
        ItemLevelData d;
        // Size before the push, so the first row gets 0.
        d.level = static_cast<int>(out.size());
        d.keyUnlock = r.keys;
        d.sprLevel = engine::sprites::Emoji(r.thumb, 256);
        d.baseLevel = r.make();
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<ItemLevelData> LevelData::Flat() const {
    std::vector<ItemLevelData> out;
    for (const LevelGroupInfo& g : levels) out.insert(out.end(), g.levelGroup.begin(), g.levelGroup.end());
    return out;
}

int LevelData::Count() const {
    size_t n = 0;
    for (const LevelGroupInfo& g : levels) n += g.levelGroup.size();
    return static_cast<int>(n);
}

const ItemLevelData* LevelData::At(int i) const {
    if (i >= 0) {
        size_t left = static_cast<size_t>(i);
        for (const LevelGroupInfo& g : levels) {
            // With groups of 3 and 4, i = 5 leaves 2 after the first group and hits the third
            // entry of the second; empty groups are passed over.
            if (left < g.levelGroup.size()) return &g.levelGroup[left];
            left -= g.levelGroup.size();
        }
    }
    engine::log::warning("LevelData: no catalogue entry " + std::to_string(i) + " (the catalogue has " +
                         std::to_string(Count()) + "); keep level indices inside the catalogue.");
    return nullptr;
}
