#include "harness/fixture.h"

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

using namespace engine;

class PrefsTest : public EngineTest {};

TEST_F(PrefsTest, ValuesRoundTripThroughTheFile) {
    prefs::SetInt("key", 3);
    prefs::SetFloat("vol", 0.25f);
    prefs::SetString("key-sound", "False");
    prefs::Reload();
    EXPECT_EQ(prefs::GetInt("key", 0), 3);
    EXPECT_FLOAT_EQ(prefs::GetFloat("vol", 1), 0.25f);
    EXPECT_EQ(prefs::GetString("key-sound", "True"), "False");
    EXPECT_EQ(prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(prefs::GetInt("key-sound", 9), 9) << "a value of another type reads as the default";
    prefs::DeleteKey("key");
    prefs::Reload();
    EXPECT_FALSE(prefs::HasKey("key"));
}

TEST_F(PrefsTest, CorruptStoreIsMovedAsideAndDefaultsUsed) {
    std::string p = data::path("prefs.json");
    { std::ofstream(p) << "{\"key\": 3,,,"; }
    prefs::Reload();
    LogCapture cap;
    EXPECT_EQ(prefs::GetInt("key", 0), 0);
    EXPECT_TRUE(std::filesystem::exists(p + ".bad"));
    EXPECT_TRUE(cap.contains("moved aside"));
    prefs::SetInt("key", 1);
    prefs::Reload();
    EXPECT_EQ(prefs::GetInt("key", 0), 1);
}

TEST_F(PrefsTest, StoreSurvivesKillDuringBurstOfWrites) {
    for (int round = 0; round < 5; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0;; ++i) {
                prefs::SetInt("counter", i);
                prefs::SetString("blob", std::string(static_cast<size_t>(200 + i % 300), 'x'));
            }
        }
        // Let the writer get going (a loaded machine may not schedule it at once), then kill it
        // at a different moment each round.
        for (int i = 0; i < 400 && !std::filesystem::exists(data::path("prefs.json")); ++i) usleep(5000);
        usleep(5000 + round * 7000);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        std::string text;
        ASSERT_TRUE(data::readFile(data::path("prefs.json"), text));
        auto j = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "round " << round << ": " << text.substr(0, 80);
        EXPECT_TRUE(j.contains("counter"));
    }
}
