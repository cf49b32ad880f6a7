#include "Scripts/GamePlay/XapXep/lvTwoSort.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/XapXep/SortLevelCommon.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/random/random.h"

using namespace engine;

void lvTwoSort::ShowView() {
    GameExtension::WaitNewFrame(this, [this] { SetUp(); });
}

void lvTwoSort::SetUp() {
    // The draw below picks from the third pool entry on; with fewer than three records that
    // entry doesn't exist.
    if (!sortlevel::CheckRecords("lvTwoSort", itemSortInfos, kMinRecords)) return;
    std::vector<Vec2> starts;
    std::vector<int> pool;
    for (const ItemSortInfo& r : itemSortInfos) {
        starts.push_back(r.rectPosIncorrect->anchoredPosition);
        pool.push_back(r.id);
    }
    for (size_t i = 0; i < itemSortInfos.size(); ++i) {
        ItemSortInfo& r = itemSortInfos[i];
        // Every record draws, the first two included, so a seed deals the same places as ever.
        int at = random::range(2, static_cast<int>(pool.size()));
        int k = pool[static_cast<size_t>(at)];
        r.rectPosCorrect->SetActive(false);
        if (r.id >= 2) {
            r.rectPosIncorrect->anchoredPosition = starts[static_cast<size_t>(k)];
            pool.erase(pool.begin() + at);
        }
        ItemSort* item = r.itemSort();
        item->SetDrag(true);
        sortlevel::Bind(item, [this, i] { ItemUp(itemSortInfos[i], itemSortInfos[i].itemSort()); },
                        [this, i] { ItemDown(itemSortInfos[i]); });
    }
}

void lvTwoSort::ItemDown(ItemSortInfo& r) { r.rectPosIncorrect->SetAsLastSibling(); }

void lvTwoSort::ItemUp(ItemSortInfo& r, ItemSort* item) {
    if (r.IsNearSlot()) r.SetItemSortDone([this] { Placed(); });
    else item->ResetAngleItemSort();
}

void lvTwoSort::Placed() {
    SoundManager::Instance()->PlayGameSound(Sound::dat_do, false);
    if (sortlevel::LogCountSorted(itemSortInfos) == 0) ReportWin();
}

void lvTwoSort::SetPosData() { sortlevel::SetPosData(itemSortInfos); }
