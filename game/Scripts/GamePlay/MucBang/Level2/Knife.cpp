/*
 * Lets the base class move the tool, then writes back its position, held to the stored box on each
 * axis.
 */
#include "Scripts/GamePlay/MucBang/Level2/Knife.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
float Clamp(float v, float lo, float hi) {
    if (std::fabs(lo - hi) < Knife::kPinned) return lo;
    // std::clamp needs its low bound first, so reversed bounds are sorted: 80 against 50 and -50
    // gives 50.
    return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}
} // namespace

void Knife::OnDrag(PointerEventData& e) {
    DragItem::OnDrag(e);
    SetAnchorPos({PoxX(), PoxY()});
}

float Knife::PoxX() const { return Clamp(AnchorPos().x, minX, maxX); }
float Knife::PoxY() const { return Clamp(AnchorPos().y, minY, maxY); }

void Knife::SetDaoCat(Vec3 euler, float xMin, float xMax, float yMin, float yMax) {
    RotateOnDrag(euler);
    minX = xMin;
    maxX = xMax;
    minY = yMin;
    maxY = yMax;
}
