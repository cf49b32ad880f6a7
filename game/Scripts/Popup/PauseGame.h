// The pause dialog of the second kind: it also offers a skip behind a rewarded video, and a
// "give up" that the game scene binds to the level flow's fail result.
#pragma once
#include "Scripts/PopupManager/BaseUIPopup.h"

#include <functional>

class PauseGame : public BaseUIPopup {
public:
    engine::Button* btnSkip = nullptr;
    engine::Button* btnGiveUp = nullptr;       // optional; bound by the scene

    void Start() override;
    void ShowView(std::function<void()> skip);
    void OnClickSkip();

private:
    std::function<void()> _skipLevel;
};
