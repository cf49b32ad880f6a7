/*
 * Animates values over time. The factories in tw build tweens and register them in g_active, and
 * tw::Tick advances the active ones by scaled or unscaled frame time. Tween::advance uses up the
 * delay, then gotoTime turns the elapsed time into a loop number and an eased fraction and hands
 * that to apply. A Sequence overrides gotoTime to place its children on its own timeline, so
 * nested tweens are left out of the tick and get their time from their parent.
 */
#include "engine/tween/tween.h"

#include "engine/log/log.h"
#include "engine/time/time.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
// Slack for rounding in summed frame times, so a tween a hair short of its end counts as ended in
// this frame and not the next.
constexpr double kEps = 1e-7;
std::vector<TweenPtr> g_active;

// The factor isn't clamped: curves such as OutBack pass 1 on the way, and the value then
// overshoots its target.
template <class V> V lerpValue(const V& a, const V& b, float t);
template <> float lerpValue(const float& a, const float& b, float t) { return a + (b - a) * t; }
template <> Vec2 lerpValue(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
template <> Vec3 lerpValue(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
template <> Color lerpValue(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <class V>
class ValueTween final : public Tween {
public:
    // The target also becomes the owner, so its destruction ends the tween. Without a target
    // neither check applies and the tween runs on its own.
    ValueTween(Trackable* target, std::function<V()> get, std::function<void(V)> set, V to, float d)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {
        duration_ = d < 0 ? 0 : d;
        if (target) {
            target_ = Weak<Trackable>(target);
            hasTarget_ = true;
            owner_ = target_;
            hasOwner_ = true;
        }
    }
    void setFrom(V from) { from_ = from; fixedFrom_ = true; }
protected:
    // Called once, at the first gotoTime that isn't before the start, so the start value is the
    // one found after the delay, not the one at creation. A value given to setFrom takes
    // precedence.
    void begin() override {
        if (!fixedFrom_ && get_) from_ = get_();
    }
    void apply(float e, float) override {
        if (set_) set_(lerpValue(from_, to_, e));
    }
private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V from_{}, to_{};
    bool fixedFrom_ = false;
};

class RotateTween final : public Tween {
public:
    RotateTween(Object* o, float to, float d, RotateMode m, bool world) : to_(to), mode_(m), world_(world) {
        duration_ = d < 0 ? 0 : d;
        target_ = Weak<Trackable>(o);
        hasTarget_ = hasOwner_ = true;
        owner_ = target_;
        obj_ = o;
    }
protected:
    void begin() override {
        from_ = world_ ? obj_->worldRotation() : obj_->localRotation;
        // Outside Fast mode the plain difference is used, so going from 10 to 370 turns by 360.
        delta_ = mode_ == RotateMode::Fast ? DeltaAngle(from_, to_) : to_ - from_;
    }
    void apply(float e, float) override {
        float v = from_ + delta_ * e;
        if (world_) obj_->setWorldRotation(v);
        else obj_->localRotation = v;
    }
private:
    Object* obj_;
    float to_, from_ = 0, delta_ = 0;
    RotateMode mode_;
    bool world_;
};

class CallTween final : public Tween {
public:
    explicit CallTween(float d) { duration_ = d < 0 ? 0 : d; }
};
} // namespace

// The list shares ownership, so a tween keeps playing when the caller drops the returned pointer.
TweenPtr registerTween(TweenPtr t) {
    g_active.push_back(t);
    return t;
}

// ---- Tween ----------------------------------------------------------------------------------

TweenPtr Tween::SetEase(Ease e) { ease_ = e; return shared_from_this(); }
// advance takes this over when it first runs, so for a tween that is already advancing a later
// change no longer alters the wait.
TweenPtr Tween::SetDelay(float s) { delay_ = s < 0 ? 0 : s; return shared_from_this(); }
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Zero loops become 1 and any negative count becomes -1, which stands for looping forever.
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) { unscaled_ = ignoreTimeScale; return shared_from_this(); }
TweenPtr Tween::SetOwner(Trackable* o) {
    owner_ = Weak<Trackable>(o);
    hasOwner_ = o != nullptr;
    // An owner that is already dead kills the tween here, before it can touch anything.
    if (o && !o->isAlive()) killed_ = true;
    return shared_from_this();
}
TweenPtr Tween::OnStart(std::function<void()> f) { onStart_ = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnUpdate(std::function<void()> f) { onUpdate_ = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnStepComplete(std::function<void()> f) { onStep_ = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnComplete(std::function<void()> f) { onComplete_ = std::move(f); return shared_from_this(); }

// Leaves the delay out. A duration of 0.5 with 4 loops gives 2, and an endless tween gives
// infinity, which callers have to expect.
float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

// Puts the start value back without calling any callback. begun_ stays set, so the start value
// isn't read again and onStart_ doesn't run a second time. A tween that hasn't begun has nothing
// to put back.
void Tween::rewind() {
    if (!begun_) return;
    complete_ = false;
    loopsDone_ = 0;
    apply(EaseEvaluate(ease_, 0), 0);
}

bool Tween::targetAlive() const { return !hasTarget_ || target_.get() != nullptr; }

void Tween::Kill(bool complete) {
    if (complete) Complete();
    killed_ = true;
}

void Tween::Complete() {
    if (!IsActive()) return;
    auto keep = shared_from_this();   // a callback may drop the last outside reference
    // An endless tween has no end to jump to, so it just stops where it is.
    if (loops_ < 0) {
        killed_ = true;
        return;
    }
    delayLeft_ = 0;
    elapsed_ = Duration(true);
    // Going to the end in one jump still runs onStart_ if it is due, and onStep_ once for each
    // loop not yet counted.
    gotoTime(elapsed_);
    complete_ = true;
}

void Tween::advance(double dt) {
    if (!IsActive() || paused_) return;
    if (hasOwner_ && !owner_.get()) {
        killed_ = true;
        return;
    }
    auto keep = shared_from_this();
    // A negative delayLeft_ means the delay hasn't been taken over yet; from here on it is zero or
    // more.
    if (delayLeft_ < 0) delayLeft_ = delay_;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kEps) return;
        // With 0.01 s of delay left and a frame of 0.016 s, the tween starts 0.006 s in, so
        // chained delays don't lose part of a frame. When the delay ends within kEps the leftover
        // is slightly negative and becomes 0.
        dt = -delayLeft_;        // leftover flows into the tween itself
        if (dt < 0) dt = 0;
        delayLeft_ = 0;
    }
    elapsed_ += dt;
    gotoTime(elapsed_);
}

bool Tween::gotoTime(double t) {
    if (killed_) return false;
    if (t < -kEps) return true;
    if (t < 0) t = 0;
    if (!targetAlive()) {
        // A nested tween with a dead target does nothing but isn't killed, so its sequence plays
        // on.
        if (!nested_) killed_ = true;   // nothing left to animate
        return !killed_;
    }
    if (!begun_) {
        begun_ = true;
        // The start value is read before onStart_ runs, so changes that callback makes to the
        // value don't move the starting point.
        begin();
        if (onStart_) {
            onStart_();
            if (killed_) return false;
        }
    }
    const bool forever = loops_ < 0;
    const double d = duration_;
    const double total = forever ? std::numeric_limits<double>::infinity() : d * loops_;
    const bool atEnd = !forever && t >= total - kEps;
    int loopIdx = 0;
    double frac = 1;
    if (d > 0) {
        double tt = atEnd ? total : t;
        // With d = 0.5, 3 loops and t = 0.7, loopIdx is 1, local is 0.2 and frac is 0.4. The slack
        // can round a loop up early and leave local just below 0, which the clamp below corrects.
        loopIdx = static_cast<int>(std::floor(tt / d + kEps));
        double local = tt - loopIdx * d;
        // At t = 1.5 of 3 loops of 0.5 the division gives loop 3, which doesn't exist; this shows
        // the end of loop 2 instead of the start of another.
        if (atEnd) { loopIdx = loops_ - 1; local = d; }
        frac = std::clamp(local / d, 0.0, 1.0);
    } else {
        // A zero-length tween lands on the end of its last loop. With Yoyo and 2 loops that is the
        // start value again.
        loopIdx = forever ? 0 : loops_ - 1;
    }
    int finished = atEnd ? loops_ : loopIdx;
    // A long frame can pass several loops, and onStep_ runs once for each. It runs before apply,
    // so it still sees the previous value, while onUpdate_ and onComplete_ see the new one.
    while (loopsDone_ < finished) {
        ++loopsDone_;
        if (onStep_) {
            onStep_();
            if (killed_) return false;
        }
        if (forever && d <= 0) break;
    }
    // Yoyo plays loops 1, 3, 5 and so on in reverse: a quarter of the way into such a loop f is
    // 0.75, so the curve is retraced.
    bool backwards = loopType_ == LoopType::Yoyo && (loopIdx % 2 == 1);
    float f = static_cast<float>(backwards ? 1 - frac : frac);
    apply(EaseEvaluate(ease_, f), f);
    if (onUpdate_) {
        onUpdate_();
        if (killed_) return false;
    }
    if (atEnd && !complete_) {
        // Set before the callback, so that onComplete_ already finds the tween complete.
        complete_ = true;
        if (onComplete_) onComplete_();
    }
    return !killed_;
}

// ---- Sequence -------------------------------------------------------------------------------

bool Sequence::checkOpen(const char* what) {
    // gotoTime holds references into entries_ while callbacks run, and an insertion could
    // reallocate it. begun_ is set before the first callback, which closes the sequence in time.
    if (begun_) {
        log::error(std::string("Sequence::") + what + ": the sequence has already started; build it completely before it plays.");
        return false;
    }
    return true;
}

// The space a tween takes up is its delay plus all its loops; a callback takes none.
float Sequence::entryLength(const Entry& e) const {
    if (!e.tween) return 0;
    float d = e.tween->Duration(true);
    if (!std::isfinite(d)) d = e.tween->Duration(false);   // a forever loop inside counts once
    return e.tween->delay_ + d;
}

void Sequence::recomputeDuration() {
    // Starting from cursor_ lets an interval at the end lengthen the sequence although it has no
    // entry.
    float d = cursor_;
    for (auto& e : entries_) d = std::max(d, e.at + entryLength(e));
    duration_ = d;
}

// Leaves cursor_ alone, so a later Append isn't pushed back by what is inserted here.
SequencePtr Sequence::Insert(float at, TweenPtr t) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!t || !checkOpen("Insert")) return self;
    if (t->loops_ < 0) {
        log::warning("Sequence: a tween looping forever inside a sequence plays once.");
        t->loops_ = 1;
    }
    // Hands control to the sequence: TweenManager skips nested tweens and drops them from
    // g_active, and entries_ keeps them alive.
    t->nested_ = true;
    entries_.push_back({at, t, nullptr, false, false});
    recomputeDuration();
    return self;
}

