// The popup layer: every popup is a child of the manager's object and at most one is shown.
// A popup is found by its class name, so each popup class occurs once in the layer.
//
//   PopupManager::OpenPopup<ResultGame>([&](ResultGame* p) { p->ShowView(spr, result, next); });
#pragma once
#include "Scripts/PopupManager/BaseUIPopup.h"

#include "engine/core/life.h"
#include "engine/core/type_name.h"

#include <functional>
#include <string>
#include <vector>

class PopupManager : public engine::Component {
public:
    // The registry, in the layer's child order; empty until the manager becomes active.
    static std::vector<engine::Weak<BaseUIPopup>> POPUPS;

    void OnEnable() override;
    void OnDisable() override;

    // Shows the medium rectangle, logs "show_popup_<type>", shows the popup of that type (and
    // hides every other one at once), then hands it to onLoadComplete (may be empty). The popup
    // is active and its opening animation running before the caller fills it.
    template <class T>
    static void OpenPopup(std::function<void(T*)> onLoadComplete = {}) {
        BaseUIPopup* p = OpenPopupByName(engine::TypeNameOf<T>());
        if (T* t = dynamic_cast<T*>(p); t && onLoadComplete) onLoadComplete(t);
    }
    template <class T>
    static T* GetPopup() { return dynamic_cast<T*>(GetPopupByName(engine::TypeNameOf<T>())); }
    template <class T>
    static void ClosePopup() {
        if (BaseUIPopup* p = GetPopupByName(engine::TypeNameOf<T>())) p->OnClose();
    }

    static void CloseAllPopup();        // hides them all at once: no animation, ad or signal
    static bool IsAllPopupOff();        // true when no registered popup's own object is active

    static BaseUIPopup* OpenPopupByName(const std::string& typeName);
    static BaseUIPopup* GetPopupByName(const std::string& typeName);
};
