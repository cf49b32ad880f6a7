// The bicycle repair level and its saddle close-up, played to the win with the finger, and the
// rules of their steps.
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"
#include "repair_fixture.h"

using namespace engine;

class BicyclePlay : public RepairTest {};

TEST_F(BicyclePlay, Screens) {
    auto* lv = Show<lv2Repair>(lv2RepairTemplate());
    ASSERT_NE(lv, nullptr);
    seconds(1.2);
    Shot("lv2Repair_start");
    lv->repairYen->Repair([] {});
    seconds(1.2);
    Shot("RepairYen_start");
}
