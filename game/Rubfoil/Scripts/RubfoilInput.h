// Stroke tracking of the erasable layer: one slot per input source. Slot 0 serves the pointer
// button and the tool tip, slot fingerId + 1 serves a touch. A slot is idle, start-pending
// (after a press) or scratching (after its first position); its start and end are the segment
// to stamp this frame, in image units.
#pragma once
#include "Rubfoil/Scripts/EraseTypes.h"

#include <array>

class RubfoilInput {
public:
    static constexpr int MaxTouchCount = 10;

    static bool ValidSlot(int slot) { return slot >= 0 && slot < MaxTouchCount; }

    void Begin(int slot);                               // press: idle, the next position starts a stroke
    void End(int slot);                                 // release or touch end: idle
    // The slot's segment moves on to `maskPos`: a pending start begins at it, otherwise the
    // previous end becomes the start.
    void TryScratch(int slot, EraseVec2 maskPos);

    bool IsScratching() const;                          // any slot mid-stroke
    bool IsScratching(int slot) const { return ValidSlot(slot) && isScratching[slot]; }
    EraseVec2 Start(int slot) const { return ValidSlot(slot) ? eraseStartPositions[slot] : EraseVec2{}; }
    EraseVec2 EndPosition(int slot) const { return ValidSlot(slot) ? eraseEndPositions[slot] : EraseVec2{}; }
    EraseVec2 LastPosition() const { return erasePosition; } // the last position mapped, any slot

private:
    std::array<EraseVec2, MaxTouchCount> eraseStartPositions{};
    std::array<EraseVec2, MaxTouchCount> eraseEndPositions{};
    EraseVec2 erasePosition{};
    std::array<bool, MaxTouchCount> isScratching{};     // all false
    std::array<bool, MaxTouchCount> isStartPosition = Filled(true);

    static constexpr std::array<bool, MaxTouchCount> Filled(bool v) {
        std::array<bool, MaxTouchCount> a{};
        for (auto& b : a) b = v;
        return a;
    }
};
