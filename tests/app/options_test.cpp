// The command line, the input script parser, and the built program run from outside.
#include "app/input_script.h"
#include "app/options.h"
#include "app/program_run.h"

#include "engine/platform/offscreen.h"

#include "Scripts/GamePlay/GameScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Returns the parser's error text, with "" for success, so a test can compare messages directly.
std::string parse(std::vector<const char*> args, Options& o) {
    // Stands in for argv[0], the program name, so that the listed arguments start at index 1 as in
    // a real run.
    args.insert(args.begin(), "tidyhands");
    return ParseOptions(static_cast<int>(args.size()), args.data(), o);
}

// The tests in this file share this folder, so each picks its own file names in it.
std::filesystem::path tempDir() { return program::TempDir(); }
int run(const std::string& args, std::string* output = nullptr) { return program::Run(args, output); }
} // namespace

TEST(Options, GoodCommandLines) {
    Options o;
    // Mixes both spellings, "--data-dir=/tmp/x" with an equals sign and the others with a separate
    // value, to show that they can be combined.
    ASSERT_EQ(parse({"--headless", "--frames", "5", "--screenshot", "a.png", "--data-dir=/tmp/x", "--seed", "42",
                     "--fullscreen", "--input", "in.txt", "--dump-scene", "s.json"},
                    o),
              "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.dumpScene, "s.json");

    Options d;
    ASSERT_EQ(parse({}, d), "");
    EXPECT_FALSE(d.headless);
    EXPECT_EQ(d.frames, 0) << "no --frames: run until closed";
    EXPECT_FALSE(d.hasSeed);
    // The largest 64-bit unsigned value; a parser going through a signed or floating type would
    // not return it exactly.
    ASSERT_EQ(parse({"--seed=18446744073709551615", "--help"}, d), "");
    EXPECT_EQ(d.seed, 18446744073709551615ull);
    EXPECT_TRUE(d.help);
}

// Covers the ways an argument can fail: unknown name, missing value, wrong type, out of range, or
// a value given to a plain switch.
TEST(Options, BadCommandLinesNameTheOption) {
    struct Case {
        std::vector<const char*> args;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value N"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a whole number"},
        {{"--frames", "5x"}, "--frames: '5x' is not a whole number"},
        {{"--frames", "0"}, "--frames: '0' is out of range"},
        {{"--frames", "-3"}, "--frames: '-3' is out of range"},
        {{"--frames", "99999999999"}, "--frames: '99999999999' is out of range"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        {{"--demo", "menu"}, "--demo: is engine or level, not 'menu'"},
        {{"--seed", "99999999999999999999999"}, "--seed: '99999999999999999999999' is too large"},
        {{"--screenshot="}, "--screenshot: needs a file name"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"frames"}, "unexpected argument 'frames'"},
        {{"--headless", "--input"}, "--input needs a value FILE"},
    };
    for (auto& c : cases) {
        Options o;
        // A marker different from the default 0, so both a partial write and a reset to defaults
        // would show up in the check below.
        o.frames = 7;
        std::string err = parse(c.args, o);
        // Looks for the message anywhere in the error, so text added around it doesn't break the
        // test.
        EXPECT_NE(err.find(c.message), std::string::npos) << c.args[0] << " gave: " << err;
        EXPECT_EQ(o.frames, 7) << "a failed parse leaves the options alone";
    }
    EXPECT_NE(Usage("tidyhands").find("--dump-scene FILE"), std::string::npos);
}

