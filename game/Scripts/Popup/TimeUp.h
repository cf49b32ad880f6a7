// Time is up: skip the level or revive with more time, each behind a rewarded video.
#pragma once
#include "Scripts/PopupManager/BaseUIPopup.h"

#include <functional>

class TimeUp : public BaseUIPopup {
public:
    engine::Button* btnSkip = nullptr;
    engine::Button* btnRevive = nullptr;

    void Start() override;
    void ShowView(std::function<void()> skip, std::function<void()> revive);
    void OnClickSkip();
    void OnClickRevive();

private:
    std::function<void()> _skipLevel;
    std::function<void()> _revive;
};
