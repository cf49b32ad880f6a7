// Base of every popup: its close buttons, the shared closing rules, and the guard that lets
// each popup's action run once per opening.
#pragma once
#include "Scripts/PopupManager/AnimPopup.h"

#include "engine/ui/ui.h"

#include <functional>
#include <string>

class BaseUIPopup : public engine::Component {
public:
    AnimPopup* animPopup = nullptr;             // found on the same object when left empty
    engine::Button* btnClose = nullptr;         // optional
    engine::Button* btnBgClose = nullptr;       // optional, over the dimmed background

    void Awake() override;
    void Start() override;                      // popups that add buttons run this first
    void OnEnable() override;                   // popups that override it run this first

    // Closing animation, medium rectangle hidden, and at once (not when the animation ends)
    // a moment for an interstitial.
    virtual void OnClose();

    bool isClosing() const { return animPopup && animPopup->isClosing(); }
    // Called by the popup manager when a popup asked for again is still shrinking away.
    void Reopen();

protected:
    // Whether a button of this popup may still act: open, not closing, action not yet run.
    bool CanAct() const;
    // Runs `action` now, at most once for this opening.
    void RunOnce(const std::function<void()>& action);
    // Asks for a rewarded video and, when it reports back (whatever its outcome), runs `action`
    // at most once for this opening, and only while the play stands where it stood at the ask
    // (PlayStage: the same level, neither ended nor left since); an answer that comes later is
    // dropped and logged. While any rewarded request of the game is on its way, asking does
    // nothing, so a player tapping "skip" twice skips one level, not two; the request's end
    // (its answer, the facade's given-up wait, its video closed early) frees every button.
    void RunAfterRewarded(const std::string& where, std::function<void()> action);
    // The rewarded skip of the skip offers (pause with skip, skip level, time-up): logs
    // "next_level_click" with the popup's placement (its FirebaseEvent::RewardAdsType) as
    // "where", then after the video closes and runs what `skip` holds.
    void RewardedSkip(const std::string& where, const std::function<void()>& skip);
    static bool rewardPending();                // a rewarded request of the game is on its way
    // A step that closes this popup (or whatever popup opened over it meanwhile) and then runs
    // `action`, which it keeps a copy of, so a refill of this popup on the close leaves it as it
    // was. Does nothing once the popup is gone.
    std::function<void()> CloseAndRun(std::function<void()> action);

private:
    void beginOpening();
    void closeShown();
    unsigned openGeneration_ = 0;
    bool actionDone_ = false;
};
