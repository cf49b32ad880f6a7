// Shared by the sorting level tests: a level built from its template and shown, a finger, the
// results the level reported, and what it played.
#pragma once
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"
#include "Scripts/Sounds/SoundManager.h"
#include "harness/finger.h"
#include "harness/level_fixture.h"

#include <optional>
#include <vector>

class SortLevelTest : public LevelTest {
protected:
    // Onto its place, then long enough for the snap to end.
    void Place(const ItemSortInfo& r) {
        DropAt(r.rectPosIncorrect, Centre(r.rectPosCorrect));
        seconds(0.3);
    }
};
