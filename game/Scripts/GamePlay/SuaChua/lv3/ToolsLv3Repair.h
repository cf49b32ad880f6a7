// The car level's own tools: the water jet and the suction dent puller. Both lean in when
// picked up and straighten when let go; the jet's spray is played by the level.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/skeleton/skeleton.h"

// The expected tool of the car level; 0 to 4 are also the tools' places in the tray.
enum class ToolsLv4Repair {
    voixitcar = 0,   // water jet
    binhxitbot = 1,  // foam spray bottle
    relau = 2,       // rag
    dayapxuat = 3,   // dent puller
    binhxitson = 4,  // paint can
    None = 5,        // nothing more to do with the tools
};

class VoiXitCar : public DragItem {
public:
    static constexpr float kTilt = -15;
    engine::Object* posNuocXit = nullptr;   // the nozzle: it rinses
    engine::Skeleton* anim = nullptr;       // 0 idle, 1 spraying

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void XitNuoc(int index);                // animation `index`, looped
};

class DayApSuat : public DragItem {
public:
    static constexpr float kTilt = -15;
    engine::Object* dauTool = nullptr;      // the suction cup
    engine::Skeleton* anim = nullptr;       // 0 idle, 1 settle, 2 press on, 3 pull

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void SuaLomXe();                        // press on, rest, pull, settle
};
