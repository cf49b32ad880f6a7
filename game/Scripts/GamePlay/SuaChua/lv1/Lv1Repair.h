// The scooter repair level: pull the broken wheel off, wipe the mud away, foam the body, scrub
// the foam into swirls, wipe them, spray the pink and the silver paint, hammer the wheel straight
// in its panel, fit the new wheel and put three stickers on. Each step's completion starts the
// next; the last sticker wins the level.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/SuaChua/RepairTools.h"
#include "Scripts/GamePlay/SuaChua/lv1/XeTruot.h"
#include "engine/skeleton/skeleton.h"

class Lv1Repair : public BaseLevel {
public:
    XeTruot* xeTruot = nullptr;
    BanChaiXe* banChaiXe = nullptr;
    ReLauXe* reLauXe = nullptr;
    BinhXit* binhXit = nullptr;
    BgRepair* bgRepair = nullptr;
    engine::Skeleton* lapLanh = nullptr;
    engine::Button* btnStickerStar = nullptr;
    engine::Button* btnStickerDog = nullptr;
    engine::Button* btnStickerToe = nullptr;
    engine::Object* posBinhXitInit = nullptr;
    engine::Object* posBanChaiInit = nullptr;
    engine::Object* posRelauInit = nullptr;
    bool _isBanChaiDrag = false;
    bool _isLauBotDrag = false;

    TypeLevel typeLevel() const override { return TypeLevel::Repair; }
    void ShowView() override;

    void OnEnable() override;
    void Update() override;

    // The chain, in order.
    void DutKeoDone();
    void CoXeDone();
    void XitXeDone();
    void LauBot();
    void LauXoayBotDone();
    void XitSonHongDone();
    void SuaBanhXe();
    void ShowBgRepair();
    void LapBanhXeDone();
    void ShowDog();
    void ShowStar();
    void ShowToe();
    void StickerDone();

private:
    void BindPaintBottle();
    void Sticker(engine::Button* btn, void (XeTruot::*show)());
    bool _bound = false;
};

engine::Template Lv1RepairTemplate();
