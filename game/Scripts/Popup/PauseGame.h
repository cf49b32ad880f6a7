// The pause dialog of the second kind: it also offers a skip behind a rewarded video.
#pragma once
#include "Scripts/PopupManager/BaseUIPopup.h"

#include <functional>

class PauseGame : public BaseUIPopup {
public:
    engine::Button* btnSkip = nullptr;

    void Start() override;
    void ShowView(std::function<void()> skip);
    void OnClickSkip();

private:
    std::function<void()> _skipLevel;
};
