// The small scene the program shows until the game's own scenes exist: it exercises the
// engine's facilities and doubles as the screenshot check.
#pragma once
#include "engine/core/object.h"

#include <functional>

engine::Template DemoScene();

// Runs on every press in the demo; the app plays its click sound through it.
void SetDemoPressSound(std::function<void()> playClick);
