// The hint popup's boards: one per level that has a hint button, showing what to do there with
// that level's own tools and targets, as numbered steps (tool, arrow, target) over a short line
// in both languages.
//
//   popup->objHint = BuildLevelHintBoards(panel, {0, 60});
#pragma once
#include "engine/core/object.h"

#include <string>
#include <vector>

// Builds every board under parent at pos, inactive, and returns them indexed by level number;
// the entry of a level without a hint button is null.
std::vector<engine::Object*> BuildLevelHintBoards(engine::Object* parent, engine::Vec2 pos);

// The line under a level's board, in both languages (empty for a level without a board).
struct LevelHintLine {
    std::string en;
    std::string vi;
};
LevelHintLine LevelHintCaption(int level);

// Object name of the board of a level ("HintLevel4").
std::string LevelHintBoardName(int level);
