// A decoration that falls into place each time it is shown: from posYDrop down to its resting
// anchored y in 1 s, x unchanged.
#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween.h"

class ItemDrop : public engine::Component {
public:
    static constexpr float kFallTime = 1.0f;

    engine::Object* _rectTransform = nullptr;
    engine::TweenPtr _sqItem;        // the running fall
    float posY = 0;                  // resting anchored y: where the template put it
    float posYDrop = 0;              // anchored y it falls from

    void Awake() override;           // records the rectangle and the resting y
    void OnEnable() override;        // the fall, from the top again if it was still falling

private:
    bool _recorded = false;
};
