// The table cleaning level: shoo the cat off the table, throw the litter into the bin, cap the
// ink bottle, box the paint jars and then the other table things, foam the table, scrub the foam
// into swirls and wipe the swirls away.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/GamePlay/SuaChua/RepairTools.h"
#include "Scripts/GamePlay/SuaChua/Trash.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"
#include "engine/skeleton/skeleton.h"

#include <functional>
#include <vector>

// The cat: a press sends it running off the table.
class MeoMeo : public DragItem {
public:
    engine::Skeleton* meomeo = nullptr;           // 0: running off

    // Plays the run once; when it is over the cat is gone and done runs. One run per cat: a
    // second press while it runs would bring the bin in twice.
    void MeoRun(std::function<void()> done);
    bool running() const { return _running; }

private:
    bool _running = false;
};

class CleanTable : public BaseLevel, public SwirlChain {
public:
    static constexpr float kLitterRadius = 1.0f;  // world units, a piece to its place in the bin
    static constexpr float kSortRadius = 0.5f;    // the cap, the jars and the table things

    RubfoilManager* xoayBotTemplate = nullptr;    // a foam swirl, copied where the brush scrubs
    MeoMeo* meomeo = nullptr;
    std::vector<ItemSortInfo> rac;                // litter, each with its own place in the bin
    std::vector<ItemSortInfo> loMau;              // paint jars
    std::vector<ItemSortInfo> itemTable;          // the other table things
    ItemSortInfo napMuc;                          // the ink bottle's cap
    Trash* trash = nullptr;
    engine::Object* hopMau = nullptr;             // the box (an image on it carries the fly-in)
    engine::Object* posThungRac = nullptr;
    engine::Object* posHopMau = nullptr;
    engine::Object* posBinhXitInit = nullptr;
    engine::Object* posBanChaiInit = nullptr;
    engine::Object* posRelauInit = nullptr;
    engine::Object* frameProgress = nullptr;
    engine::Object* parentXoayBot = nullptr;
    std::vector<engine::Image*> bot;              // foam spots, hidden at the start
    std::vector<engine::Image*> xoayBotPos;       // swirl markers
    engine::Image* imgFill = nullptr;
    engine::Image* imgBanBan = nullptr;           // the table's dirty look
    engine::Image* vetMuc = nullptr;              // the ink spilt by the bottle, scrubbed off with the dirt
    BinhXitBot* binhXitBot = nullptr;
    BanChaiXe* banChaiXe = nullptr;
    ReLauXe* reLauXe = nullptr;
    engine::Skeleton* lapLanh = nullptr;
    engine::SequencePtr _sq;
    std::vector<RubfoilManager*> _xoays;

    TypeLevel typeLevel() const override { return TypeLevel::Clean; }
    void ShowView() override;

    void NhatRac();
    void OpenTrashDone();
    void DayNapMuc();
    void SortColor();
    void SortItemTable();
    void XitBot();
    void XitXeDone();
    void LauBot();
    void End();

    // ShowBot, ShowXoayBot and InitXoayBot bind the steps' parts first, should they run before
    // the level is shown.
    void ShowBot(engine::Object* nozzle);
    void CheckXitXeDone(std::function<void()> done);
    void ShowXoayBot(engine::Object* brush);
    void CheckDoneXoayBotShow(std::function<void()> done);
    void InitXoayBot(engine::Object* tip, float scale);

    void ItemDown(ItemSortInfo& info);
    void ItemNapMucUp(ItemSortInfo& info, ItemSort* itemSort);
    void ItemUp(ItemSortInfo& info, ItemSort* itemSort, std::function<void()> sortDone);

    // Authoring helpers: records filled from a container's children.
    void SetDataRac(engine::Object* bin);          // each piece its own place: the child named like it
    void SetDataHopMau(engine::Object* box);
    void SetDataItemTable(engine::Object* box);
    void GetXoayXe(engine::Object* botParent);

    ProgressBar bar() const { return {frameProgress, imgFill}; }

private:
    void Wire();
    void BindSort(std::vector<ItemSortInfo>& list, void (CleanTable::*next)());
    bool _wired = false;
    StepOrder _steps;
};

engine::Template CleanTableTemplate();
