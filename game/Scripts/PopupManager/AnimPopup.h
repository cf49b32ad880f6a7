// The one opening and closing animation every popup shares: the panel pops from 0.7 to a
// slight overshoot and settles at 1 while the whole popup fades in; closing runs it backwards
// and hides the popup at the end.
#pragma once
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

class AnimPopup;

// Decides where a popup's panel stands and how large it rests while the popup is shown (the
// popup layer keeps panels clear of an advertisement). Asked once before each opening, so the
// opening already runs at the panel's final place and size; the panel is left there until the
// popup has closed.
class IPopupPlacement {
public:
    virtual ~IPopupPlacement() = default;
    virtual void PlaceForOpening(AnimPopup& popup) = 0;
};

class AnimPopup : public engine::Component {
public:
    engine::Object* content = nullptr;          // the panel that scales
    engine::CanvasGroup* canvasGroup = nullptr; // found on the same object when left empty
    engine::SequencePtr mainSequence;
    float startSize = 0.7f;                     // = 0.7
    float middleSize = 1.05f;                   // = 1.05
    float endSize = 1.0f;                       // = 1
    float firstTime = 0.2f;                     // = 0.2 s
    float secondTime = 0.1f;                    // = 0.1 s

    void Awake() override;
    void OnEnable() override { PlayOpen(); }
    void OnDisable() override;

    void PlayOpen();                            // also used to bring back a popup that was closing
    void OnClose();                             // ends with the popup's object hidden
    bool isClosing() const { return closing_; }
    // Opening or closing: the panel's scale belongs to the animation.
    bool isAnimating() const { return mainSequence && mainSequence->IsActive(); }

private:
    void stop();
    bool closing_ = false;
};
