// The consent form as a dialog in the window: a dimmed screen, a panel with a short text and
// Accept / Decline buttons, on an overlay layer above everything. Until the player answers, the
// dim takes every press, so nothing behind the dialog can be touched.
#pragma once
#include "engine/core/object.h"
#include "engine/sdk/consent/consent.h"

#include <functional>

namespace engine::sdk::consent {

constexpr int kDialogLayer = 1000;   // above popups, toasts and ads

// Builds the dialog; a button press removes it and calls answered once.
Object* ShowConsentDialog(std::function<void(Choice)> answered, int layer = kDialogLayer);

// The presenter that shows forms as this dialog (ConsentInformation::setPresenter).
Presenter DialogPresenter(int layer = kDialogLayer);

} // namespace engine::sdk::consent
