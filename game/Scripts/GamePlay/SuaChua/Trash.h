// The rubbish bin with a lid. The level flies the bin in and, once it stands, gives it the step
// to start when the lid opens; a tap on the lid then swings it open (once) and starts that step.
//
// A tap before the level has given the bin its step leaves the lid shut: opening it then would
// use up the lid's only opening with nothing to start, and the level could never go on.
#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>

class Trash : public engine::Component {
public:
    static constexpr float kLidTime = 0.5f;

    engine::Button* napThung = nullptr;           // the lid
    engine::Object* posNapThung = nullptr;        // where the open lid rests (place and angle)
    engine::SequencePtr _sq;                      // the lid's swing
    std::function<void()> _done;                  // what to start once the lid is open

    void SetInit(std::function<void()> done);
    void OpenNapThung();                          // the lid's click
    bool isOpen() const { return _opened; }

    void OnEnable() override;

private:
    bool _bound = false;
    bool _opened = false;
    int _clickId = 0;
};
