#include "Scripts/Extension/TymPanel.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/pool/pool.h"

using namespace engine;

Template TymPanel::DefaultTemplate() {
    return Template{"TymPanel", [](Object& root) {
        root.stretchToParent();
        root.AddComponent<Overlay>()->layer = kOverlayLayer;
        TymPanel* p = root.AddComponent<TymPanel>();
        p->tymDo = sprites::Emoji("❤️", 256);
        p->tymVo = sprites::Emoji("💔", 256);
        Object* imgObj = Object::Create("Tym", &root);
        imgObj->sizeDelta = {420, 420};
        Image* img = imgObj->AddComponent<Image>();
        img->sprite = p->tymDo;
        img->preserveAspect = true;
        img->color = Color::white().withAlpha(0);
        img->raycastTarget = false;
        p->tymImage = img;
    }};
}

TymPanel* TymPanel::Open() {
    static const Template builtIn = DefaultTemplate();
    GlobalDataManager* g = GlobalDataManager::Ins();
    const Template& tpl = g && g->tymPanel ? g->tymPanel : builtIn;
    // Overlays go on the global canvas when there is one, so they scale with it.
    Object* o = Pool::Spawn(tpl, g && g->canvas ? g->canvas.get() : nullptr);
    if (!o) return nullptr;
    o->SetAsLastSibling();
    return o->GetComponent<TymPanel>();
}

void TymPanel::Awake() {
    if (!tymImage) tymImage = GetComponentInChildren<Image>(true);
}

void TymPanel::OnDisable() {
    if (flashSequence) flashSequence->Kill();
    flashSequence = nullptr;
}

void TymPanel::ShowTymWithCallBack(TypeTym type, std::function<void()> done) {
    if (type == TypeTym::TymVo) SoundManager::Instance()->PlayGameSound(Sound::Button_sai, false);
    if (!tymImage) {
        if (done) done();
        Close();
        return;
    }
    tymImage->sprite = type == TypeTym::TymDo ? tymDo : tymVo;
    tymImage->setAlpha(0);
    if (flashSequence) flashSequence->Kill();
    flashSequence = tw::Seq(this);
    flashSequence->Append(tw::Fade(tymImage, 1, fadeInTime));
    flashSequence->AppendCallback([done = std::move(done)] { if (done) done(); });
    flashSequence->AppendInterval(maxOpacityTime);
    flashSequence->Append(tw::Fade(tymImage, 0, fadeOutTime));
    flashSequence->AppendCallback([this] { Close(); });
}

void TymPanel::Close() { Pool::Despawn(gameObject()); }
