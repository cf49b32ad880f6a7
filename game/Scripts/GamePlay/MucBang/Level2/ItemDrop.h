// A decoration that falls into place each time it is shown: a grated piece landing on the
// board, a sesame seed on a plate. It rests at the anchored y it was authored at.
#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween.h"

class ItemDrop : public engine::Component {
public:
    engine::Object* _rectTransform = nullptr;
    engine::SequencePtr _sqItem;
    float posY = 0;        // resting anchored y: where the object was authored
    float posYDrop = 0;    // anchored y it falls from

    static constexpr float kFallTime = 1.0f;

    void Awake() override;      // records the resting place
    void OnEnable() override;   // falls again from posYDrop, even when it was still falling
};
