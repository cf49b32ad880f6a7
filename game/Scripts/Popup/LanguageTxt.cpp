/*
 * Picks one of two strings by the current language and writes it to the Text on the same object.
 * Anything other than English shows the Vietnamese one, and without a Text nothing happens.
 */
#include "Scripts/Popup/LanguageTxt.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Utils/MonoSingleton.h"

void LanguageTxt::OnEnable() {
    SetText();
    engine::Signals::Get<ChangeLanguageSignals>().AddListener(this, &LanguageTxt::SetText);
}

void LanguageTxt::OnDisable() {
    engine::Signals::Get<ChangeLanguageSignals>().RemoveListener(this, &LanguageTxt::SetText);
}

void LanguageTxt::SetText() {
    if (auto* t = GetComponent<engine::Text>())
        t->text = Singleton<GameModel>::Instance().Language() == static_cast<int>(TypeLanguage::English) ? txtEnglish : txtVietNam;
}
