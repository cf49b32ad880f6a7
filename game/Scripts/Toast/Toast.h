// Short message bubbles drawn above everything: they grow in, stay for the given time and
// shrink away. Several may show at once, the newest first.
#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>
#include <string>

class ToastItem : public engine::Component {
public:
    engine::Text* txtMessage = nullptr;
    std::function<void()> _onToastClick;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Object* _rectTransform = nullptr;
    engine::SequencePtr TweenSequence;

    static constexpr float kOpenTime = 0.3f;
    static constexpr float kCloseTime = 0.3f;
    static constexpr float kHeight = 50;
    static constexpr float kPadding = 25;

    void Set(const std::string& text, float time, std::function<void()> onToastClick = {});
    void ShowUntil(const std::string& text, std::function<bool()> waitUntil);
    void OnToastClick();
    void RebuildLayout();

    void Awake() override;
    void OnDisable() override;

    uint32_t showSerial() const { return _serial; }   // changes each time the bubble is handed out

private:
    friend class Toast;
    void prepare(const std::string& text);
    engine::TweenPtr openAnim();
    void close();
    uint32_t _serial = 0;
};

class Toast : public engine::Component {
public:
    engine::Object* centerToastOne = nullptr;     // parent of timed and conditional bubbles
    engine::Object* centerToastFloat = nullptr;   // parent of bubbles that can be clicked away
    engine::Object* toastCanvas = nullptr;
    engine::Template bubble;                      // the bubble both pools hand out copies of

    static Toast* Instance();                     // made on first use, kept across scene loads
    static ToastItem* Show(const std::string& text, float time);
    static ToastItem* ShowFloat(const std::string& text, float time, std::function<void()> onToastClick = {});
    static ToastItem* ShowUntil(const std::string& text, std::function<bool()> waitUntil);
    static void HideAllToast();
    static const std::string& lastMess() { return _lastMess; }

    // Our toast canvas: rounded dark bubbles with white text near the bottom of the screen,
    // on an overlay layer above everything.
    static engine::Template DefaultTemplate();
    static constexpr int kOverlayLayer = 100;

private:
    ToastItem* spawn(engine::Object* parent);
    static inline engine::Weak<Toast> _instance;
    static inline std::string _lastMess;
};
