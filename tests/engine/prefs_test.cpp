/*
 * Checks the preference store through its file: what survives a reload, what happens to a damaged
 * or too deeply nested store, how odd values are read, and when writes reach the disk. Tests
 * either write through prefs and reload, or put raw text into prefs.json and reload so that the
 * next read has to parse it. One test kills a writing process to see that the file stays whole,
 * and another counts writes around nested batches.
 */
#include "harness/fixture.h"

#include "engine/prefs/json_file.h"

#include <cfloat>
#include <climits>
#include <cmath>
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
    // Without the reload the reads below could be answered from memory and would prove nothing
    // about the file.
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
    // The capture starts after Reload and still sees the message, because the file is parsed on
    // the first read and not by Reload itself.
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
        // The child must never leave this loop, or it would go on running the test program as a
        // second copy; only the kill ends it.
        if (pid == 0) {
            for (int i = 0;; ++i) {
                prefs::SetInt("counter", i);
                // The text length runs from 200 to 499, so the file keeps changing size and a
                // half-finished write would show up as broken JSON.
                prefs::SetString("blob", std::string(static_cast<size_t>(200 + i % 300), 'x'));
            }
        }
        // Let the writer get going (a loaded machine may not schedule it at once), then kill it
        // at a different moment each round.
        for (int i = 0; i < 400 && !std::filesystem::exists(data::path("prefs.json")); ++i) usleep(5000);
        // The pause grows from 5 ms in the first round to 33 ms in the last. From the second round
        // on the file already exists, so the wait above ends at once.
        usleep(5000 + round * 7000);
        kill(pid, SIGKILL);
        int status = 0;
        // Collects the child and makes sure it is gone before the file is read.
        waitpid(pid, &status, 0);
        std::string text;
        ASSERT_TRUE(data::readFile(data::path("prefs.json"), text));
        // With exceptions turned off, a failed parse gives a discarded value, which the next line
        // can report with the round and the text.
        auto j = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "round " << round << ": " << text.substr(0, 80);
        EXPECT_TRUE(j.contains("counter"));
    }
}

namespace {
// Wraps the inner text in depth pairs of brackets: nested(2) gives [[1]].
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}
} // namespace

TEST_F(PrefsTest, AStoreNestedTooDeepIsMovedAsideBeforeAnythingWalksIt) {
    const std::string p = data::path("prefs.json");
    struct Case { std::string text; bool kept; } cases[] = {
        // The object itself is one level: 63 arrays inside it are the most a store may nest.
        {"{\"key\":3,\"deep\":" + nested(data::kMaxJsonDepth - 1) + "}", true},
        {"{\"key\":3,\"deep\":" + nested(data::kMaxJsonDepth) + "}", false},
        {"{\"key\":3,\"deep\":" + nested(2000) + "}", false},
        // Brackets inside a text are not nesting.
        {"{\"key\":3,\"deep\":\"" + std::string(5000, '[') + "\"}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        // A .bad file left by an earlier case would make the check below see a move that did not
        // happen.
        std::filesystem::remove(p + ".bad");
        { std::ofstream(p) << c.text; }
        prefs::Reload();
        LogCapture cap;
        EXPECT_EQ(prefs::GetInt("key", 0), c.kept ? 3 : 0);
        EXPECT_EQ(std::filesystem::exists(p + ".bad"), !c.kept);
        EXPECT_EQ(cap.contains("moved aside"), !c.kept);
        prefs::SetInt("written", 1);   // the first write, where a deep store used to overflow the stack
        prefs::Reload();
        EXPECT_EQ(prefs::GetInt("written", 0), 1);
    }
}

TEST_F(PrefsTest, StoredNumbersReadAsSoundValues) {
    // Integers drop the fraction towards zero and stop at the int limits, so 3000000000 reads as
    // INT_MAX while the float keeps 3e9. Floats stop at FLT_MAX in the same way. Anything that is
    // not a number, even the text "12", gives the caller's default of 5.
    struct Case { const char* stored; int asInt; float asFloat; } cases[] = {
        {"7", 7, 7.0f},
        {"-7", -7, -7.0f},
        {"2.9", 2, 2.9f},
        {"-2.9", -2, -2.9f},
        {"1e300", INT_MAX, FLT_MAX},
        {"-1e300", INT_MIN, -FLT_MAX},
        {"3000000000", INT_MAX, 3e9f},
        {"-3000000000", INT_MIN, -3e9f},
        {"18446744073709551615", INT_MAX, 1.8446744e19f},
        {"99999999999999999999999", INT_MAX, 1e23f},
        {"null", 5, 5.0f},                       // what a not-a-number float is written as
        {"\"12\"", 5, 5.0f},
        {"[1]", 5, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        { std::ofstream(data::path("prefs.json")) << "{\"n\":" << c.stored << "}"; }
        prefs::Reload();
        EXPECT_EQ(prefs::GetInt("n", 5), c.asInt);
        EXPECT_FLOAT_EQ(prefs::GetFloat("n", 5.0f), c.asFloat);
    }
    prefs::SetFloat("nan", std::nanf(""));
    prefs::Reload();
    EXPECT_FLOAT_EQ(prefs::GetFloat("nan", -1.0f), -1.0f);
    EXPECT_EQ(prefs::GetInt("nan", -1), -1);
}

TEST_F(PrefsTest, ABatchReachesTheDiskInOneWriteWhenItEnds) {
    const std::string p = data::path("prefs.json");
    // Reads the file directly, past the values prefs holds in memory, so the two can be told apart
    // while a batch is open.
    auto onDisk = [&] {
        std::string text;
        data::readFile(p, text);
        return nlohmann::json::parse(text, nullptr, false);
    };
    prefs::SetInt("key", 1);
    // Taken after the unbatched write, which has already reached the disk, so later counts cover
    // the batches alone.
    const int before = prefs::WriteCount();
    {
        prefs::Batch outer;
        prefs::SetInt("key", 2);
        {
            // Closing this inner batch must not write; the change waits for the outer one to end.
            prefs::Batch inner;
            prefs::SetString("level-save", "[]");
        }
        EXPECT_EQ(prefs::GetInt("key", 0), 2) << "reads see the change at once";
        EXPECT_EQ(prefs::WriteCount(), before) << "nothing is written while a batch is open";
        EXPECT_EQ(onDisk(), nlohmann::json({{"key", 1}}));
    }
    EXPECT_EQ(prefs::WriteCount(), before + 1);
    EXPECT_EQ(onDisk(), nlohmann::json({{"key", 2}, {"level-save", "[]"}}));
    { prefs::Batch nothing; }
    EXPECT_EQ(prefs::WriteCount(), before + 1) << "a batch without changes writes nothing";
}
