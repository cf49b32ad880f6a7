/*
 * Lets a popup's action run at most once per opening by pairing an opening counter with a done
 * flag. OnEnable and Reopen both go through beginOpening, which moves the counter on and clears
 * the flag. A rewarded answer must match the counter, the flag and the play stage noted at the ask
 * before its action runs. CloseAndRun wraps such an action so that the popups on screen start
 * closing first.
 */
#include "Scripts/PopupManager/BaseUIPopup.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/PlayStage.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"

#include "engine/log/log.h"

void BaseUIPopup::Awake() {
    if (!animPopup) animPopup = GetComponent<AnimPopup>();
}

void BaseUIPopup::Start() {
    engine::Weak<BaseUIPopup> self(this);
    auto close = [self] {
        if (BaseUIPopup* p = self.get())
            if (!p->isClosing()) p->OnClose();
    };
    if (btnClose) btnClose->onClick.AddListener(close);
    if (btnBgClose) btnBgClose->onClick.AddListener(close);
}

void BaseUIPopup::OnEnable() { beginOpening(); }

void BaseUIPopup::beginOpening() {
    // A video asked for at generation 3 and answered after a reopening finds 4 here and is
    // dropped, even though actionDone_ is false again.
    ++openGeneration_;
    actionDone_ = false;
}

// The object is still active while it shrinks, so OnEnable does not fire again and the new opening
// has to be counted here.
void BaseUIPopup::Reopen() {
    beginOpening();
    if (animPopup) animPopup->PlayOpen();
}

void BaseUIPopup::OnClose() {
    if (animPopup) animPopup->OnClose();
    else gameObject()->SetActive(false);
    GameServices::HideMRecBanner();
    engine::Signals::Get<ShowInterSignals>().Dispatch();
}

bool BaseUIPopup::CanAct() const {
    return gameObject()->activeInHierarchy() && !isClosing() && !actionDone_;
}

void BaseUIPopup::RunOnce(const std::function<void()>& action) {
    if (!CanAct()) return;
    // Set before the action runs, so an action that comes back into RunOnce is refused, and one
    // that reopens this popup keeps the flag beginOpening has just cleared.
    actionDone_ = true;
    if (action) action();
}

std::function<void()> BaseUIPopup::CloseAndRun(std::function<void()> action) {
    engine::Weak<BaseUIPopup> self(this);
    return [self, action = std::move(action)] {
        BaseUIPopup* p = self.get();
        if (!p) return;
        auto run = action;   // whoever holds this step may let it go on the close
        p->closeShown();
        if (run) run();
    };
}

void BaseUIPopup::closeShown() {
    // What opened over this popup while its video was on its way (the time-up offer over a
    // skip) belongs to the screen the action leaves.
    for (auto& w : PopupManager::POPUPS)
        if (BaseUIPopup* o = w.get(); o && o != this && o->gameObject()->activeSelf() && !o->isClosing()) o->OnClose();
    if (gameObject()->activeSelf() && !isClosing()) OnClose();
}

bool BaseUIPopup::rewardPending() { return GameServices::RewardedPending(); }

void BaseUIPopup::RunAfterRewarded(const std::string& where, std::function<void()> action) {
    if (!CanAct() || rewardPending()) return;
    const unsigned generation = openGeneration_;
    const unsigned stage = PlayStage::Current();
    engine::Weak<BaseUIPopup> self(this);
    GameServices::ShowRewardedVideo([self, generation, stage, where, action = std::move(action)](bool) {
        BaseUIPopup* p = self.get();
        // A late answer for an earlier opening, or for a popup already gone, pays for nothing.
        if (!p || p->openGeneration_ != generation || p->actionDone_) return;
        if (!PlayStage::Still(stage)) {
            engine::log::info(where + ": the rewarded video was answered after its level ended or was left; nothing is paid");
            return;
        }
        // CanAct is not asked again here: a popup hidden or closing since the ask still runs its
        // action, as long as it was not opened anew.
        p->actionDone_ = true;
        if (action) action();
    }, where);
}

void BaseUIPopup::RewardedSkip(const std::string& where, const std::function<void()>& skip) {
    // The same test as in RunAfterRewarded, made earlier so that a refused tap logs no click.
    if (!CanAct() || rewardPending()) return;
    GameServices::LogEvent(FirebaseEvent::Event::NEXT_LEVEL_CLICK, {{FirebaseEvent::Param::WHERE, where}});
    RunAfterRewarded(where, CloseAndRun(skip));
}
