// The hand tools of the repair levels, reused by the cleaning and pet levels. Each tool only
// gives physical feedback (tilt, animation, looping sound); what it does to the scene is up to
// the level holding it, through the draggable item's events.
//
// Every override runs the draggable item's own handler first (so the level's listeners run
// before the tool's tilt, animation and sound), then its own feedback, which runs on every
// press and release that reaches the tool, dragging on or not.
//
//   BanChaiXe  scrub brush       press: "cha" looped            release: stop
//   ReLauXe    rag (dauChui)     press: tilt -15, "cha" looped  release: tilt 0, stop
//   BinhXitBot foam spray        press: tilt -15, anim 1 looped, spray looped
//                                release: tilt 0, anim 0 looped, stop
//   XitSon     paint spray can   press: tilt -15, spray looped  release: tilt 0, stop
//   BinhXit    scooter bottle    press: tilt _angleRotate, spray looped  release: tilt 0, stop
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/skeleton/skeleton.h"

class BanChaiXe : public DragItem {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

class ReLauXe : public DragItem {
public:
    static constexpr float kTilt = -15;
    engine::Object* dauChui = nullptr;            // the head that wipes: tool tip of erasable layers

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

class BinhXitBot : public DragItem {
public:
    static constexpr float kTilt = -15;
    engine::Object* botXit = nullptr;             // the nozzle that sprays foam
    engine::Skeleton* anim = nullptr;             // 0 idle, 1 spraying

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void XitBot(int index);                       // animation `index`, looped
};

class XitSon : public DragItem {
public:
    static constexpr float kTilt = -15;
    engine::Object* sonXit = nullptr;             // the nozzle that sprays paint
    engine::Skeleton* anim = nullptr;             // 0 spraying

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void XitSonYen(bool loop);                    // animation 0 with the loop flag
    void XitSonXe();                              // animation 0 three times over, not looped
};

// The scooter's refillable bottle: a foam set-up and two paint set-ups (pink, silver) that tilt
// the other way when pressed.
class BinhXit : public DragItem {
public:
    static constexpr float kFoamTilt = -15;
    static constexpr float kPaintTilt = 15;
    engine::Object* sonXit = nullptr;             // nozzle used for paint
    engine::Object* botXit = nullptr;             // nozzle used for foam
    engine::Skeleton* animXit = nullptr;          // 0 idle, 1 shake, 2 spraying
    engine::SkeletonDataRef xitBot;               // the foam bottle's look
    engine::SkeletonDataRef xitSon;               // the paint bottle's look (skins "lo_hong", "lo_bac")

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void InitXitBot();                            // foam: tilt -15, skin "default"
    void InitXitHong();                           // pink paint: tilt 15, skin "lo_hong"
    void InitXitXam();                            // silver paint: tilt 15, skin "lo_bac"
    void SetAnimXit(int index, bool loop);
    void RemoveAllListener();                     // pointer down, pointer up and drag listeners

    float angleRotate() const { return _angleRotate; }

private:
    void SetUp(float angle, const char* skin, const engine::SkeletonDataRef& data);
    float _angleRotate = kFoamTilt;
};

class SwirlChain;

// One frame of the brush and the rag over a swirl chain, each given only while it is dragged:
// the brush scrubs the foam into swirls; the rag moves the bar and lets the swirls near its
// head take erasing.
void DraggedToolsPass(SwirlChain& chain, BanChaiXe* draggedBrush, ReLauXe* draggedRag);
