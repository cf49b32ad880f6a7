/*
 * Builds a screen-wide overlay of buttons in code and wires each to one request on the ads facade.
 * Start creates the objects once; LateUpdate then recomputes their sizes, places and font from the
 * fractions in kEntries, so the layout follows a resize. The index into kEntries ties the parts
 * together: the same number picks the label, the button and the case in act.
 */
#include "Scripts/SDK/Ads/AdsDemo.h"

#include "Scripts/SDK/Ads/AdsManager.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui.h"

using namespace engine;

const AdsDemo::Entry AdsDemo::kEntries[5] = {
    {"Show Rewarded Video", 0.1f, 0.15f, 0.8f, 0.08f},
    {"Load Interstitial", 0.1f, 0.25f, 0.35f, 0.08f},
    {"Show Interstitial", 0.55f, 0.25f, 0.35f, 0.08f},
    {"Load Banner", 0.1f, 0.35f, 0.35f, 0.08f},
    {"Destroy Banner", 0.55f, 0.35f, 0.35f, 0.08f},
};

namespace {
// The facade is looked up at each press; without one the press is logged and nothing else happens.
void act(int i) {
    log::info(std::string("AdsDemo: ") + AdsDemo::kEntries[i].label);
    AdsManager* ads = AdsManager::Ins();
    if (!ads) return;
    switch (i) {
    case 0: ads->ShowRewardedVideo([](bool ok) { log::info(std::string("AdsDemo: rewarded finished, ") + (ok ? "rewarded" : "no reward")); }, ""); break;
    case 1: break;   // the networks load by themselves
    case 2: ads->ShowInterstitial("", nullptr); break;
    case 3: ads->ShowBanner(); break;
    case 4: ads->HideBanner(); break;
    }
}
} // namespace

void AdsDemo::Start() {
    _panel = Object::Create("AdsDemo", gameObject());
    _panel->AddComponent<Overlay>()->layer = kLayer;
    auto* tint = _panel->AddComponent<Image>();
    tint->color = Color::rgb(0x2060FF, 0.18f);
    tint->raycastTarget = false;   // only the buttons take touches
    for (int i = 0; i < 5; ++i) {
        Object* b = Object::Create(std::string("Btn") + kEntries[i].label, _panel);
        b->AddComponent<Image>()->color = Color::rgb(0xE8EEF7);
        b->AddComponent<Button>()->onClick.AddListener([i] { act(i); });
        Object* l = Object::Create("Label", b);
        l->stretchToParent();
        auto* t = l->AddComponent<Text>();
        t->text = kEntries[i].label;
        _buttons[i] = b;
    }
    // Sizes and places the new objects at once instead of leaving that to the next LateUpdate.
    LateUpdate();
}

void AdsDemo::LateUpdate() {
    if (!_panel) return;
    float W = float(Screen::width()), H = float(Screen::height()), k = Screen::canvasScale();
    _panel->sizeDelta = {W / k, H / k};
    _panel->setCanvasPosition({0, 0});
    float font = float(int(W * 0.035f)) / k;   // 3.5% of the screen width, whole pixels
    for (int i = 0; i < 5; ++i) {
        const Entry& e = kEntries[i];
        // On a 1000 x 2000 screen entry 0 has its centre at x = (0.1 + 0.4) * 1000 = 500 and y =
        // 2000 - (0.15 + 0.04) * 2000 = 1620.
        Vec2 centrePx{(e.x + e.w / 2) * W, H - (e.y + e.h / 2) * H};   // screen space has y up
        _buttons[i]->sizeDelta = {e.w * W / k, e.h * H / k};
        _buttons[i]->setCanvasPosition(Screen::ScreenToCanvas(centrePx));
        _buttons[i]->Find("Label")->GetComponent<Text>()->fontSize = font;
    }
}
