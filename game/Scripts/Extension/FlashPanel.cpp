/*
 * Builds the flash overlay and takes copies of it from the pool; the fade, its callback and the
 * return to the pool all run in FadePanel.
 */
#include "Scripts/Extension/FlashPanel.h"

#include "Scripts/DataManager/GlobalDataManager.h"

using namespace engine;

Template FlashPanel::DefaultTemplate() {
    return Template{"FlashPanel", [](Object& root) {
        Image* img = nullptr;
        FlashPanel* p = BuildOverlay<FlashPanel>(root, kOverlayLayer, "Flash", img);
        img->gameObject()->stretchToParent();
        p->flashImage = img;
    }};
}

FlashPanel* FlashPanel::Open() {
    // Built on the first call and reused by later ones, whichever template Spawn then picks.
    static const Template builtIn = DefaultTemplate();
    return Spawn<FlashPanel>(&GlobalDataManager::flashPanel, builtIn);
}

void FlashPanel::Awake() {
    if (!flashImage) flashImage = GetComponentInChildren<Image>(true);
}

void FlashPanel::ShowFlashWithCallBack(std::function<void()> done) { FadeInAndOut(flashImage, std::move(done)); }
