// The small scene the program shows until the game's own scenes exist: it exercises the
// engine's facilities and doubles as the screenshot check.
#pragma once
#include "engine/core/object.h"

#include <functional>

engine::Template DemoScene();

// Runs on every press in the demo; the app plays its click sound through it.
void SetDemoPressSound(std::function<void()> playClick);

// The game-core demo: a draggable apple to drop on a plate, and a button that shows the screen
// flash and a heart and plays sounds of the table. Loads it as the scene and starts it.
void ShowDemoLevel();
