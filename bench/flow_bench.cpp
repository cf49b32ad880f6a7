// The game as a whole: how long the program takes to start against a bare SDL program that
// brings up the same subsystems and fonts (goal: within 2x), and how many frames a second the
// headless loop runs inside a level (goal: at least 10,000).
#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/GamePlay/GameManager.h"
#include "Scripts/GamePlay/GameScene.h"
#include "Scripts/Sounds/SoundSynthTable.h"

#include "engine/audio/audio.h"
#include "engine/audio/null_audio.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/sdl_bare_start.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/runtime.h"
#include "engine/signal/signal.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kBareEnv = "TIDYHANDS_BENCH_BARE_SDL";

// Spawned with kBareEnv set, this binary is the bare SDL program: it starts, opens, exits.
const bool kBareChild = [] {
    if (std::getenv(kBareEnv)) std::_Exit(engine::platform::BareSdlStartup());
    return false;
}();

std::filesystem::path selfDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path scratch() {
    auto d = std::filesystem::temp_directory_path() / ("tidyhands-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
}

// Runs a program to its end; false when it could not start or failed.
bool runProcess(const std::string& exe, const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", 1, 0);   // O_WRONLY
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", 1, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::vector<std::string> kDummyDrivers = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

void programRun(benchmark::State& state, int frames) {
    const std::string exe = (selfDir() / "tidyhands").string();
    const std::string data = (scratch() / "data").string();
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        if (!runProcess(exe, {"--headless", "--frames", std::to_string(frames), "--data-dir", data}, kDummyDrivers)) {
            state.SkipWithError("tidyhands did not run");
            break;
        }
    }
}

// `tidyhands --headless --frames 1`: start, build the loading screen, one frame, shut down.
void BM_StartupOneFrame(benchmark::State& state) { programRun(state, 1); }
BENCHMARK(BM_StartupOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Up to the first frame that shows the menu (the loading bar takes 0.9 s of frame time).
void BM_StartupToMenu(benchmark::State& state) { programRun(state, 60); }
BENCHMARK(BM_StartupToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a bare SDL program bringing up the same subsystems and fonts.
void BM_BareSdlStartup(benchmark::State& state) {
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> env = kDummyDrivers;
    env.push_back(std::string(kBareEnv) + "=1");
    for (auto _ : state) {
        if (!runProcess(exe, {}, env)) {
            state.SkipWithError("the bare SDL program failed");
            break;
        }
    }
}
BENCHMARK(BM_BareSdlStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

// Frames of the headless loop (the frame step and the audio update) inside the first level.
void BM_HeadlessLevelFrame(benchmark::State& state) {
    (void)kBareChild;
    engine::log::setQuiet(true);
    engine::Runtime::Reset();
    engine::Runtime::UseVirtualClock(true);
    engine::data::setDir((scratch() / "level").string());
    engine::prefs::Reload();
    engine::audio::NullAudio silent;
    engine::audio::setDevice(&silent);
    RegisterGameSounds();
    engine::World::get().LoadScene(GameScene::MakeTemplate());
    engine::Runtime::StepFrames(3);
    engine::Signals::Get<ShowLevelSignals>().Dispatch(0);
    engine::Runtime::StepSeconds(1.0);
    auto* gm = engine::World::get().FindFirst<GameManager>();
    if (!gm || !gm->isPlaying()) state.SkipWithError("no level runs");
    for (auto _ : state) {
        engine::Runtime::Step(engine::Runtime::kFixedDelta);
        engine::audio::device().update();
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Runtime::Reset();
    engine::Signals::ClearAll();
    engine::audio::setDevice(nullptr);
    engine::log::setQuiet(false);
}
BENCHMARK(BM_HeadlessLevelFrame)->Unit(benchmark::kMicrosecond);

} // namespace
