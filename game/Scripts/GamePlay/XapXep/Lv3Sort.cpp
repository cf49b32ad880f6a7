/*
 * Runs the desk level from the press and release of its objects. ShowView checks the record list
 * and binds each record to ItemDown and ItemUp; a release near the right place settles the object
 * and hands CheckDone over as the callback. CheckDone closes a container once its last item is in
 * and reports the win when no record is left unsorted. Fullness is asked of the records each time,
 * so no separate count has to be kept in step.
 */
#include "Scripts/GamePlay/XapXep/Lv3Sort.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/XapXep/SortLevelCommon.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

namespace {
constexpr IdItemSortLv3 kInCase[] = {IdItemSortLv3::tai2, IdItemSortLv3::tai1};
constexpr IdItemSortLv3 kInWallet[] = {IdItemSortLv3::thexanh, IdItemSortLv3::theden, IdItemSortLv3::money1,
                                       IdItemSortLv3::money3,  IdItemSortLv3::money2, IdItemSortLv3::money4,
                                       IdItemSortLv3::money5};
} // namespace

bool Lv3Sort::GoesInCase(int id) {
    for (IdItemSortLv3 c : kInCase)
        if (static_cast<int>(c) == id) return true;
    return false;
}

bool Lv3Sort::GoesInWallet(int id) {
    for (IdItemSortLv3 c : kInWallet)
        if (static_cast<int>(c) == id) return true;
    return false;
}

// The enum value is the index, with no bounds test here: the 27 records that ShowView demands
// cover the highest, money5 at 26.
bool Lv3Sort::Placed(IdItemSortLv3 id) const { return itemSortInfos[static_cast<size_t>(id)].IsPlaced(); }

bool Lv3Sort::IsTaiInAirPodDone() const {
    for (IdItemSortLv3 c : kInCase)
        if (!Placed(c)) return false;
    return true;
}

bool Lv3Sort::IsDoInViDone() const {
    for (IdItemSortLv3 c : kInWallet)
        if (!Placed(c)) return false;
    return true;
}

void Lv3Sort::ShowView() {
    if (!sortlevel::CheckRecords("Lv3Sort", itemSortInfos, kMinRecords)) return;
    // The empty braces take Deal's defaults, so the start places are shuffled, the containers'
    // included.
    sortlevel::DealAndBind(this, itemSortInfos, {}, [this](ItemSortInfo& r) { ItemUp(r, r.itemSort()); },
                           [this](ItemSortInfo& r) { ItemDown(r); });
}

void Lv3Sort::ItemDown(ItemSortInfo& r) { r.rectPosIncorrect->SetAsLastSibling(); }

void Lv3Sort::ItemUp(ItemSortInfo& r, ItemSort* item) {
    if (!r.IsNearSlot()) {
        item->ResetAngleItemSort();
        return;
    }
    // The record lies in the level's own list, so the callback reads it only after the weak handle
    // shows that the level still exists.
    ItemSortInfo* rec = &r;
    auto checkDone = [self = Weak<Lv3Sort>(this), rec] { if (Lv3Sort* l = self.get()) l->CheckDone(*rec); };
    // A container left on its place while still open just lies there: no tilt, no sound.
    if (r.id == static_cast<int>(IdItemSortLv3::airPod)) {
        if (IsTaiInAirPodDone()) r.SetItemSortDoneNotScale(checkDone);
        return;
    }
    if (r.id == static_cast<int>(IdItemSortLv3::vi)) {
        if (IsDoInViDone()) r.SetItemSortDoneNotScale(checkDone);
        return;
    }
    r.SetItemSortDone(checkDone);
}

void Lv3Sort::CheckDone(ItemSortInfo& r) {
    SoundManager* sound = SoundManager::Instance();
    // The id test keeps a full wallet from closing again, clack included, on later placements of
    // unrelated objects.
    if (GoesInWallet(r.id) && IsDoInViDone()) {
        sound->PlayGameSound(Sound::clack, false);
        GameExtension::Hide(vimo);
        GameExtension::Show(vidong);
    } else if (GoesInCase(r.id) && IsTaiInAirPodDone()) {
        GameExtension::Hide(napmo);
        GameExtension::Show(napdong);
        sound->PlayGameSound(Sound::clack, false);
    } else {
        sound->PlayGameSound(GoesInWallet(r.id) || GoesInCase(r.id) ? Sound::clack : Sound::dat_do, false);
    }
    if (sortlevel::LogCountSorted(itemSortInfos) == 0) ReportWin();
}

void Lv3Sort::SetPosData() { sortlevel::SetPosData(itemSortInfos); }
