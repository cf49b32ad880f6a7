#include "Scripts/GamePlay/XapXep/lvTwoSort.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/XapXep/SortLevelCommon.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

void lvTwoSort::ShowView() {
    GameExtension::WaitNewFrame(this, [this] { SetUp(); });
}

void lvTwoSort::SetUp() {
    // The deal picks from the third pool entry on; with fewer than three records that entry
    // doesn't exist.
    if (!sortlevel::CheckRecords("lvTwoSort", itemSortInfos, kMinRecords)) return;
    // The pan and the teapot start on their burners; the objects keep the visibility the
    // template gave them.
    sortlevel::DealAndBind(this, itemSortInfos, {.keep = 2, .show = false},
                           [this](ItemSortInfo& r) { ItemUp(r, r.itemSort()); },
                           [this](ItemSortInfo& r) { ItemDown(r); });
}

void lvTwoSort::ItemDown(ItemSortInfo& r) { r.rectPosIncorrect->SetAsLastSibling(); }

void lvTwoSort::ItemUp(ItemSortInfo& r, ItemSort* item) {
    if (r.IsNearSlot())
        r.SetItemSortDone([self = Weak<lvTwoSort>(this)] { if (lvTwoSort* l = self.get()) l->Placed(); });
    else
        item->ResetAngleItemSort();
}

void lvTwoSort::Placed() {
    SoundManager::Instance()->PlayGameSound(Sound::dat_do, false);
    if (sortlevel::LogCountSorted(itemSortInfos) == 0) ReportWin();
}

void lvTwoSort::SetPosData() { sortlevel::SetPosData(itemSortInfos); }
