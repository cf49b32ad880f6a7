// The built program's services as a tester meets them: files dropped in the data folder, and
// what the program then writes to events.jsonl and its log.
#include "app/program_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Any folder left under the same name is removed first, so a test starts empty; two calls with one
// name in a run would wipe the first caller's files.
std::filesystem::path freshDir(const std::string& name) {
    auto d = program::TempDir() / name;
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}
} // namespace

TEST(ProgramServices, AHeadlessStartWritesAttributionAndAdEventLines) {
    auto dir = freshDir("start");
    auto data = dir / "data";
    std::filesystem::create_directories(data);
    // The unnamed stream closes at the end of its statement, so both settings files are complete
    // on disk before the program starts.
    std::ofstream(data / "remote-config.json") << R"({"inter_capping_time": 45, "enable_app_open_ad": false})";
    std::ofstream(data / "ads.json") << R"({"load_delay": 0.2})";
    std::string out;
    // ASSERT stops here on a bad exit, since the checks below read what the run leaves behind. The
    // path is quoted because Run hands the command to a shell.
    ASSERT_EQ(program::Run("--headless --frames 600 --data-dir '" + data.string() + "'", &out), 0) << out;
    EXPECT_NE(out.find("Remote data loaded and ready (last fetch time "), std::string::npos) << out;

    // Sets ignore repeats and order: a name only has to turn up once. Any service other than
    // "attribution" counts as analytics.
    std::set<std::string> attribution, analytics;
    std::ifstream journal(data / "events.jsonl");
    for (std::string line; std::getline(journal, line);) {
        if (line.empty()) continue;
        auto j = nlohmann::json::parse(line);
        (j["service"] == "attribution" ? attribution : analytics).insert(j["name"].get<std::string>());
    }
    // Two of these names end in a space, and the lookup is exact, so trimming them here would make
    // the check fail. The quotes in the trace make that space visible.
    for (const char* name : {"af_inters_successfullyloaded", "af_rewarded_successfullyloaded ", "af_banner_displayed ",
                             "ad_revenue"}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        EXPECT_TRUE(attribution.count(name));
    }
    for (const char* name : {"ads_reward_offer", "ad_inter_load"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(analytics.count(name));
    }
    std::filesystem::remove_all(dir);
}
