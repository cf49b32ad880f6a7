// The pizza level: roll the dough, rub on the sauce and the cheese, top it with sausage and
// shrimps, bake it, then cut it three times. The dish then goes to the eating scene
// (MucBangSignals); this level never reports a result itself.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/MucBang/Lv1/CanBot.h"
#include "Scripts/GamePlay/MucBang/Lv1/EventClick.h"
#include "Scripts/GamePlay/MucBang/Lv1/LevelOneData.h"
#include "Scripts/GamePlay/MucBang/Lv1/Pizza.h"

#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <vector>

class lvOneMuc : public BaseLevel {
public:
    Pizza* pizza = nullptr;
    engine::Object* thot = nullptr;              // the board
    engine::Object* lo = nullptr;                // the oven
    engine::Object* cuaLoDong = nullptr;         // oven door closed / open
    engine::Object* cuaLoMo = nullptr;
    engine::Object* frameProgress = nullptr;     // the oven's timer
    engine::Object* daocatBanh = nullptr;        // the pizza cutter
    engine::Object* nguyenLieu = nullptr;        // the ingredient panel
    engine::Skeleton* skeletonPizzaChin = nullptr;   // the baked pizza; animations 0..2 are the cuts
    engine::Skeleton* laplanh = nullptr;         // the finishing sparkle
    engine::Image* imgCanPizza = nullptr;        // the dough sheet while it is rolled
    engine::Image* imgProgress = nullptr;        // the timer's fill
    engine::Skeleton* line = nullptr;            // the cutter's guide line
    CanBot* canBot = nullptr;
    std::vector<engine::SpriteRef> frCanBot;     // dough frames, lump to sheet
    EventClick* btnSotCaChua = nullptr;
    EventClick* btnChess = nullptr;
    EventClick* btnXucXich = nullptr;
    EventClick* btnTom = nullptr;
    engine::SequencePtr _sqLevel;
    bool _isLan = false;                          // a dough frame was just shown: the pin is busy
    int _frCan = 0;                               // the next dough frame

    static constexpr float kRollPause = 0.3f;     // seconds between two dough frames
    static constexpr float kPizzaLimitX = 130;    // the pizza's clamp inside the oven, anchored
    static constexpr float kPizzaLimitTop = 300;
    static constexpr float kOvenRadius = 0.8f;    // world units: a raw pizza this close goes in
    static constexpr float kBoardRadius = 0.7f;   // world units: a baked pizza this close goes on the board
    static constexpr float kBakeSeconds = 2.0f;
    static constexpr float kStopRadius = 0.5f;    // anchored units: the cutter stands at a stop

    // The cuts: open windows of the cutter's turn (degrees counter-clockwise from up).
    struct CutWindow { float greenLo, greenHi, cutLo, cutHi; int anim; };
    static constexpr CutWindow kCuts[3] = {{0, 4, 0, 5, 0}, {56, 62, 56, 62, 1}, {296, 302, 296, 302, 2}};

    TypeLevel typeLevel() const override { return TypeLevel::MucBang; }
    void ShowView() override;

    const LevelOneData& lvl1() const;

    void Start() override;
    void Update() override;

    void StatusObj();
    void CanBotDrag(bool isDrag);
    void InitSotCaChua();
    void ShowChess();
    void InitChess();
    void ChessDone();
    void PressXucXich();
    void PressTom();
    void DoneXucXich();
    void DonTom();
    void PizzaLimitDrag(bool dd);
    void DragPizzaInLo();
    void DragPizzaChinInThot();
    void StatusLineCat();
    void CatPizza();

    float CutterTurn() const;                     // z of the cutter, in [0, 360)
    int CutterStop() const;                       // 1..3 when the cutter stands at that stop, else 0
    int cutsDone() const { return _cutsDone; }

    static engine::Color LineRed() { return {1, 0, 0, 1}; }
    static engine::Color LineGreen() { return {0, 1, 0, 1}; }

private:
    void TurnCutter();
    int _cutsDone = 0;
    bool _dishSent = false;
};

// The level's template: kitchen counter, board, pin, ingredient panel, oven and cutter.
engine::Template lvOneMucTemplate();
