// One powder pan of the compact: rubbed smooth with the spatula (five rubs, each fading the
// smooth surface in a little further), its crumbs pressed away, then dragged back into its slot.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"

#include <functional>
#include <vector>

class ItemFramePhan : public DragItem {
public:
    static constexpr int kRubs = 5;
    static constexpr float kRubRadius = 0.25f;   // world units, strictly closer counts
    static constexpr float kRubFade = 1.0f;
    static constexpr float kInHopRadius = 1.0f;  // world units, edge included
    static constexpr float kSeatTime = 0.5f;

    engine::Image* imgFrame = nullptr;           // the cradle it travels in; clear once seated
    std::vector<engine::Image*> imgVun;          // crumbs
    engine::Object* parentInHop = nullptr;       // its slot in the compact
    bool isDone = false;                         // seated
    engine::SequencePtr _sq;
    bool isChaDone = false;                      // five rubs
    bool isSuaDone = false;                      // crumbs pressed away
    engine::Image* imgDone = nullptr;            // the smooth surface, clear at the start
    bool _waitCha = false;                       // a rub's fade is running
    float _indexCha = 0;                         // rubs so far

    void OnChaNen(engine::Object* dauCha);       // one rub by the spatula's tip
    void HideVun();
    bool IsInHop() const;
    void SetInHop(std::function<void()> done);
};
