// The hamburger level: each ingredient is dragged onto its place in the stack, strictly in the
// order of the kinds (several of one kind in any order among themselves), the two sauces are
// squirted from their bottles, and when every place is filled the top bun flies on and the
// eating scene takes over.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/Drag/DragItem.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"

#include <functional>
#include <vector>

// The required order of stacking; 0 and 7 are the sauces.
enum class TypeNguyenLieuHamburger { mayonnaise = 0, salad = 1, thit = 2, caChua = 3, dua = 4, hanhTay = 5, phoMai = 6, tuongOt = 7 };

class ItemHamburger : public DragItem {
public:
    TypeNguyenLieuHamburger typeNguyenLieuHamburger = TypeNguyenLieuHamburger::salad;
    engine::Skeleton* anim = nullptr;             // the squirting bottle (sauces)
    engine::SkeletonDataRef mayonnaise, tuongOt;  // the two squirts
    engine::Object* posInit = nullptr;            // the bottle's resting place
    engine::Object* posDoXot = nullptr;           // where the mayonnaise squirts from
    engine::Object* posDoTuongOt = nullptr;       // where the chilli squirts from

    static constexpr float kTilt = 180;           // the chilli bottle upside down while held

    bool IsSauce() const;
    void OnPointerDown(engine::PointerEventData& e) override;
    void SetDone(std::function<void()> done, engine::Object* itemCorrect);
    float TimeAnim() const;
    void SetAnim();

private:
    engine::SequencePtr _sq;
};

struct ItemHamburgerInfo {
    engine::Object* itemCorrect = nullptr;        // its place in the stack, inactive until filled
    ItemHamburger* itemIncorrect = nullptr;       // the draggable ingredient
    TypeNguyenLieuHamburger typeNguyenLieuHamburger = TypeNguyenLieuHamburger::salad;
    bool IsDonItemHamburger() const { return itemCorrect && itemCorrect->activeSelf(); }
};

class Lv5Muc : public BaseLevel {
public:
    std::vector<ItemHamburgerInfo> itemHamburgerInfos;
    engine::Object* matTrenHamburger = nullptr;     // the top bun
    engine::Object* posMatTrenHamburger = nullptr;  // where it lands
    engine::Object* nguyenLieu = nullptr;           // the layer a picked ingredient goes into
    engine::Skeleton* lapLanh = nullptr;            // finale sparkle

    static constexpr float kDropRadius = 1.0f;      // world units from the place
    static constexpr float kSauceFade = 1.0f;
    static constexpr float kFinaleWait = 2.0f;

    TypeLevel typeLevel() const override { return TypeLevel::MucBang; }
    void ShowView() override;
    bool IsDoneNguyenLieu() const;
    bool IsDoneHamburger() const;
    void SetMatTrenHamburger();

    int indexNguyenLieu() const { return _indexNguyenLieu; }
    bool dishSent() const { return _dishSent; }

private:
    void Pick(size_t record);
    void Drop(size_t record);
    void Placed(size_t record);

    int _indexNguyenLieu = 0;
    engine::SequencePtr _sq;
    bool _finale = false;
    bool _dishSent = false;
};

engine::Template Lv5MucTemplate();
