#include "Scripts/PopupManager/PopupBridge.h"

#include "Scripts/Popup/StoreData.h"

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

namespace PopupBridge {

void ShowMRecBanner() {}
void HideMRecBanner() {}
void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string&) {
    if (onComplete) onComplete(true);
}
void LogEvent(const std::string& name, const Params&) { engine::log::info("event " + name); }
void PlayGameSound(const std::string&, bool) {}
bool SoundGame() { return engine::prefs::GetString("key-sound", "True") == "True"; }
bool MusicGame() { return engine::prefs::GetString("key-music", "True") == "True"; }
void SetSound() { engine::prefs::SetString("key-sound", SoundGame() ? "False" : "True"); }
void SetMusic() { engine::prefs::SetString("key-music", MusicGame() ? "False" : "True"); }
int Language() { return engine::prefs::GetInt("key-language", 0); }
void SetLanguage(int language) { engine::prefs::SetInt("key-language", language); }

int CurrentLevel() { return 0; }
std::shared_ptr<StoreData> SceneStoreData() { return nullptr; }

} // namespace PopupBridge
