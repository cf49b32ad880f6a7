// The heart feedback on a tool press: a red heart for the expected tool, a broken heart (with
// "sound_ui/Button_sai") for any other. Pooled like the flash; gone 0.4 s after the start.
#pragma once
#include "Scripts/Extension/GameExtension.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>

class TymPanel : public engine::Component {
public:
    engine::Image* tymImage = nullptr;
    engine::SpriteRef tymDo;     // red heart
    engine::SpriteRef tymVo;     // broken heart
    engine::SequencePtr flashSequence;
    float fadeInTime = 0.15f;
    float maxOpacityTime = 0.1f;
    float fadeOutTime = 0.15f;

    static TymPanel* Open();
    void ShowTymWithCallBack(TypeTym type, std::function<void()> done = {});
    void Close();

    // Our heart: a big "❤️" / "💔" in the middle of the screen on an overlay layer.
    static engine::Template DefaultTemplate();
    static constexpr int kOverlayLayer = 51;

    void Awake() override;
    void OnDisable() override;
};