// Follows one script through both halves: parsing into events with absolute times, then playback
// through ScriptPlayer.
TEST(InputScript, CommandsBecomeTimedEvents) {
    InputScript s;
    ASSERT_EQ(ParseInputScript("# warm up\n"
                               "wait 0.5\n"
                               "\n"
                               "tap 10 -20\r\n"
                               "down 0 0\n"
                               "  move 5.5 6\n"
                               "wait 1\n"
                               "up\n"
                               "drag 0 0 100 0 0.05\n",
                               "s.txt", s),
              "");
    // One frame. A tap is a press and a release one frame apart, and that frame moves every later
    // command back, hence the "+ f" in the times below.
    const double f = 1.0 / 60;
    // The last entry is only the start of the drag; its moves and release are checked separately.
    std::vector<ScriptEvent> want = {
        {ScriptEvent::Down, 0.5, {10, -20}}, {ScriptEvent::Up, 0.5 + f, {10, -20}},   {ScriptEvent::Down, 0.5 + f, {0, 0}},
        {ScriptEvent::Move, 0.5 + f, {5.5f, 6}}, {ScriptEvent::Up, 1.5 + f, {5.5f, 6}}, {ScriptEvent::Down, 1.5 + f, {0, 0}},
    };
    // Must stop the test on failure, because the loop below indexes s.events by the positions in
    // want.
    ASSERT_GE(s.events.size(), want.size() + 2);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(s.events[i].kind, want[i].kind) << i;
        EXPECT_NEAR(s.events[i].time, want[i].time, 1e-9) << i;
        EXPECT_EQ(s.events[i].canvas, want[i].canvas) << i;
    }
    // The drag moves every frame and ends with a release at its end point.
    const ScriptEvent& last = s.events.back();
    EXPECT_EQ(last.kind, ScriptEvent::Up);
    EXPECT_EQ(last.canvas, (engine::Vec2{100, 0}));
    // The drag starts at 1.5 + f and lasts 0.05, so it ends at 1.55 + f.
    EXPECT_NEAR(last.time, 1.55 + f, 1e-9);
    // Six listed events, three moves and one release make ten.
    EXPECT_EQ(s.events.size(), want.size() + 3 + 1) << "0.05 s at 60 fps: three moves";
    EXPECT_NEAR(s.length, 1.55 + f, 1e-9);

    // Playback hands over the events that are due by the given time. The calls must go forward in
    // time, as each one continues where the last stopped.
    ScriptPlayer p(s);
    std::vector<ScriptEvent::Kind> got;
    p.poll(0.49, [&](const ScriptEvent& e) { got.push_back(e.kind); });
    EXPECT_TRUE(got.empty());
    // Exactly at the event's time counts as due: the first press at 0.5 arrives, but not its
    // release one frame later.
    p.poll(0.5, [&](const ScriptEvent& e) { got.push_back(e.kind); });
    EXPECT_EQ(got.size(), 1u);
    p.poll(100, [&](const ScriptEvent& e) { got.push_back(e.kind); });
    // got was never cleared, so equal totals show that no event was repeated or dropped across the
    // three polls.
    EXPECT_EQ(got.size(), s.events.size());
    EXPECT_TRUE(p.done());
}

TEST(InputScript, ABadLineIsReportedWithItsNumber) {
    struct Case {
        std::string text, message;
    };
    std::vector<Case> cases = {
        {"wait 1\n\n# c\ntap 1\n", "in.txt:4: 'tap' takes 2 numbers"},
        {"wiat 1\n", "in.txt:1: unknown command 'wiat'"},
        {"down 1 y\n", "in.txt:1: 'y' is not a number"},
        {"wait -1\n", "in.txt:1: wait can't go back in time"},
        {"wait nan\n", "in.txt:1: 'nan' is not a number"},
        {"up\n", "in.txt:1: 'up' without a 'down'"},
        {"down 0 0\ndown 1 1\n", "in.txt:2: 'down' while the pointer is already down"},
        {"down 0 0\ntap 1 1\n", "in.txt:2: 'tap' while the pointer is down"},
        {"drag 0 0 1 1 0\n", "in.txt:1: a drag needs a duration above 0"},
        {"up 3 4\n", "in.txt:1: 'up' takes no numbers"},
    };
    for (auto& c : cases) {
        InputScript s;
        std::string err = ParseInputScript(c.text, "in.txt", s);
        // rfind with position 0 succeeds only when the error starts with the message, so the file
        // name and line number must come first.
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << c.text << " gave: " << err;
    }
    InputScript s;
    EXPECT_NE(LoadInputScript("/nonexistent/in.txt", s).find("can't read"), std::string::npos);
}

