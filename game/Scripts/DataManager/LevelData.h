// The authored level catalogue: groups of entries, one group per row of the level list.
// The flat catalogue is every group's entries in group order; an entry's `level` is its place
// in that flat list.
#pragma once
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <initializer_list>
#include <vector>

struct ItemLevelData {
    int level = 0;                   // index in the flat catalogue
    int keyUnlock = 0;               // keys paid each time the level is entered from the list
    engine::SpriteRef sprLevel;      // thumbnail (level list, pause and result popups)
    engine::Template baseLevel;      // the level template: its root carries a BaseLevel
};

// One row of a family's entry list: its template builder, the keys it costs, its thumbnail emoji.
// The shipped levels all cost 0: a level's key is earned once, on its first finish, while a
// price is taken on every entry, so replays could spend the keys down until no unfinished level
// can be entered, moved on to or skipped to, for good. A locked level still asks for a video.
struct LevelEntryRow {
    engine::Template (*make)();
    int keys;
    const char* thumb;
};
// The family's entries in row order, `level` 0..n-1 within the list, thumbnails drawn at 256.
std::vector<ItemLevelData> MakeLevelEntries(std::initializer_list<LevelEntryRow> rows);

struct LevelGroupInfo {
    std::vector<ItemLevelData> levelGroup;
};

struct LevelData {
    std::vector<LevelGroupInfo> levels;

    std::vector<ItemLevelData> Flat() const;       // every group's entries, in order
    int Count() const;                             // entries in the flat catalogue
    // The flat entry i, or null (logged) when i is outside the catalogue.
    const ItemLevelData* At(int i) const;
};
