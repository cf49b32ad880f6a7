// The desk: every object goes onto its outlined place, but the earbud case and the wallet only
// take their own places once everything that goes inside them is in; then they close (their
// open picture gives way to the closed one) with a clack.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"

#include <vector>

// Records with rules of their own.
enum class IdItemSortLv3 {
    airPod = 9,    // the earbud case
    tai2 = 10,     // earbuds: go into the case
    tai1 = 11,
    vi = 18,       // the wallet
    thexanh = 19,  // cards and bank notes: go into the wallet
    theden = 20,
    money1 = 22,
    money3 = 23,
    money2 = 24,
    money4 = 25,
    money5 = 26,
};

class Lv3Sort : public BaseLevel {
public:
    static constexpr size_t kMinRecords = 27;
    std::vector<ItemSortInfo> itemSortInfos;   // id = index
    engine::Object* napmo = nullptr;           // the case, open
    engine::Object* napdong = nullptr;         // the case, closed
    engine::Object* vimo = nullptr;            // the wallet, open
    engine::Object* vidong = nullptr;          // the wallet, closed

    TypeLevel typeLevel() const override { return TypeLevel::Sort; }
    void ShowView() override;                  // the set-up, at once

    void ItemDown(ItemSortInfo& r);
    void ItemUp(ItemSortInfo& r, ItemSort* item);
    void CheckDone(ItemSortInfo& r);           // after each placement
    bool IsTaiInAirPodDone() const;            // both earbuds placed
    bool IsDoInViDone() const;                 // both cards and the five notes placed
    void SetPosData();

    static bool GoesInCase(int id);
    static bool GoesInWallet(int id);

private:
    bool Placed(IdItemSortLv3 id) const;
};