SequencePtr Sequence::Append(TweenPtr t) {
    float at = cursor_;
    auto self = Insert(at, t);
    // Insert refuses a null tween or a started sequence, and then entries_.back() would not be the
    // tween passed in.
    if (t && !begun_) {
        // Join starts here. Appending 1 s and then 0.5 s puts the second at 1 with the cursor at
        // 1.5; joining 2 s also starts at 1 and moves the cursor to 3.
        lastStart_ = at;
        cursor_ = std::max(cursor_, at + entryLength(entries_.back()));
        recomputeDuration();
    }
    return self;
}

SequencePtr Sequence::Join(TweenPtr t) {
    auto self = Insert(lastStart_, t);
    if (t && !begun_) {
        cursor_ = std::max(cursor_, lastStart_ + entryLength(entries_.back()));
        recomputeDuration();
    }
    return self;
}

SequencePtr Sequence::Prepend(TweenPtr t) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!t || !checkOpen("Prepend")) return self;
    Entry probe{0, t, nullptr, false, false};
    float len = entryLength(probe);
    // Everything already placed moves back by the new length, cursor and join point included:
    // after prepending 0.5 s, an entry at 1 starts at 1.5.
    for (auto& e : entries_) e.at += len;
    cursor_ += len;
    lastStart_ += len;
    t->nested_ = true;
    entries_.insert(entries_.begin(), probe);
    recomputeDuration();
    return self;
}

