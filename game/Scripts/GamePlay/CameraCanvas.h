// A canvas drawn by the main camera. Our canvases are all drawn in the one canvas space, so
// there is nothing to switch; the component stays so scenes can carry it.
#pragma once
#include "engine/core/object.h"

class CameraCanvas : public engine::Component {
public:
    engine::Object* canvas = nullptr;
    void Start() override {
        if (!canvas) canvas = gameObject();
    }
};
