/*
 * Builds the heart overlay, takes copies of it from the pool and picks heart and sound by type
 * before FadePanel runs the fade.
 */
#include "Scripts/Extension/TymPanel.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

Template TymPanel::DefaultTemplate() {
    return Template{"TymPanel", [](Object& root) {
        Image* img = nullptr;
        TymPanel* p = BuildOverlay<TymPanel>(root, kOverlayLayer, "Tym", img);
        p->tymDo = sprites::Emoji("❤️", 256);
        p->tymVo = sprites::Emoji("💔", 256);
        img->gameObject()->sizeDelta = {420, 420};
        img->sprite = p->tymDo;
        img->preserveAspect = true;
        p->tymImage = img;
    }};
}

TymPanel* TymPanel::Open() {
    static const Template builtIn = DefaultTemplate();
    return Spawn<TymPanel>(&GlobalDataManager::tymPanel, builtIn);
}

void TymPanel::Awake() {
    // A template that already assigned the image keeps it; otherwise one is looked up among the
    // children.
    if (!tymImage) tymImage = GetComponentInChildren<Image>(true);
}

void TymPanel::ShowTymWithCallBack(TypeTym type, std::function<void()> done) {
    if (type == TypeTym::TymVo) SoundManager::Instance()->PlayGameSound(Sound::Button_sai, false);
    // Chosen on each show, because a pooled copy may still carry the heart of its last use.
    if (tymImage) tymImage->sprite = type == TypeTym::TymDo ? tymDo : tymVo;
    FadeInAndOut(tymImage, std::move(done));
}
