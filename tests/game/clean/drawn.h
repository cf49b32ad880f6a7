// What of a scene's pictures is still drawn: for the checks that a finished level leaves no
// marker, stain or spot behind.
#pragma once
#include "engine/render/draw.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <vector>

// The strongest alpha at which any of these images' sprites is drawn this frame (0: not drawn).
inline float DrawnAlpha(const std::vector<engine::Image*>& images) {
    engine::DrawList list;
    engine::BuildDrawList(list);
    float most = 0;
    for (const engine::DrawQuad& q : list.quads())
        for (const engine::Image* im : images)
            if (im && q.sprite && q.sprite == im->sprite) most = std::max(most, q.color.a);
    return most;
}