SequencePtr Sequence::AppendInterval(float s) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!checkOpen("AppendInterval")) return self;
    cursor_ += std::max(0.0f, s);
    recomputeDuration();
    return self;
}

SequencePtr Sequence::PrependInterval(float s) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!checkOpen("PrependInterval")) return self;
    s = std::max(0.0f, s);
    for (auto& e : entries_) e.at += s;
    cursor_ += s;
    lastStart_ += s;
    recomputeDuration();
    return self;
}

SequencePtr Sequence::AppendCallback(std::function<void()> f) { return InsertCallback(cursor_, std::move(f)); }

// An entry with no tween is a callback. The cursor stays put, but a time past the end lengthens
// the sequence.
SequencePtr Sequence::InsertCallback(float at, std::function<void()> f) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!checkOpen("InsertCallback")) return self;
    entries_.push_back({at, nullptr, std::move(f), false, false});
    recomputeDuration();
    return self;
}

void Sequence::rewind() {
    // Goes backwards so that where several children drive the same value, the earliest entry
    // writes last and leaves its own start value.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        it->fired = false;
        it->settled = false;
        if (it->tween) it->tween->rewind();
    }
    complete_ = false;
}

bool Sequence::gotoTime(double t) {
    if (killed_) return false;
    if (t < -kEps) return true;
    if (t < 0) t = 0;
    if (!begun_) {
        begun_ = true;
        if (onStart_) {
            onStart_();
            if (killed_) return false;
        }
    }
    const bool forever = loops_ < 0;
    const double d = duration_;
    const double total = forever ? std::numeric_limits<double>::infinity() : d * loops_;
    const bool atEnd = !forever && t >= total - kEps;
    int loopIdx = 0;
    double local = d;
    if (d > 0) {
        double tt = atEnd ? total : t;
        loopIdx = static_cast<int>(std::floor(tt / d + kEps));
        local = tt - loopIdx * d;
        if (atEnd) { loopIdx = loops_ - 1; local = d; }
    } else {
        loopIdx = forever ? 0 : loops_ - 1;
    }

    // Brings the children to time lt of one loop, in entry order, so of two children writing the
    // same value the later entry wins. Callbacks fire only on a forward pass. Returns false once a
    // callback has killed the sequence.
    auto evalAt = [this](double lt, bool forward) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.tween) {
                // A child that has reached its end stays put: it doesn't pin its value every frame
                // while the rest of the sequence plays, so the player can take the object again.
                if (forward && e.settled) continue;
                // A child at 1 with a delay of 0.2 gets 0.3 when lt is 1.5. A negative result
                // leaves it unstarted. This bypasses advance, so the child's own pause, owner and
                // time-scale settings play no part here.
                if (!e.tween->killed_) e.tween->gotoTime(lt - e.at - e.tween->delay_);
                e.settled = forward && e.tween->complete_;
            } else if (forward && !e.fired && lt >= e.at - kEps) {
                e.fired = true;
                if (e.callback) e.callback();
            }
            if (killed_) return false;
        }
        return true;
    };

    // Takes each loop passed since the last call to its end first, so callbacks in a skipped
    // stretch still run. With d = 1 and t = 2.3 from the start, loops 0 and 1 are finished before
    // loop 2 is shown at 0.3.
    while (evalLoop_ < loopIdx) {
        bool backwards = loopType_ == LoopType::Yoyo && (evalLoop_ % 2 == 1);
        if (!evalAt(backwards ? 0 : d, !backwards)) return false;
        ++evalLoop_;
        if (onStep_) {
            onStep_();
            if (killed_) return false;
        }
        // Restart puts the children back to their start values for the next loop; otherwise the
        // values stay and just the entry flags are cleared.
        if (loopType_ == LoopType::Restart) rewind();
        else for (auto& e : entries_) { e.fired = false; e.settled = false; }
        if (d <= 0) break;
    }
    bool backwards = loopType_ == LoopType::Yoyo && (loopIdx % 2 == 1);
    if (!evalAt(backwards ? d - local : local, !backwards)) return false;
    if (onUpdate_) {
        onUpdate_();
        if (killed_) return false;
    }
    if (atEnd && !complete_) {
        complete_ = true;
        // The loop above stops short of the last loop, so its step is reported here, before
        // completion.
        if (onStep_) {
            onStep_();
            if (killed_) return false;
        }
        if (onComplete_) onComplete_();
    }
    return !killed_;
}

