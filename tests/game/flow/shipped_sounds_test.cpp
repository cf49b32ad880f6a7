// What the player hears in the shipped game: tools flying in and out, and the UI buttons.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/SuaChua/Trash.h"
#include "Scripts/Menu/ItemLevel.h"
#include "Scripts/Menu/LevelScroll.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Popup/BtnToggle.h"
#include "Scripts/Popup/Pause.h"
#include "Scripts/Popup/PauseGame.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/Setting.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"

namespace {
constexpr const char* kFlyIn = "sound_ui/do_vat_bay_vao";
}

// The bicycle: the bin flies in; once the litter is in, the rag flies in while the bin flies
// out. Every one of those moves is heard once, 0.6 s after it starts.
TEST_F(ShippedGameTest, EveryFlyInAndFlyOutOfARepairLevelIsHeardOnce) {
    load();
    const int bicycle = catalogueIndex("lv2Repair");
    ASSERT_GE(bicycle, 0);
    enterAndShow(bicycle);
    auto* lv = dynamic_cast<lv2Repair*>(level());
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(rec->soundCount(kFlyIn), 0) << "the bin is still on its way in";
    seconds(0.4);
    EXPECT_EQ(rec->soundCount(kFlyIn), 1) << "the bin flew in in silence";
    seconds(1);
    EXPECT_EQ(rec->soundCount(kFlyIn), 1);

    finger.tap(lv->trash->napThung);
    seconds(0.6);
    ASSERT_TRUE(lv->trash->isOpen());
    for (ItemSortInfo& r : lv->rac) {
        finger.drag(r.rectPosIncorrect, r.rectPosCorrect, 0.3);
        seconds(0.3);
    }
    ASSERT_TRUE(AllLitterLanded(lv->rac));
    seconds(0.3);
    EXPECT_EQ(rec->soundCount(kFlyIn), 1);
    seconds(0.4);
    EXPECT_EQ(rec->soundCount(kFlyIn), 3) << "the rag in and the bin out, once each";
    seconds(1.5);
    EXPECT_EQ(rec->soundCount(kFlyIn), 3);
}

namespace {
constexpr const char* kClick = "sound_ui/base_button";
constexpr const char* kBack = "sound_ui/Button Back";
constexpr const char* kConfirm = "sound_ui/Button Confirm";
} // namespace

class ShippedButtonSounds : public ShippedGameTest {
protected:
    // What a tap on the button was heard as: the first sound played after it.
    std::string heardOnTap(const harness::Target& button) {
        rec->clear();
        finger.tap(button);
        frames(2);   // a clip arrives one frame after it is asked for
        std::vector<std::string> s = rec->sounds();
        return s.empty() ? std::string("(nothing)") : s.front();
    }
    engine::Object* bar(const char* name) const { return gm->uiGamePlay->FindDeep(name); }
};

// The player's way through the menu, the gameplay bar and the popups: every button clicks.
TEST_F(ShippedButtonSounds, MenuBarAndPopupButtonsClick) {
    load();
    frames(2);
    ASSERT_NE(listButton(0), nullptr);
    EXPECT_EQ(heardOnTap(listButton(0)), kClick) << "level cell";
    seconds(0.6);
    ASSERT_NE(level(), nullptr);

    EXPECT_EQ(heardOnTap(bar("BtnPause")), kClick) << "pause";
    seconds(0.6);
    PauseGame* pauseGame = openPopup<PauseGame>();
    ASSERT_NE(pauseGame, nullptr);
    EXPECT_EQ(heardOnTap(pauseGame->btnClose), kBack) << "resume";
    seconds(0.6);

    EXPECT_EQ(heardOnTap(bar("Timer")), kClick) << "the countdown's plain pause";
    seconds(0.6);
    Pause* pause = openPopup<Pause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(heardOnTap(pause->btnClose), kBack) << "resume";
    seconds(0.6);

    EXPECT_EQ(heardOnTap(bar("BtnSkip")), kClick) << "skip";
    seconds(0.6);
    SkipLevel* skip = openPopup<SkipLevel>();
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(heardOnTap(skip->btnClose), kBack) << "skip popup's close";
    seconds(0.6);

    EXPECT_EQ(heardOnTap(bar("BtnBack")), kBack) << "home";
    seconds(0.6);
    EXPECT_TRUE(shown(gm->menu->gameObject()));
    EXPECT_EQ(heardOnTap(gm->menu->btnSetting), kClick) << "settings";
    seconds(0.6);
    Setting* setting = openPopup<Setting>();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(heardOnTap(setting->btnVietNam), kClick) << "language";
    EXPECT_EQ(heardOnTap(setting->btnMusic->btn), kClick) << "music switch";
    EXPECT_EQ(heardOnTap(finger.At({-510, 0})), kBack) << "the dimmed background closes the popup";
    seconds(0.6);
    EXPECT_EQ(openPopup<Setting>(), nullptr);
}

// A button that closes its popup (a corner cross, RESUME, GOT IT) sounds like going back, in
// every popup that has one.
TEST_F(ShippedButtonSounds, EveryPopupsCloseButtonSoundsBack) {
    load();
    enterAndShow(0);
    int closers = 0;
    for (const engine::Weak<BaseUIPopup>& w : PopupManager::POPUPS) {
        BaseUIPopup* p = w.get();
        if (!p || !p->btnClose) continue;
        SCOPED_TRACE(p->typeName());
        PopupManager::OpenPopupByName(p->typeName());
        seconds(0.6);
        ASSERT_TRUE(p->gameObject()->activeSelf());
        EXPECT_EQ(heardOnTap(p->btnClose), kBack);
        seconds(0.6);
        EXPECT_FALSE(p->gameObject()->activeSelf()) << "the button closes its popup";
        ++closers;
    }
    EXPECT_GT(closers, 0);
}

// The click goes first, so the sound of what the button starts is the one left playing.
TEST_F(ShippedButtonSounds, TheNextButtonClicksBeforeTheNextLevelSounds) {
    load();
    enterAndShow(0);
    engine::Signals::Get<ResultGameSignals>().Dispatch(ResultPlay::Win);
    seconds(0.8);
    ResultGame* result = openPopup<ResultGame>();
    ASSERT_NE(result, nullptr);
    rec->clear();
    finger.tap(result->btnSkip);
    frames(2);
    std::vector<std::string> s = rec->sounds();
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0], kConfirm);
    EXPECT_EQ(s.back(), "sound_ui/chuyen_lv");
}
