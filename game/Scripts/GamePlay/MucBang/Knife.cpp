#include "Scripts/GamePlay/MucBang/Knife.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
float Allowed(float v, float lo, float hi) {
    if (std::fabs(lo - hi) < Knife::kPinned) return lo;
    // A box authored the wrong way round still keeps the knife between its two values.
    return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}
} // namespace

void Knife::OnDrag(PointerEventData& e) {
    DragItem::OnDrag(e);
    SetAnchorPos({PoxX(), PoxY()});
}

float Knife::PoxX() const { return Allowed(AnchorPos().x, minX, maxX); }
float Knife::PoxY() const { return Allowed(AnchorPos().y, minY, maxY); }

void Knife::SetDaoCat(Vec3 euler, float xMin, float xMax, float yMin, float yMax) {
    RotateOnDrag(euler);
    minX = xMin;
    maxX = xMax;
    minY = yMin;
    maxY = yMax;
}
