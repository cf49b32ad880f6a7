// Each sorting level played to its win with the finger, on a fixed seed: one win, reported
// once, and nothing more however long the level is left on screen.
#include "Scripts/GamePlay/XapXep/Lv3Sort.h"
#include "Scripts/GamePlay/XapXep/LvSortNormal.h"
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/GamePlay/XapXep/lvOneSort.h"
#include "Scripts/GamePlay/XapXep/lvTwoSort.h"
#include "sorting_fixture.h"

#include "harness/screen.h"

using namespace engine;

namespace {

class SortPlay : public SortLevelTest {
protected:
    // Every record placed in list order except the ones in `last`, which follow in that order.
    template <class L>
    void PlaceAll(L* lv, std::vector<int> last = {}) {
        auto isLast = [&](int id) { return std::find(last.begin(), last.end(), id) != last.end(); };
        for (const ItemSortInfo& r : lv->itemSortInfos)
            if (!isLast(r.id)) PlaceChecked(r);
        for (int id : last) PlaceChecked(lv->itemSortInfos[static_cast<size_t>(id)]);
    }
    void PlaceChecked(const ItemSortInfo& r) {
        EXPECT_EQ(wins(), 0) << "won before " << r.rectPosIncorrect->name;
        Place(r);
        EXPECT_TRUE(r.IsPlaced()) << r.rectPosIncorrect->name;
        EXPECT_TRUE(r.rectPosCorrect->activeSelf()) << r.rectPosIncorrect->name;
    }
    // The win reported once, and the tidy scene it leaves (a picture under `make shots`).
    void ExpectOneWinThatStays(const std::string& picture) {
        EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
        seconds(5);
        EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
        harness::KeepPicture(picture);
    }
};

} // namespace

TEST_F(SortPlay, ToyRoomIsWonByTheLastToyOnTheShelf) {
    auto* lv = Show<LvSortNormal>(LvSortNormalTemplate());
    ASSERT_NE(lv, nullptr);
    PlaceAll(lv);
    EXPECT_EQ(rec->soundCount("sound_ui/Button Confirm"), 8);
    EXPECT_TRUE(rec->logs().contains("count sorted: 0"));
    ExpectOneWinThatStays("LvSortNormal_win");
}

TEST_F(SortPlay, KitchenIsWonByTheLastDishOnTheShelf) {
    auto* lv = Show<lvTwoSort>(lvTwoSortTemplate());
    ASSERT_NE(lv, nullptr);
    PlaceAll(lv);
    EXPECT_EQ(rec->soundCount("dat_do"), 10);
    ExpectOneWinThatStays("lvTwoSort_win");
}

TEST_F(SortPlay, DeskIsWonOnceTheFilledCaseAndWalletArePlaced) {
    auto* lv = Show<Lv3Sort>(Lv3SortTemplate());
    ASSERT_NE(lv, nullptr);
    PlaceAll(lv, {static_cast<int>(IdItemSortLv3::airPod), static_cast<int>(IdItemSortLv3::vi)});
    EXPECT_TRUE(lv->napdong->activeSelf());
    EXPECT_FALSE(lv->napmo->activeSelf());
    EXPECT_TRUE(lv->vidong->activeSelf());
    EXPECT_FALSE(lv->vimo->activeSelf());
    ExpectOneWinThatStays("Lv3Sort_win");
}

TEST_F(SortPlay, DressingTableIsWonByClosingTheDrawerOnATidyTable) {
    auto* lv = Show<lvOneSort>(lvOneSortTemplate());
    ASSERT_NE(lv, nullptr);
    finger.tap(lv->btnNganKeo);   // the two objects dealt the drawer's places are in there
    seconds(1.1);
    auto& recs = lv->itemSortInfos;
    auto at = [&](IdItemSortLv1 id) -> ItemSortInfo& { return recs[static_cast<size_t>(id)]; };
    for (ItemSortInfo& r : recs) {
        IdItemSortLv1 id = static_cast<IdItemSortLv1>(r.id);
        if (id == IdItemSortLv1::nhan || id == IdItemSortLv1::napKemChekd || id == IdItemSortLv1::bong ||
            id == IdItemSortLv1::bong1)
            continue;
        Place(r);
        EXPECT_TRUE(r.IsPlaced()) << r.rectPosIncorrect->name;
    }
    // The ring onto the box and the lid onto the jar, where they now stand; the earrings onto
    // their stands, which are up.
    DropAt(at(IdItemSortLv1::nhan).rectPosIncorrect, Centre(at(IdItemSortLv1::hopnhan).rectPosCorrect));
    DropAt(at(IdItemSortLv1::napKemChekd).rectPosIncorrect, Centre(at(IdItemSortLv1::kemchekd).rectPosCorrect));
    Place(at(IdItemSortLv1::bong));
    Place(at(IdItemSortLv1::bong1));
    EXPECT_EQ(CountNotSorted(recs), 0);
    EXPECT_EQ(wins(), 0);   // a tidy table alone doesn't win: the drawer must be shut
    finger.tap(lv->btnNganKeo);
    seconds(0.5);
    EXPECT_EQ(wins(), 0);
    seconds(0.6);
    ExpectOneWinThatStays("lvOneSort_win");
}
