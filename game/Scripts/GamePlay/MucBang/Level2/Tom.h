// The shrimp: its six parts, the dirt layer the brush scrubs off with its washing bar, the
// dirty look the rinse fades, and the three highlights (buttons) that choose a claw or the
// tail for peeling.
#pragma once
#include "Rubfoil/Scripts/EraseBrush.h"
#include "Rubfoil/Scripts/Rubfoil.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>
#include <memory>
#include <vector>

class Tom : public engine::Component {
public:
    RubfoilManager* bunTom = nullptr;                 // the dirt over the shrimp
    engine::Image* cangTrai = nullptr;                // left claw
    engine::Image* cangPhai = nullptr;                // right claw
    engine::Image* head = nullptr;
    engine::Image* duoi = nullptr;                    // tail
    engine::Image* leftLeg = nullptr;
    engine::Image* legRight = nullptr;
    std::vector<engine::Image*> banTom;               // the dirty look on each part of the shell, faded by the rinse
    engine::Image* lightSelectCangLeft = nullptr;
    engine::Image* lightSelectCangRight = nullptr;
    engine::Image* lightSelectDuoi = nullptr;
    engine::Image* imgFill = nullptr;                 // the washing bar's fill
    engine::Object* rectTom = nullptr;                // the shrimp's own rectangle
    engine::Object* rectcangTrai = nullptr;
    engine::Object* rectcangPhai = nullptr;
    engine::Object* frameProgress = nullptr;          // the washing bar
    engine::Button* btnCangTrai = nullptr;
    engine::Button* btnCangPhai = nullptr;
    engine::Button* btnThan = nullptr;
    float progressChai = 0;                           // washing progress, whole percent

    static constexpr float kMoveTime = 0.5f;
    static constexpr float kRinseTime = 1.0f;

    void Awake() override;                            // binds the three buttons

    void OnSelectBocTom(std::function<void()> dapCangLeft, std::function<void()> dapCangRight,
                        std::function<void()> catDuoi);
    engine::Vec2 AnCorPosTom() const;
    // Each claw takes the world rotation (0, 0, its angle) and the anchored position given.
    void RotateCang(float rotateLeft, float rotateRight, engine::Vec2 posLeft, engine::Vec2 posRight);
    void SetTom(engine::Object* parent, engine::Vec2 pos);   // under parent at pos (anchored)
    void MoveTom(engine::Vec2 from, engine::Vec2 to, std::function<void()> moveDone = {});
    void InitScratch(std::shared_ptr<const EraseBrush> texture, float scale);
    void SetActiveBunTom(bool active);
    void OnEraseProgress(float progress);
    void OnToolDragItem(bool isDrag);                 // the brush's drag event
    void Chai(std::function<void(float, bool)> chai);
    void SetBanTom();                                 // the rinse fades the dirty look
    void SetLightSelectCang(float alpha);
    void SetLightSelectCangLeft(float alpha);
    void SetLightSelectCangRight(float alpha);
    void SetLightSelectDuoi(float alpha);
    // A null sprite keeps that part's look; all six then take their native sizes.
    void SetSpriteTom(engine::SpriteRef dau, engine::SpriteRef than, engine::SpriteRef cangLeft,
                      engine::SpriteRef cangRight, engine::SpriteRef chanTrai, engine::SpriteRef chanPhai);

private:
    static void SetLight(engine::Image* light, engine::Button* btn, float alpha);

    std::function<void(float, bool)> _chai;
    std::function<void()> _dapCangLeft, _dapCangRight, _catDuoi;
    engine::TweenPtr _sqTom;
    bool _progressBound = false;
};
