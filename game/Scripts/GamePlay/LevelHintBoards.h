// The hint popup's boards: one per level that has a hint button, showing what to do there with
// that level's own tools and targets, as numbered steps (tool, arrow, target) over a short line
// in both languages.
//
//   engine::Instantiate(PopupLayerTemplate(AddLevelHintBoards), canvas);
#pragma once
#include "Scripts/Popup/LevelHint.h"

#include "engine/core/object.h"

#include <string>
#include <vector>

// Builds every board under parent at pos, inactive, and returns them indexed by level number;
// the entry of a level without a hint button is null.
std::vector<engine::Object*> BuildLevelHintBoards(engine::Object* parent, engine::Vec2 pos);

// The line under a level's board (empty for a level without a board).
LevelHintLine LevelHintCaption(int level);

class HintPopup;
// What the game scene hands PopupLayerTemplate: builds the boards under the hint popup's panel
// and gives the popup their lines.
void AddLevelHintBoards(HintPopup& popup, engine::Object* panel);

// Object name of the board of a level ("HintLevel4").
std::string LevelHintBoardName(int level);
