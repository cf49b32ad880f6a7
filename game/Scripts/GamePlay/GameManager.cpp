/*
 * Carries a level from request to result, one level at a time. A start request waits for a new
 * frame, builds the level from its catalogue entry and begins play inside a flash callback, where
 * the view, the clock and the banner come up together. Callbacks that land later compare the level
 * serial, countdown run or PlayStage token they captured with the present one, so a counter must
 * move before new work captures it. Results pass through openResult, whose popup receives the
 * action that leads to the next level. Interstitials hang on one flag that a repeating timer
 * raises.
 */
#include "Scripts/GamePlay/GameManager.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/GamePlay/MucBang/BgMucBang.h"
#include "Scripts/Services/PlayStage.h"
#include "Scripts/Menu/ItemLevel.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/Pause.h"
#include "Scripts/Popup/PauseGame.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/Popup/TimeUp.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "Scripts/Sounds/SoundManager.h"
#include "Scripts/Toast/Toast.h"
#include "Scripts/Utils/StringUtils.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/signal/signal.h"

#include <algorithm>
#include <charconv>

using namespace engine;

// The hintless levels are zero-based catalogue indexes, matched against CurrentLevel() in
// ShowLevelPlay: index 1 hides the hint button, index 2 shows it.
GameManager::GameManager() : gameModel(&Singleton<GameModel>::Instance()), levelNotHint{0, 1, 7, 8} {}

// ---- activation ------------------------------------------------------------------------------

void GameManager::OnEnable() {
    // Every listener added here is removed in OnDisable; keep the two lists in step.
    Signals::Get<ResultGameSignals>().AddListener(this, &GameManager::ShowPopupResult);
    Signals::Get<ShowLevelSignals>().AddListener(this, &GameManager::ShowLevel);
    Signals::Get<ShowInterSignals>().AddListener(this, &GameManager::ShowInter);
    gameModel->InitData();
    // The scene template assigns menu and uiGamePlay after it adds this component, so the first
    // view is left to a later frame.
    GameExtension::WaitNewFrame(this, [this] {
        if (menu) menu->ShowView();
        if (uiGamePlay) uiGamePlay->SetActive(false);
    });
}

void GameManager::OnDisable() {
    Signals::Get<ResultGameSignals>().RemoveListener(this, &GameManager::ShowPopupResult);
    Signals::Get<ShowLevelSignals>().RemoveListener(this, &GameManager::ShowLevel);
    Signals::Get<ShowInterSignals>().RemoveListener(this, &GameManager::ShowInter);
}

void GameManager::Start() {
    SetUpRenewSession();
    // The start level is static and outlives this object, so it is cleared once copied; otherwise
    // the next GameManager to start would launch it again.
    if (!_startLevel.empty()) {
        tmp = _startLevel;
        _startLevel.clear();
        PlayLevelIp();
    }
}

// The countdown runs on the persistent runner, so it must not outlive us.
void GameManager::OnDestroy() { stopCountDown(); }

void GameManager::OnApplicationPause(bool paused) {
    // Only coming back to the app asks for an ad, and ShowInter still declines unless a renewal
    // period has passed.
    if (!paused) ShowInter();
}

// ---- catalogue -------------------------------------------------------------------------------

std::vector<Template> GameManager::Levels() const {
    std::vector<Template> out;
    // Entries without a template are kept, so a position here equals the catalogue index;
    // instantiateLevel rejects the empty ones.
    for (const ItemLevelData& e : ItemLevels()) out.push_back(e.baseLevel);
    return out;
}

std::vector<ItemLevelData> GameManager::ItemLevels() const {
    const LevelData* c = GameModel::Catalogue();
    // A missing catalogue reads as an empty list, which the callers' range checks already handle.
    return c ? c->Flat() : std::vector<ItemLevelData>{};
}

const ItemLevelData* GameManager::currentEntry() const {
    const LevelData* c = GameModel::Catalogue();
    return c ? c->At(gameModel->CurrentLevel()) : nullptr;
}

