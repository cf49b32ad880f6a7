// What the ad views (banners, medium rectangles) cover of the screen, watched frame by frame so
// the game hears when they come to cover more of it: a view that shows, one whose ad arrives
// late or after a retry, one that grows (a window's taller banner). Views that hide or shrink
// raise nothing: what was reachable stays reachable.
#pragma once
#include "engine/core/math.h"
#include "engine/signal/signal.h"

#include <string>
#include <utility>
#include <vector>

// Raised by the advertising facade in the frame an ad view covers more of the canvas than in
// the frame before.
struct AdViewsGrewSignals : engine::Signal<> {};

class AdViewCover {
public:
    // Measures the views shown now; true when one is new or reaches past where it was.
    bool Grew();

private:
    std::vector<std::pair<std::string, engine::Rect>> _last;   // view key, canvas rectangle
};
