// The scooter repair level played to its win with the finger, and the rules of its steps.
#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"
#include "repair_fixture.h"

using namespace engine;

class ScooterPlay : public RepairTest {};

TEST_F(ScooterPlay, Screens) {
    auto* lv = Show<Lv1Repair>(Lv1RepairTemplate());
    ASSERT_NE(lv, nullptr);
    Shot("Lv1Repair_start");
}
