#include "Rubfoil/Scripts/EraseProgress.h"

#include "engine/input/input.h"

namespace {
// Web builds report the first touch as the pointer too; the desktop build never runs there.
constexpr bool kIsWeb = false;
} // namespace

void EraseProgress::Start() {
    if (Rubfoil* c = Card.get()) {
        // Setting the layer up is not progress: the first reading comes with the first stamp.
        c->EnsureStarted();
        meter_ = EraseMeter(c->Mode());
        meter_.Sync(c->layer());
    }
}

void EraseProgress::Update() {
    if (Rubfoil* c = Card.get()) {
        c->Step();   // the layer's step for this frame runs first, so readings never lag
        EraseMeter::Reading r = meter_.Update(c->layer(), OnCompleted.count() > 0);
        if (r.measured) OnProgress.Invoke(r.progress);
        if (r.completed) OnCompleted.Invoke(r.progress);
    }
    const float last = meter_.GetProgress();
    namespace scene = engine::input::scene;
    if (scene::GetMouseButtonUp(0)) OnPause.Invoke(last);
    if (engine::input::touchSupported() && scene::touchCount() > 0 && !kIsWeb) {
        for (int i = 0; i < scene::touchCount(); ++i) {
            engine::TouchPhase p = scene::GetTouch(i).phase;
            if (p == engine::TouchPhase::Ended || p == engine::TouchPhase::Canceled) OnPause.Invoke(last);
        }
    }
}
