/*
 * Replaces the running scene with another while a bar shows the progress. LoadSceneAsync builds
 * the new scene inactive, prepares sound clips in small portions, then waits until its caller
 * allows the swap. The coroutine LoadScene moves the bar towards the reported progress and gives
 * that permission once the bar has caught up. They share one SceneLoadOperation: the first writes
 * progress and isDone, the second allowSceneActivation.
 */
#include "Scripts/LoadingScene/SceneLoader.h"

#include "Scripts/Services/GameServices.h"
#include "Scripts/LoadingScene/SceneList.h"
#include "Scripts/Popup/PopupLayer.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"

#include "engine/audio/audio.h"
#include "engine/audio/null_audio.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

#include <chrono>
#include <cmath>

using namespace engine;

namespace {
constexpr auto kClipBudget = std::chrono::milliseconds(4);   // of each frame, for preparing sound clips
} // namespace

std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index) {
    Template tpl = SceneList::Scene(index);
    if (!tpl) {
        log::error("LoadSceneAsync: there is no scene " + std::to_string(index) + ".");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    auto holder = std::make_shared<Weak<Object>>();
    auto built = std::make_shared<Weak<Object>>();
    // The sound clips are synthesized on first use, a good part of a second for all of them:
    // a device that plays them gets them prepared here, a few each frame, so the game never
    // stalls on its first sounds. A silent device needs none.
    auto clips = std::make_shared<std::vector<std::string>>();
    if (!dynamic_cast<audio::NullAudio*>(&audio::device())) *clips = audio::soundNames();
    auto clipsDone = std::make_shared<size_t>(0);
    // No owner is passed, so the work isn't tied to the loader, whose own scene is destroyed in
    // the swap. Returning true asks for another frame, false ends it.
    Scheduler::EveryFrame(nullptr, [op, tpl, holder, built, clips, clipsDone]() -> bool {
        World& w = World::get();
        // Building counts as one share and each clip as another. With 29 clips total is 30, so
        // progress is 0.03 after building and 0.45 after 14 clips.
        const float total = 1.0f + static_cast<float>(clips->size());
        if (!holder->isSet()) {
            // Built under an inactive holder: nothing wakes until the scene is activated.
            Object* h = Object::Create("__LoadingScene", w.sceneRoot());
            h->SetActive(false);
            *holder = Weak<Object>(h);
            *built = Weak<Object>(Instantiate(tpl, h));
            op->progress = 0.9f / total;
            return true;
        }
        if (*clipsDone < clips->size()) {
            const auto until = std::chrono::steady_clock::now() + kClipBudget;
            // At least one clip is made per frame, even if it alone exceeds the budget, so the
            // work keeps advancing.
            do audio::pcm((*clips)[(*clipsDone)++]);
            while (*clipsDone < clips->size() && std::chrono::steady_clock::now() < until);
            op->progress = 0.9f * (1.0f + static_cast<float>(*clipsDone)) / total;
            return true;
        }
        if (!op->allowSceneActivation) return true;
        Object* scene = built->get();
        Object* h = holder->get();
        // If the built scene is gone, the current ones stay, yet the operation still finishes and
        // a waiting caller can go on. The new scene must leave the holder before the holder is
        // destroyed below, or it would go with it.
        if (scene) {
            for (int i = 0; i < w.sceneRoot()->childCount(); ++i) {
                Object* ch = w.sceneRoot()->child(i);
                if (ch != h) Object::Destroy(ch);
            }
            scene->SetParent(w.sceneRoot(), false);
        }
        Object::Destroy(h);
        op->progress = 1;
        op->isDone = true;
        return false;
    });
    return op;
}

void SceneLoader::Start() { Scheduler::Start(this, LoadScene(SceneList::kGame)); }

Routine SceneLoader::LoadScene(int index) {
    GameServices::LogEvent(FirebaseEvent::Event::LOADING);
    if (imgFill) imgFill->fillAmount = 0;
    std::shared_ptr<SceneLoadOperation> op = LoadSceneAsync(index);
    // An unknown index leaves the bar empty and the loading scene in place.
    if (!op) co_return;
    op->allowSceneActivation = false;
    float p = 0;
    for (;;) {
        if (op->isDone) co_return;
        const float target = op->progress;
        // The bar moves at most 1 per second of frame time, so even an instant load takes about
        // 0.9 seconds to fill it that far. Landing on target when within one step keeps it from
        // swinging around it.
        const float step = Time::deltaTime();
        p = std::fabs(target - p) <= step ? target : p + (target > p ? step : -step);
        if (imgFill) imgFill->fillAmount = p;
        // Waiting for 1 here would never end, since progress gets there only after the permission
        // given below.
        if (p >= 0.9f) {
            if (imgFill) imgFill->fillAmount = 1;
            op->allowSceneActivation = true;
        }
        co_await WaitFrame{};
    }
}

Template SceneLoader::MakeTemplate() {
    return Template{"LoadingScene", [](Object& root) {
        root.stretchToParent();
        Object* bgObj = Object::Create("Bg", &root);
        bgObj->stretchToParent();
        bgObj->AddComponent<Image>()->color = Color::rgb(0xFFE9C7);

        popup_ui::Icon(&root, "Logo", "🧽", {-170, 300}, 260);
        popup_ui::Icon(&root, "Logo2", "🧺", {170, 300}, 260);
        Object* title = popup_ui::Node(&root, "Title", {0, 60}, {900, 160});
        auto* t = title->AddComponent<Text>();
        t->text = "tidyhands";
        t->fontSize = 120;
        t->bold = true;
        t->color = Color::rgb(0x5A3A22);

        Image* frame = popup_ui::Panel(&root, "BarFrame", {0, -520}, {820, 90}, Color::white(), Color::rgb(0xE8A85C), 44);
        frame->raycastTarget = false;
        Object* fillObj = popup_ui::Node(frame->gameObject(), "Fill", {}, {780, 56});
        auto* fill = fillObj->AddComponent<Image>();
        fill->sprite = sprites::RoundedRect(Color::rgb(0x5CC44E), {780, 56}, 28);
        fill->fillMethod = FillMethod::Horizontal;
        fill->fillAmount = 0;
        fill->raycastTarget = false;

        Object* txt = popup_ui::Node(&root, "TxtLoading", {0, -640}, {800, 90});
        auto* lt = txt->AddComponent<Text>();
        lt->text = "Loading...";
        lt->fontSize = 54;
        lt->color = Color::rgb(0x8A6A50);

        auto* loader = root.AddComponent<SceneLoader>();
        // LoadScene checks this for null and would run without a bar.
        loader->imgFill = fill;
    }};
}
