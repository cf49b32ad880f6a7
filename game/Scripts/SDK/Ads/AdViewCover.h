// What the ad views (banners, medium rectangles) cover of the screen, watched frame by frame so
// the game hears when they come to cover more of it: a view that shows, one whose ad arrives
// late or after a retry, one that grows (a window's taller banner). Views that hide or shrink
// raise nothing: what was reachable stays reachable.
#pragma once
#include "engine/core/math.h"
#include "engine/signal/signal.h"

#include <utility>
#include <vector>

namespace engine::sdk::ads { struct AdView; }

// Raised by the advertising facade in the frame an ad view covers more of the canvas than in
// the frame before.
struct AdViewsGrewSignals : engine::Signal<> {};

class AdViewCover {
public:
    // Measures the views shown now; true when one is new or reaches past where it was.
    bool Grew();

private:
    // Last frame's shown views and their canvas rectangles. A view's record lives as long as
    // the view does, so it names the view from one frame to the next.
    std::vector<std::pair<const engine::sdk::ads::AdView*, engine::Rect>> _last;
    std::vector<std::pair<const engine::sdk::ads::AdView*, engine::Rect>> _now;   // reused each frame
};
