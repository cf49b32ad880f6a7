#include "Scripts/Popup/PauseGame.h"

#include "Scripts/PopupManager/PopupBridge.h"

void PauseGame::Start() {
    BaseUIPopup::Start();
    engine::Weak<PauseGame> self(this);
    if (btnSkip) btnSkip->onClick.AddListener([self] { if (self) self->OnClickSkip(); });
}

void PauseGame::ShowView(std::function<void()> skip) {
    PopupBridge::PlayGameSound("sound_ui/fail", false);
    _skipLevel = std::move(skip);
}

void PauseGame::OnClickSkip() {
    if (!CanAct() || rewardPending()) return;
    PopupBridge::LogEvent("next_level_click", {{"where", "PauseGame"}});
    RunAfterRewarded("PauseGame", CloseAndRun(_skipLevel));
}
