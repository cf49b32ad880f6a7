// The plain pause dialog: the level's thumbnail and the close buttons.
#pragma once
#include "Scripts/PopupManager/BaseUIPopup.h"

class Pause : public BaseUIPopup {
public:
    engine::Image* imgLevel = nullptr;
    void ShowView(engine::SpriteRef sprite);
};
