// The saddle close-up of the bicycle level: the torn saddle mended in eight ordered steps with
// tools picked from a tray (foam, wipe, sand, snip the scraps, pour filler, squeeze glue, brush
// smooth, spray paint). Pressing a tray tool shows whether it is the one expected; a wrong one
// flies back to its place when released. When the paint is done the close-up hides itself and
// calls back the bicycle level.
//
// A step's tool only works while that step is the one in progress: the rag, bowl or brush of a
// finished step stays usable on the tray but no longer replays its step.
#pragma once
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/GamePlay/SuaChua/RepairTools.h"
#include "engine/skeleton/skeleton.h"

#include <functional>
#include <vector>

enum class TypeDungCuSuaYen { relau = 0, keo = 1, chaXap = 2, banChai = 3, BatGao = 4, MayPhunSon = 5, xitBot = 6, loKeo = 7 };

// A torn scrap of the saddle: falls off when the scissors come near.
class ItemYenXeThua : public engine::Component {
public:
    static constexpr float kFallTime = 1.0f;
    static constexpr float kFadeTime = 0.5f;
    engine::SequencePtr _sqItem;
    bool isRoi = false;                           // already falling
    engine::Image* imgItem = nullptr;
    engine::Object* posDrop = nullptr;            // where it falls to

    void OnEnable() override { isRoi = false; }
    void RoiItem(std::function<void()> done);
};

class KeoCatYen : public DragItem {               // scissors
public:
    engine::Object* dauKeo = nullptr;             // the blade tip
    engine::Skeleton* anim = nullptr;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

class LoKeoDanYen : public DragItem {             // glue pot
public:
    engine::Skeleton* anim = nullptr;
    void ShowBopKeo();
};

class BatGao : public DragItem {                  // bowl of filler
public:
    engine::Skeleton* anim = nullptr;
    void ShowDoGao();
};

class ChaXe : public DragItem {};                 // sanding block

class RepairYen : public engine::Component {
public:
    static constexpr float kRevealRadius = 0.3f;
    static constexpr float kSnipRadius = 1.0f;    // strictly closer than this
    static constexpr float kPourRadius = 1.0f;
    static constexpr float kGlueLift = 2.3f;      // world units above the glue point
    static constexpr float kDoneAt = 0.9f;        // erased share that ends a rub: the rag's from it on, the others above it

    RubfoilManager* scMai = nullptr;              // the worn surface, sanded away
    RubfoilManager* scXitYen = nullptr;           // the old colour, sprayed away
    std::vector<RubfoilManager*> scChaKeo;        // filler patch, glue patch
    engine::Skeleton* lapLanh = nullptr;
    BinhXitBot* binhXit = nullptr;
    ReLauXe* relau = nullptr;
    BanChaiXe* banChaiXe = nullptr;
    ChaXe* chaXe = nullptr;
    KeoCatYen* keoCatYen = nullptr;
    BatGao* batGao = nullptr;
    XitSon* binhXitYen = nullptr;
    LoKeoDanYen* loKeoDanYen = nullptr;
    std::vector<RubfoilManager*> bot;             // foam spots, hidden at the start
    std::vector<ItemYenXeThua*> yenThua;          // torn scraps
    std::vector<DragItem*> dungCu;                // the tray, built by ShowTym
    engine::Object* frameProgress = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Image* imgBanyenMem = nullptr;        // the dirty look
    engine::Image* imgSuaYenDone = nullptr;       // the mended saddle
    engine::Object* posInit = nullptr;
    engine::Object* posInitBanChaiRepairYen = nullptr;
    engine::Object* posInitBatGaoRepairYen = nullptr;
    engine::Object* posInitSonRepairYen = nullptr;
    engine::Object* posInitRelauRepairYen = nullptr;
    engine::Object* posInitKeoRepairYen = nullptr;
    engine::Object* posInitGiapRepairYen = nullptr;
    engine::Object* posDoGao = nullptr;
    engine::Object* posXitKeo = nullptr;
    TypeDungCuSuaYen _typeDungCuSuaYen = TypeDungCuSuaYen::xitBot;
    std::function<void()> _done;
    engine::SequencePtr _sq;

    void Repair(std::function<void()> done);
    engine::Vec3 PosInit(TypeDungCuSuaYen type) const;
    void ShowTym();

    void ShowBot(bool isDrag);
    void InitBotYenXe(float scale);
    void OnProgressBot();
    void OnPauseScratchBot();
    void InitChaYenXe(float scale);
    void OnPauseCha(float progress);
    void YenThuaRoiRung(bool isDrag);
    void CatYenThuaDone();
    void DoGaoDone();
    void DanKeoDone();
    void InitChaKeoYenXe(float scale);
    void OnProgressChaKeo();
    void OnPauseChaKeo();
    void InitXitYen(float scale);
    void OnPauseXitYen(float progress);
    void OnProgress(float progress);
    void GetBot(engine::Object* parent);          // authoring: every layer under parent

    bool finished() const { return _finished; }
    const ToolTray& tray() const { return _tray; }

private:
    bool Expecting(TypeDungCuSuaYen t) const { return !_finished && _typeDungCuSuaYen == t; }
    bool Busy() const { return _sq && _sq->IsActive(); }
    void FlyHome(DragItem* tool);
    ProgressBar bar() const { return {frameProgress, imgFill}; }
    ToolTray _tray;
    bool _finished = false;
};
