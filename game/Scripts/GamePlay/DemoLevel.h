// A tiny level for the demo scene and for tests: one draggable tool to drop on a plate, and a
// button that shows the flash and a heart and plays a few sounds of the table.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/ui/ui.h"

class DemoLevel : public BaseLevel {
public:
    DragItem* tool = nullptr;
    engine::Object* plate = nullptr;
    engine::Button* btnFeedback = nullptr;
    static constexpr float kDropRadius = 150;   // canvas units around the plate's centre

    TypeLevel typeLevel() const override { return TypeLevel::Sort; }
    void ShowView() override;
    void OnDestroy() override;

    int drops() const { return _drops; }
    static engine::Template MakeTemplate();

private:
    void OnToolDrag(bool dragging);
    void OnToolUp();
    void ShowFeedback();
    bool _dragging = false;
    int _drops = 0;
    int _clickListener = 0;
};
