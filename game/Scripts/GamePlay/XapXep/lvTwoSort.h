// A plain sorting level whose first two objects always start where the template put them; the
// others swap start places among themselves. Needs at least three records: with fewer there is
// nothing to swap, and the level refuses to set up (logged).
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"

#include <vector>

class lvTwoSort : public BaseLevel {
public:
    static constexpr size_t kMinRecords = 3;
    std::vector<ItemSortInfo> itemSortInfos;   // id = index; 0 and 1 keep their start places

    TypeLevel typeLevel() const override { return TypeLevel::Sort; }
    void ShowView() override;                  // the set-up runs one frame later

    void ItemDown(ItemSortInfo& r);
    void ItemUp(ItemSortInfo& r, ItemSort* item);
    void SetPosData();                         // authoring: ids, places hidden, ItemSorts

private:
    void SetUp();
    void Placed();
};
