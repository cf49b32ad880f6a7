#include "Scripts/Sounds/SoundButton.h"

#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

const char* SoundButton::SoundName() const {
    switch (soundBtn) {
    case SoundBtn::ButtonBack: return Sound::Button_Back;
    case SoundBtn::ButtonConfirm: return Sound::Button_Confirm;
    case SoundBtn::ButtonWrong: return Sound::Button_sai;
    default: return Sound::base_button;
    }
}

void SoundButton::Start() {
    _btn = GetComponent<engine::Button>();
    if (!_btn) return;
    engine::Weak<SoundButton> self(this);
    // Ahead of the button's own listeners: the effect channel holds one sound, and a sound the
    // click starts (a new level, a result) must be the one that stays.
    _btn->onClick.PrependListener([self] {
        if (SoundButton* s = self.get()) SoundManager::Instance()->PlayGameSound(s->SoundName(), false);
    });
}

SoundButton* AddSoundButton(engine::Button* b, SoundBtn kind) {
    if (!b || !b->gameObject()) return nullptr;
    auto* s = b->gameObject()->AddComponent<SoundButton>();
    s->soundBtn = kind;
    return s;
}
