// The hint a player pays an ad for: in every level with a hint button it shows that level's own
// board (its steps and its line), never another level's and never the general tip.
#include "game/shipped_game_fixture.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/LanguageTxt.h"
#include "Scripts/Popup/LevelHintBoards.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kAds = R"({"load_delay": 0.2, "durations": {"rewarded": 1}})";
constexpr int kCatalogueSize = 16;

std::string caption(const engine::Object* board) {
    const engine::Object* line = board ? board->Find("TxtHint") : nullptr;
    const auto* t = line ? line->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string();
}

} // namespace

class HintPopupTest : public ShippedGameTest {
protected:
    bool hinted(int level) const {
        return std::find(gm->levelNotHint.begin(), gm->levelNotHint.end(), level) == gm->levelNotHint.end();
    }
    // The player's way: the hint button, then the rewarded video played to its end.
    HintPopup* payForHint() {
        seconds(1);   // the rewarded video has loaded by now
        finger.tap(gm->btnHint);
        EXPECT_EQ(openPopup<HintPopup>(), nullptr) << "the hint waits for the video";
        seconds(3);
        return openPopup<HintPopup>();
    }
};

class HintPopupEveryLevel : public HintPopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(HintPopupEveryLevel, ShowsOnlyThatLevelsOwnBoard) {
    const int lv = GetParam();
    writeAds(kAds);
    load();
    ASSERT_EQ(static_cast<int>(gm->ItemLevels().size()), kCatalogueSize);
    enterAndShow(lv);
    auto* popup = PopupManager::GetPopup<HintPopup>();
    ASSERT_NE(popup, nullptr);
    const size_t at = static_cast<size_t>(lv);

    if (!hinted(lv)) {
        EXPECT_FALSE(shown(gm->btnHint->gameObject()));
        EXPECT_TRUE(popup->objHint.size() <= at || popup->objHint[at] == nullptr) << "level " << lv << " has no hint button";
        return;
    }
    ASSERT_TRUE(shown(gm->btnHint->gameObject()));
    ASSERT_EQ(payForHint(), popup) << "level " << lv;
    ASSERT_LT(at, popup->objHint.size());
    engine::Object* mine = popup->objHint[at];
    ASSERT_NE(mine, nullptr) << "level " << lv;
    EXPECT_EQ(mine->name, LevelHintBoardName(lv));
    EXPECT_TRUE(shown(mine));
    EXPECT_TRUE(shown(mine->Find("Step1"))) << "the board draws its steps";
    for (size_t i = 0; i < popup->objHint.size(); ++i)
        if (i != at) {
            EXPECT_FALSE(shown(popup->objHint[i])) << "board of level " << i << " shown in level " << lv;
        }
    EXPECT_FALSE(shown(popup->objTip)) << "the general tip stays hidden under a level's own board";
    EXPECT_FALSE(caption(mine).empty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HintPopupEveryLevel, ::testing::Range(0, kCatalogueSize));

TEST_F(HintPopupTest, EveryHintedLevelHasABoardOfItsOwn) {
    writeAds(kAds);
    load();
    auto* popup = PopupManager::GetPopup<HintPopup>();
    ASSERT_NE(popup, nullptr);
    std::set<std::string> english, vietnamese;
    int boards = 0;
    for (int lv = 0; lv < kCatalogueSize; ++lv) {
        if (!hinted(lv)) continue;
        ASSERT_LT(static_cast<size_t>(lv), popup->objHint.size());
        engine::Object* b = popup->objHint[static_cast<size_t>(lv)];
        ASSERT_NE(b, nullptr) << "level " << lv;
        auto* words = b->Find("TxtHint")->GetComponent<LanguageTxt>();
        ASSERT_NE(words, nullptr);
        EXPECT_FALSE(words->txtEnglish.empty());
        EXPECT_FALSE(words->txtVietNam.empty());
        EXPECT_NE(words->txtEnglish, words->txtVietNam) << "level " << lv;
        english.insert(words->txtEnglish);
        vietnamese.insert(words->txtVietNam);
        ++boards;
    }
    EXPECT_EQ(boards, kCatalogueSize - static_cast<int>(gm->levelNotHint.size()));
    EXPECT_EQ(static_cast<int>(english.size()), boards) << "no two levels share a hint";
    EXPECT_EQ(static_cast<int>(vietnamese.size()), boards);
}

TEST_F(HintPopupTest, CaptionFollowsTheLanguage) {
    writeAds(kAds);
    load();
    enterAndShow(13);
    HintPopup* popup = payForHint();
    ASSERT_NE(popup, nullptr);
    engine::Object* board = popup->objHint.at(13);
    auto* words = board->Find("TxtHint")->GetComponent<LanguageTxt>();
    EXPECT_EQ(caption(board), words->txtEnglish);

    // As the settings popup does it.
    model().SetLanguage(1);
    engine::Signals::Get<ChangeLanguageSignals>().Dispatch();
    EXPECT_EQ(caption(board), words->txtVietNam);

    finger.tap(popup->btnClose);
    seconds(1);
    model().SetLanguage(0);
    engine::Signals::Get<ChangeLanguageSignals>().Dispatch();
    model().SetLanguage(1);   // changed while the popup was shut: it catches up when it opens again
    HintPopup* again = payForHint();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(caption(board), words->txtVietNam);
}

// The car and the compact know which tool their step wants: the line under the board says that
// step; a level that doesn't keeps the board's summary of the whole level.
TEST_F(HintPopupTest, LineSaysTheStepTheLevelIsAt) {
    struct Case { int level; std::string english; };
    const Case cases[] = {
        {11, "Rinse the mud off with the water jet"},
        {12, "Pick the bits out with the tweezers"},
        {13, LevelHintCaption(13).en},
    };
    writeAds(kAds);
    load();
    for (const Case& c : cases) {
        enterAndShow(c.level);
        HintPopup* popup = payForHint();
        ASSERT_NE(popup, nullptr) << "level " << c.level;
        EXPECT_EQ(caption(popup->objHint.at(static_cast<size_t>(c.level))), c.english) << "level " << c.level;
        finger.tap(popup->btnClose);
        seconds(1);
    }
}
