/*
 * Chooses between an authored board and a general tip each time the hint is opened, and runs a
 * one-time action when it is closed. ShowView looks up the current level's board and the running
 * level's IHintProvider, then fills the board's line or the tip from them. It also drops the
 * action of the previous opening, so SetAfterClose has to be called after ShowView.
 */
#include "Scripts/Popup/HintPopup.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Popup/LanguageTxt.h"

#include "engine/core/world.h"

const LevelHint& HintPopup::DefaultHint() {
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const LevelHint hint{engine::sprites::Emoji("❤️"),
                                "Try each tool on the scene: the right one shows a red heart.",
                                "Thử từng dụng cụ: dụng cụ đúng sẽ hiện trái tim đỏ."};
    return hint;
}

void HintPopup::OnClose() {
    // The action is moved out and the member cleared before anything runs, so the action may open
    // the hint again and set a new one without destroying itself midway.
    auto after = std::move(_afterClose);
    _afterClose = nullptr;
    BaseUIPopup::OnClose();
    if (after) after();
}

void HintPopup::ShowView() {
    _afterClose = nullptr;
    const int current = Singleton<GameModel>::Instance().CurrentLevel();
    engine::Object* board = nullptr;
    for (size_t i = 0; i < objHint.size(); ++i) {
        if (!objHint[i]) continue;
        const bool mine = static_cast<int>(i) == current;
        objHint[i]->SetActive(mine);
        if (mine) board = objHint[i];
    }
    auto* provider = engine::World::get().FindFirst<IHintProvider>();
    if (board) {
        // The board shows the whole level; a level that knows where the player stands says the
        // next step in its line instead of the board's summary.
        if (engine::Object* o = board->Find("TxtHint"))
            if (auto* line = o->GetComponent<LanguageTxt>()) {
                // A negative level becomes a huge size_t and fails the size test, so it gets a
                // blank line like a level past the end.
                const LevelHintLine authored =
                    static_cast<size_t>(current) < captions.size() ? captions[static_cast<size_t>(current)] : LevelHintLine{};
                const LevelHint step = provider ? provider->Hint() : LevelHint{};
                // The English text alone decides, and both languages come from the same source, so
                // the line can't mix a live step with the board's caption.
                const bool own = !step.txtEnglish.empty();
                line->txtEnglish = own ? step.txtEnglish : authored.en;
                line->txtVietNam = own ? step.txtVietNam : authored.vi;
                line->SetText();
            }
    }
    LevelHint hint = provider ? provider->Hint() : DefaultHint();
    if (objTip) objTip->SetActive(!board);
    if (imgHint) {
        imgHint->gameObject()->SetActive(!board && hint.sprite != nullptr);
        imgHint->sprite = hint.sprite;
    }
    if (txtHint) {
        txtHint->gameObject()->SetActive(!board);
        txtHint->txtEnglish = hint.txtEnglish;
        txtHint->txtVietNam = hint.txtVietNam;
        // SetText reads the two strings, so it comes after both are written.
        txtHint->SetText();
    }
}
