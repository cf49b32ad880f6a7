// The popups' few calls into advertising, analytics, sound and the saved progress, gathered in
// one place so the popups read the same whichever service answers them.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct StoreData;

namespace PopupBridge {

using Params = std::vector<std::pair<std::string, std::string>>;

// Advertising.
void ShowMRecBanner();                  // the medium rectangle, bottom centre
void HideMRecBanner();
void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where);

// Analytics.
void LogEvent(const std::string& name, const Params& params = {});

// Sound.
void PlayGameSound(const std::string& name, bool loop);
bool SoundGame();
bool MusicGame();
void SetSound();                        // flips the switch
void SetMusic();

// Language (TypeLanguage as int: 0 English, 1 Vietnamese).
int Language();
void SetLanguage(int language);

// Progress and authored data.
int CurrentLevel();
std::shared_ptr<StoreData> SceneStoreData();   // the scene's store data, or null

// Tests answer advertisements by hand and read the analytics events here; an empty member falls
// through to the service.
struct Hooks {
    std::function<void(std::function<void(bool)> onComplete, const std::string& where)> rewarded;
    std::function<void(bool visible)> mrec;
    std::function<void(const std::string& name, const Params& params)> event;
};
void SetHooks(Hooks hooks);

} // namespace PopupBridge
