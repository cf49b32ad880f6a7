#include "demo_scene.h"

engine::Template DemoScene() {
    return {"Demo", [](engine::Object&) {}};
}
