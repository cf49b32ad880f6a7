// Paces interstitials by the remote capping time: a countdown starts at the capping time, an
// interstitial may go through this gate only once it has run out, and then it starts again.
// The countdown moves every frameCounter-th frame by that many frame durations.
// The level flow does not use this gate; it paces with the facade's renewal period.
#pragma once
#include "Scripts/Utils/MonoSingleton.h"

#include <functional>
#include <string>

class AdsRules : public MonoSingleton<AdsRules> {
public:
    int frameCounter = 5;

    static float InterCappingTime();   // FRemote inter_capping_time (= 60)
    static float LevelStartShowAd();   // FRemote level_start_show_ad (= 3)
    static int WaveStartShowAd();      // FRemote wave_start_show_ad (= 4)

    bool IsCanShowAd() const { return _interTimeCounter <= 0.0f; }
    void ShowInterstitialWithoutAdBreak(const std::string& where);
    float InterTimeCounter() const { return _interTimeCounter; }

    // How the gate reaches the ads facade: its availability test and its interstitial show.
    // The facade installs this when it starts; without it no interstitial is ever ready.
    struct Interstitials {
        std::function<bool()> isAvailable;
        std::function<void(const std::string& where, std::function<void()> onComplete)> show;
    };
    static void SetInterstitials(Interstitials facade);

protected:
    void SingletonStarted() override;
    void Update() override;

private:
    float _interTimeCounter = 0.0f;
    int _frameCount = 0;
};
