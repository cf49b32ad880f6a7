// Keeps the popups clear of the medium-rectangle advertisement that opens with them: each
// popup's panel sits in the screen space above the ad's place (shrunk to fit when it must), so
// no button of a popup is ever covered by the ad. The place is where the mediation network
// puts the ad, or wherever one is showing if that is higher.
#pragma once
#include "engine/core/object.h"

#include <map>

class MaxAds;

class PopupAdSpace : public engine::Component {
public:
    float margin = 24;                 // canvas units between the ad and a panel
    float titleOverhang = 70;          // how far a panel's title bar reaches above it
    void LateUpdate() override;
    float adTop() const;               // canvas y of the ad place's top edge; bottom of the screen when none

private:
    struct Authored {
        float y = 0;
        float startSize = 0, middleSize = 0, endSize = 0;
    };
    std::map<const engine::Object*, Authored> _authored;
    mutable engine::Weak<MaxAds> _max;
};
