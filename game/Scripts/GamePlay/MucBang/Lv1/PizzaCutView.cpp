/*
 * Shows the baked pizza while a cut animation is current and draws the cut lines over time. Both
 * methods read the skeleton afresh, so no cut progress is stored here.
 */
#include "Scripts/GamePlay/MucBang/Lv1/PizzaCutView.h"

#include <algorithm>
#include <cmath>

using namespace engine;

void PizzaCutView::LateUpdate() {
    if (!skeleton || !look) return;
    bool cutting = skeleton->currentAnimation() >= 0;
    if (look->activeSelf() != cutting) look->SetActive(cutting);
}

void PizzaCutView::draw(DrawContext& ctx) {
    if (!skeleton) return;
    int current = skeleton->currentAnimation();
    if (current < 0) return;
    // Earlier cuts are drawn whole and the current one grows. The cap at 2 keeps i inside cutDeg;
    // a later animation shows all three complete.
    for (int i = 0; i <= std::min(current, 2); ++i) {
        float frac = 1;
        if (i == current) {
            float d = skeleton->AnimationDuration(i);
            // The wheel runs through in the first two thirds of the animation.
            frac = d > 0 ? std::min(1.0f, skeleton->animationTime() / (d * 0.66f)) : 1.0f;
        }
        float r = cutDeg[i] * kDeg2Rad;
        // At 60 degrees this is about (-0.87, 0.5), up and to the left.
        Vec2 dir{-std::sin(r), std::cos(r)};
        Vec2 from = dir * -radius;   // from the cutter's side of the rim
        DrawLine l;
        l.xform = gameObject()->worldMatrix();
        l.points = {from, from + dir * (2 * radius * frac)};
        l.width = width;
        l.color = ink.withAlpha(ink.a * ctx.alpha);
        ctx.list.line(l);
    }
}
