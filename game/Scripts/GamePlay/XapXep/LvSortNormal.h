// A plain sorting level: scattered objects are dragged onto their outlined places, in any
// order; the last one placed wins the level. With isDaoDo the objects swap start places at
// random when the level starts.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"

#include <vector>

class LvSortNormal : public BaseLevel {
public:
    std::vector<ItemSortInfo> itemSortInfos;   // id = index
    bool isDaoDo = false;                      // deal the start places at random

    TypeLevel typeLevel() const override { return TypeLevel::Sort; }
    void ShowView() override;                  // the set-up runs one frame later

    void ItemDown(ItemSortInfo& r);            // the touched object draws over the others
    void ItemUp(ItemSortInfo& r, ItemSort* item);

    // Authoring: ids from the order, places hidden, each object the child of container named
    // like its place, with an ItemSort where it has none.
    void SetPosData(engine::Object* container);

private:
    void SetUp();
    void Placed();
};
