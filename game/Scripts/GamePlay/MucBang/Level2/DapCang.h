// A hammering step: each blow (at most one per 0.3 s while the hammer is dragged) shows the next
// frame of a cracking sequence; the step is done once every frame has been shown and the hammer
// is let go. The shrimp's claws crack this way, and the scooter's bent wheel is hammered straight
// with the same component (DapBanhXe).
//
// Callers: Init(), then DapCangDone(done), each time the step is played; done runs once.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>
#include <vector>

// The hammer: clamped to its box while dragged, rings while held.
class Hammer : public DragItem {
public:
    static constexpr float kLeft = 300, kRight = 350, kTop = 200, kBottom = 450;   // anchored box

    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

class DapCang : public engine::Component {
public:
    static constexpr float kBlowTime = 0.3f;     // seconds between a blow and its frame
    static constexpr float kSwingAngle = 20;     // degrees
    static constexpr float kSwingTime = 0.1f;

    bool isDone = false;                         // read by the owner
    Hammer* hammer = nullptr;
    engine::Image* imgCang = nullptr;            // the object being cracked
    engine::Object* trsBua = nullptr;            // the hammer's swinging head
    std::vector<engine::SpriteRef> frameDap;     // the cracking frames, in order

    void Init();
    void DapCangDone(std::function<void()> done);

    void OnEnable() override;

    int frameIndex() const { return _frameDap; }
    bool blowPending() const { return _isDap; }

private:
    void OnHammerDrag();
    void OnHammerDown();
    void OnHammerUp();

    std::function<void()> _done;
    engine::TweenPtr _sqDap;
    engine::TweenPtr _blow;
    bool _isDap = false;
    int _frameDap = 0;
    bool _bound = false;
};