SpriteRef GameManager::currentSprite() const {
    const ItemLevelData* e = currentEntry();
    return e ? e->sprLevel : nullptr;
}

void GameManager::Log() const {
    log::info("Size Screen: " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
}

// On failure only error is written; out keeps the caller's value.
bool GameManager::ParseLevelNumber(const std::string& text, int count, int& out, std::string& error) {
    int v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, v);
    // from_chars stops at the first character it can't use, so p != e catches "12a"; a number too
    // large for int comes back through ec.
    if (text.empty() || ec != std::errc() || p != e) {
        error = "\"" + text + "\" is not a level number; give a whole number from 0 to " + std::to_string(count - 1) + ".";
        return false;
    }
    // A minus sign does parse, so "-1" gets this far and is refused here. With a count of 12, "11"
    // passes and "12" does not.
    if (v < 0 || v >= count) {
        error = "there is no level " + text + "; the levels are numbered 0 to " + std::to_string(count - 1) + ".";
        return false;
    }
    out = v;
    return true;
}

// ---- starting a level ------------------------------------------------------------------------

void GameManager::scheduleStart(std::function<void()> start) {
    _pendingStart.stop();
    _pendingStart = GameExtension::WaitNewFrame(this, std::move(start));
}

void GameManager::ShowLevel(int level) {
    gameModel->SetCurrentLevel(level);
    // The level is recorded at once, but the start reads it back from the model when the frame
    // comes.
    scheduleStart([this] { StartLevel(gameModel->CurrentLevel()); });
}

void GameManager::PlayLevel(int level) {
    scheduleStart([this, level] { StartLevel(level); });
}

void GameManager::PlayLevelIp() {
    scheduleStart([this] {
        const LevelData* c = GameModel::Catalogue();
        int level = 0;
        std::string error;
        // tmp is read when the start runs, not when it is requested. Text that doesn't parse is
        // logged and leaves the running level and the current level as they were.
        if (!ParseLevelNumber(tmp, c ? c->Count() : 0, level, error)) {
            log::error("GameManager: " + error);
            return;
        }
        gameModel->SetCurrentLevel(level);
        StartLevel(level);
    });
}

void GameManager::stopCountDown() {
    _crContDown.stop();
    _crContDown = {};
    // Moving the run makes any report still on its way from the old timer stale: one that captured
    // run 3 no longer matches 4.
    ++_countDownRun;
    _timeIsUp = false;
}

void GameManager::removeLevel(bool hideUi) {
    ++_levelSerial;   // a flash still fading in for that level now finds nothing to start
    // Rewarded answers requested during this level carry the old stage and are dropped from here
    // on.
    moveStageOn(false);
    if (bgMucBang) bgMucBang->HideBg();
    if (hideUi && uiGamePlay) uiGamePlay->SetActive(false);
    stopCountDown();
    if (BaseLevel* lv = levelPlay.get()) Object::Destroy(lv->gameObject());
    // Cleared by hand so that isPlaying() turns false at once, without depending on when the
    // object is really destroyed.
    levelPlay.reset();
}

bool GameManager::instantiateLevel(int index) {
    std::vector<Template> levels = Levels();
    // This check runs before anything is built or any counter moves, so a refused index changes no
    // state.
    if (index < 0 || index >= static_cast<int>(levels.size()) || !levels[static_cast<size_t>(index)]) {
        log::error("GameManager: catalogue entry " + std::to_string(index) + " has no level template.");
        return false;
    }
    Object* root = Instantiate(levels[static_cast<size_t>(index)], parentLevel, Vec3{0, 0, 0});
    BaseLevel* lv = root ? root->GetComponent<BaseLevel>() : nullptr;
    if (!lv) {
        log::error("GameManager: the template of level " + std::to_string(index) + " carries no level.");
        // An object without a BaseLevel is taken away again rather than left under parentLevel.
        Object::Destroy(root);
        return false;
    }
    // The serial moves only once the new level exists, and ShowLevelPlay captures it afterwards,
    // so its flash belongs to this level.
    ++_levelSerial;
    moveStageOn(false);
    levelPlay = Weak<BaseLevel>(lv);
    return true;
}

