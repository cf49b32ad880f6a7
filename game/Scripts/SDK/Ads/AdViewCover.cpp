/*
 * Compares the visible ad views' rectangles with those of the previous call, view by view, to tell
 * whether one reaches new ground.
 */
#include "Scripts/SDK/Ads/AdViewCover.h"

#include "engine/sdk/ads_common/ad_sim.h"

#include <algorithm>

namespace ads = engine::sdk::ads;

namespace {
constexpr float kSlack = 0.01f;   // canvas units: rounding, not growth

// With a right edge at 320 before, 320.005 still counts as inside and 321 does not.
bool Within(const engine::Rect& in, const engine::Rect& out) {
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.w <= out.x + out.w + kSlack &&
           in.y + in.h <= out.y + out.h + kSlack;
}
} // namespace

bool AdViewCover::Grew() {
    _now.clear();
    for (const ads::AdView* v : ads::views::visible()) _now.emplace_back(v, ads::views::canvasRect(*v));
    bool grew = false;
    for (const auto& [view, rect] : _now) {
        // A view that moves without changing size also counts as growth.
        auto was = std::find_if(_last.begin(), _last.end(), [v = view](const auto& l) { return l.first == v; });
        if (was == _last.end() || !Within(rect, was->second)) grew = true;
    }
    _last.swap(_now);
    return grew;
}
