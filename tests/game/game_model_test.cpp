#include "game_fixture.h"

#include "Scripts/DataManager/LevelData.h"

using namespace engine;

class GameModelTest : public GameTest {};

namespace {
const char* kDefault3 =
    R"([{"level":0,"isUnlock":true,"isHasLock":false},{"level":1,"isUnlock":false,"isHasLock":false},)"
    R"({"level":2,"isUnlock":false,"isHasLock":false}])";
}

TEST_F(GameModelTest, FirstStartBuildsTheDefaultAndWritesNothing) {
    EXPECT_EQ(model().LevelSave(), kDefault3);
    model().InitData();
    ASSERT_EQ(model().levelSaveGame.size(), 3u);
    EXPECT_EQ(model().levelSaveGame[0], (LeveDataSave{0, true}));
    EXPECT_EQ(model().levelSaveGame[2], (LeveDataSave{2, false}));
    EXPECT_FALSE(prefs::HasKey(GameModel::KeyLevelSave)) << "the list is stored only by SaveData";
}

TEST_F(GameModelTest, SavedListRoundTripsByteForByte) {
    model().InitData();
    model().LeveDataSave(0)->isHasLock = true;
    model().LeveDataSave(1)->isUnlock = true;
    model().SaveData();
    const std::string stored =
        R"([{"level":0,"isUnlock":true,"isHasLock":true},{"level":1,"isUnlock":true,"isHasLock":false},)"
        R"({"level":2,"isUnlock":false,"isHasLock":false}])";
    EXPECT_EQ(prefs::GetString(GameModel::KeyLevelSave), stored);

    // A fresh process reads the same list back.
    GameModel::ResetCaches();
    prefs::Reload();
    GameModel fresh;
    fresh.InitData();
    EXPECT_EQ(fresh.levelSaveGame, model().levelSaveGame);
    EXPECT_EQ(GameModel::ToJson(fresh.levelSaveGame), stored);
}

TEST_F(GameModelTest, ShortStoredListGetsTheMissingDefaults) {
    prefs::SetString(GameModel::KeyLevelSave, R"([{"level":0,"isUnlock":true,"isHasLock":true},{"isUnlock":true}])");
    model().InitData();
    ASSERT_EQ(model().levelSaveGame.size(), 3u);
    EXPECT_TRUE(model().levelSaveGame[0].isHasLock);
    EXPECT_EQ(model().levelSaveGame[1].level, 0) << "a missing member keeps its default";
    EXPECT_TRUE(model().levelSaveGame[1].isUnlock);
    EXPECT_EQ(model().levelSaveGame[2], (LeveDataSave{2, false}));
}

TEST_F(GameModelTest, UnreadableStoredTextIsKeptAsideAndTheDefaultUsed) {
    const char* bad[] = {"not json", "{\"level\":0}", "[1,2]", R"([{"level":"1"}])", R"([{"isUnlock":1}])", ""};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        GameModel::ResetCaches();
        prefs::SetString(GameModel::KeyLevelSave, text);
        LogCapture cap;
        model().InitData();
        EXPECT_EQ(GameModel::ToJson(model().levelSaveGame), kDefault3);
        EXPECT_EQ(prefs::GetString(GameModel::KeyLevelSaveBad), text);
        EXPECT_FALSE(prefs::HasKey(GameModel::KeyLevelSave));
        EXPECT_TRUE(cap.contains("level-save.bad"));
    }
}

TEST_F(GameModelTest, KeyAndLanguageAreStoredAtOnce) {
    EXPECT_EQ(model().Key(), 0);
    EXPECT_EQ(model().Language(), static_cast<int>(TypeLanguage::English));
    model().SetKey(3);
    model().SetLanguage(static_cast<int>(TypeLanguage::VietNam));
    EXPECT_EQ(prefs::GetInt(GameModel::KeyLock), 3);
    GameModel::ResetCaches();
    prefs::Reload();
    EXPECT_EQ(model().Key(), 3);
    EXPECT_EQ(model().Language(), 1);
}

TEST_F(GameModelTest, IndicesOutsideTheListAreRefused) {
    model().InitData();
    LogCapture cap;
    EXPECT_EQ(model().LeveDataSave(-1), nullptr);
    EXPECT_EQ(model().LeveDataSave(3), nullptr);
    model().SetCurrentLevel(7);
    EXPECT_EQ(model().LevelPlay(), nullptr);
    EXPECT_EQ(gdm->levelData->At(3), nullptr);
    EXPECT_EQ(gdm->levelData->At(-1), nullptr);
    ASSERT_NE(gdm->levelData->At(2), nullptr);
    EXPECT_EQ(gdm->levelData->At(2)->level, 2) << "the flat index runs across groups";
    EXPECT_EQ(cap.count("no saved record"), 3);
}
