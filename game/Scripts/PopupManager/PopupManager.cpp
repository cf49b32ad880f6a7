#include "Scripts/PopupManager/PopupManager.h"

#include "Scripts/Services/GameServices.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"

// Weak handles: a popup gone with its world reads as empty until the next manager refills this.
std::vector<engine::Weak<BaseUIPopup>> PopupManager::POPUPS;

void PopupManager::OnEnable() {
    POPUPS.clear();
    for (BaseUIPopup* p : gameObject()->GetComponentsInChildren<BaseUIPopup>(true)) POPUPS.emplace_back(p);
    CloseAllPopup();
}

void PopupManager::OnDisable() { CloseAllPopup(); }

void PopupManager::CloseAllPopup() {
    for (auto& w : POPUPS)
        if (BaseUIPopup* p = w.get()) p->gameObject()->SetActive(false);
}

bool PopupManager::IsAllPopupOff() {
    for (auto& w : POPUPS)
        if (BaseUIPopup* p = w.get(); p && p->gameObject()->activeSelf()) return false;
    return true;
}

BaseUIPopup* PopupManager::GetPopupByName(const std::string& typeName) {
    for (auto& w : POPUPS)
        if (BaseUIPopup* p = w.get(); p && p->typeName() == typeName) return p;
    return nullptr;
}

BaseUIPopup* PopupManager::OpenPopupByName(const std::string& typeName) {
    GameServices::ShowMRecBanner();
    GameServices::LogEvent(FirebaseEvent::Event::ShowPopup(typeName));
    BaseUIPopup* found = nullptr;
    auto snapshot = POPUPS;   // a popup's OnEnable may open another one
    for (auto& w : snapshot) {
        BaseUIPopup* p = w.get();
        if (!p) continue;
        if (p->typeName() == typeName) {
            found = p;
            // Asked for again while still shrinking away: bring it back open instead of letting
            // the old closing animation hide it a moment after the caller filled it.
            if (p->gameObject()->activeSelf() && p->isClosing()) p->Reopen();
            p->gameObject()->SetActive(true);
        } else {
            p->gameObject()->SetActive(false);
        }
    }
    return found;
}
