// The loading screen, the game's first scene: it loads the game scene in the background with
// its activation held back, moves the bar toward the load's progress (at most one full bar per
// second), and lets the game scene take over once the bar shows 0.9.
#pragma once
#include "engine/core/object.h"
#include "engine/time/scheduler.h"
#include "engine/ui/ui.h"

#include <memory>

// A scene being built away from view. The scene is built in the first frame after the request
// and then waits, reporting 0.9, until its activation is allowed; the next frame it replaces
// the current scene and reports done.
struct SceneLoadOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// Starts loading the scene with that build index (see SceneList.h); null for an unknown index.
std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);

class SceneLoader : public engine::Component {
public:
    engine::Image* imgFill = nullptr;   // the bar: its fill shows the progress

    void Start() override;
    engine::Routine LoadScene(int index);

    static engine::Template MakeTemplate();
};
