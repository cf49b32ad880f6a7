/*
 * Shows how a level ended and, in the same call, records the progress it earned. ShowView() has to
 * come first: it keeps the outcome and the continuation, sets the picture and badges, then has
 * grantProgress() write the save. A tap on the button goes to OnClickNext(), which picks the way
 * on from the kept outcome. As the progress is saved before that tap, it does not depend on the
 * player moving on.
 */
#include "Scripts/Popup/ResultGame.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/LevelData.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

ResultGame::ResultGame() : _gameModel(&Singleton<GameModel>::Instance()) {}

void ResultGame::Start() {
    BaseUIPopup::Start();
    engine::Weak<ResultGame> self(this);
    if (btnSkip) btnSkip->onClick.AddListener([self] { if (self) self->OnClickNext(); });
}

void ResultGame::ShowView(engine::SpriteRef sprite, ResultPlay resultPlay, std::function<void()> skip) {
    _skipLevel = std::move(skip);
    _resultPlay = resultPlay;
    SoundManager::Instance()->PlayGameSound(resultPlay == ResultPlay::Lose ? "sound_ui/minigame_wrong" : "chuyen_lv", false);
    if (objWin) objWin->SetActive(resultPlay == ResultPlay::Win);
    if (objLose) objLose->SetActive(resultPlay == ResultPlay::Lose);
    const LeveDataSave* record = _gameModel->LevelPlay();
    // Read before grantProgress(), which sets isHasLock. True here means the key was already
    // given, so asking later would hide the badge on the very finish that earns it.
    if (objGetKey) objGetKey->SetActive(record && !record->isHasLock);
    if (imgLevel) imgLevel->sprite = std::move(sprite);
    if (imgIconAds) imgIconAds->SetActive(resultPlay == ResultPlay::Lose);
    grantProgress();
    GameServices::LogEvent(FirebaseEvent::Event::Result(ResultPlayName(resultPlay), _gameModel->CurrentLevel()));
}

void ResultGame::grantProgress() {
    // The key and the saved list reach the disk in one write: a crash leaves both or neither,
    // never a key paid for a level still marked as not yet rewarded.
    engine::prefs::Batch oneWrite;
    const int current = _gameModel->CurrentLevel();
    // Paid once per level, after a loss as well as a win: with 4 keys the first finish makes 5 and
    // sets the flag, and a replay adds nothing.
    if (LeveDataSave* record = _gameModel->LeveDataSave(current); record && !record->isHasLock) {
        _gameModel->SetKey(_gameModel->Key() + 1);
        record->isHasLock = true;
    }
    // After the last entry the game goes on with entry 0, which is open from the start.
    const LevelData* catalogue = GameModel::Catalogue();
    const int count = catalogue ? catalogue->Count() : static_cast<int>(_gameModel->levelSaveGame.size());
    // With 10 levels, 3 opens 4 and 9 wraps to 0. Without a catalogue the saved list's length
    // marks the end.
    const int next = current + 1 < count ? current + 1 : 0;
    if (LeveDataSave* rec = _gameModel->LeveDataSave(next); rec && !rec->isUnlock) rec->isUnlock = true;
    _gameModel->SaveData();
}

void ResultGame::OnClickNext() {
    if (!CanAct() || rewardPending()) return;
    if (imgIconAds) imgIconAds->SetActive(_resultPlay == ResultPlay::Lose);
    auto closeAndGo = CloseAndRun(_skipLevel);
    if (_resultPlay == ResultPlay::Lose) {
        RunAfterRewarded(FirebaseEvent::RewardAdsType::RESULT_GAME, closeAndGo);
    } else {
        // The interstitial signal goes out before the popup closes and the continuation runs.
        RunOnce([closeAndGo] {
            engine::Signals::Get<ShowInterSignals>().Dispatch();
            closeAndGo();
        });
    }
    GameServices::LogEvent(FirebaseEvent::Event::NEXT_LEVEL_CLICK,
                           {{FirebaseEvent::Param::WHERE, FirebaseEvent::RewardAdsType::RESULT_GAME}});
}

void ResultGame::Skip() {
    RunOnce(CloseAndRun(_skipLevel));
}
