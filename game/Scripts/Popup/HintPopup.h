// The hint: the authored hint object of the current level when there is one, else the hint the
// running level offers, else a general tip.
#pragma once
#include "Scripts/Popup/LevelHint.h"
#include "Scripts/PopupManager/BaseUIPopup.h"

#include <functional>
#include <vector>

class LanguageTxt;

class HintPopup : public BaseUIPopup {
public:
    std::vector<engine::Object*> objHint;   // indexed by level number; entries may be null
    std::vector<LevelHintLine> captions;    // the line under each board, by level number
    engine::Object* objTip = nullptr;       // holds imgHint and txtHint; hidden under an authored hint
    engine::Image* imgHint = nullptr;       // the level's own hint picture
    LanguageTxt* txtHint = nullptr;         // the level's own hint line

    void ShowView();
    // Runs once, right after the player closes this opening of the hint (the level flow brings
    // the time-up offer back with it). Cleared by every ShowView.
    void SetAfterClose(std::function<void()> action) { _afterClose = std::move(action); }
    void OnClose() override;

    static const LevelHint& DefaultHint();

private:
    std::function<void()> _afterClose;
};
