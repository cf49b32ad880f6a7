/*
 * Forwards the popups' calls to the advertising, analytics, sound and progress singletons, unless
 * a hook is set for that call. Hooks exist for the medium rectangle, the rewarded video and
 * analytics events; a hook takes the whole call and the service is not reached. An advertising
 * call that finds neither a hook nor a manager does nothing.
 */
#include "Scripts/PopupManager/PopupBridge.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Extension/MonoSingleton.h"
#include "Scripts/Popup/StoreData.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/runtime/runtime.h"

namespace PopupBridge {

namespace {
Hooks g_hooks;
// The initializer runs during static initialization and registers the reset hook once, so hooks
// set before a runtime reset do not outlast it.
const bool kResetHooked = [] {
    engine::Runtime::AddResetHook([] { g_hooks = {}; });
    return true;
}();
} // namespace

void SetHooks(Hooks hooks) {
    (void)kResetHooked;
    // Replaces all three hooks together: setting only mrec also drops a rewarded hook set earlier.
    g_hooks = std::move(hooks);
}

void ShowMRecBanner() {
    if (g_hooks.mrec) return g_hooks.mrec(true);
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowMRecBanner(AdPosition::BottomCenter);
}
void HideMRecBanner() {
    if (g_hooks.mrec) return g_hooks.mrec(false);
    if (AdsManager* ads = AdsManager::Ins()) ads->HideMRecBanner();
}
void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& where) {
    if (g_hooks.rewarded) return g_hooks.rewarded(std::move(onComplete), where);
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowRewardedVideo(std::move(onComplete), where);
}
void LogEvent(const std::string& name, const Params& params) {
    if (g_hooks.event) return g_hooks.event(name, params);
    // Without parameters the name-only overload is used; a hook, by contrast, receives the empty
    // list as well.
    if (params.empty()) return FirebaseUtils::LogEventsAPI(name);
    EventParams list;
    for (const auto& [k, v] : params) list.emplace_back(k, v);
    FirebaseUtils::LogEventsAPI(name, list);
}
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
