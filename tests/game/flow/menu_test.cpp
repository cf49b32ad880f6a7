// The menu and its level list: what each level button shows and what a tap on it does.
#include "flow_fixture.h"

// Taps the buttons of the level list and checks what they show and start. What a button does
// depends on three things: whether the level is opened, its price, and the keys held. An open free
// level starts at once, a locked one with enough keys asks for a rewarded video and then takes its
// price, and too few keys start nothing. Changes to the model are followed by reload where the
// list has to show them.
class MenuTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        frames(2);   // the list reloads one frame after the menu shows
    }
    ItemLevel* item(int level) const {
        engine::ScrollList* list = menu()->levelScroll->scroll;
        // Two buttons share a row: level 3 is row 1, button 1. The result is null when the list
        // has no cell for that row.
        engine::Object* row = list->cellAt(level / 2);
        if (!row) return nullptr;
        return row->GetComponent<ItemGroupCellLevel>()->itemLevel[static_cast<size_t>(level % 2)];
    }
    void reload() {
        menu()->ShowView();
        frames(2);
    }
};

TEST_F(MenuTest, OneRowPerGroupAndWhatEachButtonShows) {
    engine::ScrollList* list = menu()->levelScroll->scroll;
    EXPECT_EQ(menu()->levelScroll->GetNumberOfCells(*list), kLevels / 2);
    ASSERT_NE(item(0), nullptr);
    ASSERT_NE(item(3), nullptr);
    EXPECT_EQ(menu()->txtKey->text, "0");
    // Levels count from 0, their labels from 1.
    EXPECT_EQ(item(0)->txtLevel->text, "1");
    EXPECT_EQ(item(3)->txtLevel->text, "4");
    EXPECT_EQ(item(0)->txtKey->text, "") << "a free level shows no price";
    EXPECT_EQ(item(3)->txtKey->text, "Unlock 1");
    EXPECT_FALSE(shown(item(0)->obFrameUnlock)) << "open and paid for";
    EXPECT_TRUE(shown(item(1)->obFrameUnlock)) << "free but not opened yet";
    EXPECT_TRUE(shown(item(3)->obFrameUnlock));
    EXPECT_EQ(item(0)->imgLevel->sprite->emoji, "🧸");

    // Opened but too dear: the frame stays. The key mark shows for every collected key.
    model().LeveDataSave(3)->isUnlock = true;
    model().LeveDataSave(0)->isHasLock = true;
    model().LeveDataSave(3)->isHasLock = true;
    reload();
    // The frame goes away when the level is opened and its price is covered: level 3 costs 1, so
    // it stays at 0 keys and is gone at 1.
    EXPECT_TRUE(shown(item(3)->obFrameUnlock));
    EXPECT_TRUE(shown(item(0)->objHasKey));
    EXPECT_TRUE(shown(item(3)->objHasKey));
    EXPECT_FALSE(shown(item(2)->objHasKey));
    model().SetKey(1);
    reload();
    EXPECT_FALSE(shown(item(3)->obFrameUnlock));
    EXPECT_EQ(menu()->txtKey->text, "1");
}

TEST_F(MenuTest, AnOpenFreeLevelStartsAtOnce) {
    harness::Finger().tap(item(0));
    frames(1);
    EXPECT_EQ(count("click_item_level"), 1);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->gameObject()->name, "FixtureLevel0");
    EXPECT_EQ(model().Key(), 0);
    EXPECT_EQ(rewardedAsked(), 0);
}

TEST_F(MenuTest, ALockedLevelCostsAVideoAndItsPriceEveryTime) {
    model().SetKey(2);
    reload();
    harness::Finger().tap(item(3));
    harness::Finger().tap(item(3));
    ASSERT_EQ(rewardedAsked(), 1) << "a second tap while the video is on its way asks for nothing";
    EXPECT_EQ(level(), nullptr);
    watchRewarded();
    EXPECT_EQ(rewardedPaidWhere(), std::vector<std::string>{"ItemLevel"});
    frames(1);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(model().CurrentLevel(), 3);
    EXPECT_EQ(model().Key(), 1);
    EXPECT_FALSE(model().LeveDataSave(3)->isUnlock) << "still locked: the next entry asks again";

    gm->BackMenu();
    // Lets the list reload before item(3) looks up its button again.
    frames(2);
    harness::Finger().tap(item(3));
    watchRewarded();
    // Two keys at the start, one taken per entry.
    EXPECT_EQ(model().Key(), 0);
}

TEST_F(MenuTest, ALockedLevelWithoutEnoughKeysShowsTheToast) {
    harness::Finger().tap(item(3));
    EXPECT_EQ(rewardedAsked(), 0);
    EXPECT_EQ(Toast::lastMess(), "You aren't enough keys");
    frames(1);
    EXPECT_EQ(level(), nullptr);
    EXPECT_EQ(model().Key(), 0);

    // Opened but too dear: nothing at all.
    model().LeveDataSave(3)->isUnlock = true;
    Toast::HideAllToast();
    // The click count going up by one proves the tap reached the button, so the missing level and
    // video are its answer.
    int before = count("click_item_level");
    harness::Finger().tap(item(3));
    frames(1);
    EXPECT_EQ(count("click_item_level"), before + 1);
    EXPECT_EQ(level(), nullptr);
    EXPECT_EQ(rewardedAsked(), 0);
}

TEST_F(MenuTest, SettingsButtonOpensTheSettings) {
    harness::Finger().tap(menu()->btnSetting);
    EXPECT_EQ(count("show_popup_Setting"), 1);
}
