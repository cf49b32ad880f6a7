// The room cleaning level: clear the bed, take its frame apart, bin the rubbish, vacuum the floor,
// mop under the bed, put the frame back together and remake the bed.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/GamePlay/SuaChua/Trash.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"
#include "engine/skeleton/skeleton.h"

#include <functional>
#include <vector>

// The vacuum cleaner and the floor mop: the level decides what they do; their head erases.
class MayHutBui : public DragItem {
public:
    engine::Object* dauTool = nullptr;
};
class ChoiLauNha : public DragItem {
public:
    engine::Object* dauTool = nullptr;
};

class CleanRoom : public BaseLevel {
public:
    static constexpr float kTakeAway = 1.5f;      // world units from its start: a thing is taken away
    static constexpr float kRubbishRadius = 1.0f; // a piece to its place in the bin
    static constexpr float kSortRadius = 0.5f;    // a part or thing to its place on the bed
    static constexpr float kDoneAbove = 0.9f;     // erased fraction a release must pass

    RubfoilManager* scBanSan = nullptr;           // dirt on the floor
    RubfoilManager* scBanGamGiuong = nullptr;     // dirt under the bed
    std::vector<ItemSortInfo> itemBed;            // the things on the bed
    std::vector<ItemSortInfo> rac;                // rubbish, each with its own place in the bin
    std::vector<ItemSortInfo> khungGiuong;        // the parts of the bed frame
    Trash* trash = nullptr;
    MayHutBui* mayHutBui = nullptr;
    ChoiLauNha* choiLauNha = nullptr;
    engine::Image* imgFill = nullptr;
    std::vector<engine::Object*> khungLonXon;     // where each frame part comes back, by id
    std::vector<engine::Object*> itemBedLonXon;   // where each bed thing comes back, by id
    engine::Object* frameProgress = nullptr;
    engine::Skeleton* lapLanh = nullptr;
    engine::Object* posThungRac = nullptr;
    engine::SequencePtr _sq;

    TypeLevel typeLevel() const override { return TypeLevel::Clean; }
    void ShowView() override;

    void DoKhungGiuong();
    void NhatRac();
    void OpenTrashDone();
    void UseMayHutBui();
    void InitBanSan(std::function<void()> done, float scale);
    void UseChoiLau();
    void InitBanGamGiuong(std::function<void()> done, float scale);
    void LapKhungGiuong();
    void XepItemBed();
    void ItemKhungUp(ItemSortInfo& itemSortInfo, ItemSort* itemSort);
    void ItemBedUp(ItemSortInfo& itemSortInfo, ItemSort* itemSort);
    void ItemDown(ItemSortInfo& itemSortInfo);
    void OnPauseQuet(RubfoilManager* obj, float progress, std::function<void()> done);
    void OnProgress(float progress);

    // Authoring helpers: ids, an ItemSort on each object, its place the hidden child of `bin`
    // named like it.
    void SetDataItemBed(engine::Object* bin);
    void SetDataKhungGiuong(engine::Object* bin);
    void SetDataRac(engine::Object* bin);

    ProgressBar bar() const { return {frameProgress, imgFill}; }
    int step() const { return _steps.current(); } // 1..7, 8 once finished

private:
    void TakeAway(std::vector<ItemSortInfo>* list, void (CleanRoom::*next)(), int stepDone);
    void Rebuild(std::vector<ItemSortInfo>* list, std::vector<engine::Object*>* spots, bool frame);
    void PutInPlace(ItemSortInfo& info, ItemSort* itemSort, std::vector<ItemSortInfo>* list, void (CleanRoom::*next)(),
                    int stepNow);
    void Finale();
    ScratchSurfaceStep _floor, _underBed;
    StepOrder _steps;
};

engine::Template CleanRoomTemplate();
