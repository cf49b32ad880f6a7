// The bicycle repair level: throw the litter into the bin, wipe the oil off, foam the bicycle,
// scrub the foam into swirls and wipe them, then tap the torn saddle to mend it in its close-up
// (RepairYen); the level is won when the saddle is done.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/GamePlay/SuaChua/RepairTools.h"
#include "Scripts/GamePlay/SuaChua/Trash.h"
#include "Scripts/GamePlay/SuaChua/lv2/RepairYen.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"
#include "engine/skeleton/skeleton.h"

#include <functional>
#include <vector>

class XeDap : public engine::Component, public VehicleWash {
public:
    RubfoilManager* nhotXe = nullptr;             // the oil stain, hidden until its step
    RubfoilManager* xoayBotTemplate = nullptr;
    engine::Button* selectYenXe = nullptr;        // tap target on the saddle, hidden until its step
    engine::Object* yenXeHong = nullptr;          // the torn saddle
    engine::Object* frameProgress = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Object* parentXoayBot = nullptr;
    std::vector<engine::Image*> bot;              // foam spots, hidden at the start
    std::vector<engine::Image*> xoayBot;          // swirl markers
    engine::Image* imgBanXe = nullptr;            // the dirty look
    std::vector<RubfoilManager*> _xoayBots;
    std::function<void()> _done;

    void OnEnable() override;
    void Start() override;

    void InitScratch();
    void InitNhotXe(std::function<void()> done, engine::Object* tip, float scale);
    void CheckShowBotDone(std::function<void()> done);
    void CheckDoneXoayBotShow(std::function<void()> done);
    void InitXoayBotXe(engine::Object* tip, float scale);
    void SetRepairYen(std::function<void()> showRepair);
    void ShowYenSin();
    void GetBotXe(engine::Object* parent);
    void GetXoayXe(engine::Object* parent);

    ProgressBar bar() const { return {frameProgress, imgFill}; }

private:
    void Wire();
    bool _wired = false;
    bool _bound = false;
};

class lv2Repair : public BaseLevel {
public:
    static constexpr float kLitterRadius = 1.0f;  // world units from a piece to its place in the bin

    std::vector<ItemSortInfo> rac;                // litter
    XeDap* xeDap = nullptr;
    Trash* trash = nullptr;
    BanChaiXe* banChaiXe = nullptr;
    ReLauXe* reLauXe = nullptr;
    BinhXitBot* binhXit = nullptr;
    RepairYen* repairYen = nullptr;
    engine::Skeleton* lapLanh = nullptr;
    engine::Object* posThungRac = nullptr;
    engine::Object* posInit = nullptr;
    bool _isBanChaiDrag = false;
    bool _isLauBotDrag = false;

    TypeLevel typeLevel() const override { return TypeLevel::Repair; }
    void ShowView() override;
    void Update() override;

    void OpenTrashDone();
    void CheckLitter();
    void CoNhotXeDone();
    void XitXeDone();
    void LauBot();
    void ChaXeDone();
    void ShowBgRepairYen();
    void RepairYenDone();
    void RemoveListenerTool();
    void SetData();                               // authoring: ids, hidden places, ItemSort on pieces

private:
    bool _litterDone = false;
};

engine::Template lv2RepairTemplate();
