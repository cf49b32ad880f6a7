// The dressing table. Objects start at shuffled places, two of them inside the drawer, which
// starts closed; its button opens and closes it. Most objects snap onto their places as usual;
// the cream jar's lid goes on by dropping it on the jar, the ring by dropping it on the ring
// box, and each earring waits for its stand. Placing the powder puff closes the compact.
// The level is won when everything is placed and the drawer has been closed.
//
// The drawer button opens a shut drawer at any time; it shuts the drawer only once everything
// is placed, and that shutting wins. A drawer not shut counts as open, even while it still
// moves; a press it ignores leaves the move under way running.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"
#include "engine/ui/ui.h"

#include <vector>

// Records with rules of their own.
enum class IdItemSortLv1 {
    MutInHopPhan = 2,   // the powder puff
    kemchekd = 7,       // the cream jar
    Tree = 10,          // its start place stands behind everything else
    hopnhan = 12,       // the ring box
    nhan = 13,          // the ring
    but4 = 17,          // the two pens kept in the drawer: their start places travel with it
    but5 = 18,
    khungdebong = 23,   // earring stand for 24
    bong = 24,
    bong1 = 25,         // the earring of stand 29
    napKemChekd = 28,   // the cream jar's lid
    khungdebong1 = 29,
};

class lvOneSort : public BaseLevel {
public:
    static constexpr size_t kMinRecords = 30;
    static constexpr float kDrawerTime = 1.0f;
    static constexpr float kDrawerClosedRadius = 0.2f;   // canvas units: this close counts as closed

    engine::Image* imgNapPhan = nullptr;        // the compact with the puff in; hidden at the start
    engine::Image* imgGuongNapPhan = nullptr;   // the compact's mirror; opaque at the start
    engine::Object* bg = nullptr;               // the backdrop
    engine::Object* lonxon = nullptr;           // holds the scattered objects
    engine::Object* nganKeo = nullptr;          // the drawer
    engine::Object* posNhan = nullptr;          // the ring in its box; hidden at the start
    engine::Object* posNapkemchekd = nullptr;   // the lid on the jar; hidden at the start
    engine::Vec3 posNganKeoDong;                // the drawer closed, anchored (x, y used)
    engine::Vec3 posNganKeoMo;                  // the drawer open, anchored
    engine::Button* btnNganKeo = nullptr;
    std::vector<ItemSortInfo> itemSortInfos;    // id = index
    engine::SequencePtr _sqLv;                  // the drawer's movement

    TypeLevel typeLevel() const override { return TypeLevel::Sort; }
    void Start() override;                      // binds the drawer button
    void ShowView() override;                   // records the start places now, deals them next frame

    void ItemDown(ItemSortInfo& r);             // under lonxon, on top, where it is
    void ItemUp(ItemSortInfo& r, ItemSort* item);
    void CheckDone();                           // after every placement; never wins by itself
    void KeoNganKeo();                          // the drawer button

    // Authoring tools.
    void SetPosData();                          // drawer closed, ids, places hidden, ItemSorts
    void OpenNganKeo(engine::Vec3 pos);         // the drawer at an anchored position
    void POsNganKeo();                          // logs the drawer's anchored position

private:
    void SetUp();
    void MoveDrawer(engine::Vec3 to, bool winWhenShut);
    ItemSortInfo& Rec(IdItemSortLv1 id) { return itemSortInfos[static_cast<size_t>(id)]; }
};
