#include "Scripts/Extension/FlashPanel.h"

#include "Scripts/DataManager/GlobalDataManager.h"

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
    Object* o = Spawn(&GlobalDataManager::flashPanel, builtIn);
    return o ? o->GetComponent<FlashPanel>() : nullptr;
}

void FlashPanel::Awake() {
    if (!flashImage) flashImage = GetComponentInChildren<Image>(true);
}

void FlashPanel::ShowFlashWithCallBack(std::function<void()> done) { FadeInAndOut(flashImage, std::move(done)); }
