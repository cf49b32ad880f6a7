// tidyhands: the window (or the headless runner), the command line, and the frame loop.
#include "demo_scene.h"
#include "input_script.h"
#include "options.h"
#include "scene_dump.h"

#include "Scripts/GamePlay/GameManager.h"
#include "Scripts/GamePlay/GameScene.h"
#include "Scripts/LoadingScene/SceneList.h"
#include "Scripts/SDK/Firebase/FirebaseAnalyticsExtension.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "Scripts/Sounds/SoundSynthTable.h"
#include "engine/audio/audio.h"
#include "engine/audio/null_audio.h"
#include "engine/sdk/consent/consent.h"
#include "engine/sdk/consent/consent_dialog.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/sdl_audio.h"
#include "engine/platform/sdl_sprite_pixels.h"
#include "engine/platform/sdl_text.h"
#include "engine/platform/sdl_window.h"
#include "engine/prefs/prefs.h"
#include "engine/random/random.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

using namespace engine;

namespace {
std::atomic<bool> g_stop{false};
void onSignal(int) { g_stop = true; }

constexpr float kMaxFrameDelta = 0.1f;   // a stall (debugger, drag of the window) isn't a time jump

void feedScripted(const ScriptEvent& e) {
    Vec2 p = Screen::CanvasToScreen(e.canvas);
    switch (e.kind) {
    case ScriptEvent::Down: input::FeedPointerDown(p, 0); break;
    case ScriptEvent::Move: input::FeedPointerMove(p, 0); break;
    case ScriptEvent::Up: input::FeedPointerUp(p, 0); break;
    }
}
} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (std::string err = ParseOptions(argc, argv, opt); !err.empty()) {
        std::fprintf(stderr, "tidyhands: %s\n", err.c_str());
        return kExitBadUsage;
    }
    if (opt.help) {
        std::fputs(Usage("tidyhands").c_str(), stdout);
        return 0;
    }
    // The script is read before anything starts, so a typo costs nothing.
    std::optional<ScriptPlayer> script;
    if (!opt.inputFile.empty()) {
        InputScript s;
        if (std::string err = LoadInputScript(opt.inputFile, s); !err.empty()) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return kExitBadUsage;
        }
        script.emplace(std::move(s));
    }

    // A level that isn't in the catalogue is a usage error, found before any window opens.
    if (!opt.level.empty()) {
        int level = 0;
        std::string err;
        if (!GameManager::ParseLevelNumber(opt.level, GameScene::LevelCatalogue()->Count(), level, err)) {
            std::fprintf(stderr, "tidyhands: --level: %s\n", err.c_str());
            return kExitBadUsage;
        }
        GameManager::SetStartLevel(opt.level);
    }

    if (!opt.dataDir.empty()) data::setDir(opt.dataDir);
    if (opt.hasSeed) random::seed(opt.seed);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<platform::SdlAudio> sound;
    audio::NullAudio silent;
    if (opt.headless) {
        Runtime::UseVirtualClock(true);
        Screen::setSize(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
        audio::setDevice(&silent);
    } else {
        WindowOptions wo;
        wo.fullscreen = opt.fullscreen;
        window = SdlWindow::Create(wo);
        if (!window) return 1;
        window->renderer().setKeepLastFrame(!opt.screenshot.empty());
        sound = std::make_unique<platform::SdlAudio>();
        audio::setDevice(sound.get());
    }
    sdl::InstallTextMeasurer();   // headless too: layouts match the window's
    sdl::InstallSpritePixels();   // outlines traced from the pictures as drawn
    RegisterGameSounds();

    // The input module puts itself in as the input hook on first use; install it now so our
    // hook, which plays the script first, stays in place.
    input::Install();
    Runtime::SetInputHook([&] {
        if (script) script->poll(Time::unscaledTime(), feedScripted);
        input::ProcessFrame();
    });
    DrawList frameList;
    if (window)
        Runtime::SetDrawHook([&] {
            BuildDrawList(frameList);
            window->renderer().render(frameList, kDefaultClearColor);
        });

    // The analytics check answers by the next frame, so the loading screen's first event counts.
    FirebaseUtils::Ins();
    FirebaseAnalyticsExtension::Instance();
    if (!opt.deepLink.empty()) FirebaseAnalyticsExtension::HandleDeepLink(opt.deepLink);
    if (window) sdk::consent::ConsentInformation::instance().setPresenter(sdk::consent::DialogPresenter());   // forms as a real dialog
    SetDemoPressSound([] { audio::device().playOneShot("sound_ui/base_button", -1); });
    if (opt.demo == "engine") World::get().LoadScene(DemoScene());
    else if (opt.demo == "level") ShowDemoLevel();
    else World::get().LoadScene(SceneList::Scene(SceneList::kLoading));

    int frame = 0;
    if (opt.headless) {
        while (!g_stop && (opt.frames == 0 || frame < opt.frames)) {
            Runtime::Step(Runtime::kFixedDelta);
            audio::device().update();
            ++frame;
        }
    } else {
        RealClock clock;
        double last = clock.now();
        while (!g_stop && window->pollEvents() && (opt.frames == 0 || frame < opt.frames)) {
            double now = clock.now();
            float dt = std::clamp(static_cast<float>(now - last), 0.0f, kMaxFrameDelta);
            last = now;
            Runtime::Step(dt);   // draws and presents through the draw hook (vsync paces us)
            audio::device().update();
            ++frame;
        }
    }

    int rc = 0;
    if (!opt.screenshot.empty()) {
        // Headless draws nothing while it runs; the last frame is drawn once, here.
        bool ok = window ? window->renderer().savePng(opt.screenshot) : RenderSceneToPng(opt.screenshot);
        if (!ok) rc = 1;
    }
    if (!opt.dumpScene.empty() && !WriteSceneDump(opt.dumpScene)) rc = 1;

    Runtime::SetDrawHook({});
    Runtime::SetInputHook({});
    Runtime::Reset();
    audio::setDevice(nullptr);
    sound.reset();
    window.reset();
    sdl::CloseFonts();
    return rc;
}
