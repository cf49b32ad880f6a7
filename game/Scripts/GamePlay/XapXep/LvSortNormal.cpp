#include "Scripts/GamePlay/XapXep/LvSortNormal.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/XapXep/SortLevelCommon.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/random/random.h"

using namespace engine;

void LvSortNormal::ShowView() {
    GameExtension::WaitNewFrame(this, [this] { SetUp(); });
}

void LvSortNormal::SetUp() {
    if (!sortlevel::CheckRecords("LvSortNormal", itemSortInfos, 1)) return;
    std::vector<Vec2> starts;
    std::vector<int> pool;
    if (isDaoDo) {
        for (const ItemSortInfo& r : itemSortInfos) {
            starts.push_back(r.rectPosIncorrect->anchoredPosition);
            pool.push_back(r.id);
        }
    }
    for (size_t i = 0; i < itemSortInfos.size(); ++i) {
        ItemSortInfo& r = itemSortInfos[i];
        if (isDaoDo) {
            int at = random::range(0, static_cast<int>(pool.size()));
            int k = pool[static_cast<size_t>(at)];
            r.rectPosCorrect->SetActive(false);
            r.rectPosIncorrect->anchoredPosition = starts[static_cast<size_t>(k)];
            pool.erase(pool.begin() + at);
        }
        r.rectPosIncorrect->SetActive(true);
        ItemSort* item = r.itemSort();
        item->SetDrag(true);
        sortlevel::Bind(item, [this, i] { ItemUp(itemSortInfos[i], itemSortInfos[i].itemSort()); },
                        [this, i] { ItemDown(itemSortInfos[i]); });
    }
}

void LvSortNormal::ItemDown(ItemSortInfo& r) { r.rectPosIncorrect->SetAsLastSibling(); }

void LvSortNormal::ItemUp(ItemSortInfo& r, ItemSort* item) {
    if (r.IsNearSlot()) r.SetItemSortDone([this] { Placed(); });
    else item->ResetAngleItemSort();
}

void LvSortNormal::Placed() {
    SoundManager::Instance()->PlayGameSound(Sound::Button_Confirm, false);
    if (sortlevel::LogCountSorted(itemSortInfos) == 0) ReportWin();
}

void LvSortNormal::SetPosData(Object* container) {
    sortlevel::SetPosData(itemSortInfos, container);
}
