// The pet bath: bin the litter around the capybara, wet it with the shower, soap it, scrub the
// soap into bubbles, rinse them off and blow it dry. The five bath tools wait on a tray that
// flies in again whenever the expected tool changes.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/GamePlay/SuaChua/Trash.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"
#include "engine/skeleton/skeleton.h"

#include <vector>

enum class TypeToolCampy { voiSen = 0, banChaiLong = 1, bongLauGau = 2, maySay = 3, liBoy = 4 };

// The shower head: water runs while it is held.
class VoiSen : public DragItem {
public:
    engine::Skeleton* anim = nullptr;             // 0 off, 1 water running
    engine::Object* water = nullptr;              // the spray drawn under the head while held

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void XaNuoc(int index);                       // animation `index`, looped
};
class BanChaiLong : public DragItem {};
class BongLauGau : public DragItem {};
class MaySay : public DragItem {};
class LiBoy : public DragItem {
public:
    engine::Object* dauTool = nullptr;            // the nozzle: where soap goes
};

class Cambipara : public BaseLevel {
public:
    static constexpr float kLitterRadius = 1.0f;
    static constexpr float kWetRadius = 1.0f;
    static constexpr int kPasses = 5;             // shower and dryer passes
    static constexpr float kPassTime = 0.5f;
    static constexpr float kSoapRadius = 0.25f;
    static constexpr float kSoapSpacing = 0.2f;
    static constexpr int kBlobs = 6;
    static constexpr float kBubbleRadius = 0.2f;
    static constexpr int kBubblesLeft = 5;        // a scrub release waits while more are hidden
    static constexpr float kRinseWidth = 0.2f;
    static constexpr float kDryRadius = 100.0f;

    VoiSen* voiSen = nullptr;
    BanChaiLong* banChaiLong = nullptr;
    BongLauGau* bongLauGau = nullptr;
    MaySay* maySay = nullptr;
    LiBoy* liBoy = nullptr;
    std::vector<DragItem*> dungCu;                // the tray, in TypeToolCampy order
    Trash* trash = nullptr;
    std::vector<ItemSortInfo> rac;
    engine::Image* banDen = nullptr;              // dark dirt, faded by the shower
    engine::Image* banXam = nullptr;              // grey soap film
    engine::Image* nuoc = nullptr;                // the wet look, faded by the dryer
    std::vector<engine::Image*> bots;             // where soap can go
    std::vector<engine::Image*> bongBong;         // bubbles, hidden at the start
    engine::Image* botTemplate = nullptr;
    engine::Skeleton* lapLanh = nullptr;
    engine::Skeleton* cambi = nullptr;            // 0 standing, 1 shaking dry
    engine::Object* parentBot = nullptr;
    engine::Object* posVoiSen = nullptr;
    engine::Object* posBanChaiLong = nullptr;
    engine::Object* posBongLauGau = nullptr;
    engine::Object* posMaySay = nullptr;
    engine::Object* posLiBoy = nullptr;
    engine::Object* posThungRac = nullptr;
    engine::Object* posXaNuocVoiSen = nullptr;
    engine::Object* posXayCambipara = nullptr;
    std::vector<engine::Image*> _bots;
    TypeToolCampy _tool = TypeToolCampy::voiSen;
    engine::SequencePtr _sq;
    int _indexXa = 0;
    bool _isXa = false;
    bool _isSay = false;
    int _indexSay = 0;

    TypeLevel typeLevel() const override { return TypeLevel::Pet; }
    void ShowView() override;

    TypeToolCampy _typeToolCampy() const { return _tool; }
    void _typeToolCampy(TypeToolCampy t) { _tool = t; ShowTym(); }
    void ShowTym();
    engine::Vec3 PosInit(int tool) const;

    void OpenTrashDone();
    void XaNuocVoiSen();
    void XitBot();
    void UseChaiBot();
    void UseVoiSenXaBongBong();
    void SayCambipara();
    void SetDataRac(engine::Object* bin);

    int step() const { return _step.current(); }            // 1..6, 7 once the drying has finished

private:
    void Wet();
    void ClampShower();
    ToolTray _tray;
    StepOrder _step;
};

engine::Template CambiparaTemplate();
