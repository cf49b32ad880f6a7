// An ingredient button: acts on the press itself (no release or click needed), so the topping
// it hands out is already under the finger that pressed it.
#pragma once
#include "engine/input/input.h"
#include "engine/signal/event.h"
#include "engine/ui/ui.h"

class EventClick : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Event<> onDownEvent;
    engine::Image* _img = nullptr;         // the button's picture; taken from its object when unset

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void SetRaycast(bool ray);             // off: the button lets presses through and stays visible
};
