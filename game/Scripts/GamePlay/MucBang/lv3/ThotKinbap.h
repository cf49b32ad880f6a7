// The cutting-board station of the kimbap level. First the vegetables: a carrot and then a
// cucumber are rubbed along the grater until their heap of grated pieces is complete; each heap,
// pressed, gathers into a clump that is carried onto the vegetable plate. Then the sausage: its
// ends are cut off, it is cut open, its casing pulled off, the halves separated, one half sliced
// three times, and the slices carried onto the sausage plate.
//
// Every cut is one guided stroke of the same knife: before it the knife's rectangle is narrowed
// to the stroke's line, so the knife can only travel from the stroke's start to its end.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/MucBang/ItemDrop.h"
#include "Scripts/GamePlay/MucBang/Knife.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

#include <functional>
#include <vector>

// The vegetable on the grater: held to its line along the grater like a knife to its cut.
class ItenNao : public Knife {
public:
    engine::Image* imgItem = nullptr;
    void SetItem(engine::SpriteRef spr);
};

// One grated piece: drops into place each time it is shown.
class PeiceNao : public ItemDrop {
public:
    engine::Image* imgItem = nullptr;
    void SetItem(engine::SpriteRef spr);
};

// A heap of grated pieces, shown one by one; pressed once complete, it gathers into one clump.
class PiecesNaoCat : public DragItem {
public:
    std::vector<PeiceNao*> peiceNao;
    engine::Image* imgItem = nullptr;        // the clump
    engine::Vec3 posInit;                    // the heap's anchored start place

    void ShowView(engine::SpriteRef sprMieng, engine::SpriteRef sprItem);
    void ShowPiece();
    void ShowAllPiece();
    void HideAllPiece();
    bool IsDone() const;
    void SetItem(engine::SpriteRef spr);
    void SetActiveImgItem(bool on);
    bool IsItemActive() const;
    engine::Vec2 posItem() const;            // the clump's world position

    void OnPointerDown(engine::PointerEventData& e) override;
};

// Not used by the level; kept for scenes that carry it.
class ItemNaoDrag : public DragItem {
public:
    engine::Image* imgItem = nullptr;
    void SetItem(engine::SpriteRef spr);
};

// The vegetable plate: a carrot and a cucumber heap, clumps here, pieces later on the seaweed.
class DiaCuQua : public engine::Component {
public:
    PiecesNaoCat* imgCarot = nullptr;
    PiecesNaoCat* imgDuaChuot = nullptr;
    engine::SpriteRef sprDuaChuotInDia, sprCarotInDia, sprCarotDrag, sprDuaChuotDrag;
    engine::Object* parent = nullptr;
    engine::Vec2 posDone;
    std::function<void()> _done;
    engine::SequencePtr _sqBat;

    static constexpr float kDropRadius = 1.0f;   // world, heap to the sheet's point

    void ShowCaroptInDia(engine::Vec2 pos);
    void ShowDuaChuottInDia(engine::Vec2 pos);
    // The rolling mat hands both heaps to the finger.
    void SetDrag(engine::Vec2 pos, engine::Object* p, std::function<void()> done);
    bool DiaEmpty() const;
    void HideAllPiece();
    std::string NameImgCarot() const;

    void DoneCarot();
    void DoneDuaChuot();

private:
    void ShowInDia(PiecesNaoCat* heap, const engine::SpriteRef& spr, engine::Vec2 pos);
    bool Accept(PiecesNaoCat* heap);
};

// The casing pulled off the sausage; its lower piece follows it sideways.
class VoXucXic : public Knife {
public:
    engine::Object* voXucXicDuoi = nullptr;
    engine::SequencePtr _sqVo;

    void OnDrag(engine::PointerEventData& e) override;
    void Init();
    void FadeVo();
};

class XucXicKimBap : public DragItem {
public:
    engine::Object* dauTrai = nullptr;
    engine::Object* dauPhai = nullptr;
    engine::Object* voTren = nullptr;
    engine::Object* voDuoiCat = nullptr;
    engine::Object* voTrenCat = nullptr;
    engine::Object* nuaTen = nullptr;        // the upper half
    engine::Object* nuaDuoi = nullptr;
    VoXucXic* voXucXic = nullptr;
    engine::Vec3 posNuaTrenDoneCat;
    engine::SequencePtr _sqXucXic;
    std::function<void()> _done;

    static constexpr float kPeelDistance = 0.7f;   // world, casing to the upper half

    void MoveXucXic(engine::Vec2 from, engine::Vec2 to, std::function<void()> moveDone);
    void MoveDauTrai();
    void MoveDauPhai();
    void CatGiua(std::function<void()> done);
    void KeoVoDone();
    void CatXucXic(std::function<void()> done);
    void Init() {}
};

// The sausage strip: four slices, gathered into one picture when pressed.
class MiengXucXic : public DragItem {
public:
    engine::Object* ming1 = nullptr;
    engine::Object* mieng2 = nullptr;
    engine::Object* mieng3 = nullptr;
    engine::Object* mieng4 = nullptr;
    engine::Image* imgMiengs = nullptr;

