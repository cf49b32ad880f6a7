// The toolbox every level uses: show and hide, alpha, skeleton animations by number, next-frame
// and delayed actions owned by a component, fly-in and fly-out moves, drag clamping, the
// pointer's world position, the screen flash and heart feedback, and the level countdown.
//
// Everything that runs later is owned: by the component passed in, or by the moved object.
// When the owner is destroyed (or, for the waits, deactivated) first, the action never runs.
#pragma once
#include "engine/core/object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine { class Graphic; }

enum class TypeTym { TymDo = 0, TymVo = 1 };   // red heart: the expected item; broken: any other

// Told of the moves the toolbox starts on its object (MoveItem, MoveItemIn, MoveItemOut), so a
// draggable can leave the item to such a move instead of pulling it back itself.
class IMovedByLevel {
public:
    virtual void FlyBy(engine::TweenPtr move) = 0;
protected:
    ~IMovedByLevel() = default;
};

struct GameExtension {
    static void Show(engine::Object* o);
    static void Show(engine::Component* c);
    static void Hide(engine::Object* o);
    static void Hide(engine::Component* c);
    static void ChangeAlpha(engine::Graphic* g, float a);   // keeps red, green and blue

    // The white flash: done runs at full opacity (0.15 s), the overlay is gone at 0.4 s.
    static void ShowFlashWithCallBack(engine::Component* owner, std::function<void()> done);
    // The heart: TymVo also plays "sound_ui/Button_sai"; done (optional) at full opacity.
    static void ShowTymWithCallBack(engine::Component* owner, TypeTym type, std::function<void()> done = {});

    // Skeletons, by animation number; a number outside the list plays animation 0.
    static void SetAnimSkeleton(engine::Skeleton* sk, int n, bool loop);
    static void SetSkeletonDataAsset(engine::Skeleton* sk, engine::SkeletonDataRef data, int n, bool loop);
    static void SetNoneAnim(engine::Skeleton* sk);             // the set-up pose
    static void SetSkin(engine::Skeleton* sk, const std::string& name);   // at the next initialisation
    // Plays numbers one after another, each after the previous one's duration. One shared
    // sequence: a new list (on any skeleton) stops the one playing.
    static void SetArrayAnimSkeleton(engine::Skeleton* sk, const std::vector<int>& numbers, bool loop,
                                     std::function<void(int)> onStart = {});
    static engine::SequencePtr sqCharacter;

    // Counts down timeLeft seconds of real time: reports timeLeft at once, then once per second
    // of game time the whole seconds left (halves to even), ending after the first report <= 0.
    // Returned unstarted: run it with Scheduler::StartPersistent.
    static engine::Routine StartCountDownTimer(int64_t timeLeft, std::function<void(int64_t)> report);
    static int64_t RoundHalfEven(double v);

    // Owned waits: nothing runs (and no handle is returned) when owner is missing or inactive.
    static engine::TaskHandle WaitNewFrame(engine::Component* owner, std::function<void()> action);
    // Runs in this frame's late phase (the next one's when called from a late update).
    static bool WaitEndFrame(engine::Component* owner, std::function<void()> action);
    static engine::TaskHandle WaitTimeout(engine::Component* owner, std::function<void()> action, float seconds);

    static engine::Vec3 PosTouch();   // the pointer (first touch, else mouse) in world units
    // World x-y distance between two objects' positions, the one every drop and nearness test uses.
    static float Distance2D(const engine::Object* a, const engine::Object* b);

    // "sound_ui/do_vat_bay_vao" once, GameModel::timeWaitItemIn seconds of real time from now;
    // owned by owner, so it never sounds over the next or a replayed level.
    static void FlyInSound(engine::Component* owner);

    // World moves in 1 s. Nothing kills an earlier move of the same object.
    static engine::TweenPtr MoveItem(engine::Component* c, engine::Vec3 pos, std::function<void()> done = {});
    // A fly-in and a fly-out each play "sound_ui/do_vat_bay_vao" once, 0.6 s of real time in.
    // A level that plays that sound for a slide of its own moves the object with a plain
    // tween, not with these, or the slide would be heard twice.
    // In from GameModel::PosOut, shown first.
    static engine::TweenPtr MoveItemIn(engine::Component* c, engine::Vec3 pos, std::function<void()> done = {});
    // Out to GameModel::PosOut, then hidden.
    static engine::TweenPtr MoveItemOut(engine::Component* c, std::function<void()> done = {});

    // Clamps the anchored position: x to [-left, right], y to [-bottom, top].
    static void LimitDrag(engine::Component* c, float left, float right, float top, float bottom);

    static std::vector<engine::Object*> GetAllChild(engine::Object* rect);   // depth first
    static std::vector<engine::Object*>& GetAllChildren(engine::Object* parent, std::vector<engine::Object*>& list);
    static std::vector<engine::Object*> GetAllChildren(engine::Object* parent);

    template <class T> static T* Cast(engine::Component* c) { return dynamic_cast<T*>(c); }
};
