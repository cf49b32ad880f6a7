// The skip offer: moves on to the next level behind a rewarded video.
#pragma once
#include "Scripts/PopupManager/BaseUIPopup.h"

#include <functional>

class SkipLevel : public BaseUIPopup {
public:
    engine::Button* btnSkip = nullptr;

    void Start() override;
    void ShowView(std::function<void()> skipLvl);
    void OnClickSkip();

private:
    std::function<void()> _skip;
};
