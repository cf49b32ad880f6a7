// Gives a button its click sound.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/ui.h"

enum class SoundBtn { BaseButton = 0, ButtonBack = 1, ButtonConfirm = 2, ButtonWrong = 3 };

class SoundButton : public engine::Component {
public:
    SoundBtn soundBtn = SoundBtn::BaseButton;
    engine::Button* _btn = nullptr;
    const char* SoundName() const;
    void Start() override;
};

// Gives a UI button its click sound.
SoundButton* AddSoundButton(engine::Button* b, SoundBtn kind = SoundBtn::BaseButton);
