/*
 * Runs a plain sorting level: one frame after ShowView, SetUp checks the records and binds their
 * press and release. A release near the place settles the object with Placed as the callback,
 * which plays the sound and reports the win once the unsorted count is zero; elsewhere only the
 * angle is reset.
 */
#include "Scripts/GamePlay/XapXep/LvSortNormal.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/XapXep/SortLevelCommon.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

void LvSortNormal::ShowView() {
    GameExtension::WaitNewFrame(this, [this] { SetUp(); });
}

void LvSortNormal::SetUp() {
    if (!sortlevel::CheckRecords("LvSortNormal", itemSortInfos, 1)) return;
    // Shuffling follows isDaoDo, while keep and show stay at Deal's defaults.
    sortlevel::DealAndBind(this, itemSortInfos, {.shuffle = isDaoDo}, [this](ItemSortInfo& r) { ItemUp(r, r.itemSort()); },
                           [this](ItemSortInfo& r) { ItemDown(r); });
}

void LvSortNormal::ItemDown(ItemSortInfo& r) { r.rectPosIncorrect->SetAsLastSibling(); }

void LvSortNormal::ItemUp(ItemSortInfo& r, ItemSort* item) {
    if (r.IsNearSlot())
        r.SetItemSortDone([self = Weak<LvSortNormal>(this)] { if (LvSortNormal* l = self.get()) l->Placed(); });
    else
        item->ResetAngleItemSort();
}

void LvSortNormal::Placed() {
    SoundManager::Instance()->PlayGameSound(Sound::Button_Confirm, false);
    if (sortlevel::LogCountSorted(itemSortInfos) == 0) ReportWin();
}

void LvSortNormal::SetPosData(Object* container) {
    sortlevel::SetPosData(itemSortInfos, container);
}
