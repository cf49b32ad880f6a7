#include "Scripts/Extension/FlashPanel.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "engine/core/world.h"
#include "engine/pool/pool.h"

using namespace engine;


Template FlashPanel::DefaultTemplate() {
    return Template{"FlashPanel", [](Object& root) {
        root.stretchToParent();
        root.AddComponent<Overlay>()->layer = kOverlayLayer;
        FlashPanel* p = root.AddComponent<FlashPanel>();
        Object* imgObj = Object::Create("Flash", &root);
        imgObj->stretchToParent();
        Image* img = imgObj->AddComponent<Image>();
        img->color = Color::white().withAlpha(0);
        img->raycastTarget = false;
        p->flashImage = img;
    }};
}

FlashPanel* FlashPanel::Open() {
    static const Template builtIn = DefaultTemplate();
    GlobalDataManager* g = GlobalDataManager::Ins();
    const Template& tpl = g && g->flashPanel ? g->flashPanel : builtIn;
    // Overlays go on the global canvas when there is one, so they scale with it.
    Object* o = Pool::Spawn(tpl, g && g->canvas ? g->canvas.get() : nullptr);
    if (!o) return nullptr;
    o->SetAsLastSibling();
    return o->GetComponent<FlashPanel>();
}

void FlashPanel::Awake() {
    if (!flashImage) flashImage = GetComponentInChildren<Image>(true);
}

void FlashPanel::OnDisable() {
    // A panel taken back early (pool cleared, parent hidden) must not close itself again later.
    if (flashSequence) flashSequence->Kill();
    flashSequence = nullptr;
}

void FlashPanel::ShowFlashWithCallBack(std::function<void()> done) {
    if (!flashImage) {
        if (done) done();
        Close();
        return;
    }
    flashImage->setAlpha(0);
    if (flashSequence) flashSequence->Kill();
    flashSequence = tw::Seq(this);
    flashSequence->Append(tw::Fade(flashImage, 1, fadeInTime));
    flashSequence->AppendCallback([done = std::move(done)] { if (done) done(); });
    flashSequence->AppendInterval(maxOpacityTime);
    flashSequence->Append(tw::Fade(flashImage, 0, fadeOutTime));
    flashSequence->AppendCallback([this] { Close(); });
}

void FlashPanel::Close() { Pool::Despawn(gameObject()); }
