/*
 * Exercises the settings, store and hint popups against the model, the stored prefs and the
 * signals they listen to. Taps go through the real buttons, and results are read from captions,
 * sprites and prefs. Language and toggle captions are refreshed either by the change itself or
 * when a popup opens, and several tests tell these two moments apart by checking before and after
 * a reopening.
 */
#include "popup_fixture.h"

#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/LanguageTxt.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/Setting.h"
#include "Scripts/Popup/Store.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/prefs/prefs.h"

namespace {
// Finds a label by name anywhere under root, in hidden popups too. A missing object or text
// component yields a marker with the name, so the comparison fails readably instead of crashing on
// null.
std::string textOf(engine::Object* root, const std::string& name) {
    engine::Object* o = root->FindDeep(name);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<missing " + name + ">";
}
} // namespace

TEST_F(PopupTest, LanguageSwitchRefreshesShownLabelsAtOnceAndHiddenOnesWhenShown) {
    PopupManager::OpenPopup<Setting>();
    seconds(0.4);
    auto* s = PopupManager::GetPopup<Setting>();
    engine::Object* root = s->gameObject();
    engine::Object* result = PopupManager::GetPopup<ResultGame>()->gameObject();
    EXPECT_EQ(textOf(root, "Title"), "SETTINGS");
    EXPECT_EQ(s->btnSound->txt->text, "ON");

    tap(s->btnVietNam);
    EXPECT_EQ(model().Language(), 1);
    EXPECT_EQ(engine::prefs::GetInt("key-language"), 1);
    EXPECT_EQ(textOf(root, "Title"), "CÀI ĐẶT");
    EXPECT_EQ(s->btnSound->txt->text, " BẬT") << "the leading blank is part of the caption";
    EXPECT_EQ(s->btnMusic->txt->text, " BẬT");
    EXPECT_EQ(s->btnVietNam->GetComponent<engine::Image>()->sprite, s->sprChooseLanguage);
    EXPECT_EQ(s->btnEnglish->GetComponent<engine::Image>()->sprite, s->sprNotChooseLanguage);
    EXPECT_EQ(textOf(result, "TxtWin"), "LEVEL COMPLETE!") << "hidden: not refreshed yet";

    PopupManager::OpenPopup<ResultGame>([](ResultGame* p) { p->ShowView(nullptr, ResultPlay::Win, [] {}); });
    EXPECT_EQ(textOf(result, "TxtWin"), "HOÀN THÀNH!");
    EXPECT_EQ(textOf(result, "Txt"), "TIẾP THEO");

    PopupManager::OpenPopup<Setting>();
    // Tapped without a settling wait, so the button has to answer while the popup is still
    // opening.
    tap(s->btnEnglish);
    EXPECT_EQ(textOf(root, "Title"), "SETTINGS");
    EXPECT_EQ(s->btnSound->txt->text, "ON");
}

TEST_F(PopupTest, SoundAndMusicTogglesFlipTheStoredSwitches) {
    PopupManager::OpenPopup<Setting>();
    seconds(0.4);
    auto* s = PopupManager::GetPopup<Setting>();
    tap(s->btnMusic->btn);
    EXPECT_FALSE(SoundManager::MusicGame());
    // The switches are stored as the words "True" and "False", not as numbers, and saved settings
    // depend on that spelling.
    EXPECT_EQ(engine::prefs::GetString("key-music"), "False");
    EXPECT_EQ(s->btnMusic->txt->text, "OFF");
    EXPECT_EQ(s->btnMusic->img->sprite, s->btnMusic->sprOff);
    tap(s->btnMusic->btn);
    EXPECT_TRUE(SoundManager::MusicGame());
    EXPECT_EQ(engine::prefs::GetString("key-music"), "True");

    tap(s->btnSound->btn);
    // The language changes here without the test dispatching ChangeLanguageSignals, so the caption
    // checked below has to come from the reopening. "TẮT" proves both the new language and the off
    // state.
    model().SetLanguage(1);
    PopupManager::CloseAllPopup();
    PopupManager::OpenPopup<Setting>();   // the owner refreshes its toggles on opening
    EXPECT_EQ(s->btnSound->txt->text, "TẮT");
    EXPECT_EQ(engine::prefs::GetString("key-sound"), "False");
}

TEST_F(PopupTest, StoreBuildsItsListOnceAndAdItemsWaitForTheRewardSignal) {
    PopupManager::OpenPopup<Store>();
    seconds(0.4);
    auto* store = PopupManager::GetPopup<Store>();
    EXPECT_TRUE(shown(store->shopPopups[0].obj));
    EXPECT_FALSE(shown(store->shopPopups[1].obj));
    tap(store->btnBuyPotatoCoin);
    // The second tap on the tab must not build the list again: the fixture sells three items, and
    // a rebuild that appended would give six.
    tap(store->btnBuyPotatoCoin);
    EXPECT_TRUE(shown(store->shopPopups[1].obj));
    EXPECT_EQ(store->shopPopups[1].img->sprite, store->choose);
    auto items = store->potatoCoin->content->GetComponentsInChildren<ItemPotato>(true);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->txtQuantity->text, "x5");
    // The first item gives 5 for ads, hence "x5" and a progress of "0/5". The third is free, so
    // its ad price is hidden.
    EXPECT_EQ(items[0]->txtPriceAds->text, "0/5");
    EXPECT_TRUE(shown(items[0]->txtPriceAds));
    EXPECT_FALSE(shown(items[2]->txtPriceAds));
    frames(2);   // the list lays itself out

    // Either outcome must release the button. If a failed ad kept it locked, the item could not be
    // bought again.
    for (bool outcome : {true, false}) {
        tap(items[1]->btnBuy);
        EXPECT_FALSE(items[1]->btnBuy->interactable);
        seconds(1);
        // Still locked after a second, so the lock ends with the signal and not with a short
        // timer.
        EXPECT_FALSE(items[1]->btnBuy->interactable);
        engine::Signals::Get<ShowAdsRewardSignal>().Dispatch(outcome);
        EXPECT_TRUE(items[1]->btnBuy->interactable);
    }
    tap(store->btnStoreDaily);
    EXPECT_TRUE(shown(store->shopPopups[0].obj));
    EXPECT_FALSE(shown(store->shopPopups[1].obj));
}

namespace {
// A minimal running level. The test never hands it to the popup, so ShowView has to find the
// provider in the scene by itself.
struct HintedLevel : engine::Component, IHintProvider {
    LevelHint Hint() const override { return {engine::sprites::Emoji("🧽"), "Scrub the plate", "Chà sạch đĩa"}; }
};
} // namespace

TEST_F(PopupTest, HintShowsTheRunningLevelsHintOrAGeneralTip) {
    PopupManager::OpenPopup<HintPopup>([](HintPopup* p) { p->ShowView(); });
    auto* hint = PopupManager::GetPopup<HintPopup>();
    EXPECT_EQ(hint->txtHint->GetComponent<engine::Text>()->text, HintPopup::DefaultHint().txtEnglish);

    engine::Object::Create("Level")->AddComponent<HintedLevel>();
    model().SetLanguage(1);
    // The hint is chosen afresh at this ShowView call: the same popup object showed the general
    // tip before the level existed, and now gives the level's text in the language set above.
    PopupManager::OpenPopup<HintPopup>([](HintPopup* p) { p->ShowView(); });
    EXPECT_EQ(hint->txtHint->GetComponent<engine::Text>()->text, "Chà sạch đĩa");
    EXPECT_EQ(hint->imgHint->sprite->emoji, "🧽");
}
