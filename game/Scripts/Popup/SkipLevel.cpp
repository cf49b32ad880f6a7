#include "Scripts/Popup/SkipLevel.h"

#include "Scripts/GamePlay/GameServices.h"

void SkipLevel::Start() {
    BaseUIPopup::Start();
    engine::Weak<SkipLevel> self(this);
    if (btnSkip) btnSkip->onClick.AddListener([self] { if (self) self->OnClickSkip(); });
}

void SkipLevel::ShowView(std::function<void()> skipLvl) { _skip = std::move(skipLvl); }

void SkipLevel::OnClickSkip() {
    if (!CanAct() || rewardPending()) return;
    GameServices::LogEvent("next_level_click", {{"where", "SkipLevel"}});
    RunAfterRewarded("SkipLevel", CloseAndRun(_skip));
}
