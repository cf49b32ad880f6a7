// The rolling mat of the kimbap level: the rice portions, the carrot, the cucumber and the
// sausage are laid on a seaweed sheet in that order (a red heart for the expected one, a broken
// heart for any other), the rice is spread by rubbing it, an upward swipe on the mat rolls the
// kimbap, and three knife strokes cut it.
#pragma once
#include "Scripts/GamePlay/MucBang/Knife.h"
#include "Scripts/GamePlay/MucBang/lv3/NoiCom.h"
#include "Scripts/GamePlay/MucBang/lv3/ThotKinbap.h"
#include "engine/input/input.h"
#include "engine/signal/event.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <functional>
#include <string>

// The rice layer on the seaweed: every drag move on it spreads it one step, seven steps in all.
class ConInLaRong : public engine::Component, public engine::IDragHandler {
public:
    engine::Event<> onDoneChaCom;
    engine::Image* imgCom = nullptr;
    int _indexCha = 0;
    engine::SequencePtr _sq;
    bool _isCha = false;

    static constexpr int kSteps = 7;
    static constexpr float kStepTime = 0.25f;
    static float ScaleAt(int step) { return 0.3f + 0.1f * static_cast<float>(step); }

    void ShowView();
    void OnDrag(engine::PointerEventData& e) override;
    void ChaCom();
    void SetDrag(bool ray);
};

// The rolled kimbap in four slices, left to right; each cut moves the later ones apart.
class CatKimBap : public engine::Component {
public:
    engine::Object* ming1 = nullptr;
    engine::Object* mieng2 = nullptr;
    engine::Object* mieng3 = nullptr;
    engine::Object* mieng4 = nullptr;
    engine::SequencePtr _sqCat;

    static constexpr float kSpread = 30;

    void CatMiengKimBap1();
    void CatMiengKimBap2();
    void CatMiengKimBap3();
};

// The mat's own image is the swipe surface; it takes the finger only once everything is laid.
class CuonKimbap : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    DiaXucXic* diaXucXic = nullptr;
    BatCowm* batCom = nullptr;
    DiaCuQua* diaCuQua = nullptr;
    Knife* knife = nullptr;
    engine::Object* line = nullptr;
    engine::Object* laRong = nullptr;        // the seaweed sheet
    ConInLaRong* comInLaRong = nullptr;
    CatKimBap* catKimbap = nullptr;
    engine::Object* parent = nullptr;        // picked ingredients go here, above the containers
    engine::Skeleton* animCuon = nullptr;    // the rolling; animation 0 once
    engine::Vec3 posCuonCat;
    engine::Vec3 posDaoCatMieng1, posDaoCatMieng2, posDaoCatMieng3;
    engine::Vec3 posLineCatMieng1, posLineCatMieng2, posLineCatMieng3;
    engine::Vec3 posDaoCatMieng1Done, posDaoCatMieng2Done, posDaoCatMieng3Done;
    engine::Vec3 posLaRong, posDiaCuQua, poDiaXucXic, posBatCom;
    engine::Vec2 posDown, posUp;             // world touch points of the last press and release
    engine::SequencePtr _sqCuon;
    std::function<void()> _done;

    // The object name of the ingredient expected next. Shared by every mat; set afresh on arrival.
    static inline std::string nameNguyenLieuCuon;

    static constexpr float kCutRadius = 20;  // anchored, knife to a cut's end
    static constexpr float kRollSlide = 0.5f;

    void ShowView(std::function<void()> done);
    void SetCuonKimbap(bool ray);
    bool IsCuon() const;
    void CheckDone();
    void CheckDoneCom();
    void OnChaComDone();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void CatMieng1Done();
    void CatMieng2Down();
    void CatMieng3Done();

    bool rolled() const { return _rolled; }

private:
    void Roll();
    void SetCut(engine::Vec3 start, engine::Vec3 end, engine::Vec3 linePos, void (CuonKimbap::*listener)());
    bool KnifeAt(engine::Vec3 end) const;
    void GlideKnife(engine::Vec3 from, engine::Vec3 to, std::function<void()> then);
    // The knife glides from the cut just made to the next one's start and is set to it.
    void NextCut(engine::Vec3 from, engine::Vec3 start, engine::Vec3 end, engine::Vec3 linePos,
                 void (CuonKimbap::*listener)());
    bool _rolled = false;
};
