// The full-screen white flash behind which levels change. Pooled: Open spawns a copy, the show
// returns it to the pool when it has faded out (0.4 s after the start).
#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>

class FlashPanel : public engine::Component {
public:
    engine::Image* flashImage = nullptr;
    engine::SequencePtr flashSequence;
    float fadeInTime = 0.15f;
    float maxOpacityTime = 0.1f;
    float fadeOutTime = 0.15f;

    static FlashPanel* Open();                   // a copy from the pool, on top of everything
    void ShowFlashWithCallBack(std::function<void()> done);   // done at full white
    void Close();                                // back to the pool

    // Our flash: a white image over the whole canvas on an overlay layer, not taking touches.
    static engine::Template DefaultTemplate();
    static constexpr int kOverlayLayer = 50;

    void Awake() override;
    void OnDisable() override;
};
