#include "Scripts/PopupManager/BaseUIPopup.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/GameServices.h"

#include "engine/time/scheduler.h"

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
    ++openGeneration_;
    actionDone_ = false;
    rewardPending_ = false;
}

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
    actionDone_ = true;
    if (action) action();
}

std::function<void()> BaseUIPopup::CloseAndRun(std::function<void()> action) {
    engine::Weak<BaseUIPopup> self(this);
    return [self, action = std::move(action)] {
        BaseUIPopup* p = self.get();
        if (!p) return;
        auto run = action;   // whoever holds this step may let it go on the close
        p->OnClose();
        if (run) run();
    };
}

void BaseUIPopup::RunAfterRewarded(const std::string& where, std::function<void()> action) {
    if (!CanAct() || rewardPending_) return;
    rewardPending_ = true;
    const unsigned generation = openGeneration_;
    engine::Weak<BaseUIPopup> self(this);
    engine::Scheduler::After(this, kRewardWaitSeconds, [self, generation] {
        BaseUIPopup* p = self.get();
        if (p && p->openGeneration_ == generation) p->rewardPending_ = false;
    }, engine::TimeMode::Unscaled);
    GameServices::ShowRewardedVideo([self, generation, action = std::move(action)](bool) {
        BaseUIPopup* p = self.get();
        // A late answer for an earlier opening, or for a popup already gone, pays for nothing.
        if (!p || p->openGeneration_ != generation) return;
        p->rewardPending_ = false;
        if (p->actionDone_) return;
        p->actionDone_ = true;
        if (action) action();
    }, where);
}
