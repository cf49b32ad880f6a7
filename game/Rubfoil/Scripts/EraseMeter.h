// The CPU heart of the erase progress meter: once a frame it reads the layer's erased fraction
// if the layer changed, and says whether that reading completes the layer. The scene component
// turns a reading into OnProgress and a completion into OnCompleted.
#pragma once
#include "Rubfoil/Scripts/EraseLayer.h"

#include <cstdint>

class EraseMeter {
public:
    struct Reading {
        bool measured = false;                          // raise OnProgress(progress)
        bool completed = false;                         // raise OnCompleted(progress); true at most once
        float progress = 0.0f;
    };

    explicit EraseMeter(ScratchMode mode = ScratchMode::Erase) : scratchMode(mode) {}

    // Once per frame. Measures when the layer changed since the last look and the meter is not
    // completed. Completion needs someone listening (completionWanted): without listeners the
    // meter goes on measuring. The end value is 1.0 in Erase mode and 0.0 in Restore mode,
    // read exactly, so an Erase layer completes only once its rounded mean is 255.
    Reading Update(const EraseLayer& layer, bool completionWanted);

    float GetProgress() const { return currentProgress; } // the last reading, 0 before any
    bool IsCompleted() const { return isCompleted; }
    void ResetProgress() { isCompleted = false; }
    // Takes the layer as it is now as seen, without a reading (a layer just set up).
    void Sync(const EraseLayer& layer) { seenChanges = layer.Changes(); scratchMode = layer.Mode(); }       // measuring and completion resume

private:
    ScratchMode scratchMode;
    uint64_t seenChanges = 0;
    float currentProgress = 0.0f;
    bool isCompleted = false;
};
