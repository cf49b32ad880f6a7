/*
 * Connects the settings buttons to the game model and the sound manager, which hold the real
 * state; the popup keeps no copy. Start() attaches the click handlers, and OnEnable() reads
 * everything again at each showing, so changes made while it was hidden appear. A language click
 * stores the choice, redraws both buttons and then tells the rest of the game by signal.
 */
#include "Scripts/Popup/Setting.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Sounds/SoundManager.h"

namespace {
void setButtonImage(engine::Button* b, const engine::SpriteRef& s) {
    if (!b) return;
    if (auto* img = b->GetComponent<engine::Image>()) img->sprite = s;
}
} // namespace

void Setting::Start() {
    BaseUIPopup::Start();
    engine::Weak<Setting> self(this);
    if (btnEnglish) btnEnglish->onClick.AddListener([self] { if (self) self->ChangeLanguageEnglish(); });
    if (btnVietNam) btnVietNam->onClick.AddListener([self] { if (self) self->ChangeLanguageVietNam(); });
    if (btnMusic) btnMusic->onClick.AddListener([self] {
        if (!self) return;
        SoundManager::Instance()->SetMusic();
        // Reads the state back from the manager instead of flipping the toggle itself, so the
        // switch cannot drift from what is really set.
        self->btnMusic->setIsOn(SoundManager::MusicGame());
    });
    if (btnSound) btnSound->onClick.AddListener([self] {
        if (!self) return;
        SoundManager::Instance()->SetSound();
        self->btnSound->setIsOn(SoundManager::SoundGame());
    });
}

void Setting::OnEnable() {
    BaseUIPopup::OnEnable();
    showLanguageChoice(Singleton<GameModel>::Instance().Language());
    if (btnMusic) btnMusic->setIsOn(SoundManager::MusicGame());
    if (btnSound) btnSound->setIsOn(SoundManager::SoundGame());
    // The vibrate toggle has no switch of its own, but its caption must follow a language
    // chosen while this popup was hidden.
    if (btnVibrate) btnVibrate->SetToggle();
}

// Exactly one button is marked for a known language: English gives btnEnglish the chosen sprite
// and btnVietNam the other. Any other value leaves both unmarked.
void Setting::showLanguageChoice(int language) {
    setButtonImage(btnEnglish, language == static_cast<int>(TypeLanguage::English) ? sprChooseLanguage : sprNotChooseLanguage);
    setButtonImage(btnVietNam, language == static_cast<int>(TypeLanguage::VietNam) ? sprChooseLanguage : sprNotChooseLanguage);
}

void Setting::ChangeLanguageEnglish() {
    Singleton<GameModel>::Instance().SetLanguage(static_cast<int>(TypeLanguage::English));
    showLanguageChoice(static_cast<int>(TypeLanguage::English));
    // Sent last, so a listener that reads the language from the model already finds the new one.
    engine::Signals::Get<ChangeLanguageSignals>().Dispatch();
}

void Setting::ChangeLanguageVietNam() {
    Singleton<GameModel>::Instance().SetLanguage(static_cast<int>(TypeLanguage::VietNam));
    showLanguageChoice(static_cast<int>(TypeLanguage::VietNam));
    engine::Signals::Get<ChangeLanguageSignals>().Dispatch();
}
