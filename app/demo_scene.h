// The small scene the program shows until the game's own scenes exist: it exercises the
// engine's facilities and doubles as the screenshot check.
#pragma once
#include "engine/core/object.h"

engine::Template DemoScene();
