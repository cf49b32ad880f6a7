// The rubbish bin with a lid. The level flies the bin in and, once it stands, gives it the step
// to start when the lid opens; a tap on the lid then swings it open (once) and starts that step.
//
// A tap before the level has given the bin its step leaves the lid shut: opening it then would
// use up the lid's only opening with nothing to start, and the level could never go on.
#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>
#include <vector>

struct ItemSortInfo;

class Trash : public engine::Component {
public:
    static constexpr float kLidTime = 0.5f;

    engine::Button* napThung = nullptr;           // the lid
    engine::Object* posNapThung = nullptr;        // where the open lid rests (place and angle)
    engine::SequencePtr _sq;                      // the lid's swing
    std::function<void()> _done;                  // what to start once the lid is open

    void SetInit(std::function<void()> done);
    void OpenNapThung();                          // the lid's click
    bool isOpen() const { return _opened; }

    void OnEnable() override;

private:
    bool _bound = false;
    bool _opened = false;
    int _clickId = 0;
};

// The bin flies in to `place`; once it stands, the lid's opening starts `opened`. Nothing runs
// once `owner` is gone.
void BringBinIn(engine::Component* owner, Trash* bin, engine::Object* place, std::function<void()> opened);

// Litter into the bin, the step several levels share: while pressed, a piece draws above the
// bin; released within `radius` (world units) of its place in the bin it is thrown once, with
// "nem_rac"; once it has settled and every piece of the list is in, `allIn` runs. The list
// belongs to `owner` (each event finds its record anew, so the list may grow or shrink);
// nothing runs once the owner is gone.
void BindLitterToBin(engine::Component* owner, std::vector<ItemSortInfo>& litter, Trash* bin, float radius,
                     std::function<void()> allIn);
// Every piece of the list has reached its place.
bool AllLitterLanded(const std::vector<ItemSortInfo>& litter);

// Lists of pieces that each go to a place of their own (litter into the bin, and likewise parts
// onto a bed or jars into a box). Authoring: each record gets its index as id and an ItemSort on
// its piece; its place becomes the child of `places` named like the piece (without one, the place
// it has stays) and is hidden until the piece lands there.
void SetDataSortList(std::vector<ItemSortInfo>& list, engine::Object* places);
// The record whose piece is `piece`; null when none is.
ItemSortInfo* FindSortInfo(std::vector<ItemSortInfo>& list, const engine::Object* piece);
// Some piece of the list is still out: a placed piece is hidden.
bool AnyShown(const std::vector<ItemSortInfo>& list);
