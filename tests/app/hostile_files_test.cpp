// The built program with files a tester (or a broken disk) left in its data folder: nothing in
// them crashes it or locks the player out, and one finished level pays one key even if the
// program is killed at the worst moment.
#include "app/program_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
fs::path freshData(const std::string& name) {
    auto d = program::TempDir() / ("hostile-" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A valid JSON value nested `depth` arrays deep.
std::string deepArray(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

// Analytics events the run logged, by name.
int logged(const fs::path& data, const std::string& name) {
    std::ifstream journal(data / "events.jsonl");
    int n = 0;
    for (std::string line; std::getline(journal, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("name", "") == name) ++n;
    }
    return n;
}

std::string dataArg(const fs::path& data) { return " --data-dir '" + data.string() + "'"; }
} // namespace

TEST(ProgramHostileFiles, AFileNestedTooDeepIsRefusedLikeAnyBrokenFileAndNothingCrashes) {
    // Far deeper than any stack can walk; 40,000 levels would be the same to the game.
    const std::string deep = deepArray(60000);
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        std::function<void(const fs::path& data, const std::string& log)> check;
    };
    const Case cases[] = {
        {"preference store", "prefs.json", R"({"key":3,"x":)" + deep + "}",
         [](const fs::path& data, const std::string& log) {
             EXPECT_TRUE(fs::exists(data / "prefs.json.bad")) << "moved aside, never silently dropped";
             EXPECT_NE(log.find("moved aside"), std::string::npos);
             EXPECT_TRUE(nlohmann::json::parse(readText(data / "prefs.json"), nullptr, false).is_object())
                 << "a fresh store is written";
         }},
        {"saved progress", "prefs.json",
         nlohmann::json({{"level-save", R"([{"level":0,"isUnlock":true,"x":)" + deep + "}]"}}).dump(),
         [](const fs::path& data, const std::string&) {
             auto store = nlohmann::json::parse(readText(data / "prefs.json"), nullptr, false);
             ASSERT_TRUE(store.is_object());
             EXPECT_TRUE(store.contains("level-save.bad")) << "the unreadable progress is kept aside";
         }},
        {"remote configuration", "remote-config.json", R"({"inter_capping_time":45,"x":)" + deep + "}",
         [](const fs::path&, const std::string& log) {
             EXPECT_NE(log.find("Fetch encountered an error."), std::string::npos) << "a failed fetch";
             EXPECT_EQ(log.find("Remote data loaded and ready"), std::string::npos) << "the defaults stay";
         }},
        {"ad settings", "ads.json", R"({"fill_rate":0,"x":)" + deep + "}",
         [](const fs::path&, const std::string& log) {
             EXPECT_NE(log.find("ads.json is not a JSON object (or nests too deep); using the default ad settings"),
                       std::string::npos);
         }},
        {"service settings", "settings.json", R"({"x":)" + deep + "}",
         [](const fs::path&, const std::string& log) {
             EXPECT_NE(log.find("settings.json is not a JSON object (or nests too deep); using the built-in settings"),
                       std::string::npos);
         }},
        {"consent record", "consent.json", R"({"status":3,"choice":1,"x":)" + deep + "}",
         [](const fs::path& data, const std::string&) {
             EXPECT_TRUE(fs::exists(data / "consent.json.bad")) << "the record is moved aside and asked again";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = freshData("deep");
        write(data / c.file, c.text);
        std::string log;
        const int exitCode = program::Run("--headless --frames 300" + dataArg(data), &log);
        EXPECT_EQ(exitCode, 0) << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
        if (exitCode != 0) continue;
        c.check(data, log);
        EXPECT_EQ(program::Run("--headless --frames 60" + dataArg(data), &log), 0) << "and it starts again";
    }
}

TEST(ProgramHostileFiles, NoStoredKeyCountLocksTheFreeFirstLevel) {
    // The first card of the list; level 1 costs nothing.
    const fs::path script = program::TempDir() / "tap-first-level.txt";
    write(script, "wait 2\ntap -250 400\nwait 1\n");
    for (const char* stored : {"-7", "-0.5", "2.5", "1e300", "-1e300", "3000000000", "18446744073709551615", "\"many\""}) {
        SCOPED_TRACE(stored);
        const fs::path data = freshData("keys");
        write(data / "prefs.json", std::string(R"({"key":)") + stored + R"(,"key-language":)" + stored + "}");
        std::string log;
        ASSERT_EQ(program::Run("--headless --frames 240 --input '" + script.string() + "'" + dataArg(data), &log), 0)
            << log.substr(0, 2000);
        EXPECT_EQ(logged(data, "show_level_0"), 1) << "tapping the free level starts it";
    }
}

namespace {
// Sets an environment variable for the programs this test starts, and clears it after.
struct ScopedEnv {
    std::string name;
    ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) { ::setenv(name.c_str(), value.c_str(), 1); }
    ~ScopedEnv() { ::unsetenv(name.c_str()); }
};
} // namespace

TEST(ProgramHostileFiles, AFinishReachesTheDiskInOneWriteSoAKillNeverPaysTwice) {
    const fs::path data = freshData("grant");
    const fs::path snapshots = freshData("grant-snapshots");
    // Every full-screen ad ends at once; level 1 runs out of time, and its time-up "skip" ends it
    // as a loss, which grants the first-finish key and opens level 2.
    write(data / "ads.json", R"({"durations":{"rewarded":0,"interstitial":0},"load_delay":0})");
    const fs::path script = program::TempDir() / "time-up-skip.txt";
    write(script, "wait 140\ntap 0 173\nwait 3\n");
    {
        ScopedEnv keep("STORE_SNAPSHOTS_DIR", snapshots.string());
        ScopedEnv preload("LD_PRELOAD", STORE_SNAPSHOTS_LIB);
        ScopedEnv asan("ASAN_OPTIONS", "verify_asan_link_order=0");   // the snapshot library loads first
        std::string log;
        ASSERT_EQ(program::Run("--headless --level 0 --frames 8800 --input '" + script.string() + "'" + dataArg(data), &log), 0)
            << log.substr(0, 2000);
    }
    // Each snapshot is a state a kill could have left: the key count always matches the levels
    // marked as rewarded (nothing was spent on this run).
    int states = 0;
    nlohmann::json last;
    for (int n = 1; fs::exists(snapshots / (std::to_string(n) + ".json")); ++n, ++states) {
        SCOPED_TRACE("store state " + std::to_string(n));
        auto store = nlohmann::json::parse(readText(snapshots / (std::to_string(n) + ".json")), nullptr, false);
        ASSERT_TRUE(store.is_object());
        auto levels = nlohmann::json::parse(store.value("level-save", "[]"), nullptr, false);
        ASSERT_TRUE(levels.is_array());
        const int rewarded = int(std::count_if(levels.begin(), levels.end(), [](const nlohmann::json& r) { return r.value("isHasLock", false); }));
        EXPECT_EQ(store.value("key", 0), rewarded) << store.dump();
        last = levels;
    }
    ASSERT_GT(states, 0) << "the snapshot library saw no store write";
    ASSERT_GE(last.size(), 2u);
    EXPECT_TRUE(last[0].value("isHasLock", false)) << "the finish was granted";
    EXPECT_TRUE(last[1].value("isUnlock", false)) << "and the next level opened";
}
