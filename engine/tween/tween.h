// Tweens and sequences.
//
// A tween animates one value of a target from the value it has when the tween begins to an end
// value. A sequence is a timeline: Append places a tween after everything so far, Join runs it
// with the last appended one, Insert places it at a time; intervals and callbacks are steps too.
// Leftover frame time flows on, so chains don't drift and zero-length steps finish at once.
//
// Kill() leaves values where they are and runs no further callback (safe from inside the
// tween's own callback); Complete() jumps to the end and fires what is left. A tween dies with
// its owner (by default its target): nothing keeps animating a destroyed object.
#pragma once
#include "engine/core/object.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Fast, FastBeyond360 };   // shortest way, or the literal angle difference

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // Settings (chainable). Change them before the tween begins.
    TweenPtr SetEase(Ease e);                          // = OutQuad
    TweenPtr SetDelay(float seconds);                  // = 0
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);   // -1 = forever; = 1
    TweenPtr SetUpdate(bool ignoreTimeScale);          // = false: scaled time
    TweenPtr SetOwner(Trackable* owner);               // dies with the owner; null = unowned
    TweenPtr OnStart(std::function<void()> f);
    TweenPtr OnUpdate(std::function<void()> f);
    TweenPtr OnStepComplete(std::function<void()> f);  // end of every loop
    TweenPtr OnComplete(std::function<void()> f);

    void Kill(bool complete = false);                  // complete=true: Complete() first
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool IsActive() const { return !killed_ && !complete_; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsComplete() const { return complete_; }
    float Duration(bool includeLoops = true) const;    // without the delay; forever = infinity
    double Elapsed() const { return elapsed_; }
    bool isNested() const { return nested_; }   // plays inside a sequence

    // Runs one frame's worth of time (tween manager). Public for tests of custom drivers.
    void advance(double dt);

protected:
    Tween() = default;
    virtual void begin() {}                 // capture the start value
    virtual void apply(float eased, float linear) { (void)eased; (void)linear; }
    virtual void rewind();                  // back to the start of a loop (sequences)
    virtual bool targetAlive() const;
    // Moves to local time t (after the delay). Returns false when the tween was killed meanwhile.
    virtual bool gotoTime(double t);

    friend class Sequence;
    friend struct TweenManager;
    friend TweenPtr registerTween(TweenPtr t);

    float duration_ = 0;
    float delay_ = 0;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    Weak<Trackable> owner_;
    bool hasOwner_ = false;
    Weak<Trackable> target_;
    bool hasTarget_ = false;
    double elapsed_ = 0;        // after the delay
    double delayLeft_ = -1;     // -1: not yet set from delay_
    int loopsDone_ = 0;
    bool begun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
    std::function<void()> onStart_, onUpdate_, onStep_, onComplete_;
};

class Sequence final : public Tween {
public:
    SequencePtr Append(TweenPtr t);
    SequencePtr Join(TweenPtr t);
    SequencePtr Insert(float at, TweenPtr t);
    SequencePtr Prepend(TweenPtr t);                  // shifts everything so far by t's length
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> f);
    SequencePtr InsertCallback(float at, std::function<void()> f);
    Sequence() = default;

protected:
    bool gotoTime(double t) override;
    void rewind() override;
    bool targetAlive() const override { return true; }

private:
    struct Entry {
        float at = 0;
        TweenPtr tween;                   // or
        std::function<void()> callback;
        bool fired = false;
        bool settled = false;             // the tween reached its end going forward
    };
    bool checkOpen(const char* what);
    float entryLength(const Entry& e) const;
    void recomputeDuration();
    std::vector<Entry> entries_;
    float lastStart_ = 0;
    float cursor_ = 0;
    int evalLoop_ = 0;
};

// Every tween is created through these and plays on its own from the next frame, unless it
// goes into a sequence.
namespace tw {
TweenPtr Move(Object* o, Vec3 worldTo, float duration);
TweenPtr MoveX(Object* o, float worldX, float duration);
TweenPtr MoveY(Object* o, float worldY, float duration);
TweenPtr AnchorPos(Object* o, Vec2 to, float duration);
TweenPtr AnchorPosX(Object* o, float x, float duration);
TweenPtr AnchorPosY(Object* o, float y, float duration);
TweenPtr Rotate(Object* o, float worldZDeg, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotate(Object* o, float zDeg, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr Scale(Object* o, Vec3 to, float duration);
TweenPtr Scale(Object* o, float to, float duration);
TweenPtr Size(Object* o, Vec2 to, float duration);
// Any float of any target: getter read when the tween begins.
TweenPtr To(Trackable* target, std::function<float()> get, std::function<void(float)> set, float to, float duration);
TweenPtr To(Trackable* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
TweenPtr To(Trackable* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
// A plain value with a per-step callback, owned by owner.
TweenPtr Float(Trackable* owner, float from, float to, float duration, std::function<void(float)> onValue);
// A delayed call; by default in unscaled time, like the usual delayed-call helpers.
TweenPtr DelayedCall(Trackable* owner, float delay, std::function<void()> action, bool ignoreTimeScale = true);
SequencePtr Seq(Trackable* owner = nullptr);

void KillAll();                      // tests, shutdown
size_t ActiveCount();
void Tick();                         // runtime: once per frame with Time's deltas
} // namespace tw

} // namespace engine
