// The hint: the authored hint object of the current level when there is one, else the hint the
// running level offers, else a general tip.
#pragma once
#include "Scripts/Popup/LevelHint.h"
#include "Scripts/PopupManager/BaseUIPopup.h"

#include <vector>

class LanguageTxt;

class HintPopup : public BaseUIPopup {
public:
    std::vector<engine::Object*> objHint;   // indexed by level number; entries may be null
    engine::Object* objTip = nullptr;       // holds imgHint and txtHint; hidden under an authored hint
    engine::Image* imgHint = nullptr;       // the level's own hint picture
    LanguageTxt* txtHint = nullptr;         // the level's own hint line

    void ShowView();

    static const LevelHint& DefaultHint();
};
