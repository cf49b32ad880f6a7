#include "Scripts/PopupManager/PopupBridge.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Extension/MonoSingleton.h"
#include "Scripts/Popup/StoreData.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/log/log.h"

namespace PopupBridge {

void ShowMRecBanner() {}
void HideMRecBanner() {}
void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string&) {
    if (onComplete) onComplete(true);
}
void LogEvent(const std::string& name, const Params&) { engine::log::info("event " + name); }
void PlayGameSound(const std::string& name, bool loop) { SoundManager::Instance()->PlayGameSound(name, loop); }
bool SoundGame() { return SoundManager::SoundGame(); }
bool MusicGame() { return SoundManager::MusicGame(); }
void SetSound() { SoundManager::Instance()->SetSound(); }
void SetMusic() { SoundManager::Instance()->SetMusic(); }

int Language() { return Singleton<GameModel>::Instance().Language(); }
void SetLanguage(int language) { Singleton<GameModel>::Instance().SetLanguage(language); }
int CurrentLevel() { return Singleton<GameModel>::Instance().CurrentLevel(); }
std::shared_ptr<StoreData> SceneStoreData() {
    GlobalDataManager* g = GlobalDataManager::Ins();
    return g ? g->storeData : nullptr;
}

} // namespace PopupBridge
