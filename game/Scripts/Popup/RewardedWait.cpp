/*
 * Asks once per frame whether a rewarded request is pending and shows or hides a dimmed card to
 * match, so no caller has to open or close it.
 */
#include "Scripts/Popup/RewardedWait.h"

#include "Scripts/Services/GameServices.h"
#include "Scripts/Popup/PopupLayer.h"

#include "engine/time/time.h"

using namespace engine;

void RewardedWait::LateUpdate() {
    const bool waiting = GameServices::RewardedPending();
    if (panel && panel->activeSelf() != waiting) panel->SetActive(waiting);
    // Half a turn per second, or 3 degrees in a frame of 1/60 s; unscaled time keeps it turning
    // while the game's time scale is zero.
    if (waiting && spinner) spinner->localRotation -= 180.0f * Time::unscaledDeltaTime();
}

Template RewardedWait::MakeTemplate() {
    return {"RewardedWait", [](Object& root) {
        root.stretchToParent();
        root.AddComponent<Overlay>()->layer = kOverlayLayer;
        // On the root, not on the panel it hides, so LateUpdate() can bring the panel back.
        auto* wait = root.AddComponent<RewardedWait>();
        wait->panel = Object::Create("Panel", &root);
        wait->panel->stretchToParent();
        AddDim(wait->panel, 0.35f);
        Object* card = popup_ui::Panel(wait->panel, "Card", {0, 0}, {760, 200}, popup_ui::kPaper, popup_ui::kPaperEdge, 60)
                           ->gameObject();
        wait->spinner = popup_ui::Icon(card, "Hourglass", "⏳", {-280, 0}, 110)->gameObject();
        popup_ui::Label(card, "TxtWait", "Loading the ad…", "Đang tải quảng cáo…", 48, {60, 0}, {580, 120},
                        popup_ui::kInk, true);
        wait->panel->SetActive(false);
    }};
}
