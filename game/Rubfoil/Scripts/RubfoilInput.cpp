#include "Rubfoil/Scripts/RubfoilInput.h"

#include <algorithm>

void RubfoilInput::Begin(int slot) {
    if (!ValidSlot(slot)) return;
    isScratching[slot] = false;
    isStartPosition[slot] = true;
}

void RubfoilInput::End(int slot) {
    if (!ValidSlot(slot)) return;
    isScratching[slot] = false;
}

void RubfoilInput::TryScratch(int slot, EraseVec2 maskPos) {
    if (!ValidSlot(slot)) return;
    erasePosition = maskPos;
    // A stroke always opens where the finger is now. Without a press seen first (input switched
    // on while the finger was already down) the old end would be stale and the next segment
    // would streak across the surface from where the previous stroke stopped.
    if (isStartPosition[slot] || !isScratching[slot]) {
        eraseStartPositions[slot] = maskPos;
        eraseEndPositions[slot] = maskPos;
        isStartPosition[slot] = false;
        isScratching[slot] = true;
        return;
    }
    eraseStartPositions[slot] = eraseEndPositions[slot];
    eraseEndPositions[slot] = maskPos;
}

bool RubfoilInput::IsScratching() const {
    return std::any_of(isScratching.begin(), isScratching.end(), [](bool b) { return b; });
}
