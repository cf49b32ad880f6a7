// Base fixture: an empty world on the virtual clock, a fresh data folder, a fixed seed.
#pragma once
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/random/random.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

class EngineTest : public ::testing::Test {
protected:
    // The order counts: the world is emptied before the virtual clock, the screen size and the
    // seed are set, so each test starts from the same values.
    void SetUp() override {
        engine::input::Install();
        engine::Runtime::Reset();
        engine::Runtime::UseVirtualClock(true);
        engine::Screen::setSize(1080, 1920);
        engine::random::seed(1234);
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests are named "Prefix/Suite" and "Name/3": one folder, not a tree.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // With the process id in the name, test processes running at the same time don't share a
        // folder. "Prefix/Suite" and "Name/3" end in "Prefix_Suite-Name_3".
        dataDir_ = std::filesystem::temp_directory_path() / ("tidyhands-test-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dataDir_);
        engine::data::setDir(dataDir_.string());
        // Reloading comes after setDir, so preferences held from an earlier test don't carry over.
        engine::prefs::Reload();
    }
    // The folder goes last, once the world and the preferences have been reset.
    void TearDown() override {
        engine::Runtime::Reset();
        engine::prefs::Reload();
        std::filesystem::remove_all(dataDir_);
    }
    static void frames(int n) { engine::Runtime::StepFrames(n); }
    static void seconds(double s) { engine::Runtime::StepSeconds(s); }
    std::filesystem::path dataDir_;
};
