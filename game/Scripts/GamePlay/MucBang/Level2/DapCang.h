// A hammering step: drag the hammer over the object and every blow shows the next frame of the
// cracking sequence; once every frame is shown, letting go of the hammer completes the step.
//
// Calling order, every time the step is played: Init(), then DapCangDone(done); the owner
// closes whatever frame holds the step from `done`. The shrimp level cracks its claws with it
// and the repair levels hammer their wheels with it unchanged.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>
#include <vector>

// The hammer: kept inside its box while dragged, clanging while held.
class Hammer : public DragItem {
public:
    // The box, in anchored units of the hammer's parent.
    static constexpr float kMinX = -300, kMaxX = 350, kMinY = -450, kMaxY = 200;

    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

class DapCang : public engine::Component {
public:
    static constexpr float kFrameDelay = 0.3f;    // seconds between a blow and its frame
    static constexpr float kSwingAngle = 20;      // degrees the head swings while held
    static constexpr float kSwingTime = 0.1f;

    bool isDone = false;                          // read by the owner: this part is finished
    Hammer* hammer = nullptr;
    engine::Image* imgCang = nullptr;             // the object being cracked
    engine::Object* trsBua = nullptr;             // the hammer's head, which swings
    std::vector<engine::SpriteRef> frameDap;      // the cracking frames, in order (at least one)

    void Init();                                  // re-arms the step; the hammer draggable
    void DapCangDone(std::function<void()> done); // opens the step on its first frame

    int frameIndex() const { return _frameDap; }  // the next frame to show
    bool framePending() const { return _isDap; }

    void OnEnable() override;

private:
    void OnHammerDrag(bool isDrag);
    void OnHammerDown();
    void OnHammerUp();
    void ShowFrame(int index, bool nativeSize);

    std::function<void()> _done;
    engine::TweenPtr _sqDap;                      // the swing
    engine::TweenPtr _frameCall;                  // the pending frame change
    bool _isDap = false;
    int _frameDap = 0;
    bool _bound = false;
};
