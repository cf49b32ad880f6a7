// The settings popup: language (English / Tiếng Việt), sound and music switches.
#pragma once
#include "Scripts/Popup/BtnToggle.h"
#include "Scripts/PopupManager/BaseUIPopup.h"

class Setting : public BaseUIPopup {
public:
    engine::Button* btnEnglish = nullptr;       // their own images show the choice
    engine::Button* btnVietNam = nullptr;
    BtnToggle* btnSound = nullptr;
    BtnToggle* btnMusic = nullptr;
    BtnToggle* btnVibrate = nullptr;            // shown, does nothing yet
    engine::SpriteRef sprChooseLanguage;
    engine::SpriteRef sprNotChooseLanguage;

    void Start() override;
    void OnEnable() override;

    void ChangeLanguageEnglish();
    void ChangeLanguageVietNam();

private:
    void showLanguageChoice(int language);
};
