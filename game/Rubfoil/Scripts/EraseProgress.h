// Measures how much of an erasable layer has been rubbed away and tells the level.
//
// OnProgress fires in every frame in which the layer changed (stamped, filled, cleared, reset),
// with the fraction in steps of 1/255. OnCompleted fires once at the mode's end value (1 when
// erasing, 0 when restoring) when someone listens, then measuring stops until ResetProgress or
// a change of mode. OnPause fires with the last fraction on every release anywhere on the
// screen: the pointer button, and each ended touch on touch devices.
#pragma once
#include "Rubfoil/Scripts/EraseMeter.h"
#include "Rubfoil/Scripts/Rubfoil.h"

#include "engine/signal/event.h"

class EraseProgress : public engine::Component {
public:
    engine::Weak<Rubfoil> Card;
    engine::Event<float> OnProgress;
    engine::Event<float> OnCompleted;
    engine::Event<float> OnPause;

    float currentProgress() const { return meter_.GetProgress(); }
    float GetProgress() const { return meter_.GetProgress(); }
    bool isCompleted() const { return meter_.IsCompleted(); }
    void ResetProgress() { meter_.ResetProgress(); }

    void Start() override;
    void Update() override;

private:
    EraseMeter meter_;
};
