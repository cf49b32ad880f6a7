#include "Scripts/Menu/ItemLevel.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/PlayStage.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "Scripts/Toast/Toast.h"

#include "engine/core/world.h"
#include "engine/signal/signal.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
// The frame in which the list last started a level, kept by the world. Two fingers can land on
// the list in one frame, before the started level hides it; only the first of those taps
// enters and pays.
struct LastEntry {
    int64_t frame = -1;
};
int64_t& entryFrame() { return World::get().Local<LastEntry>().frame; }
} // namespace

ItemLevel::ItemLevel() : _gameModel(&Singleton<GameModel>::Instance()) {}

void ItemLevel::Awake() {
    if (txtKey) _txtKeyAuthored = txtKey->text;
}

void ItemLevel::Start() {
    if (!btn) return;
    btn->onClick.AddListener([self = Weak<ItemLevel>(this)] { if (ItemLevel* i = self.get()) i->CheckShowLevel(); });
}

std::string ItemLevel::NotEnoughKeysText(int language) {
    return language == static_cast<int>(TypeLanguage::VietNam) ? "Bạn không đủ khóa" : "You aren't enough keys";
}

void ItemLevel::ShowView(const ItemLevelData& entry) {
    _data = entry;
    const ::LeveDataSave* rec = _gameModel->LeveDataSave(entry.level);
    const bool unlocked = rec && rec->isUnlock;
    if (obFrameUnlock) obFrameUnlock->SetActive(!(unlocked && _gameModel->Key() >= entry.keyUnlock));
    if (objHasKey) objHasKey->SetActive(rec && rec->isHasLock);
    if (txtLevel) txtLevel->text = std::to_string(entry.level + 1);
    if (imgLevel) imgLevel->sprite = entry.sprLevel;
    // A recycled button shows its own level's price, never the one it showed before.
    if (txtKey) txtKey->text = entry.keyUnlock > 0 ? "Unlock " + std::to_string(entry.keyUnlock) : _txtKeyAuthored;
}

void ItemLevel::CheckShowLevel() {
    GameServices::LogEvent(FirebaseEvent::Event::CLICK_ITEM_LEVEL);
    const int level = _data.level;
    const int price = _data.keyUnlock;
    const ::LeveDataSave* rec = _gameModel->LeveDataSave(level);
    const bool unlocked = rec && rec->isUnlock;
    const int key = _gameModel->Key();

    if (unlocked && key >= price) {
        if (entryFrame() == Time::frameCount()) return;
        entryFrame() = Time::frameCount();
        Signals::Get<ShowLevelSignals>().Dispatch(level);
        _gameModel->SetKey(_gameModel->Key() - price);
        Signals::Get<ShowInterSignals>().Dispatch();
    } else if (!unlocked && key >= price) {
        // The video may take a while; while it is on its way no button asks again (and pays
        // twice): the game's one rewarded request at a time.
        if (GameServices::RewardedPending()) return;
        Weak<ItemLevel> self(this);
        GameModel* model = _gameModel;
        const unsigned stage = PlayStage::Current();
        GameServices::ShowRewardedVideo(
            [self, model, level, price, stage](bool) {
                ItemLevel* me = self.get();
                // With no video to show the answer comes only after the facade's wait; a player
                // who has meanwhile started another level keeps playing it.
                if (!me || !me->gameObject()->activeInHierarchy() || !PlayStage::Still(stage)) return;
                Signals::Get<ShowLevelSignals>().Dispatch(level);
                model->SetKey(model->Key() - price);
            },
            FirebaseEvent::RewardAdsType::ITEM_LEVEL);
    } else if (!unlocked) {
        Toast::Show(NotEnoughKeysText(_gameModel->Language()), 2);
    }
}
