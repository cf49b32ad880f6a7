#include "Scripts/Popup/LanguageTxt.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/PopupManager/PopupBridge.h"

void LanguageTxt::OnEnable() {
    SetText();
    engine::Signals::Get<ChangeLanguageSignals>().AddListener(this, &LanguageTxt::SetText);
}

void LanguageTxt::OnDisable() {
    engine::Signals::Get<ChangeLanguageSignals>().RemoveListener(this, &LanguageTxt::SetText);
}

void LanguageTxt::SetText() {
    if (auto* t = GetComponent<engine::Text>())
        t->text = PopupBridge::Language() == 0 ? txtEnglish : txtVietNam;
}