void GameManager::StartLevel(int entryLevel) {
    if (levelPlay) removeLevel(true);
    const int count = static_cast<int>(Levels().size());
    // An index outside the catalogue falls back to the first level: with 12 entries, both -1 and
    // 12 give 0. In an empty catalogue 0 is out of range too, and instantiateLevel refuses it.
    const int index = entryLevel >= 0 && entryLevel < count ? entryLevel : 0;
    if (!instantiateLevel(index)) return;
    ShowLevelPlay();
}

bool GameManager::hintShown() const { return btnHint && btnHint->gameObject()->activeSelf(); }

void GameManager::ShowLevelPlay() {
    if (bgMucBang) bgMucBang->HideBg();
    if (btnHint) {
        const int lv = gameModel->CurrentLevel();
        btnHint->gameObject()->SetActive(std::find(levelNotHint.begin(), levelNotHint.end(), lv) == levelNotHint.end());
    }
    if (uiGamePlay) uiGamePlay->SetActive(true);
    if (menu) menu->Hide();

    const unsigned serial = _levelSerial;
    // The flash may finish after this object is gone, so the callback holds a weak reference and
    // looks it up again.
    Weak<GameManager> self(this);
    GameExtension::ShowFlashWithCallBack(this, [self, serial] {
        GameManager* me = self.get();
        // The level this flash was for has been left: the flash has nothing to start.
        if (!me || serial != me->_levelSerial) return;
        BaseLevel* lv = me->levelPlay.get();
        if (!lv) return;
        lv->ShowView();
        // CountDown takes its starting value from _timeLeft, so this must be set first. Setting it
        // here, in the callback, keeps the flash from costing the player any seconds.
        me->_timeLeft = kLevelSeconds;
        me->CountDown();
        SoundManager::Instance()->PlayGameSound("sound_ui/new_level", false);
        GameServices::ShowBanner();
        me->hideMRecSoon();
        GameServices::LogEvent(FirebaseEvent::Event::ShowLevel(me->gameModel->CurrentLevel()));
    });
}

void GameManager::hideMRecSoon() {
    GameExtension::WaitTimeout(this, [] {
        // The popups are checked when the second is over, so one opened in the meantime keeps the
        // MRec banner on screen.
        if (PopupManager::IsAllPopupOff()) GameServices::HideMRecBanner();
    }, 1.0f);
}

// ---- countdown -------------------------------------------------------------------------------

void GameManager::CountDown() {
    // Must come before the run is captured: it moves the counter, and a run read earlier would
    // make every report of the new countdown stale.
    stopCountDown();
    const unsigned run = _countDownRun;
    const unsigned serial = _levelSerial;
    Weak<GameManager> self(this);
    auto report = [self, run, serial](int64_t seconds) {
        GameManager* me = self.get();
        if (!me || run != me->_countDownRun || serial != me->_levelSerial) return;
        // The last report may overshoot zero; the countdown never shows a negative time.
        if (me->txtTimeLeft) me->txtTimeLeft->text = StringUtils::FormatTimeLeft(std::max<int64_t>(seconds, 0));
        // With reports of 1, 0 and -1, the 0 opens the offer and the -1 only writes zero again.
        // _timeUpRun begins at 0 while the first run is at least 1, so the first countdown is not
        // mistaken for one already reported.
        if (seconds > 0 || me->_timeUpRun == run) return;
        // Once per countdown: the last two reports can both be zero or less.
        me->_timeUpRun = run;
        me->_timeIsUp = true;
        me->openTimeUp();
    };
    _crContDown = Scheduler::StartPersistent(GameExtension::StartCountDownTimer(_timeLeft, report));
}

