#include "Scripts/Extension/FadePanel.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "engine/pool/pool.h"

using namespace engine;

Object* FadePanel::SpawnObject(Template GlobalDataManager::*scene, const Template& builtIn) {
    GlobalDataManager* g = GlobalDataManager::Ins();
    const Template& tpl = g && g->*scene ? g->*scene : builtIn;
    // Overlays go on the global canvas when there is one, so they scale with it.
    Object* o = Pool::Spawn(tpl, g && g->canvas ? g->canvas.get() : nullptr);
    if (o) o->SetAsLastSibling();
    return o;
}

void FadePanel::OnDisable() {
    // A panel taken back early (pool cleared, parent hidden) must not close itself again later.
    if (flashSequence) flashSequence->Kill();
    flashSequence = nullptr;
}

void FadePanel::FadeInAndOut(Image* image, std::function<void()> done) {
    if (!image) {
        if (done) done();
        Close();
        return;
    }
    image->setAlpha(0);
    if (flashSequence) flashSequence->Kill();
    flashSequence = tw::Seq(this);
    flashSequence->Append(tw::Fade(image, 1, fadeInTime));
    flashSequence->AppendCallback([done = std::move(done)] { if (done) done(); });
    flashSequence->AppendInterval(maxOpacityTime);
    flashSequence->Append(tw::Fade(image, 0, fadeOutTime));
    flashSequence->AppendCallback([this] { Close(); });
}

void FadePanel::Close() { Pool::Despawn(gameObject()); }
