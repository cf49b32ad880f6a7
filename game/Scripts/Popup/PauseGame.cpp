/*
 * Holds the skip action given at opening until the player taps skip, then hands it to RewardedSkip
 * with this dialog's ad type. ShowView has to run for each opening, as it replaces the action.
 */
#include "Scripts/Popup/PauseGame.h"

#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "Scripts/Sounds/SoundManager.h"

void PauseGame::Start() {
    BaseUIPopup::Start();
    engine::Weak<PauseGame> self(this);
    if (btnSkip) btnSkip->onClick.AddListener([self] { if (self) self->OnClickSkip(); });
}

void PauseGame::ShowView(std::function<void()> skip) {
    SoundManager::Instance()->PlayGameSound("sound_ui/fail", false);
    _skipLevel = std::move(skip);
}

void PauseGame::OnClickSkip() { RewardedSkip(FirebaseEvent::RewardAdsType::PAUSE_GAME, _skipLevel); }
