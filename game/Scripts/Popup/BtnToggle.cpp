/*
 * Keeps a button's picture and caption in step with a flag that the button itself never flips. A
 * click is only passed on through onClick; the owner answers with setIsOn, which runs SetToggle
 * and so redraws both. Language changes rewrite the caption alone, while the component is enabled.
 */
#include "Scripts/Popup/BtnToggle.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Utils/MonoSingleton.h"

void BtnToggle::Start() {
    engine::Weak<BtnToggle> self(this);
    if (btn) btn->onClick.AddListener([self] {
        if (BtnToggle* t = self.get()) t->onClick.Invoke();
    });
}

void BtnToggle::OnEnable() {
    engine::Signals::Get<ChangeLanguageSignals>().AddListener(this, &BtnToggle::SetText);
}

void BtnToggle::OnDisable() {
    engine::Signals::Get<ChangeLanguageSignals>().RemoveListener(this, &BtnToggle::SetText);
}

void BtnToggle::SetToggle() {
    SetText();
    if (img) img->sprite = _isOn ? sprOn : sprOff;
}

void BtnToggle::SetText() {
    if (txt) txt->text = Singleton<GameModel>::Instance().Language() == static_cast<int>(TypeLanguage::English) ? TxtEnglish() : TxtVietNam();
}

std::string BtnToggle::TxtEnglish() const { return _isOn ? "ON" : "OFF"; }
std::string BtnToggle::TxtVietNam() const { return _isOn ? " BẬT" : "TẮT"; }
