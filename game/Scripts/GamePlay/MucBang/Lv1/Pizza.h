// The pizza being made: the dough with its sauce and cheese layers (each rubbed out from under
// an erasable cover), the topping pools with their outlined spots, and the raw and baked looks.
// The level drives it step by step; each step hands it the callback that starts the next one.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/MucBang/Lv1/Toppings.h"

#include "Rubfoil/Scripts/Rubfoil.h"

#include <functional>
#include <optional>
#include <vector>

class Pizza : public DragItem {
public:
    RubfoilManager* scCachua = nullptr;       // erasable layer over the sauce
    RubfoilManager* scChess = nullptr;        // erasable layer over the cheese
    TomPizza* tomPizza = nullptr;             // the shrimp copy being placed
    engine::Object* sotCaChua = nullptr;      // the sauce layer
    engine::Object* chess = nullptr;          // the cheese layer
    engine::Object* rau = nullptr;            // greens, mushrooms, olives: shown with the last shrimp
    engine::Object* nam = nullptr;
    engine::Object* oliu = nullptr;
    engine::Object* frameProgress = nullptr;  // the rubbing progress bar
    LeanPool* leanXucXich = nullptr;          // pools; each pool's object holds its copies and spots
    LeanPool* leanTom = nullptr;
    std::vector<NguyenLieuInfo> xucXichInfo;  // sausage spots
    std::vector<NguyenLieuInfo> tomInfo;      // shrimp spots
    engine::Image* imgPizza = nullptr;
    engine::Image* imgSotCaChua = nullptr;
    engine::Image* imgChess = nullptr;
    engine::Image* imgFill = nullptr;
    engine::SpriteRef sotCaChuaSong, sotCaChuaChin, chessSong, chessChin, pizzaSong, pizzaChin;
    engine::RectMask* mask = nullptr;         // the pizza's clipping of its children

    int _progressQuet = 0;                    // the last rubbing percentage
    ThitPizza* _xucXich = nullptr;            // the sausage copy being placed
    std::vector<int> _lsTomId;                // shrimp spots not yet drawn
    engine::SequencePtr _sqPizza;
    bool isDragDoneXucXich = true;            // no sausage copy waits to be placed
    bool isDragDoneTom = true;                // no shrimp copy waits to be placed
    std::function<void()> _done;              // what finishes the current step

    static constexpr int kDoneAbovePercent = 90;   // a rub ends at a release above this
    static constexpr float kSnapRadius = 0.2f;     // world units between a copy and a free spot

    void Init();
    void SetParentPizza(engine::Object* parent, engine::Vec2 pos, int siblingIndex);
    void SetParentPizza(engine::Object* parent, int siblingIndex);

    void InitScratchSotCaChua(std::function<void()> done, float scale);
    void InitScratchChess(std::function<void()> done, float scale);
    void HideScratchCaChua();
    void HideScratchess();
    void ShowPosThit();
    void ShowPosTom();
    void MovePizza(engine::Vec2 from, engine::Vec2 to, std::function<void()> moveDone);

    void SpawnXucxich(std::function<void()> done, engine::Vec3 pos);
    void SpawnTom(std::function<void()> done, engine::Vec3 pos);
    void OnDragXucXich(bool isDrag);
    void OnDragTom(bool isDrag);
    void ShowRau();
    void SetChin();
    void SetMask(bool on);

    // The rubbing step's listeners on a layer's meter.
    void OnEraseProgress(float progress);
    void OnPauseQuet(float progress);

private:
    void InitScratch(RubfoilManager* layer, engine::Object* layerObj, engine::Image* img, std::function<void()> done,
                     float scale);
    bool AnySpotShown(const std::vector<NguyenLieuInfo>& spots) const;
    template <class Copy> Copy* SpawnCopy(LeanPool* pool, engine::Vec3 pos);   // null when none is free
    // Loose under the finger; each release goes to onRelease.
    void Carry(ToppingCopy* copy, void (Pizza::*onRelease)(bool));
    // Onto the free spot (of onlyId, if given) within kSnapRadius of the copy; false if none.
    bool Place(ToppingCopy* copy, std::vector<NguyenLieuInfo>& spots, std::optional<int> onlyId, bool& dragDone);
    std::vector<RubfoilManager*> _listening;  // layers whose meter already reports to us
};
