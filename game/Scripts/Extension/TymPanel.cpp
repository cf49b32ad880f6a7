#include "Scripts/Extension/TymPanel.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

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
    Object* o = Spawn(&GlobalDataManager::tymPanel, builtIn);
    return o ? o->GetComponent<TymPanel>() : nullptr;
}

void TymPanel::Awake() {
    if (!tymImage) tymImage = GetComponentInChildren<Image>(true);
}

void TymPanel::ShowTymWithCallBack(TypeTym type, std::function<void()> done) {
    if (type == TypeTym::TymVo) SoundManager::Instance()->PlayGameSound(Sound::Button_sai, false);
    if (tymImage) tymImage->sprite = type == TypeTym::TymDo ? tymDo : tymVo;
    FadeInAndOut(tymImage, std::move(done));
}
