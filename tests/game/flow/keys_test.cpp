// Keys in the shipped game: however the player spends them, a level not yet finished stays
// within reach, and one tap on a level is paid for once.
#include "game/shipped_game_fixture.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/GamePlay/XapXep/LvSortNormal.h"
#include "Scripts/Menu/ItemLevel.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/Popup/TimeUp.h"

#include "engine/input/input.h"
#include "engine/ui/scroll_list.h"

#include <functional>

namespace {

class KeysTest : public ShippedGameTest {
protected:
    engine::Object* gameButton(const char* name) { return gm->uiGamePlay->FindDeep(name); }

    // Tidies the toy room (level 0) by dragging every toy home; the result popup opens.
    void winToyRoom() {
        auto* room = dynamic_cast<LvSortNormal*>(level());
        ASSERT_NE(room, nullptr) << "level 0 is the toy room";
        finger.wait(0.3);
        for (ItemSortInfo& toy : room->itemSortInfos) finger.drag(toy.rectPosIncorrect, toy.rectPosCorrect, 0.4).wait(0.4);
        finger.wait(2.5);
        ResultGame* result = openPopup<ResultGame>();
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->resultPlay(), ResultPlay::Win);
    }

    // The road that used to spend the last key: win level 1, "next", home, level 2 entered from
    // the list, home.
    void spendTheKeyOnTheList() {
        frames(3);
        finger.tap(listButton(0)).wait(0.5);
        winToyRoom();
        if (HasFatalFailure()) return;
        finger.wait(0.3).tap(openPopup<ResultGame>()->btnSkip).wait(0.5);
        ASSERT_EQ(model().CurrentLevel(), 1);
        finger.tap(gameButton("BtnBack")).frames(3);
        finger.tap(listButton(1)).wait(0.5);
        ASSERT_NE(level(), nullptr);
        ASSERT_EQ(model().CurrentLevel(), 1);
        finger.tap(gameButton("BtnBack")).frames(3);
        ASSERT_EQ(level(), nullptr);
        ASSERT_FALSE(model().LeveDataSave(1)->isHasLock) << "level 2 is not finished yet";
    }

    void waitOutFullScreenAds() {
        for (int i = 0; i < 60 * 10 && engine::sdk::ads::fullscreen::active(); ++i) frames(1);
        frames(1);
    }

    // Two fingers lifting off one button in the same frame.
    void tapTwiceInOneFrame(engine::Object* o) {
        engine::Vec2 at = engine::Screen::CanvasToScreen(harness::Finger::CanvasCentre(o));
        engine::input::FeedPointerDown(at, 0);
        engine::input::FeedPointerDown(at, 1);
        frames(1);
        engine::input::FeedPointerUp(at, 0);
        engine::input::FeedPointerUp(at, 1);
        frames(1);
    }
};

} // namespace

TEST_F(KeysTest, AfterSpendingKeysOnTheListEveryWayToANewLevelStillLeadsThere) {
    struct Case {
        const char* name;
        std::function<void()> go;
        int expectLevel;
    };
    const Case cases[] = {
        {"the unfinished level in the list", [this] { finger.tap(listButton(1)).wait(0.5); }, 1},
        {"a locked level in the list, after its video",
         [this] { finger.tap(listButton(2)).wait(8); }, 2},
        {"next on the result of the finished first level",
         [this] {
             finger.tap(listButton(0)).wait(0.5);
             winToyRoom();
             if (HasFatalFailure()) return;
             finger.wait(0.3).tap(openPopup<ResultGame>()->btnSkip).wait(0.5);
         },
         1},
        {"the skip popup, after its video",
         [this] {
             finger.tap(listButton(0)).wait(0.5);
             finger.tap(gameButton("BtnSkip")).wait(0.4);
             ASSERT_NE(openPopup<SkipLevel>(), nullptr);
             finger.tap(openPopup<SkipLevel>()->btnSkip).wait(8);
         },
         1},
        {"the time-up skip and the lost result, after their videos",
         [this] {
             finger.tap(listButton(0)).wait(0.5);
             seconds(static_cast<double>(GameManager::kLevelSeconds) + 1);
             ASSERT_NE(openPopup<TimeUp>(), nullptr);
             finger.tap(openPopup<TimeUp>()->btnSkip).wait(8);
             waitOutFullScreenAds();   // closing the time-up popup was a chance for an interstitial
             ASSERT_NE(openPopup<ResultGame>(), nullptr);
             finger.tap(openPopup<ResultGame>()->btnSkip).wait(8);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith(R"({"load_delay": 0.2})");
        spendTheKeyOnTheList();
        if (HasFatalFailure()) return;
        c.go();
        if (HasFatalFailure()) return;
        EXPECT_NE(level(), nullptr) << "a level is being played";
        EXPECT_EQ(model().CurrentLevel(), c.expectLevel);
        EXPECT_GE(model().Key(), 0);
    }
}

// The shipped catalogue as authored: entering any level costs no key, so however often a player
// replays, the keys never run out for good.
TEST_F(KeysTest, EveryShippedLevelIsFreeToEnter) {
    std::vector<ItemLevelData> all = GameScene::LevelCatalogue()->Flat();
    ASSERT_FALSE(all.empty());
    for (const ItemLevelData& e : all) EXPECT_EQ(e.keyUnlock, 0) << "level " << e.level << " (" << e.baseLevel.name << ")";
}

TEST_F(KeysTest, TwoTapsOnALevelInOneFramePayItsPriceOnce) {
    writeAds(R"({"fill_rate": 0})");
    load();
    // A priced level, open and affordable: entering it from the list costs its price.
    GlobalDataManager::Ins()->levelData->levels[0].levelGroup[1].keyUnlock = 2;
    model().LeveDataSave(1)->isUnlock = true;
    model().SetKey(5);
    gm->menu->ShowView();
    frames(3);
    ItemLevel* priced = listButton(1);
    ASSERT_NE(priced, nullptr);
    ASSERT_EQ(priced->data().keyUnlock, 2);

    tapTwiceInOneFrame(priced->gameObject());
    EXPECT_EQ(logged("analytics", "click_item_level").size(), 2u) << "both taps landed";
    EXPECT_EQ(model().Key(), 3);
    seconds(0.5);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(model().CurrentLevel(), 1);
    EXPECT_EQ(model().Key(), 3);
}
