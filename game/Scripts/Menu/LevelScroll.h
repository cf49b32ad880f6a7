// The level list: one row per catalogue group, recycled as the list scrolls.
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "Scripts/Menu/ItemLevel.h"

#include "engine/ui/scroll_list.h"

#include <vector>

// A row of the list: its level buttons, filled in order.
class ItemGroupCellLevel : public engine::Component {
public:
    std::vector<ItemLevel*> itemLevel;
    // Buttons past the group's last entry are hidden, so a short group never shows another
    // row's levels.
    void SetData(const std::vector<ItemLevelData>& entries);
};

class LevelScroll : public engine::Component, public engine::IScrollListDelegate {
public:
    engine::ScrollList* scroll = nullptr;
    engine::Template rowTemplate;             // carries an ItemGroupCellLevel on its root
    float cellSize = 560;                     // height of every row

    void Awake() override;
    void ReloadDataLevel();                   // next frame, from the top

    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellSize(engine::ScrollList& list, int index) override;
    engine::Object* GetCellView(engine::ScrollList& list, int index) override;

private:
    static const std::vector<LevelGroupInfo>* groups();
};
