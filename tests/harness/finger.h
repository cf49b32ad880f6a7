// The simulated finger: presses, moves and releases fed to the input system while frames run on
// the virtual clock, so a level test plays a level the way a player would.
//
//   Finger f;
//   f.tap("BtnPlay");                               // by object name (World::FindObject)
//   f.drag(knife, Finger::At({200, -300}), 0.5);    // object -> canvas point in 0.5 s
//   f.press(item).moveTo(bowl, 0.4).wait(0.2).release();
//
// Points are canvas units (1080 x 1920, origin at the centre, y up) unless made with
// Finger::AtWorld; an object means the centre of its rectangle. Every gesture step runs at
// least one frame, so handlers have run when the call returns. A missing object name fails the
// test (gtest) and leaves the finger where it was.
//
// Records: engine::LogCapture (engine/log/log.h) collects log lines; Recorder below also
// installs a silent NullAudio device and keeps what every sound call asked for.
#pragma once
#include "engine/audio/null_audio.h"
#include "engine/core/object.h"
#include "engine/log/log.h"

#include <memory>
#include <string>
#include <vector>

namespace harness {

// Where the finger goes: an object (by pointer, component or name) or a point.
class Target {
public:
    Target(const char* objectName) : name_(objectName) {}
    Target(std::string objectName) : name_(std::move(objectName)) {}
    Target(engine::Object* o) : obj_(o), isObj_(true) {}
    Target(const engine::Component* c) : obj_(c ? c->gameObject() : nullptr), isObj_(true) {}
    Target(engine::Vec2 canvasPoint) : point_(canvasPoint), isPoint_(true) {}
    static Target At(engine::Vec2 canvasPoint) { return Target(canvasPoint); }
    static Target AtWorld(engine::Vec3 worldPoint);
    // Canvas point now; false (and a test failure) when the object is missing.
    bool resolve(engine::Vec2& canvasOut) const;
    std::string describe() const;
private:
    std::string name_;
    engine::Weak<engine::Object> obj_;
    engine::Vec2 point_;
    bool isObj_ = false, isPoint_ = false;
};

class Finger {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    explicit Finger(int pointerId = 0) : id_(pointerId) {}
    ~Finger();   // a finger still down at the end is lifted where it is, without running frames

    Finger& press(const Target& where);                       // down, one frame
    Finger& moveTo(const Target& where, double seconds = 0.25, int steps = 0);   // steps 0: one per frame
    Finger& release();                                        // up where it is, one frame
    Finger& releaseAt(const Target& where);                   // a last move there, then up
    Finger& tap(const Target& where);                         // press, release
    Finger& drag(const Target& from, const Target& to, double seconds = 0.5, int steps = 0);
    Finger& wait(double seconds);                             // frames on the virtual clock
    Finger& frames(int n);

    bool isDown() const { return down_; }
    engine::Vec2 canvasPosition() const { return pos_; }
    engine::Vec2 screenPosition() const;
    static engine::Vec2 CanvasCentre(const engine::Object* o);   // centre of the rectangle
    static Target At(engine::Vec2 canvasPoint) { return Target::At(canvasPoint); }
    static Target AtWorld(engine::Vec3 worldPoint) { return Target::AtWorld(worldPoint); }

private:
    int id_;
    bool down_ = false;
    engine::Vec2 pos_;
};

// What a test heard and read: every sound call (NullAudio records) and every log line, from
// construction on. The previous audio device comes back on destruction.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    engine::audio::NullAudio& audio() { return *audio_; }
    engine::LogCapture& logs() { return logs_; }
    std::vector<std::string> sounds() const;       // clip names of every play call, in order
    int soundCount(const std::string& clip) const; // play calls of that clip
    void clear();
private:
    std::unique_ptr<engine::audio::NullAudio> audio_;
    engine::audio::AudioDevice* previous_;
    engine::LogCapture logs_;
};

} // namespace harness