    static constexpr float kSpread = 10;

    void ShowView();
    void OnPointerDown(engine::PointerEventData& e) override;
    void CatMieng1();
    void CatMieng2();
    void CatMieng3();
};

class DiaXucXic : public engine::Component {
public:
    PiecesNaoCat* xucXicInDia = nullptr;
    engine::SpriteRef sprXucXic;
    engine::SequencePtr _sqDia;

    static constexpr float kDropRadius = 1.0f;

    void SetActiveXucXic(bool isActive, engine::Vec2 pos);
    void SetDrag(engine::Vec2 pos, engine::Object* p, std::function<void()> done);
    bool IsDiaEmpty() const;
    void HideAllPiece();
};

class ThotKinbap : public engine::Component {
public:
    engine::Object* nao = nullptr;           // the grater
    engine::Object* line = nullptr;          // the knife's guide line
    engine::Object* thot = nullptr;          // the board
    ItenNao* itenNao = nullptr;
    XucXicKimBap* xucxic = nullptr;
    DiaXucXic* diaXucXic = nullptr;
    MiengXucXic* miengXucXic = nullptr;
    Knife* knife = nullptr;
    DiaCuQua* diaCuQua = nullptr;
    PiecesNaoCat* peiceNaos = nullptr;
    engine::SpriteRef sprDuaChuot, sprMiengDua, sprDuaNao, sprCumDua;
    engine::SpriteRef sprCarot, sprMiengCarot, sprCumCarot, sprCarotNao;
    engine::Vec3 posThotInit, posNaoInit, posDiaCuQua;
    engine::Vec3 poCarotNao, posDuaNao;
    engine::Vec3 posXucXic;
    engine::Vec3 posCatTraiXucXicDone, posCatPhaiXucXicDone, posCatGiuaXucXicDone;
    engine::Vec3 posDaoInitCatTrai, posDaoInitCatPhai, posDaoInitCatGiua;
    engine::Vec3 posLineCatTrai, posLineCatPhai, posLineCatGiua;
    engine::Vec3 posDaoCatMieng1, posDaoCatMieng2, posDaoCatMieng3;
    engine::Vec3 posLineCatMieng1, posLineCatMieng2, posLineCatMieng3;
    engine::Vec3 posDaoCatMieng1Done, posDaoCatMieng2Done, posDaoCatMieng3Done;
    std::function<void()> _done;
    engine::SequencePtr _sqThot;
    bool _isNao = false;

    static constexpr float kGrateStep = 0.2f;        // seconds per grated piece
    static constexpr float kHeapRadius = 0.5f;       // world, heap or strip to its plate
    static constexpr float kEndCutRadius = 20;       // anchored, knife to a stroke's end
    static constexpr float kRightEndRadius = 200.1f;
    static constexpr float kSliceRadius = 100;
    static constexpr engine::Vec2 kDiaXucXicPlace{340, 310};

    void ShowView(std::function<void()> done);
    void ItemCarotDrag(bool isDrag);
    void ItemDuaDrag(bool isDrag);
    void CheckNaoDone();
    void CheckShowXucXic();
    void ShowDuaChuot();
    void ShowXucXic();

    void CatTraiDone();
    void CatPhaiDone();
    void CatGiuaDone();
    void CatXucXic();
    void CatXucXicDone();
    void CatMieng1Done();
    void CatMieng2Done();
    void CatMieng3Done();
    void DragXucXicOnDia();

private:
    void Grate(const engine::SpriteRef& grating);
    // The vegetable on the grater: every rub goes to `onRub`, every release to `onRelease`.
    void TakeGrating(void (ThotKinbap::*onRub)(bool), void (ThotKinbap::*onRelease)());
    // The grated heap is the finger's; a release tries it on the plate with `onRelease`.
    void OfferHeap(void (ThotKinbap::*onRelease)());
    void StartSausage();
    // The knife turns to the stroke, is held to it and listens for its end.
    void SetStroke(float angle, engine::Vec2 start, engine::Vec2 end, bool horizontal, void (ThotKinbap::*listener)());
    void ListenKnife(void (ThotKinbap::*listener)());
    void PlaceLine(engine::Vec3 pos, float angle);
    bool KnifeAt(engine::Vec3 end, float radius) const;
    // The knife glides to `to`, taken away from the finger meanwhile, then `then` runs.
    void GlideKnife(engine::Vec2 to, std::function<void()> then);
    // The knife glides to the stroke's start, is set to the stroke, and the line is laid along it.
    void GlideToStroke(float angle, engine::Vec3 start, engine::Vec3 end, engine::Vec3 linePos, bool across,
                       void (ThotKinbap::*listener)());
    // The guide line goes to the next slice and the knife glides to its start for the stroke.
    void NextSlice(engine::Vec3 linePos, engine::Vec3 start, engine::Vec3 end, void (ThotKinbap::*listener)());
};
