/*
 * Keeps the continuation given to ShowView() until the button is tapped, then hands it to
 * RewardedSkip() with the placement name for skipping.
 */
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"


void SkipLevel::Start() {
    BaseUIPopup::Start();
    engine::Weak<SkipLevel> self(this);
    if (btnSkip) btnSkip->onClick.AddListener([self] { if (self) self->OnClickSkip(); });
}

void SkipLevel::ShowView(std::function<void()> skipLvl) { _skip = std::move(skipLvl); }

void SkipLevel::OnClickSkip() { RewardedSkip(FirebaseEvent::RewardAdsType::SKIP_LEVEL, _skip); }
