// Over the whole screen while a rewarded video is on its way: a light dim with a turning
// hourglass and "Loading the ad…". It takes every tap, so nothing else starts meanwhile (a
// second skip, a popup's close, the level under it), and it goes in the frame the request is
// over: answered, given up after the facade's wait, or its video closed before the reward.
// Under the video itself, which covers it.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/ui.h"

class RewardedWait : public engine::Component {
public:
    static constexpr int kOverlayLayer = 60;   // above the popups and the flash, below toasts

    engine::Object* panel = nullptr;           // shown while a request is on its way
    engine::Object* spinner = nullptr;         // turns while shown

    // After the frame's delayed calls, which may have ended the request: the next tap finds
    // the card already gone.
    void LateUpdate() override;
    bool isShown() const { return panel && panel->activeSelf(); }

    static engine::Template MakeTemplate();
};
