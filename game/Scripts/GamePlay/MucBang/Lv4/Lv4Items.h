// The fruit ice-lolly level's pieces: the whole fruits, the slicing set, the cutting board with
// its chopped heaps, the bowl, the juice cups, the lolly mould and the freezer.
//
// [SECTION] Fruit       — TypeHoaQua, HoaQua, MiengHoaQua, MiengHoaQuaXay
// [SECTION] Slicing     — SliceFruit and the two components every sliceable piece carries
// [SECTION] Board, bowl — ThotHoaQua, BatHoaQua
// [SECTION] Mould       — CocNuocEp, BinhLamKem
// [SECTION] Freezer     — TuDong
//
// Distances are world x-y distances (1 world unit = 192 canvas units).
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

#include "engine/skeleton/skeleton.h"
#include "engine/slice/slice.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>
#include <string>
#include <vector>

// [SECTION] Fruit
// Also the skin names of the blender and of the pouring cup, and the pouring order.
enum class TypeHoaQua { dau = 0, kiwi = 1, cam = 2, dua = 3, nho = 4 };
const char* TypeHoaQuaName(TypeHoaQua t);   // "dau", "kiwi", ...

// A whole fruit in the basket.
class HoaQua : public DragItem {
public:
    bool isCat = false;          // taken for cutting
    bool isCatDone = false;      // cut and chopped
    bool isInBat = false;        // its pieces are in the bowl
    TypeHoaQua typeHoaQua = TypeHoaQua::dau;
    void Init() { isCat = isCatDone = isInBat = false; }
};

// A bit of a heap, dragged into the blender.
class MiengHoaQuaXay : public DragItem {};

// A heap of pieces of one fruit: lying chopped on the board, or in the bowl with its bits.
class MiengHoaQua : public DragItem {
public:
    TypeHoaQua typeHoaQua = TypeHoaQua::dau;
    std::vector<MiengHoaQuaXay*> miengHoaQuaXay;
    bool IsXayDone() const;      // every bit hidden (no bits: blended)
    int MiengXayDone() const;    // hidden bits
    void GetDataMieng();         // the bits among its children, inactive ones too
};

// [SECTION] Slicing
// The world-space set of sliceable fruit: one container per kind whose children are the pieces.
class SliceFruit : public engine::Component {
public:
    engine::Object* trail = nullptr;             // the swipe trail (and the swipe itself)
    std::vector<engine::Object*> hoaQua;         // containers, by TypeHoaQua

    void SetActiveTrail(bool active);
    void ShowHoaQua(TypeHoaQua kind, engine::Object* pos);   // at the marker's world position
    void HideHoaQua(TypeHoaQua kind);
    int TotalSlice(TypeHoaQua kind) const;       // pieces in the container
    engine::Object* container(TypeHoaQua kind) const;
};

// Each sliceable piece pushes every piece a little away from where it was cut.
class SlicePushHoaQua : public engine::Component {
public:
    static constexpr float kPush = 0.05f;        // world units per slice
    void Start() override;
    void OnDestroy() override;
    static void Push(const engine::slice::SliceResult& r);
private:
    int _listener = 0;
};

// Each sliceable piece plays the chop sound when it is cut.
class SoundSlice : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
private:
    int _listener = 0;
};

// [SECTION] Board, bowl
class ThotHoaQua : public engine::Component, public engine::IDragHandler {
public:
    static constexpr int kMinSlices = 5;         // pieces before the knife can chop
    static constexpr float kDropRadius = 1.0f;

    std::vector<MiengHoaQua*> miengHoaQuaInThot; // chopped heaps, one per kind, hidden until chopped
    engine::Skeleton* animChem = nullptr;        // the chopping knife
    engine::SequencePtr _sq;
    TypeHoaQua typeHoaQuaChem = TypeHoaQua::dau;
    bool _isChem = false;
    std::function<void()> _cutDone;

