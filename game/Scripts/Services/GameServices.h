// The game's calls into advertising and analytics, gathered in one place: the banner, the
// medium rectangle, interstitials, rewarded videos, the renewal period, and analytics events.
// Every screen (level flow, level list, popups) asks here, so one facade answers the game.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GameServices {

using Params = std::vector<std::pair<std::string, std::string>>;

void ShowBanner();
void ShowMRecBanner();                  // the medium rectangle, bottom centre
void HideMRecBanner();
void ShowInterstitial(const std::string& where, std::function<void()> onComplete);
// One rewarded request at a time, for every button of the game: while one is on its way (the
// facade still waits for a video, or one is on screen) a second ask is refused and returns
// false, and the game shows that it is waiting. The request is over once its answer has come,
// the facade's wait has given up, or its video has left the screen without a reward.
bool ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where);
bool RewardedPending();
float SecondToRenew();                  // seconds between two interstitial chances

void LogEvent(const std::string& name, const Params& params = {});

} // namespace GameServices