void GameManager::openTimeUp() {
    // Both act only on this level while it has not ended: a revive paid after the level's own
    // late win would start the countdown again on a won level.
    const unsigned stage = PlayStage::Current();
    Weak<GameManager> self(this);
    // Taking the skip moves the stage on through openResult, so a revive answered after it from
    // the same popup does nothing.
    std::function<void()> skip = [self, stage] {
        GameManager* g = self.get();
        if (g && PlayStage::Still(stage) && g->levelPlay) g->openResult(ResultPlay::Lose);
    };
    std::function<void()> revive = [self, stage] {
        GameManager* g = self.get();
        if (g && PlayStage::Still(stage) && g->levelPlay) g->Revive();
    };
    PopupManager::OpenPopup<TimeUp>([skip, revive](TimeUp* p) { p->ShowView(skip, revive); });
}

void GameManager::Revive() {
    // The time is replaced, not added to: play resumes with 30 seconds. CountDown opens a new run,
    // so the time-up offer can appear again when those are gone.
    _timeLeft = kReviveSeconds;
    CountDown();
}

// ---- results and moving on -------------------------------------------------------------------

std::function<void()> GameManager::nexLevelAction() {
    // The popup may call this after the manager is gone; the action then does nothing.
    Weak<GameManager> self(this);
    return [self] {
        if (GameManager* g = self.get()) g->NexLevel();
    };
}

void GameManager::moveStageOn(bool ended) {
    _levelEnded = ended;
    PlayStage::MoveOn();   // what was asked for before now acts on nothing
}

void GameManager::openResult(ResultPlay result) {
    // The level has ended: its countdown, and whatever was asked for while it ran, are over.
    stopCountDown();
    moveStageOn(true);
    SpriteRef spr = currentSprite();
    std::function<void()> next = nexLevelAction();
    PopupManager::OpenPopup<ResultGame>([spr, result, next](ResultGame* p) { p->ShowView(spr, result, next); });
}

void GameManager::ShowPopupResult(ResultPlay result) {
    log::info(std::string("ShowPopupResult: ") + ResultPlayName(result));
    if (!levelPlay) return;
    // The first result wins: a win signalled after the time-up skip, for example, is logged and
    // dropped.
    if (_levelEnded) {
        log::info("ShowPopupResult: the level has already ended; its result stands");
        return;
    }
    openResult(result);
}

void GameManager::ShowFailResult() {
    if (!levelPlay || _levelEnded) return;
    openResult(ResultPlay::Lose);
}

void GameManager::NexLevel() {
    // A start still waiting would otherwise run on a later frame and replace the level built
    // below.
    _pendingStart.stop();
    if (levelPlay) removeLevel(true);
    const std::vector<ItemLevelData> entries = ItemLevels();
    if (entries.empty()) return;
    int next = gameModel->CurrentLevel() + 1;
    // After the last level play wraps round: with 12 entries, current level 11 gives 12, which
    // becomes 0.
    if (next >= static_cast<int>(entries.size()) || next < 0) next = 0;

    // Checked before SetCurrentLevel, so a player short of keys keeps the old current level and
    // can try the same step again later.
    if (gameModel->Key() < entries[static_cast<size_t>(next)].keyUnlock) {
        Toast::Show(ItemLevel::NotEnoughKeysText(gameModel->Language()), 2);
        // No level to play: the player is back on the list rather than on an empty screen.
        if (uiGamePlay) uiGamePlay->SetActive(false);
        if (menu) menu->ShowView();
        return;
    }
    gameModel->SetCurrentLevel(next);
    if (!instantiateLevel(next)) {
        if (menu) menu->ShowView();
        return;
    }
    SoundManager::Instance()->PlayGameSound("sound_ui/chuyen_lv", false);
    ShowLevelPlay();
}

