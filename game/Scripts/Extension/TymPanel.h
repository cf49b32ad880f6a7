// The heart feedback on a tool press: a red heart for the expected tool, a broken heart (with
// "sound_ui/Button_sai") for any other. Pooled like the flash; gone 0.4 s after the start.
#pragma once
#include "Scripts/Extension/FadePanel.h"
#include "Scripts/Extension/GameExtension.h"

#include <functional>

class TymPanel : public FadePanel {
public:
    engine::Image* tymImage = nullptr;
    engine::SpriteRef tymDo;     // red heart
    engine::SpriteRef tymVo;     // broken heart

    static TymPanel* Open();
    void ShowTymWithCallBack(TypeTym type, std::function<void()> done = {});

    // Our heart: a big "❤️" / "💔" in the middle of the screen on an overlay layer.
    static engine::Template DefaultTemplate();
    static constexpr int kOverlayLayer = 51;

    void Awake() override;
};