TEST(Program, HeadlessRunWritesAScreenshotAndTheScene) {
    auto dir = tempDir();
    std::string png = (dir / "shot.png").string(), json = (dir / "scene.json").string();
    // Removes a picture left by an earlier run, which would otherwise pass the check even if this
    // run wrote nothing.
    std::filesystem::remove(png);
    std::string out;
    ASSERT_EQ(run("--headless --frames 5 --screenshot '" + png + "' --dump-scene '" + json + "' --data-dir '" + (dir / "data").string() + "'", &out), 0) << out;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Stops here on failure, as the sizes mean nothing without a loaded picture.
    ASSERT_TRUE(engine::LoadPngRgba(png, rgba, w, h));
    // Without a window the picture has the full canvas size; the windowed test below expects half
    // of it each way.
    EXPECT_EQ(w, 1080);
    EXPECT_EQ(h, 1920);
    std::ifstream f(json);
    std::string text((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(text.find("\"components\""), std::string::npos);
    EXPECT_NE(text.find("\"scene\""), std::string::npos);
}

TEST(Program, WindowedRunOnTheDummyDisplayKeepsItsLastFrame) {
    auto dir = tempDir();
    std::string png = (dir / "window.png").string(), out;
    std::filesystem::remove(png);
    // No --headless here, so the frame comes from the window path and has the window's size.
    ASSERT_EQ(run("--frames 3 --screenshot '" + png + "' --data-dir '" + (dir / "data").string() + "'", &out), 0) << out;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::LoadPngRgba(png, rgba, w, h));
    EXPECT_EQ(w, 540) << "the default window is half the canvas";
    EXPECT_EQ(h, 960);
}

// Exit code 2 is reserved here for bad usage, both on the command line and inside an input script;
// asking for help counts as success.
TEST(Program, BadUsageExitsWithTwoBeforeStarting) {
    auto dir = tempDir();
    std::string out;
    EXPECT_EQ(run("--headless --no-such-option", &out), 2);
    EXPECT_NE(out.find("--no-such-option"), std::string::npos) << out;
    std::string script = (dir / "bad.txt").string();
    std::ofstream(script) << "wait 1\ntap 1 2 3\n";
    EXPECT_EQ(run("--headless --frames 1 --input '" + script + "'", &out), 2);
    EXPECT_NE(out.find(script + ":2:"), std::string::npos) << out;
    EXPECT_EQ(run("--help", &out), 0);
    EXPECT_NE(out.find("--headless"), std::string::npos);
}

// The children of the object named `name` in a scene dump, or null when there is none.
const nlohmann::json* childrenOf(const nlohmann::json& list, const std::string& name) {
    // Searches depth first and checks a name before going into its children, so the first match in
    // dump order wins. Every object needs "name" and "children", because reading a missing key of
    // a const json is undefined.
    for (auto& o : list) {
        // Points into the caller's document, which must outlive the result.
        if (o["name"] == name) return &o["children"];
        if (auto* f = childrenOf(o["children"], name)) return f;
    }
    return nullptr;
}

TEST(Program, AScriptedTapInTheListStartsTheFirstLevel) {
    auto dir = tempDir();
    std::string script = (dir / "tap.txt").string(), json = (dir / "tap.json").string();
    // The first level's button: left in the list's first row.
    std::ofstream(script) << "wait 1.5\ntap -250 400\n";
    std::string out;
    // At 60 frames a second 150 frames last 2.5 s, leaving about a second after the tap at 1.5 s
    // for the level to appear. The separate data folder keeps progress saved by other tests out of
    // this one.
    ASSERT_EQ(run("--headless --frames 150 --input '" + script + "' --dump-scene '" + json + "' --data-dir '" + (dir / "data1").string() + "'", &out), 0) << out;
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(json));
    const nlohmann::json* levels = childrenOf(scene["scene"], "LevelParent");
    // Ends the test before a null result is dereferenced below.
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->size(), 1u) << "one level runs";
    EXPECT_EQ((*levels)[0]["name"], "LvSortNormal");
}

TEST(Program, LevelOptionStartsThatLevelOrRefusesANonLevel) {
    auto dir = tempDir();
    std::string json = (dir / "lv.json").string(), out;
    // Level numbers count from 0, so 2 asks for the third level, named "Lv3Sort".
    ASSERT_EQ(run("--headless --frames 80 --level 2 --dump-scene '" + json + "' --data-dir '" + (dir / "data2").string() + "'", &out), 0) << out;
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(json));
    const nlohmann::json* levels = childrenOf(scene["scene"], "LevelParent");
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->size(), 1u);
    EXPECT_EQ((*levels)[0]["name"], "Lv3Sort");
    // A word, a number past the end, a negative and a fraction. 99 stays a bad value only while
    // the catalogue holds fewer than 100 levels.
    for (const char* bad : {"two", "99", "-1", "1.5"}) {
        EXPECT_EQ(run(std::string("--headless --frames 1 --level ") + bad, &out), 2) << bad;
        EXPECT_NE(out.find("--level"), std::string::npos) << out;
        // Built from the catalogue's own count, so adding a level doesn't make the expected text
        // stale.
        std::string range = "0 to " + std::to_string(GameScene::LevelCatalogue()->Count() - 1);
        EXPECT_NE(out.find(range), std::string::npos) << out;
    }
}
