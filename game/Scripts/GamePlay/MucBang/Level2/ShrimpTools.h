// The shrimp level's tools: the scrub brush, the water tap on its hose, the stove with its
// switch, the tongs, the shrimp's carrier and the (unused) meat pieces.
#pragma once
#include "Rubfoil/Scripts/EraseBrush.h"
#include "Scripts/GamePlay/Drag/DragItem.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>
#include <memory>

// The scrub brush: a burst of dust and foam whenever the washing progress rises.
class BanChai : public DragItem {
public:
    engine::Skeleton* skeleton = nullptr;             // the burst
    std::shared_ptr<const EraseBrush> textTureErase;  // the eraser shape for the dirt
    float brushScale = 1;
    static constexpr float kBurstTime = 0.5f;

    void OnEnable() override;
    void ShowAnimChai(float progress, bool isChai);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    bool burstShowing() const { return _isBui; }

private:
    float _progress = 0;
    engine::TweenPtr _twHideBui;
    bool _isBui = false;
};

// The tap on its hose: every drag start turns the water on; it runs until 3 s after the
// latest start, then the tap is done.
class VoiNuoc : public DragItem {
public:
    engine::Skeleton* nuocChay = nullptr;             // the running water
    engine::LineGraphic* dayVoi = nullptr;            // the hose; point 1 follows the tap
    static constexpr float kMinX = -350, kMaxX = 350, kMinY = -400, kMaxY = -86;
    static constexpr float kHoseOffsetY = 64;         // the hose meets the tap this far above its centre
    static constexpr float kWaterTime = 3.0f;

    void OnEnable() override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;   // turns the water on instead
    void BatNuoc();
    void OnShowNuocBon(std::function<void(float)> shownuoc) { _shownuoc = std::move(shownuoc); }
    void XaNuocDone(std::function<void()> tatNuoc) { _tatNuoc = std::move(tatNuoc); }

private:
    engine::Vec2 _posInit;
    bool _posRecorded = false;
    std::function<void(float)> _shownuoc;
    std::function<void()> _tatNuoc;
    engine::TweenPtr _timeTatNuoc;
};

// The stove: one switch, which works once.
class BepNauTom : public engine::Component {
public:
    engine::Button* btnBat = nullptr;
    engine::Object* nut = nullptr;                    // the knob: 90 degrees off, 0 on

    void Awake() override;                            // the switch's click
    void ShowView(std::function<void()> bat);
    void OnBatBap();
    bool isOn() const { return _isBatBep; }

private:
    bool _isBatBep = false;
    std::function<void()> _bat;
};

class Kep : public DragItem {};          // the tongs
class ConTomDrag : public DragItem {};   // carries the shrimp: sits on the shrimp's own rectangle

// A meat piece of the level's data; switched off at the start and not used further.
class ThitTom : public DragItem {
public:
    engine::Object* _rectTransform = nullptr;
    engine::Image* imgThit = nullptr;
    engine::Vec2 _posInit;
    engine::TweenPtr _sqPos;

    bool IsActive() const;
    void SetRayCast(bool ray);
    void InitPosThit();
};
