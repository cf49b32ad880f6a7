// The powder compact: pick the loose bits out with tweezers, brush the dust out, swab the rim,
// pour gel and scrub it into foam with a toothbrush, rinse the foam off, pad the water up; then
// rub the powder pans smooth with a spatula, press their crumbs away and seat them again.
// The tools come in three sets, each flown in when its first step begins; the one the step
// expects gets the red heart, any other the broken one and jumps home when let go.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/Popup/LevelHint.h"
#include "Scripts/GamePlay/SuaChua/lv4/HopPhan.h"
#include "Scripts/GamePlay/SuaChua/lv4/ItemFramePhan.h"
#include "Scripts/GamePlay/SuaChua/lv4/ToolsLv4Repair.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"

#include <vector>

class lv4Repair : public BaseLevel, public IHintProvider {
public:
    static constexpr float kPickRadius = 0.25f;     // world units: tweezers' tip to a piece, a piece to its place
    static constexpr float kPourRadius = 1.0f;      // world units, strictly closer pours
    static constexpr float kPressRadius = 0.3f;     // world units, press block to a pan

    HopPhan* hopPhan = nullptr;
    std::vector<ItemSortInfo> itemSortInfos;        // the loose pieces and their places on the holder
    Nhip* nhip = nullptr;
    ChoiChai* choiChai = nullptr;
    BanChaiDanhRang* banChai = nullptr;
    BongNgoay* bongNgoay = nullptr;
    BinhNuocRua* binhNuocRua = nullptr;
    QueNen* queNen = nullptr;
    LoGel* gel = nullptr;
    std::vector<ToolLv4RepairInfo> toolLv4RepairInfos;   // in TypeToolLv4Repair order
    std::vector<ItemFramePhan*> itemFramePhan;
    engine::Object* poschoiInit = nullptr;
    engine::Object* posNgoayInit = nullptr;
    engine::Object* posNhipInit = nullptr;
    engine::Object* posGelInit = nullptr;
    engine::Object* posChaiInit = nullptr;
    engine::Object* posNuocInit = nullptr;
    engine::Object* posBongInit = nullptr;
    engine::Object* parentOut = nullptr;            // the holder beside the compact
    engine::Object* posGap = nullptr;
    engine::Object* posSua = nullptr;
    engine::Object* posThaGel = nullptr;
    engine::Object* posQueNen = nullptr;
    engine::Object* posCucNen = nullptr;
    TypeToolLv4Repair _typeTool = TypeToolLv4Repair::nhip;
    engine::SequencePtr _sq;

    TypeLevel typeLevel() const override { return TypeLevel::Repair; }
    void ShowView() override;                       // step 1
    LevelHint Hint() const override;                // what to do with the tool the step expects

    TypeToolLv4Repair _typeToolLv4Repair() const { return _typeTool; }
    void Set_typeToolLv4Repair(TypeToolLv4Repair t);   // also rebinds the tray
    void CheckTool();
    void SetPosInit();

    void UseNhip();
    void UseChoiLau();
    void LauVien();
    void DoneLauVien();
    void UseGel();
    void UseBanChai();
    void XitNuoc();
    void LauNuoc();
    void LauHopDone();
    void SuwaPhan();
    void DinhHinh();
    void MoveToHopPhan();

    void Swap();                                    // authoring: places and pieces trade roles

    DragItem* Tool(TypeToolLv4Repair t) const;

private:
    void OnNhipDrag();
    void OnNhipUp();
    void OnGelUp();
    void OnGoNenUp();
    void OnPanSeated();
    bool AllPans(bool ItemFramePhan::*flag) const;
    bool _refitStarted = false;                     // the last step begins once
    bool _winScheduled = false;
};
