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
    _btn->onClick.AddListener([self] {
        if (SoundButton* s = self.get()) SoundManager::Instance()->PlayGameSound(s->SoundName(), false);
    });
}
