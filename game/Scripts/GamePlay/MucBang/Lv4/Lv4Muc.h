// The fruit ice-lolly level: take each fruit onto the board, slice it with swipes, chop it,
// drag the pieces into the bowl; feed the bowl's bits to the blender, one juice per fruit;
// pour the juices into the mould in order; freeze the mould and take the lolly out. The dish
// then goes to the eating scene (MucBangSignals), which reports the win.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Items.h"

#include <vector>

class Lv4Muc : public BaseLevel {
public:
    static constexpr float kBoardRadius = 1.0f;   // a fruit released this close goes onto the board
    static constexpr float kFreezerRadius = 1.0f;

    engine::Template sliceFruit;                  // the slicing set, built once per run
    std::vector<HoaQua*> hoaQua;
    ThotHoaQua* thotHoaQua = nullptr;
    BatHoaQua* batHoaQua = nullptr;
    engine::Skeleton* mayXay = nullptr;           // the blender
    engine::Skeleton* mayXayTren = nullptr;       // its top part: runs only while blending
    TuDong* tuDong = nullptr;
    BinhLamKem* binhLamKem = nullptr;
    engine::Object* gioHoaQua = nullptr;          // the basket

    engine::Object* posGio = nullptr;
    engine::Object* posThot = nullptr;
    engine::Object* posHoaQuaInThot = nullptr;
    engine::Object* posBatHoaQuaCat = nullptr;
    engine::Object* posBatHoaQuaXay = nullptr;
    engine::Object* posMayXay = nullptr;
    engine::Object* posThaHoaQuaXay = nullptr;
    engine::Object* posBinhLamKem = nullptr;
    engine::Object* posDoNuocEp = nullptr;
    engine::Object* posTuLanh = nullptr;
    engine::Object* posBinhLamKemHasTuLanh = nullptr;
    engine::Object* poBinhLamKemInTuLanh = nullptr;
    engine::Object* posBinhLamKemDone = nullptr;
    engine::Object* posKemDone = nullptr;

    engine::SequencePtr _sqLevel;

    TypeLevel typeLevel() const override { return TypeLevel::MucBang; }
    void ShowView() override;
    void OnDestroy() override;

    void CatHoaQua(HoaQua* fruit);
    void AnimChem(HoaQua* fruit);
    void ShowMayXay();
    void ShowAnimXay(TypeHoaQua typeHoaQua, int miengXay);
    void ShowBinhLamKem();
    void CheckDoneDoNuocHoaQua();
    void SetScale(bool isDrag);
    void SetBinhInTu();
    void KemDong();
    void KeoBinhKemOutTu();

    SliceFruit* sliceFruitSet() const { return _slice.get(); }   // null once the blender step took it away
    bool sliceFruitAlive() const { return static_cast<bool>(_slice); }

private:
    void CutDone(HoaQua* fruit);
    void PiecesInBowl(HoaQua* fruit);
    void DestroySliceFruit();
    engine::SequencePtr NewLevelSeq();
    engine::Weak<SliceFruit> _slice;
};