// ---- factories ------------------------------------------------------------------------------

namespace tw {

template <class V>
static TweenPtr makeValue(Trackable* target, std::function<V()> get, std::function<void(V)> set, V to, float d) {
    return registerTween(std::make_shared<ValueTween<V>>(target, std::move(get), std::move(set), to, d));
}

TweenPtr Move(Object* o, Vec3 to, float d) {
    return makeValue<Vec3>(o, [o] { return o->position(); }, [o](Vec3 v) { o->setPosition(v); }, to, d);
}
TweenPtr MoveX(Object* o, float x, float d) {
    return makeValue<float>(o, [o] { return o->position().x; },
                            [o](float v) { Vec3 p = o->position(); p.x = v; o->setPosition(p); }, x, d);
}
TweenPtr MoveY(Object* o, float y, float d) {
    // Reads the whole position and replaces just x, so a MoveY on the same object can run at the
    // same time.
    return makeValue<float>(o, [o] { return o->position().y; },
                            [o](float v) { Vec3 p = o->position(); p.y = v; o->setPosition(p); }, y, d);
}
TweenPtr AnchorPos(Object* o, Vec2 to, float d) {
    return makeValue<Vec2>(o, [o] { return o->anchoredPosition; }, [o](Vec2 v) { o->anchoredPosition = v; }, to, d);
}
TweenPtr AnchorPosX(Object* o, float x, float d) {
    return makeValue<float>(o, [o] { return o->anchoredPosition.x; }, [o](float v) { o->anchoredPosition.x = v; }, x, d);
}
TweenPtr AnchorPosY(Object* o, float y, float d) {
    return makeValue<float>(o, [o] { return o->anchoredPosition.y; }, [o](float v) { o->anchoredPosition.y = v; }, y, d);
}
TweenPtr Rotate(Object* o, float z, float d, RotateMode m) {
    return registerTween(std::make_shared<RotateTween>(o, z, d, m, true));
}
TweenPtr LocalRotate(Object* o, float z, float d, RotateMode m) {
    return registerTween(std::make_shared<RotateTween>(o, z, d, m, false));
}
TweenPtr Scale(Object* o, Vec3 to, float d) {
    return makeValue<Vec3>(o, [o] { return o->localScale; }, [o](Vec3 v) { o->localScale = v; }, to, d);
}
TweenPtr Scale(Object* o, float to, float d) { return Scale(o, Vec3{to, to, to}, d); }
TweenPtr Size(Object* o, Vec2 to, float d) {
    return makeValue<Vec2>(o, [o] { return o->size(); }, [o](Vec2 v) { o->setSize(v); }, to, d);
}
TweenPtr To(Trackable* t, std::function<float()> g, std::function<void(float)> s, float to, float d) {
    return makeValue<float>(t, std::move(g), std::move(s), to, d);
}
TweenPtr To(Trackable* t, std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 to, float d) {
    return makeValue<Vec2>(t, std::move(g), std::move(s), to, d);
}
TweenPtr To(Trackable* t, std::function<Color()> g, std::function<void(Color)> s, Color to, float d) {
    return makeValue<Color>(t, std::move(g), std::move(s), to, d);
}
TweenPtr Float(Trackable* owner, float from, float to, float d, std::function<void(float)> onValue) {
    // Needs no getter because setFrom fixes the start value.
    auto t = std::make_shared<ValueTween<float>>(owner, nullptr, std::move(onValue), to, d);
    t->setFrom(from);
    return registerTween(t);
}
TweenPtr DelayedCall(Trackable* owner, float delay, std::function<void()> action, bool ignoreTimeScale) {
    // The wait is the tween's duration, not its delay, so with loops it is repeated before each
    // call.
    auto t = std::make_shared<CallTween>(delay);
    registerTween(t);
    t->SetOwner(owner);
    t->SetUpdate(ignoreTimeScale);
    t->SetEase(Ease::Linear);
    // The action occupies the step callback, so setting OnStepComplete on the returned tween
    // replaces it.
    t->OnStepComplete(std::move(action));   // fires every loop when looped
    return t;
}
// Fill the sequence before it is next ticked: while empty it has zero length, so its first tick
// starts and completes it, and later additions are refused.
SequencePtr Seq(Trackable* owner) {
    auto s = std::make_shared<Sequence>();
    s->SetOwner(owner);
    registerTween(s);
    return s;
}

void KillAll() {
    auto all = std::move(g_active);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    g_active.clear();
    for (auto& t : all) t->Kill();
}

size_t ActiveCount() {
    size_t n = 0;
    for (auto& t : g_active)
        if (!t->isNested() && t->IsActive()) ++n;
    return n;
}

} // namespace tw

struct TweenManager {
    static void tick() {
        // Tweens registered by callbacks during this pass lie beyond n and first advance in the
        // next tick.
        const size_t n = g_active.size();
        const double dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
        for (size_t i = 0; i < n; ++i) {
            Tween* t = g_active[i].get();
            if (t->nested_ || !t->IsActive()) continue;
            t->advance(t->unscaled_ ? udt : dt);
        }
        size_t w = 0;
        for (size_t i = 0; i < g_active.size(); ++i) {
            Tween* t = g_active[i].get();
            // Closes the gaps in place and keeps the order. It covers the whole list, so tweens
            // added during the pass are kept too.
            if (!t->nested_ && t->IsActive()) g_active[w++] = std::move(g_active[i]);
        }
        g_active.resize(w);
    }
};

void tw::Tick() { TweenManager::tick(); }

} // namespace engine
