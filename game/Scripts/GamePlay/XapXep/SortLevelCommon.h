// What the four sorting levels share: checking an authored list before using it, binding an
// object's press and release, dealing the start places, the "count sorted" report, and the
// authoring set-up of a list.
#pragma once
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace sortlevel {

// A list the level can run: at least minCount records, each id equal to its index, each with
// an object carrying an ItemSort and a place. Otherwise logs what is wrong and returns false:
// the level then stays as built rather than reading past its list.
bool CheckRecords(const std::string& level, const std::vector<ItemSortInfo>& list, size_t minCount);

// Clears the item's press and release listeners and binds the level's. The item holds them, so
// they hold the level weakly and do nothing once it is gone.
void Bind(engine::Component* level, ItemSort* item, std::function<void()> onUp, std::function<void()> onDown);

// How a level deals its objects' start places as it sets up.
struct Deal {
    bool shuffle = true;   // the objects swap start places at random
    size_t keep = 0;       // the first `keep` objects stay where they are (but still draw)
    bool show = true;      // every object is made active
};

// The set-up of a checked list (CheckRecords), record by record in order: with shuffle, the
// record draws one of the start places not yet taken (from pool entry `keep` on), its place is
// hidden and its object moved there; then the object is shown (with show), made draggable and
// bound (Bind) to onUp and onDown with its record. The list belongs to the level.
void DealAndBind(engine::Component* level, std::vector<ItemSortInfo>& list, const Deal& deal,
                 std::function<void(ItemSortInfo&)> onUp, std::function<void(ItemSortInfo&)> onDown);

// Writes "count sorted: N" (N objects not yet placed) and returns N.
int LogCountSorted(const std::vector<ItemSortInfo>& list);

// Authoring: ids from the order, places hidden, an ItemSort on every object that lacks one.
// With a container, each record's object becomes the container's child named like its place.
void SetPosData(std::vector<ItemSortInfo>& list, engine::Object* container = nullptr);

} // namespace sortlevel
