// The baked pizza as its cut animation shows it: the whole pizza with every topping, and the
// cut lines drawn in as the cutter runs through. It reads its skeleton's current animation:
// in the set-up pose (while the pizza is still in the oven) nothing of it is shown.
#pragma once
#include "engine/render/draw.h"
#include "engine/skeleton/skeleton.h"

class PizzaCutView : public engine::Drawable {
public:
    engine::Skeleton* skeleton = nullptr;   // animation i draws cut i (0..2)
    engine::Object* look = nullptr;         // the baked pizza, shown once a cut has started
    float radius = 220;                     // canvas units from the centre to the rim
    float cutDeg[3] = {0, 60, 300};         // counter-clockwise from straight up
    engine::Color ink = engine::Color::rgb(0x7A4520, 0.9f);
    float width = 7;

    void LateUpdate() override;
    void draw(engine::DrawContext& ctx) override;
};
