// The peeling frame: a pop-up over the board that opens one sub-step at a time, cracking the
// left claw, cracking the right claw or cutting the tail shell, and closes when it is done.
#pragma once
#include "Scripts/GamePlay/MucBang/Knife.h"
#include "Scripts/GamePlay/MucBang/Level2/DapCang.h"
#include "Scripts/PopupManager/AnimPopup.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>

// The tail cut: slide the knife down the guide line; past the bottom the shell splits.
class CatDuoi : public engine::Component {
public:
    Knife* knife = nullptr;
    bool isDone = false;
    engine::Object* rectDao = nullptr;                // the knife's rectangle
    engine::Object* line = nullptr;                   // the cutting guide
    engine::Object* voTomChuaCat = nullptr;           // the uncut shell
    engine::Image* imgVoTomCat = nullptr;             // the cut shell

    static constexpr engine::Vec2 kKnifeStart{198, 12};
    static constexpr engine::Vec2 kKnifeAside{352, -41};
    static constexpr float kCutY = -750;              // the knife's anchored y that cuts

    void Init();
    void CatDuoiDone(std::function<void()> done);
    void OnCatDuoi(bool isDrag);

private:
    engine::TweenPtr _sqCat;
    std::function<void()> _done;
};

class FrameBocTom : public engine::Component {
public:
    CatDuoi* catDuoi = nullptr;
    DapCang* dapCangLeft = nullptr;
    DapCang* dapCangRight = nullptr;
    AnimPopup* anim = nullptr;                        // the frame's opening and closing

    void Init();                                      // re-arms all three sub-steps
    void ShowDapCangLeft(std::function<void()> done);
    void ShowDapCangRight(std::function<void()> done);
    void ShowCatDuoi(std::function<void()> done);
    bool IsDone() const;
    bool IsDoneDuoi() const;
    bool IsDoneCangLeft() const;
    bool IsDoneCangLRight() const;

private:
    void Open();
    std::function<void()> Closing(std::function<void()> done);
};
