// The rice cooker station of the kimbap level: the rice bag cut open with a knife and poured,
// the water bottle poured, the cooker closed, switched on, and its two heaps of cooked rice
// spooned into the bowl that later goes to the rolling mat.
//
// Places are anchored (canvas units of the item's parent); "world" radii compare world x and y.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/MucBang/Knife.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <functional>
#include <vector>

// The rice bag: the knife cuts its top strip off along the guide line, then the bag is tipped
// over the pot.
class TuiGao : public DragItem {
public:
    engine::Object* xeTui = nullptr;          // the strip cut off the top; fades after the cut
    engine::Object* rectTui = nullptr;        // the bag as drawn
    engine::Object* line = nullptr;           // the guide line the knife follows
    engine::Object* posMoveDoGao = nullptr;   // over the pot: where the bag pours (world)
    engine::Skeleton* animDoGao = nullptr;    // the rice pouring out; animation 0 once
    Knife* knife = nullptr;
    engine::SequencePtr _sqTui;
    std::function<void()> _done;              // the rice is in
    std::function<void()> _startDoGao;        // the rice starts pouring
    engine::Vec3 posXeTui, posTuiGao, posDaoEnd, posDaoStart, posDoGao;

    static constexpr float kCutRadius = 100;   // anchored, knife to the end of the cut
    static constexpr float kPourRadius = 200;  // anchored, bag to its pouring place
    static constexpr float kTilt = 40;         // degrees while held

    void ShowTuiGao();
    void SetData(std::function<void()> done, std::function<void()> startDoGao);
    void XeTui();
    void DoGao();
    void ShowAnim();
};

// The water bottle, tipped over the pot like the bag.
class BinhNuoc : public DragItem {
public:
    engine::Skeleton* animDoNuoc = nullptr;
    engine::Object* posBinhMoveDo = nullptr;
    engine::SequencePtr _sqBinh;
    std::function<void()> _done;
    std::function<void()> _startDo;
    engine::Vec3 posBinhInit, posDo;

    static constexpr float kPourRadius = 200;

    void ShowView(std::function<void()> done, std::function<void()> startDo);
    void DoNuoc();
};

// One rice portion of the bowl; laid on the seaweed at the rolling mat.
class ComKimBap : public DragItem {};

class ThiaCowm : public DragItem {
public:
    engine::Object* com = nullptr;            // the rice in the spoon
    bool IsComInThia() const { return com && com->activeSelf(); }
    void SetComActive(bool active);
};

class BatCowm : public engine::Component {
public:
    std::vector<ComKimBap*> com;              // hidden at first, one shown per spoonful
    engine::Object* _parent = nullptr;        // where picked portions go at the mat
    std::function<void()> _done;
    int _com = 0;                             // portions laid on the seaweed

    static constexpr float kDropRadius = 1.0f;   // world, portion to the sheet's point

    void ShowCom();
    bool IsDonMucCom() const;
    // The rolling mat hands the portions to the finger.
    void SetDrag(engine::Vec2 pos, engine::Object* p, std::function<void()> done);
    bool BatEmpty() const;
    void HideAllCom();

private:
    void DropCom(ComKimBap* c, engine::Vec2 pos);
};

class NoiCom : public engine::Component {
public:
    engine::Object* rectNoi = nullptr;
    engine::Object* com1 = nullptr;
    engine::Object* com2 = nullptr;
    engine::Object* lightNau = nullptr;
    engine::Object* napMo = nullptr;
    engine::Object* napDong = nullptr;
    engine::Object* progressNau = nullptr;
    engine::Object* gao1 = nullptr;
    engine::Object* gao2 = nullptr;
    engine::Object* nuoc = nullptr;
    engine::Object* khoi = nullptr;
    engine::Object* congTac = nullptr;
    ThiaCowm* thiaCom = nullptr;
    BatCowm* batCom = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Button* btnNut = nullptr;
    engine::Button* btnNapDong = nullptr;
    engine::Button* btnNapMo = nullptr;
    engine::Vec3 posNoiInit, posThiaInit, posThiaXucCom1, posThiaXucCom2, posThiaBoCom, posBatComInit;
    engine::SequencePtr _sqNoiCom;
    std::function<void()> _done;

    static constexpr float kRise = 100;          // anchored, rice and water rising in the pot
    static constexpr float kRiseTime = 2.0f;
    static constexpr float kSwitchDownY = -110;
    static constexpr float kCookTime = 2.0f;
    static constexpr float kScoopRadius = 1.2f;  // world, spoon to a heap or to the bowl

    void ShowView(std::function<void()> done);
    void MoNap();
    void ShowGao();
    void ShowNuoc();
    void SetDongNap(std::function<void()> done);
    void DongNapNauCom();
    void SetBatNut();
    void NauCom();
    void ShowThia();
    void XucCom();

    bool cooking() const { return _cooking; }

private:
    void Scoop(engine::Object* heap, engine::Vec3 to);
    void Rise(engine::Object* o);
    bool _cooking = false;
};
