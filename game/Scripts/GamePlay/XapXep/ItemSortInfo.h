// A sortable object: the draggable (`rectPosIncorrect`, carrying an ItemSort) and the picture of
// it in its place (`rectPosCorrect`, hidden until it is placed). The record knows how to snap
// the object into its place; whether a drop is right is up to the level, usually
// IsNearSlot(): within GameModel::distanceSortCorrect world units, edge included.
//
// An object counts as placed once its draggable is inactive (the snap hides it); a placed
// record does not go back.
#pragma once
#include "Scripts/GamePlay/XapXep/ItemSort.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <functional>
#include <vector>

struct ItemSortInfo {
    int id = 0;                                   // index in the level's list
    engine::Object* rectPosCorrect = nullptr;     // the object shown in its place
    engine::Object* rectPosIncorrect = nullptr;   // the draggable object
    engine::Vec2 posRectPosIncorrectInit;         // a recorded world x, y of the draggable
    engine::SequencePtr _sqLv;                    // the snap or move under way

    ItemSort* itemSort() const;                   // the draggable's ItemSort

    // Turns, moves and scales the object onto its place in 0.25 s; then the object is hidden
    // with dragging off, the place is shown and done runs. Replaces a snap under way.
    void SetItemSortDone(std::function<void()> done = {});
    // The same without the scale: containers keep their size.
    void SetItemSortDoneNotScale(std::function<void()> done = {});
    // Turns and moves the object onto target in 0.25 s and lets it be dragged again there.
    // The place stays hidden.
    void MoveItemSort(engine::Object* target);

    bool IsPlaced() const;                        // the draggable is inactive
    float DistanceToSlot() const;                 // world x-y distance, object to place
    bool IsNearSlot() const;                      // DistanceToSlot() <= distanceSortCorrect

private:
    void Snap(bool withScale, std::function<void()> done);
};

// Objects not yet placed: the records whose draggable is still active.
int CountNotSorted(const std::vector<ItemSortInfo>& list);

// Within the sorting drop radius (world units, the edge counts as inside).
bool WithinSortDistance(const engine::Object* a, const engine::Object* b);
