#include "Scripts/Popup/HintPopup.h"

#include "Scripts/Popup/LanguageTxt.h"
#include "Scripts/PopupManager/PopupBridge.h"

#include "engine/core/world.h"

const LevelHint& HintPopup::DefaultHint() {
    static const LevelHint hint{engine::sprites::Emoji("❤️"),
                                "Try each tool on the scene: the right one shows a red heart.",
                                "Thử từng dụng cụ: dụng cụ đúng sẽ hiện trái tim đỏ."};
    return hint;
}

void HintPopup::OnClose() {
    auto after = std::move(_afterClose);
    _afterClose = nullptr;
    BaseUIPopup::OnClose();
    if (after) after();
}

void HintPopup::ShowView() {
    _afterClose = nullptr;
    const int current = PopupBridge::CurrentLevel();
    bool authored = false;
    for (size_t i = 0; i < objHint.size(); ++i) {
        if (!objHint[i]) continue;
        const bool mine = static_cast<int>(i) == current;
        objHint[i]->SetActive(mine);
        authored = authored || mine;
    }
    LevelHint hint = DefaultHint();
    if (auto* provider = engine::World::get().FindFirst<IHintProvider>()) hint = provider->Hint();
    if (imgHint) {
        imgHint->gameObject()->SetActive(!authored && hint.sprite != nullptr);
        imgHint->sprite = hint.sprite;
    }
    if (txtHint) {
        txtHint->gameObject()->SetActive(!authored);
        txtHint->txtEnglish = hint.txtEnglish;
        txtHint->txtVietNam = hint.txtVietNam;
        txtHint->SetText();
    }
}
