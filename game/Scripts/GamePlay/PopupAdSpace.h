// Keeps the popups clear of the medium-rectangle advertisement that opens with them: each
// popup's panel sits in the screen space above the ad's place (shrunk to fit when it must), so
// no button of a popup is ever covered by the ad. Only a medium rectangle on screen counts:
// until one shows, and when none fills, the panels keep their authored place and size.
// A panel is placed before its opening animation starts (the ad is on screen by then) and
// stays put while it opens and closes; an open panel at rest follows an ad that comes or goes.
#pragma once
#include "Scripts/PopupManager/AnimPopup.h"

#include "engine/core/object.h"

#include <map>

class PopupAdSpace : public engine::Component, public IPopupPlacement {
public:
    float margin = 24;                 // canvas units between the ad and a panel
    float titleOverhang = 70;          // how far a panel's title bar reaches above it
    void LateUpdate() override;
    void PlaceForOpening(AnimPopup& popup) override;
    float adTop() const;               // canvas y of the ad place's top edge; bottom of the screen when none is shown

private:
    void place(AnimPopup& anim);       // the panel's place and the animation's sizes for the ad shown now
    struct Authored {
        float y = 0;
        float startSize = 0, middleSize = 0, endSize = 0;
    };
    std::map<const engine::Object*, Authored> _authored;
};
