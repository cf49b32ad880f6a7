/*
 * Holds an interstitial back until its countdown has run out, then shows it through functions the
 * facade installed, and restarts the countdown when that ad completes, not when it is requested.
 */
#include "Scripts/SDK/Ads/AdsRules.h"

#include "Scripts/SDK/FirebaseConfig/FRemote.h"
#include "engine/time/time.h"

namespace {
AdsRules::Interstitials& facade() {
    static AdsRules::Interstitials f;
    return f;
}
} // namespace

void AdsRules::SetInterstitials(Interstitials f) { facade() = std::move(f); }

float AdsRules::InterCappingTime() { return float(FRemote::Instance().inter_capping_time()); }
float AdsRules::LevelStartShowAd() { return float(FRemote::Instance().level_start_show_ad()); }
int AdsRules::WaveStartShowAd() { return FRemote::Instance().wave_start_show_ad(); }

void AdsRules::SingletonStarted() {
    _interTimeCounter = InterCappingTime();
    _frameCount = 1;
}

void AdsRules::Update() {
    // The test for a positive frameCounter comes first because a remainder by zero is undefined.
    // With frameCounter 5, the fifth Update takes off five times its own deltaTime.
    if (frameCounter > 0 && _frameCount % frameCounter == 0 && _interTimeCounter > 0.0f)
        _interTimeCounter -= engine::Time::deltaTime() * float(frameCounter);
    ++_frameCount;
}

void AdsRules::ShowInterstitialWithoutAdBreak(const std::string& where) {
    if (_interTimeCounter > 0.0f) return;
    const auto& f = facade();
    if (!f.isAvailable || !f.show || !f.isAvailable()) return;
    // The completion may run after this object is gone, so it holds a Weak handle.
    engine::Weak<AdsRules> self(this);
    f.show(where, [self] {
        if (AdsRules* me = self.get()) me->_interTimeCounter = InterCappingTime();
    });
}
