// One level's whole road through the shipped game, as a player takes it: the loading screen,
// a tap in the list, the flash, the toy room tidied by dragging every toy to its place, the
// result popup, "next", and the next level started. Services are the real stand-ins, so the
// analytics events land in events.jsonl.
#include "harness/finger.h"
#include "harness/fixture.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/GamePlay/GameManager.h"
#include "Scripts/GamePlay/XapXep/LvSortNormal.h"
#include "Scripts/LoadingScene/SceneList.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "Scripts/Sounds/SoundSynthTable.h"

#include "engine/prefs/prefs.h"
#include "engine/sdk/event_log.h"
#include "engine/signal/signal.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {
// Names come back in the order the log holds them, which the final comparison relies on. A log
// that can't be opened gives an empty list, since the loop never runs.
std::vector<std::string> journal(const std::string& service) {
    std::vector<std::string> names;
    std::ifstream f(engine::sdk::eventlog::path());
    for (std::string line; std::getline(f, line);) {
        // With exceptions turned off, a line that isn't valid JSON parses to a discarded value and
        // is skipped instead of ending the test.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j["service"] == service) names.push_back(j["name"]);
    }
    return names;
}
} // namespace

class GameRoadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Signals::ClearAll();
        RegisterGameSounds();
        // Created before the scene loads, so it is already in place when the first sounds can
        // play.
        rec = std::make_unique<harness::Recorder>();
        FirebaseUtils::Ins();
        engine::World::get().LoadScene(SceneList::Scene(SceneList::kLoading));
    }
    void TearDown() override {
        rec.reset();
        engine::Signals::ClearAll();
        EngineTest::TearDown();
    }
    std::unique_ptr<harness::Recorder> rec;
};

TEST_F(GameRoadTest, FromTheListThroughTheToyRoomToTheNextLevel) {
    // Time for the loading scene to give way to the game scene; the GameManager is looked up only
    // after that.
    seconds(1.5);
    GameManager* gm = engine::World::get().FindFirst<GameManager>();
    ASSERT_NE(gm, nullptr);
    frames(2);
    engine::Object* row = gm->menu->levelScroll->scroll->cellAt(0);
    ASSERT_NE(row, nullptr);
    ItemLevel* first = row->GetComponent<ItemGroupCellLevel>()->itemLevel[0];

    harness::Finger finger;
    finger.tap(first).frames(1);
    auto* room = dynamic_cast<LvSortNormal*>(gm->levelPlay.get());
    ASSERT_NE(room, nullptr) << "level 0 is the toy room";
    finger.wait(0.3);

    // Taken by reference, so IsPlaced reads the room's own entry after the drag and not a stale
    // copy.
    for (ItemSortInfo& toy : room->itemSortInfos) {
        finger.drag(toy.rectPosIncorrect, toy.rectPosCorrect, 0.4).wait(0.4);
        EXPECT_TRUE(toy.IsPlaced()) << toy.rectPosIncorrect->name;
    }
    finger.wait(2.5);
    auto* result = PopupManager::GetPopup<ResultGame>();
    ASSERT_TRUE(result && result->gameObject()->activeSelf()) << "the last toy placed wins the level";
    EXPECT_EQ(result->resultPlay(), ResultPlay::Win);

    // The result popup's grants: one key, the next level opened, all of it saved.
    GameModel& model = Singleton<GameModel>::Instance();
    EXPECT_EQ(model.Key(), 1);
    std::vector<LeveDataSave> saved;
    // Parsed from the stored string, not asked of the model, so a grant that was made but never
    // saved fails here.
    ASSERT_TRUE(GameModel::FromJson(engine::prefs::GetString("level-save"), saved));
    ASSERT_GE(saved.size(), 2u);
    // On a saved level isHasLock marks it as finished: true for the level just won, false for the
    // one only opened.
    EXPECT_TRUE(saved[0].isHasLock);
    EXPECT_TRUE(saved[1].isUnlock);
    EXPECT_FALSE(saved[1].isHasLock);
    EXPECT_EQ(engine::prefs::GetInt("key"), 1);

    finger.wait(0.3).tap(result->btnSkip).wait(0.3);
    ASSERT_NE(gm->levelPlay.get(), nullptr);
    EXPECT_EQ(model.CurrentLevel(), 1);
    // The old room serves only as an address to compare. A next level of another type casts to
    // null and passes as well.
    EXPECT_NE(dynamic_cast<LvSortNormal*>(gm->levelPlay.get()), room);
    EXPECT_EQ(model.Key(), 1) << "moving on takes no keys";
    EXPECT_GE(rec->soundCount("sound_ui/chuyen_lv"), 1);

    std::vector<std::string> want = {"loading", "menu", "click_item_level", "show_level_0", "show_popup_ResultGame",
                                     "result_Win_level0", "next_level_click", "show_level_1"};
    std::vector<std::string> got;
    // Other analytics events may fall in between, but order and repeats of the wanted names count:
    // a second "menu" would make nine entries against eight.
    for (const std::string& n : journal("analytics"))
        if (std::find(want.begin(), want.end(), n) != want.end()) got.push_back(n);
    EXPECT_EQ(got, want);
}