    void Init(SliceFruit* sliceFruit);
    void ShowMiengHoaQua(TypeHoaQua typeHoaQua, std::function<void()> cutDone);
    void OnDrag(engine::PointerEventData& e) override;   // the chop
    void SetMoveMiengHoaQua(TypeHoaQua typeHoaQua, engine::Object* target, std::function<void()> moveDone);

private:
    engine::Weak<SliceFruit> _slice;
};

class BatHoaQua : public engine::Component {
public:
    std::vector<MiengHoaQua*> miengHoaQuaInBat;  // heaps, one per kind

    void ShowHoaQua(TypeHoaQua kind);            // the first heap of that kind
    void DisableHoaQua();                        // every heap hidden
    void SetDragMiengXay(std::function<void(TypeHoaQua, int)> moveDone, engine::Object* target);
    void ShowHoaQuaNotXay();                     // only the first heap not yet blended
    bool IsXayDone() const;
    bool IsMiengHoaQuaXayDone(TypeHoaQua kind) const;
    static constexpr float kDropRadius = 1.0f;
    static constexpr float kDropDepth = 1.5f;    // world units the bit falls into the jar
};

// [SECTION] Mould
class CocNuocEp : public DragItem {
public:
    TypeHoaQua typeHoaQua = TypeHoaQua::dau;
    engine::Object* posInit = nullptr;           // beside the mould
    engine::Object* posChenXayHoaQua = nullptr;  // beside the blender
    engine::Object* posChenInitXay = nullptr;    // where it slides in from
    engine::SequencePtr _sq;

    void MoveCocNuocEpXayDone();                 // slides in beside the blender
    void MoveCocNuocEp();                        // goes to its place beside the mould
};

class BinhLamKem : public DragItem {
public:
    static constexpr float kPourRadius = 1.0f;

    std::vector<CocNuocEp*> cocNuocEps;          // kinds 0 .. n-1
    std::vector<engine::Image*> imgNuocEp;       // juice layers, in pour order
    engine::Image* queKem = nullptr;             // the stick; opaque after the last pour
    engine::Object* kemDongLanh = nullptr;       // the frozen look
    engine::Skeleton* cocNuoc = nullptr;         // a cup pouring
    engine::Skeleton* lapLanh = nullptr;         // the finishing sparkle
    int _indexDo = 0;                            // cups poured = the kind expected next
    engine::SequencePtr _sq;

    void MoveCocNuocEpXayDoen(TypeHoaQua kind);
    void SetCocNuocOnDone(std::function<void()> done, engine::Object* target);
    void SetCocNuocDrag();
    bool IsDoDone() const { return _indexDo >= static_cast<int>(cocNuocEps.size()); }
    void CheckShowQueKem();
    void ShowKemDongLanh();
    void ShowLapLanh(engine::Object* tras, engine::Object* posKemDone);

private:
    void PourTest(CocNuocEp* cup);
    std::function<void()> _done;
    engine::Object* _target = nullptr;
};

// [SECTION] Freezer
class TuDong : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Object* cuaDong = nullptr;           // the door drawn closed
    engine::Object* cuaMo = nullptr;             // the door drawn open
    engine::Object* trucCua = nullptr;           // the hinge: turned about the vertical axis
    engine::Button* btnNut = nullptr;            // the freezing button
    engine::Image* imgFill = nullptr;            // the freezing progress
    engine::SequencePtr _sq;
    std::function<void()> _done;
    float posX = 0;                              // pointer world x at the last press
    bool isDong = true;                          // the door counts as closed

    static constexpr float kFreezeTime = 2.0f;
    static constexpr float kShake = 0.1f;        // world units

    void OnEnable() override;
    void MoTu();
    void SetDongTu(std::function<void()> done);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void SetBamNut();
    void DisableBamNut();
    void ShowProgressLamDong();

    float hingeDeg() const { return _hingeDeg; }

private:
    void SetHinge(float deg);
    engine::TweenPtr TurnHinge(float to);
    // From `from` through edge-on, where `before` gives way to `after`, on to `to`; kept in _sq.
    engine::SequencePtr Swing(float from, float to, engine::Object* TuDong::*before, engine::Object* TuDong::*after);
    float _hingeDeg = 0;
};
