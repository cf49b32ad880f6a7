// An on/off button whose caption follows the language ("ON"/"OFF", " BẬT"/"TẮT"). The owner
// listens to onClick and writes isOn back.
#pragma once
#include "engine/signal/event.h"
#include "engine/ui/ui.h"

#include <string>

class BtnToggle : public engine::Component {
public:
    engine::Image* img = nullptr;
    engine::Button* btn = nullptr;
    engine::SpriteRef sprOn;
    engine::SpriteRef sprOff;
    engine::Text* txt = nullptr;
    engine::Event<> onClick;

    bool isOn() const { return _isOn; }
    void setIsOn(bool on) { _isOn = on; SetToggle(); }   // writing it refreshes the toggle

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetToggle();
    void SetText();
    std::string TxtEnglish() const;
    std::string TxtVietNam() const;

private:
    bool _isOn = false;
};
