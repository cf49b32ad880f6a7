/*
 * Checks how the model loads, repairs and stores the level list, the key count and the language,
 * against a catalogue of three entries in groups of two and one. A test puts text in prefs or in
 * its file, calls InitData to turn it into levelSaveGame, then looks at the list and at what prefs
 * holds afterwards. The model is a singleton that caches what it read, so a test that loads more
 * than once assigns a new GameModel over it first.
 */
#include "game_fixture.h"

#include "Scripts/DataManager/LevelData.h"

#include <climits>
#include <fstream>

using namespace engine;

class GameModelTest : public GameTest {};

namespace {
// Compared as exact text, so member order and the lack of spaces count. Only level 0 starts
// unlocked.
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
    // A different flag is changed on each entry, so mixing up the two flags or the two entries
    // would show in the stored text.
    model().LeveDataSave(0)->isHasLock = true;
    model().LeveDataSave(1)->isUnlock = true;
    model().SaveData();
    const std::string stored =
        R"([{"level":0,"isUnlock":true,"isHasLock":true},{"level":1,"isUnlock":true,"isHasLock":false},)"
        R"({"level":2,"isUnlock":false,"isHasLock":false}])";
    EXPECT_EQ(prefs::GetString(GameModel::KeyLevelSave), stored);

    // A fresh process reads the same list back.
    prefs::Reload();
    // A second model beside the singleton: its list has to come from prefs, and the singleton's
    // stays intact for comparison.
    GameModel fresh;
    fresh.InitData();
    EXPECT_EQ(fresh.levelSaveGame, model().levelSaveGame);
    EXPECT_EQ(GameModel::ToJson(fresh.levelSaveGame), stored);
}

TEST_F(GameModelTest, ShortStoredListGetsTheMissingDefaults) {
    // Two records for three catalogue entries, the second without level and isHasLock. Records go
    // by position: entry 1 keeps level 0 instead of taking 1 from the catalogue, and only entry 2
    // is added.
    prefs::SetString(GameModel::KeyLevelSave, R"([{"level":0,"isUnlock":true,"isHasLock":true},{"isUnlock":true}])");
    model().InitData();
    ASSERT_EQ(model().levelSaveGame.size(), 3u);
    EXPECT_TRUE(model().levelSaveGame[0].isHasLock);
    EXPECT_EQ(model().levelSaveGame[1].level, 0) << "a missing member keeps its default";
    EXPECT_TRUE(model().levelSaveGame[1].isUnlock);
    EXPECT_EQ(model().levelSaveGame[2], (LeveDataSave{2, false}));
}

TEST_F(GameModelTest, UnreadableStoredTextIsKeptAsideAndTheDefaultUsed) {
    // Some of these are valid JSON of the wrong shape: an object instead of a list, numbers
    // instead of records, a string level, a number as a flag. One bad member rejects the whole
    // list.
    const std::string bad[] = {"not json", "{\"level\":0}", "[1,2]", R"([{"level":"1"}])", R"([{"isUnlock":1}])", "",
                               // Nested deeper than any list can be: refused before it is walked.
                               R"([{"level":0,"isUnlock":true,"note":)" + std::string(3000, '[') + std::string(3000, ']') + "}]"};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text.substr(0, 40));
        model() = GameModel();   // a fresh model: nothing cached
        prefs::SetString(GameModel::KeyLevelSave, text);
        LogCapture cap;
        model().InitData();
        EXPECT_EQ(GameModel::ToJson(model().levelSaveGame), kDefault3);
        // The refused text moves to the other key, replacing the one from the round before.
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
    model() = GameModel();   // a fresh model: nothing cached
    prefs::Reload();
    EXPECT_EQ(model().Key(), 3);
    // The literal pins the stored number of VietNam; renumbering the enum would change what
    // existing saves mean.
    EXPECT_EQ(model().Language(), 1);
}

TEST_F(GameModelTest, StoredNumbersReadAsSoundValues) {
    // The key count is 0 or more whatever the store holds, so no stored value can make the
    // list refuse a free level (key >= price).
    struct KeyCase { const char* stored; int key; } keys[] = {
        {"-7", 0}, {"2.9", 2}, {"-0.5", 0}, {"1e300", GameModel::KeyMax}, {"-1e300", 0},
        {"3000000000", GameModel::KeyMax}, {"18446744073709551615", GameModel::KeyMax}, {"\"5\"", 0}, {"null", 0},
    };
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(c.stored);
        { std::ofstream(data::path("prefs.json")) << "{\"key\":" << c.stored << ",\"key-language\":" << c.stored << "}"; }
        // The stream above is a temporary, closed at the end of its statement, so the file is
        // complete before it is read again.
        prefs::Reload();
        model() = GameModel();   // a fresh model: nothing cached
        EXPECT_EQ(model().Key(), c.key);
        EXPECT_EQ(model().Language(), static_cast<int>(TypeLanguage::English)) << "not a language: English";
        model().SetKey(model().Key() + 1);   // the result popup's grant: never past KeyMax, never an overflow
        // A stored 2.9 reads as 2 and becomes 3; 1e300 reads as KeyMax and stays there. The sum is
        // formed before min, so KeyMax has to be below INT_MAX.
        EXPECT_EQ(model().Key(), std::min(c.key + 1, GameModel::KeyMax));
    }
    model().SetKey(-3);
    EXPECT_EQ(model().Key(), 0);
    EXPECT_EQ(prefs::GetInt(GameModel::KeyLock), 0);

    // A level number is only a label: any number in it reads soundly, the list is kept.
    prefs::SetString(GameModel::KeyLevelSave,
                     R"([{"level":0.5,"isUnlock":true,"isHasLock":true},{"level":1e300,"isUnlock":true},{"level":-3000000000}])");
    // Fractions are cut (0.5 gives 0) and numbers beyond int stop at its limits, whereas a level
    // given as a string rejects the list.
    model().InitData();
    ASSERT_EQ(model().levelSaveGame.size(), 3u);
    EXPECT_EQ(model().levelSaveGame[0].level, 0);
    EXPECT_TRUE(model().levelSaveGame[0].isHasLock);
    EXPECT_EQ(model().levelSaveGame[1].level, INT_MAX);
    EXPECT_EQ(model().levelSaveGame[2].level, INT_MIN);
    EXPECT_FALSE(prefs::HasKey(GameModel::KeyLevelSaveBad));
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
    // Index 2 is past the two entries of the first group, so it lands on the first entry of the
    // second.
    EXPECT_EQ(gdm->levelData->At(2)->level, 2) << "the flat index runs across groups";
    // The three are indices -1 and 3 and the current level 7; the catalogue's own refusals don't
    // log this text.
    EXPECT_EQ(cap.count("no saved record"), 3);
}
