// The full-screen white flash behind which levels change. Pooled: Open spawns a copy, the show
// returns it to the pool when it has faded out (0.4 s after the start).
#pragma once
#include "Scripts/Extension/FadePanel.h"

#include <functional>

class FlashPanel : public FadePanel {
public:
    engine::Image* flashImage = nullptr;

    static FlashPanel* Open();                   // a copy from the pool, on top of everything
    void ShowFlashWithCallBack(std::function<void()> done);   // done at full white

    // Our flash: a white image over the whole canvas on an overlay layer, not taking touches.
    static engine::Template DefaultTemplate();
    static constexpr int kOverlayLayer = 50;

    void Awake() override;
};
