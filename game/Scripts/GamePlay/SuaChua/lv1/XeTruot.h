// The scooter of the scooter repair level and its parts: the broken wheel to pull off and the new
// one to fit, the wheel-hammering panel, and the scooter's own layers and images, on which the
// level plays the cleaning mechanics (CleaningSteps.h) step by step.
#pragma once
#include "Scripts/GamePlay/MucBang/Level2/DapCang.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/PopupManager/AnimPopup.h"

#include <functional>
#include <vector>

// The broken wheel: brought to the front when touched; once the body is painted it blinks and
// a tap on it opens the hammering panel.
class BanhXeTruot : public DragItem {
public:
    engine::Image* imgBorderSelect = nullptr;     // highlight, hidden at the start
    engine::Button* btnSelect = nullptr;          // tap target, shown by SetSelect
    engine::TweenPtr _sq;                         // the border's blinking

    void OnPointerDown(engine::PointerEventData& e) override;
    void SetSelect(std::function<void()> selectDone);
};

class KeoCaoSu : public DragItem {};              // a rubber scrap
class DapBanhXe : public DapCang {};              // the wheel hammered straight

// The wheel-hammering panel (opens with its popup animation whenever it is shown).
class BgRepair : public engine::Component {
public:
    DapCang* dapBanhXe = nullptr;
    void RePair(std::function<void()> done);
};

class XeTruot : public engine::Component, public VehicleWash {
public:
    static constexpr float kPullDistance = 1.0f;   // world units the wheel must be pulled
    static constexpr float kFitRadius = 1.0f;      // new wheel dropped this close to its place
    static constexpr float kSettleTime = 0.5f;

    RubfoilManager* banXe = nullptr;              // mud over the body
    RubfoilManager* xitSonHong = nullptr;         // old coat over the pink body
    RubfoilManager* xitSonXam = nullptr;          // rust over the silver front
    RubfoilManager* scXoayBotTemplate = nullptr;  // the swirl template
    BanhXeTruot* banhXeTruot = nullptr;
    std::vector<DragItem*> racBamXe;              // rubber scraps (the chain doesn't use them)
    DragItem* banhXeSin = nullptr;                // the new wheel, hidden at the start
    engine::Object* stickerStar = nullptr;
    engine::Object* stickerDog = nullptr;
    engine::Object* stickerToe = nullptr;
    engine::Object* frameProgress = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Object* parentXoayBot = nullptr;
    std::vector<engine::Image*> bot;              // foam spots, hidden at the start
    std::vector<engine::Image*> xoayBotPos;       // swirl markers
    engine::Image* imgBanXe = nullptr;            // the dirty look, faded out after scrubbing
    engine::Object* posBanhXeKeoRa = nullptr;     // where the pulled-off wheel is laid down
    std::vector<RubfoilManager*> _xoays;          // spawned swirls
    std::function<void()> _done;
    engine::TweenPtr _sq;

    void Start() override;

    void InitKeoBanhXe(std::function<void()> done);
    void InitBanXe(std::function<void()> done, engine::Object* tip, float scale);
    void CheckXitXeDone(std::function<void()> done);
    void CheckDoneXoayBotShow(std::function<void()> done);
    void InitXoayBot(engine::Object* tip, float scale);
    void InitSonHong(std::function<void()> done, engine::Object* tip, float scale);
    void InitSonXam(std::function<void()> done, engine::Object* tip, float scale);
    void SelectBanhXe(std::function<void()> done);
    void BanhXeRepairDone(std::function<void()> done);
    void ShowStickerStar();
    void ShowStickerDog();
    void ShowStickerToe();
    void IniDutKeoCaoSu();
    void GetXoayXe(engine::Object* parent);       // authoring: every image under parent

    ProgressBar bar() const { return {frameProgress, imgFill}; }

private:
    void Wire();
    void BeginPaint(RubfoilManager* layer, std::function<void()> done, engine::Object* tip, float scale);
    // Every release of item while both live goes to handle.
    void OnRelease(DragItem* item, void (*handle)(XeTruot&, DragItem&));
    // True once item is pulled kPullDistance from where it started; short of it, it goes back.
    static bool PulledFar(DragItem& item);
    // Out of the finger and slid to `to`, then the step is done.
    void Settle(DragItem& item, engine::Vec2 to);
    bool _wired = false;
};
