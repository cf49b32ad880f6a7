// The hint a player pays an ad for: in every level with a hint button it shows that level's own
// board (its steps and its line), never another level's and never the general tip.
#include "game/shipped_game_fixture.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/LanguageTxt.h"
#include "Scripts/GamePlay/LevelHintBoards.h"
#include "harness/screen.h"

#include "engine/platform/sdl_text.h"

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

    // The board as a player reads it, in each language (kept by `make shots`).
    seconds(0.5);
    harness::KeepPicture("HintBoard_level" + std::to_string(lv) + "_en");
    model().SetLanguage(1);
    engine::Signals::Get<ChangeLanguageSignals>().Dispatch();
    frames(1);
    harness::KeepPicture("HintBoard_level" + std::to_string(lv) + "_vi");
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

// Every board is read whole: its line, in either language and measured as it is drawn, fits
// its box below the last row of steps, and the board stays clear of the button under it.
TEST_F(HintPopupTest, EveryBoardsLineFitsBelowItsStepsInBothLanguages) {
    engine::sdl::InstallTextMeasurer();
    writeAds(kAds);
    load();
    auto* popup = PopupManager::GetPopup<HintPopup>();
    ASSERT_NE(popup, nullptr);
    const engine::Rect button = popup->btnClose->gameObject()->canvasBounds();
    constexpr float kGap = 12;   // canvas units of paper between a card and the line's ink
    for (size_t lv = 0; lv < popup->objHint.size(); ++lv) {
        engine::Object* board = popup->objHint[lv];
        if (!board) continue;
        SCOPED_TRACE("level " + std::to_string(lv));
        const engine::Rect area = board->canvasBounds();
        EXPECT_GE(area.y, button.y + button.h) << "the board reaches down to the button";
        float cardsBottom = area.y + area.h;
        for (int n = 1; engine::Object* card = board->Find("Step" + std::to_string(n)); ++n) {
            const engine::Rect r = card->canvasBounds();
            cardsBottom = std::min(cardsBottom, r.y);
            EXPECT_GE(r.y, area.y);
            EXPECT_LE(r.y + r.h, area.y + area.h);
        }
        engine::Object* line = board->Find("TxtHint");
        auto* text = line->GetComponent<engine::Text>();
        auto* words = line->GetComponent<LanguageTxt>();
        const engine::Rect box = line->canvasBounds();
        EXPECT_GE(box.y, area.y);
        for (const std::string& said : {words->txtEnglish, words->txtVietNam}) {
            text->text = said;
            const engine::Vec2 ink = text->preferredSize();
            EXPECT_LE(ink.x, box.w) << said;
            EXPECT_LE(ink.y, box.h) << said;
            // The line's ink is centred in its box.
            EXPECT_LE(box.y + box.h / 2 + ink.y / 2, cardsBottom - kGap) << said;
        }
    }
    engine::SetTextMeasurer(nullptr);
}

// The steps a player has to find out alone (a lid to tap, a knob to turn, a part to pick first,
// a frame to take apart) are named on the board's line, in both languages.
TEST(LevelHintCaption, NamesTheStepsAPlayerMustFind) {
    struct Case {
        int level;
        std::vector<std::string> english, vietnamese;
    };
    const Case cases[] = {
        {5, {"Open the lid", "close the lid", "press ON"}, {"Mở nắp", "đóng nắp", "bấm ON"}},
        {6, {"stove knob", "Tap a claw or the tail first"}, {"núm bếp", "Chạm vào một càng hoặc đuôi trước"}},
        {13, {"take the frame apart", "put the frame back together"}, {"tháo rời khung", "lắp lại khung"}},
    };
    for (const Case& c : cases) {
        const LevelHintLine line = LevelHintCaption(c.level);
        for (const std::string& w : c.english) EXPECT_NE(line.en.find(w), std::string::npos) << c.level << ": " << w;
        for (const std::string& w : c.vietnamese) EXPECT_NE(line.vi.find(w), std::string::npos) << c.level << ": " << w;
    }
}
