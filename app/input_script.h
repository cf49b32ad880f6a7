// Scripted pointer input (--input FILE): one command a line, positions in canvas units
// (origin at the centre, y up), times in seconds of frame time.
//
//   wait SECONDS            let time pass
//   down X Y / move X Y     press / move the pointer
//   up                      release where the pointer is
//   tap X Y                 press, release one frame later
//   drag X1 Y1 X2 Y2 SECS   press at 1, move to 2 over SECS, release
//
// Blank lines and lines starting with '#' are skipped. The same script plays identically in
// the window and headless.
#pragma once
#include "engine/core/math.h"

#include <functional>
#include <string>
#include <vector>

struct ScriptEvent {
    enum Kind { Down, Move, Up } kind;
    double time;                    // seconds from the start
    engine::Vec2 canvas;
};

struct InputScript {
    std::vector<ScriptEvent> events;   // in time order
    double length = 0;                 // time of the end of the last command
};

// Returns "" or "FILE:LINE: message" for the first bad line.
std::string ParseInputScript(const std::string& text, const std::string& fileName, InputScript& out);
std::string LoadInputScript(const std::string& path, InputScript& out);

class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}
    // Hands over every event due by `now` (seconds of unscaled frame time), in order.
    void poll(double now, const std::function<void(const ScriptEvent&)>& emit);
    bool done() const { return next_ >= script_.events.size(); }
private:
    InputScript script_;
    size_t next_ = 0;
};
