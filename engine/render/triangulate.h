// Triangles for drawing a polygon outline (sliced pieces, masks), apart from any backend so the
// headless build and the tests use the same cut-up as the screen.
#pragma once
#include "engine/core/math.h"

#include <vector>

namespace engine {

// Index triples into `points` covering the simple polygon they outline, either winding, concave
// or not. Repeated corners and corners on a straight edge add no triangle and take none away.
void Triangulate(const std::vector<Vec2>& points, std::vector<int>& out);

} // namespace engine
