// The nine tools of the powder compact level. Each one only gives the hand its feel: a tilt
// while it is held and, for the scrubbing ones, a looping sound; what it does to the compact is
// up to the level, which listens to its events. Every handler runs the draggable item's own
// first (the pick-up click and the level's listeners, while dragging is on).
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/render/sprite.h"

// The tools in tray order: a tool's index in the level's list is its value.
enum class TypeToolLv4Repair {
    banchai = 0,      // toothbrush
    binhnuocrua = 1,  // cleaning-fluid spray
    bong = 2,         // cotton pad
    ngoay = 3,        // cotton swab
    choi = 4,         // bottle brush
    geonen = 5,       // press block
    logel = 6,        // gel pot
    nhip = 7,         // tweezers
    quenen = 8,       // spatula
};

struct ToolLv4RepairInfo {
    TypeToolLv4Repair typeToolLv4Repair = TypeToolLv4Repair::banchai;
    DragItem* tool = nullptr;
};

// A tool that tilts while it is held and tilts back when let go, optionally with a looping
// scrub sound that stops on release.
class ToolLv4Tilt : public DragItem {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    float downAngle_ = -15;
    float upAngle_ = 0;
    const char* loopSound_ = nullptr;   // null: silent
};

class Nhip : public ToolLv4Tilt {        // tweezers
public:
    engine::Object* dauTool = nullptr;   // the tip that picks pieces up
    bool isGap = false;                  // holding a piece
};

class ChoiChai : public ToolLv4Tilt {    // bottle brush: lies down to scrub, rests slanted
public:
    engine::Object* dauTool = nullptr;
    ChoiChai();
};

class BongNgoay : public ToolLv4Tilt {   // cotton swab
public:
    engine::Object* dauTool = nullptr;
    BongNgoay();
};

class BanChaiDanhRang : public ToolLv4Tilt {   // toothbrush
public:
    engine::Object* dauBanChai = nullptr;
    BanChaiDanhRang();
};

class BinhNuocRua : public ToolLv4Tilt { // cleaning-fluid spray
public:
    engine::Object* dauTool = nullptr;   // the nozzle
    BinhNuocRua();
};

class BongLau : public ToolLv4Tilt {};   // cotton pad: wipes with its whole self

class QueNen : public ToolLv4Tilt {      // spatula: leans the other way to smooth the powder
public:
    engine::Object* dauTool = nullptr;
    QueNen();
};

class GoNen : public ToolLv4Tilt {};     // press block

// The gel pot: tilts when picked up and stays tilted until the level straightens it.
class LoGel : public DragItem {
public:
    engine::Image* imgGel = nullptr;     // the pot's picture
    engine::SpriteRef sprDong;           // closed
    engine::SpriteRef sprMo;             // open, pouring
    void OnPointerDown(engine::PointerEventData& e) override;
    void SetMo();                        // "bopgel" and the open picture
    void SetDong();
};
