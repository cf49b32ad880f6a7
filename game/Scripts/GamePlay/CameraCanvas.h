// A canvas drawn by the main camera. Our engine has one drawing space: UI and world objects
// alike live in the 1080 x 1920 canvas, a world unit is a fixed 192 canvas units (the main
// camera's fixed view), and the draw list walks every object in tree order. So every canvas is
// already drawn as the camera sees the world, with world objects and UI in one order, and there
// is no render mode to switch; the component stays so scenes can carry it.
#pragma once
#include "engine/core/object.h"

class CameraCanvas : public engine::Component {
public:
    engine::Object* canvas = nullptr;
    void Start() override {
        if (!canvas) canvas = gameObject();
    }
};
