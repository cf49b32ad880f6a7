#include "Rubfoil/Scripts/EraseMeter.h"

EraseMeter::Reading EraseMeter::Update(const EraseLayer& layer, bool completionWanted) {
    Reading r;
    if (layer.Mode() != scratchMode) {
        isCompleted = false;
        scratchMode = layer.Mode();
    }
    // A change counter rather than the layer's per-pass flag: the reading then doesn't depend on
    // whether the layer or the meter steps first in a frame, and an instant fill made between
    // two layer steps is still seen.
    const bool changed = layer.Changes() != seenChanges;
    seenChanges = layer.Changes();
    if (!changed || isCompleted) return r;

    const uint8_t byte = layer.Mask().ProgressByte();
    currentProgress = byte / 255.0f;
    r.measured = true;
    r.progress = currentProgress;
    const uint8_t end = scratchMode == ScratchMode::Erase ? 255 : 0;
    if (completionWanted && byte == end) {
        isCompleted = true;
        r.completed = true;
    }
    return r;
}
