// Debug panel of the ads facade: a blue-tinted overlay with buttons that exercise the
// facade by hand. Not part of the game's scenes; add it to any object to use it.
#pragma once
#include "engine/core/object.h"

#include <string>

class AdsDemo : public engine::Component {
public:
    static constexpr int kLayer = 300;
    void Start() override;
    void LateUpdate() override;   // follows the screen size

    struct Entry {
        const char* label;
        float x, y, w, h;         // fractions of the screen, from its top left
    };
    static const Entry kEntries[5];

private:
    engine::Object* _panel = nullptr;
    engine::Object* _buttons[5] = {};
};
