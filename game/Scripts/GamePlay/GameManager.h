// The level flow: starts the level chosen in the list behind a screen flash, runs its 135-second
// countdown with time-up, revive and skip, opens the result popup when the level ends, moves on
// to the next level, goes back to the menu, replays, opens the pause, skip and hint popups, and
// decides when an interstitial may be shown (at most one per renewal period).
//
// Everything a level starts that lands later (its flash, its countdown, the time-up popup) is
// tied to that one level: leaving it (back, replay, next) drops what is still pending, so
// nothing of it reaches the level that comes after. A level ends when its result popup opens
// (a win, the time-up skip, giving up): from then on its countdown is stopped and a rewarded
// answer asked for while it ran (revive, skip, hint) is dropped (PlayStage).
#pragma once
#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/LevelData.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/BaseLevel.h"

#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <cstdint>
#include <string>
#include <vector>

class BgMucBang;
class Menu;

class GameManager : public engine::Component {
public:
    static constexpr int64_t kLevelSeconds = 135;
    static constexpr int64_t kReviveSeconds = 30;

    BgMucBang* bgMucBang = nullptr;
    engine::Object* parentLevel = nullptr;        // levels are built under it
    engine::Weak<BaseLevel> levelPlay;            // the running level; empty when none runs
    Menu* menu = nullptr;
    GameModel* gameModel;
    engine::Text* txtTimeLeft = nullptr;
    engine::Object* uiGamePlay = nullptr;         // countdown and the game screen's buttons
    std::string tmp;                              // developer field: a level number
    engine::Button* btnHint = nullptr;
    int64_t _timeLeft = 0;                        // seconds the next countdown starts from
    engine::TaskHandle _crContDown;
    std::vector<int> levelNotHint;                // {0, 1, 7, 8}: levels without a hint
    engine::TweenPtr _renewSessionTween;
    bool _isShowInter = false;

    GameManager();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowLevel(int level);
    void StartLevel(int entryLevel);
    void ShowLevelPlay();
    void NexLevel();
    void CountDown();
    void Revive();
    void ShowPopupResult(ResultPlay result);
    void ShowFailResult();
    void BackMenu();
    void Replay();
    void PauseGame();
    void PauseGame2();
    void NextLevelPopup();
    void ShowHint();
    void ShowInter();
    void SetUpRenewSession();
    void PlayLevel(int level);
    void PlayLevelIp();
    std::vector<engine::Template> Levels() const;
    std::vector<ItemLevelData> ItemLevels() const;
    void Log() const;

    bool isPlaying() const { return static_cast<bool>(levelPlay); }
    bool hintShown() const;

    // "12" -> 12 when it is a whole number naming a catalogue entry (0 .. count-1); otherwise
    // false with a message saying what is wrong.
    static bool ParseLevelNumber(const std::string& text, int count, int& out, std::string& error);
    // A level number to start once the game scene is up (the --level option); "" for none.
    static void SetStartLevel(std::string text) { _startLevel = std::move(text); }

private:
    const ItemLevelData* currentEntry() const;
    engine::SpriteRef currentSprite() const;
    // Ends the running level: backdrop hidden, its countdown stopped, its object destroyed;
    // anything it had pending is dropped.
    void removeLevel(bool hideUi);
    bool instantiateLevel(int index);
    // One start at a time: a newer start or leaving for the menu cancels one still waiting.
    void scheduleStart(std::function<void()> start);
    void stopCountDown();
    // The time-up offer (revive or skip) for the running level.
    void openTimeUp();
    void hideMRecSoon();
    std::function<void()> nexLevelAction();
    // The level has ended (won or lost): its countdown stops and the result popup opens with
    // the level's thumbnail, the result and the next-level action.
    void openResult(ResultPlay result);
    // A level started or left (ended false) or ended (true): what was asked for before acts on nothing.
    void moveStageOn(bool ended);

    engine::TaskHandle _pendingStart;
    unsigned _levelSerial = 0;        // moves with every level started or removed
    unsigned _countDownRun = 0;       // moves with every countdown started or stopped
    unsigned _timeUpRun = 0;          // the countdown that already opened the time-up popup
    bool _timeIsUp = false;           // the running countdown has ended; cleared by the next one
    bool _levelEnded = false;         // the running level's result popup has opened
    static inline std::string _startLevel;
};
