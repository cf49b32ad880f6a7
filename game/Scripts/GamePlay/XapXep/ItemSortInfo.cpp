/*
 * Moves a draggable onto its place or another target by one tween sequence per record, ending the
 * previous one first. A snap finishes by hiding the draggable and showing the place, and that
 * hidden state is the only mark of being placed, which IsPlaced and CountNotSorted read.
 */
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"

#include "Scripts/DataManager/GameModel.h"

using namespace engine;

ItemSort* ItemSortInfo::itemSort() const { return rectPosIncorrect ? rectPosIncorrect->GetComponent<ItemSort>() : nullptr; }

void ItemSortInfo::SetItemSortDone(std::function<void()> done) { Snap(true, std::move(done)); }

void ItemSortInfo::SetItemSortDoneNotScale(std::function<void()> done) { Snap(false, std::move(done)); }

void ItemSortInfo::Snap(bool withScale, std::function<void()> done) {
    if (_sqLv) _sqLv->Kill();
    Object* obj = rectPosIncorrect;
    Object* slot = rectPosCorrect;
    const float t = GameModel::timeItemMoveCorrectPos;
    // Owned by the object itself: the snap can't outlive the level the object belongs to.
    _sqLv = tw::Seq(obj);
    _sqLv->Append(tw::Rotate(obj, slot->worldRotation(), t));
    _sqLv->Join(tw::Move(obj, slot->position(), t));
    if (withScale) _sqLv->Join(tw::Scale(obj, slot->localScale, t));
    // Captures the two objects rather than the record, since records get copied and may be gone
    // when this runs. done comes last, so a count taken inside it already leaves this object out.
    _sqLv->AppendCallback([obj, slot, done = std::move(done)] {
        obj->SetActive(false);
        if (auto* item = obj->GetComponent<ItemSort>()) item->SetDrag(false);
        slot->SetActive(true);
        if (done) done();
    });
}

void ItemSortInfo::MoveItemSort(Object* target) {
    if (_sqLv) _sqLv->Kill();
    Object* obj = rectPosIncorrect;
    const float t = GameModel::timeItemMoveCorrectPos;
    _sqLv = tw::Seq(obj);
    _sqLv->Append(tw::Rotate(obj, target->worldRotation(), t));
    _sqLv->Join(tw::Move(obj, target->position(), t));
    _sqLv->AppendCallback([obj] {
        if (auto* item = obj->GetComponent<ItemSort>()) item->SetDrag(true);
    });
}

bool ItemSortInfo::IsPlaced() const { return !rectPosIncorrect->activeSelf(); }

float ItemSortInfo::DistanceToSlot() const { return Vec3::Distance2D(rectPosIncorrect->position(), rectPosCorrect->position()); }

bool ItemSortInfo::IsNearSlot() const { return DistanceToSlot() <= GameModel::distanceSortCorrect; }

int CountNotSorted(const std::vector<ItemSortInfo>& list) {
    int n = 0;
    // Adds 1 per active draggable; records without one are skipped. An object still flying to its
    // place counts as unsorted.
    for (const ItemSortInfo& r : list) n += r.rectPosIncorrect && r.rectPosIncorrect->activeSelf();
    return n;
}

bool WithinSortDistance(const Object* a, const Object* b) {
    return Vec3::Distance2D(a->position(), b->position()) <= GameModel::distanceSortCorrect;
}