void GameManager::BackMenu() {
    ShowInter();
    // Without this, a start requested just before leaving would open a level over the menu.
    _pendingStart.stop();
    if (levelPlay) removeLevel(false);
    stopCountDown();
    // Hidden here rather than in removeLevel, so it also happens when no level was running.
    if (uiGamePlay) uiGamePlay->SetActive(false);
    if (menu) menu->ShowView();
    hideMRecSoon();
    GameServices::LogEvent(FirebaseEvent::Event::MENU_CLICK);
}

void GameManager::Replay() {
    ShowInter();
    // The old level stays until the next frame, when StartLevel removes it and builds a fresh one
    // with the full time.
    scheduleStart([this] { StartLevel(gameModel->CurrentLevel()); });
    GameServices::LogEvent(FirebaseEvent::Event::REPLAY_CLICK);
}

// ---- popups ----------------------------------------------------------------------------------

void GameManager::PauseGame() {
    SpriteRef spr = currentSprite();
    PopupManager::OpenPopup<Pause>([spr](Pause* p) { p->ShowView(spr); });
}

void GameManager::PauseGame2() {
    ShowInter();
    std::function<void()> next = nexLevelAction();
    // The leading :: is needed because inside this class the plain name PauseGame means the
    // method, not the popup type.
    PopupManager::OpenPopup<::PauseGame>([next](::PauseGame* p) { p->ShowView(next); });
}

void GameManager::NextLevelPopup() {
    ShowInter();
    std::function<void()> next = nexLevelAction();
    // Skipping goes through NexLevel, so the key requirement of the next level applies here as
    // well.
    PopupManager::OpenPopup<SkipLevel>([next](SkipLevel* p) { p->ShowView(next); });
}

void GameManager::ShowHint() {
    if (!levelPlay || _levelEnded) return;
    // Two marks are kept: the stage decides whether the hint may still open, the serial whether
    // the time-up offer still belongs to this level once the hint is closed.
    const unsigned serial = _levelSerial;
    const unsigned stage = PlayStage::Current();
    Weak<GameManager> self(this);
    GameServices::ShowRewardedVideo([self, serial, stage](bool) {
        GameManager* g = self.get();
        // The answer can come seconds later; a hint for a level that has ended is no use.
        if (!g || !PlayStage::Still(stage) || !g->levelPlay) {
            log::info("ShowHint: the rewarded video was answered after its level ended or was left; no hint");
            return;
        }
        PopupManager::OpenPopup<HintPopup>([self, serial](HintPopup* p) {
            p->ShowView();
            GameManager* me = self.get();
            // Time ran out while the video played: the hint is still paid for, but the
            // time-up offer must be back once it is read, or the level runs on at 00:00.
            if (!me || !me->_timeIsUp) return;
            p->SetAfterClose([self, serial] {
                GameManager* g2 = self.get();
                // _timeIsUp is tested again because a countdown started or stopped while the hint
                // was open clears it, and the offer is then out of date.
                if (g2 && serial == g2->_levelSerial && g2->_timeIsUp) g2->openTimeUp();
            });
        });
    }, FirebaseEvent::RewardAdsType::HINT);
}

// ---- interstitials ---------------------------------------------------------------------------

void GameManager::ShowInter() {
    if (!_isShowInter) return;
    // Lowered before the ad is requested, so further calls in the same period, such as a replay
    // followed by a return to the menu, ask for nothing.
    _isShowInter = false;
    GameServices::ShowInterstitial("", nullptr);
}

void GameManager::SetUpRenewSession() {
    // Ends the earlier timer so that calling this again never leaves two of them raising the flag.
    if (_renewSessionTween) _renewSessionTween->Kill();
    const float period = GameServices::SecondToRenew();
    // The tick only sets a flag, so three idle periods still earn one ad, not three. Ignoring the
    // time scale keeps it counting while game time is slowed or stopped.
    _renewSessionTween = tw::DelayedCall(this, period, [this] { _isShowInter = true; }, /*ignoreTimeScale=*/true);
    _renewSessionTween->SetLoops(-1);
}
