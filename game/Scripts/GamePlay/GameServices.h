// The level flow's and the level list's calls into advertising and analytics, gathered in one
// place: the banner, the medium rectangle, interstitials, rewarded videos, the renewal period,
// and analytics events. Rewarded videos and the medium rectangle go the same way as the
// popups' (PopupBridge), so one answer serves the whole game.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GameServices {

using Params = std::vector<std::pair<std::string, std::string>>;

void ShowBanner();
void HideMRecBanner();
void ShowInterstitial(const std::string& where, std::function<void()> onComplete);
void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where);
float SecondToRenew();                  // seconds between two interstitial chances

void LogEvent(const std::string& name, const Params& params = {});

// Tests see the requests here; an empty member falls through to the service.
struct Hooks {
    std::function<void()> banner;
    std::function<void(const std::string& where, std::function<void()> onComplete)> interstitial;
    std::function<float()> secondToRenew;
    std::function<void(const std::string& name, const Params& params)> event;
};
void SetHooks(Hooks hooks);

} // namespace GameServices
