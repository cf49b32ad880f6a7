// The car: rinse the mud off with the jet, foam it, rinse the foam, dry it with the rag, pull
// the dents out and paint over the scratches; and, whenever the player likes, change the flat
// tyre. Won once both the repair and the tyre are done.
//
// The five tools wait on a tray. Pressing the expected one shows the red heart and sends the
// others off the screen; pressing another shows the broken heart and it jumps home when let go.
// After each step all five come back for the next one.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/Popup/LevelHint.h"
#include "Scripts/GamePlay/SuaChua/RepairTools.h"
#include "Scripts/GamePlay/SuaChua/lv3/Car.h"
#include "Scripts/GamePlay/SuaChua/lv3/ToolsLv3Repair.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <vector>

class Lv3Repair : public BaseLevel, public IHintProvider {
public:
    static constexpr float kToolRadius = 0.5f;      // world units: puller to a marker, can to a scratch
    static constexpr float kTyreRadius = 1.0f;      // world units: spare tyre to its place
    static constexpr float kBob = 0.2f;             // world units the spare tyre bobs up

    Car* car = nullptr;
    DayApSuat* dayApSuat = nullptr;
    VoiXitCar* voiXitCar = nullptr;
    XitSon* xitSon = nullptr;
    BinhXitBot* binhXitBot = nullptr;
    ReLauXe* reLauXe = nullptr;
    engine::Button* btnThayLop = nullptr;
    engine::Skeleton* lapLanh = nullptr;
    engine::Object* frameProgressHotLom = nullptr;  // the dent bar
    engine::Image* lopXeHong = nullptr;             // the flat tyre
    engine::Object* lopXeSin = nullptr;             // the new tyre in place, hidden at the start
    engine::Object* posVoi = nullptr;
    engine::Object* posXitBot = nullptr;
    engine::Object* posRe = nullptr;
    engine::Object* posDay = nullptr;
    engine::Object* posSon = nullptr;
    std::vector<engine::Object*> lomXe;             // dents
    std::vector<engine::Object*> sonXe;             // scratches
    std::vector<engine::Object*> posHutLomXe;       // where the puller sits to pull each dent
    std::vector<engine::Object*> posSonXit;         // where the can sits to paint each scratch
    engine::Image* imgFill = nullptr;               // the dent bar's fill
    DragItem* lopXeTren = nullptr;                  // the spare tyre
    bool _isRepairDone = false;
    bool _isThayLopDone = false;
    bool _isChooseTool = false;
    ToolsLv4Repair _toolsLv4Repair = ToolsLv4Repair::voixitcar;
    engine::SequencePtr _sq;                        // tray moves, pulls and paint jobs
    engine::TweenPtr _sqMove;                       // the puller's or the can's glide onto its spot
    engine::TweenPtr _sqLop;                        // the spare tyre's bob

    TypeLevel typeLevel() const override { return TypeLevel::Repair; }
    void ShowView() override;
    void OnEnable() override;
    LevelHint Hint() const override;                // what to do with the tool the step expects

    void MoveIn();
    void MoveOut();
    void CheckTool();
    engine::Object* PosTools(ToolsLv4Repair tool) const;

    void XitNuocCar();
    void XitBot();
    void XitBotXe();
    void LauXe();
    void HutLomXe();
    void BinhXitSon();
    void ThayLop();
    void CheckDoneLvl();

    std::vector<DragItem*> Tools() const;           // tray order

private:
    void NewSq();
    void GlideIn(engine::Object* what, engine::Object* to);
    void OnDayUp();
    void OnSonUp();
    void OnLopUp();
    bool AllHidden(const std::vector<engine::Object*>& list) const;
    bool _thayLopBound = false;
    bool _thayLopStarted = false;
    bool _winScheduled = false;
    int _clickThayLop = 0;
};
