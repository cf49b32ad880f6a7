/*
 * Turns test gestures into pointer events and steps the runtime so that handlers see them. A
 * gesture resolves its target to a canvas point, updates the finger's position and down flag,
 * feeds the event in screen coordinates and then runs frames. Taps and drags are built from press,
 * moveTo and release. The recorder swaps in a silent audio device for its own lifetime and draws
 * its list of played clips from that device's records.
 */
#include "harness/finger.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace harness {

using engine::Object;
using engine::Runtime;
using engine::Screen;
using engine::Vec2;

Target Target::AtWorld(engine::Vec3 w) { return Target(Screen::WorldToCanvas(w)); }

// Objects are looked up at call time, so the point is where the target is now. On failure the
// output is not written, so callers must check the result before using it.
bool Target::resolve(Vec2& out) const {
    if (isPoint_) {
        out = point_;
        return true;
    }
    Object* o = isObj_ ? obj_.get() : engine::World::get().FindObject(name_);
    if (!o || o->isDestroyed()) {
        ADD_FAILURE() << "Finger: " << describe() << " is not in the scene (destroyed, or never built?)";
        return false;
    }
    out = Finger::CanvasCentre(o);
    return true;
}

std::string Target::describe() const {
    if (isPoint_) return "canvas point (" + std::to_string(point_.x) + ", " + std::to_string(point_.y) + ")";
    // A target built from a null pointer gets this text too, because its weak reference is just as
    // empty.
    if (isObj_) return obj_ ? "object '" + obj_.get()->name + "'" : std::string("a destroyed object");
    return "object named '" + name_ + "'";
}

Vec2 Finger::CanvasCentre(const Object* o) { return o->worldMatrix().apply(o->localRect().center()); }

Vec2 Finger::screenPosition() const { return Screen::CanvasToScreen(pos_); }

Finger::~Finger() {
    // Keeps this pointer id from staying pressed in the input system after the finger is gone.
    if (down_) engine::input::FeedPointerUp(screenPosition(), id_);
}

Finger& Finger::press(const Target& where) {
    Vec2 p;
    // Resolved before any held touch is let go, so a missing target leaves an earlier press as it
    // was.
    if (!where.resolve(p)) return *this;
    if (down_) release();
    pos_ = p;
    down_ = true;
    engine::input::FeedPointerDown(screenPosition(), id_);
    Runtime::Step(static_cast<float>(kFrame));
    return *this;
}

Finger& Finger::moveTo(const Target& where, double seconds, int steps) {
    Vec2 to;
    if (!where.resolve(to)) return *this;
    // 0.25 s at 60 frames per second gives 15 frames; a duration of zero still gives one.
    int totalFrames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    if (steps <= 0) steps = totalFrames;
    // Asking for more steps than frames stretches the move, so that no step goes without a frame:
    // 20 steps over 0.25 s run 20 frames.
    totalFrames = std::max(totalFrames, steps);
    Vec2 from = pos_;
    for (int i = 1; i <= steps; ++i) {
        pos_ = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        engine::input::FeedPointerMove(screenPosition(), id_);
        // Spread the frames evenly over the steps.
        int framesHere = (i * totalFrames) / steps - ((i - 1) * totalFrames) / steps;
        // The integer shares add up to totalFrames exactly: 15 frames over 4 steps run as 3, 4, 4
        // and 4.
        Runtime::StepFrames(framesHere, static_cast<float>(kFrame));
    }
    return *this;
}

Finger& Finger::release() {
    if (!down_) return *this;
    down_ = false;
    engine::input::FeedPointerUp(screenPosition(), id_);
    Runtime::Step(static_cast<float>(kFrame));
    return *this;
}

Finger& Finger::releaseAt(const Target& where) {
    Vec2 p;
    // The finger is lifted even when the target is missing, so a failed lookup does not leave it
    // pressed.
    if (!where.resolve(p)) return release();
    if (down_ && p != pos_) {
        pos_ = p;
        // No frame runs between this move and the up event, so both are handled in the single
        // frame that release steps.
        engine::input::FeedPointerMove(screenPosition(), id_);
    }
    pos_ = p;
    return release();
}

Finger& Finger::tap(const Target& where) {
    press(where);
    return release();
}

Finger& Finger::drag(const Target& from, const Target& to, double seconds, int steps) {
    press(from);
    // A missing start with no touch held ends the gesture here, so no move is fed without a press.
    if (!down_) return *this;
    moveTo(to, seconds, steps);
    return release();
}

Finger& Finger::wait(double seconds) {
    Runtime::StepSeconds(seconds, static_cast<float>(kFrame));
    return *this;
}

Finger& Finger::frames(int n) {
    Runtime::StepFrames(n, static_cast<float>(kFrame));
    return *this;
}

// ---- Recorder ----------------------------------------------------------------------------------

Recorder::Recorder() : audio_(std::make_unique<engine::audio::NullAudio>()), previous_(&engine::audio::device()) {
    engine::audio::setDevice(audio_.get());
}

// The old device goes back before the members are destroyed, so the audio layer is not left
// pointing at a freed one. Nested recorders must therefore end in reverse order.
Recorder::~Recorder() { engine::audio::setDevice(previous_); }

std::vector<std::string> Recorder::sounds() const {
    using K = engine::audio::AudioRecord::Kind;
    std::vector<std::string> out;
    // Other kinds of record are skipped. A replay counts as a play, so one clip can appear several
    // times.
    for (auto& r : audio_->records())
        if (r.kind == K::PlayEffect || r.kind == K::OneShot || r.kind == K::PlayMusic || r.kind == K::ReplayEffect)
            out.push_back(r.name);
    return out;
}

int Recorder::soundCount(const std::string& clip) const {
    auto s = sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), clip));
}

void Recorder::clear() {
    audio_->clearRecords();
    logs_.clear();
}

} // namespace harness
