/*
 * Each button's tap goes through the base class's rewarded-video guard, which closes the popup and
 * then runs the callback that ShowView stored.
 */
#include "Scripts/Popup/TimeUp.h"

#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "Scripts/Sounds/SoundManager.h"

void TimeUp::Start() {
    BaseUIPopup::Start();
    engine::Weak<TimeUp> self(this);
    if (btnSkip) btnSkip->onClick.AddListener([self] { if (self) self->OnClickSkip(); });
    if (btnRevive) btnRevive->onClick.AddListener([self] { if (self) self->OnClickRevive(); });
}

void TimeUp::ShowView(std::function<void()> skip, std::function<void()> revive) {
    SoundManager::Instance()->PlayGameSound("sound_ui/fail", false);
    _skipLevel = std::move(skip);
    _revive = std::move(revive);
}

void TimeUp::OnClickSkip() { RewardedSkip(FirebaseEvent::RewardAdsType::TIME_UP, _skipLevel); }

void TimeUp::OnClickRevive() {
    // CloseAndRun copies _revive at the tap, so a ShowView that refills the popup meanwhile leaves
    // this request's action as it was.
    RunAfterRewarded(FirebaseEvent::RewardAdsType::TIME_UP, CloseAndRun(_revive));
}
