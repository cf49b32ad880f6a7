#include "Scripts/PopupManager/AnimPopup.h"

void AnimPopup::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void AnimPopup::OnDisable() {
    // A popup hidden mid-animation (another popup took the screen) must not be hidden again
    // later by its stale sequence, nor keep a half-faded look for its next opening.
    stop();
    closing_ = false;
}

void AnimPopup::stop() {
    if (mainSequence) mainSequence->Kill();
    mainSequence.reset();
}

void AnimPopup::PlayOpen() {
    stop();
    closing_ = false;
    // The panel's place and sizes first: the sequence below takes its sizes as they are now.
    if (engine::Object* up = gameObject()->parent())
        if (auto* placement = up->GetComponentInParent<IPopupPlacement>()) placement->PlaceForOpening(*this);
    if (canvasGroup) {
        canvasGroup->blocksRaycasts = true;   // nothing behind an open popup takes a tap
        canvasGroup->interactable = true;
        canvasGroup->alpha = 0;
    }
    if (content) content->localScale = {startSize, startSize, 1};
    auto seq = engine::tw::Seq(this);
    if (content) seq->Append(engine::tw::Scale(content, middleSize, firstTime));
    else seq->AppendInterval(firstTime);
    if (canvasGroup) seq->Join(engine::tw::Fade(canvasGroup, 1, firstTime));
    if (content) seq->Append(engine::tw::Scale(content, endSize, secondTime));
    else seq->AppendInterval(secondTime);
    mainSequence = seq;
}

void AnimPopup::OnClose() {
    stop();
    closing_ = true;
    if (content) content->localScale = {endSize, endSize, 1};
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        // A closing popup still covers the screen but its buttons are spent: a second tap on
        // "skip" while it shrinks would otherwise run the skip again.
        canvasGroup->interactable = false;
    }
    auto seq = engine::tw::Seq(this);
    if (content) seq->Append(engine::tw::Scale(content, middleSize, firstTime));
    else seq->AppendInterval(firstTime);
    if (content) seq->Append(engine::tw::Scale(content, startSize + 0.1f, firstTime));
    else seq->AppendInterval(firstTime);
    if (canvasGroup) seq->Join(engine::tw::Fade(canvasGroup, 0, firstTime));
    engine::Weak<AnimPopup> self(this);
    seq->AppendCallback([self] {
        if (AnimPopup* a = self.get()) {
            a->closing_ = false;
            a->gameObject()->SetActive(false);
        }
    });
    mainSequence = seq;
}
