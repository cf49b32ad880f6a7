// The game's scenes by build index: 0 the loading screen, 1 the game.
#pragma once
#include "engine/core/object.h"

namespace SceneList {
constexpr int kLoading = 0;
constexpr int kGame = 1;
engine::Template Scene(int index);   // empty for an unknown index
} // namespace SceneList
