/*
 * Plays one named animation at a time on a skeleton and draws it as a single sprite moved by a
 * simple formula. Initialize picks the skin sprite and may start an animation. Update then
 * advances the clock and reports pass ends through onComplete, and draw turns the clock into a
 * sprite and a transform without changing any state. Each switch restarts the clock and bumps a
 * generation counter, which tells Update that a listener changed the animation under it.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/log/log.h"
#include "engine/time/time.h"

#include <cmath>

namespace engine {

namespace {
// currentAnimationName returns a reference, so its answer for "none" needs storage that outlives
// the call.
const std::string kNoAnimation;
constexpr double kEndSlack = 1e-6;   // frame times are floats: 60 x (1/60) lands a hair short
}

// With duplicate names the first one wins.
int SkeletonData::FindAnimation(const std::string& n) const {
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].name == n) return static_cast<int>(i);
    return -1;
}

void Skeleton::Awake() { Initialize(false); }

void Skeleton::Initialize(bool) {
    // The reset comes before the data check, so initializing without data also drops the old
    // sprite and draw shows nothing.
    skinSprite_ = nullptr;
    current_ = -1;
    time_ = 0;
    ended_ = false;
    ++generation_;
    if (!skeletonDataAsset) return;
    skinSprite_ = skeletonDataAsset->baseSprite;
    if (!initialSkinName.empty()) {
        bool found = false;
        // The loop runs on after a match, so the last of several skins with the same name wins.
        for (auto& [name, sprite] : skeletonDataAsset->skins)
            if (name == initialSkinName) { skinSprite_ = sprite; found = true; }
        if (!found) log::warning("Skeleton: skin '" + initialSkinName + "' is not in '" + skeletonDataAsset->name + "'; showing the default skin.");
    }
    if (startingAnimation.empty() || startingAnimation == "<None>") return;
    if (skeletonDataAsset->FindAnimation(startingAnimation) < 0) {
        log::warning("Skeleton: animation '" + startingAnimation + "' is not in '" + skeletonDataAsset->name + "'; showing the set-up pose.");
        return;
    }
    SetAnimation(startingAnimation, startingLoop);
}

void Skeleton::SetAnimation(int index, bool loop) {
    if (index < 0 || index >= animationCount()) {
        log::warning("Skeleton::SetAnimation: no animation " + std::to_string(index) + " in '" +
                     (skeletonDataAsset ? skeletonDataAsset->name : std::string("(no data)")) + "'; it has " +
                     std::to_string(animationCount()) + ".");
        return;
    }
    current_ = index;
    loop_ = loop;
    time_ = 0;
    ended_ = false;
    ++generation_;
}

// An unknown name leaves the current animation playing.
void Skeleton::SetAnimation(const std::string& name, bool loop) {
    int i = skeletonDataAsset ? skeletonDataAsset->FindAnimation(name) : -1;
    if (i < 0) {
        log::warning("Skeleton::SetAnimation: no animation named '" + name + "'.");
        return;
    }
    SetAnimation(i, loop);
}

void Skeleton::SetToSetupPose() {
    current_ = -1;
    time_ = 0;
    ended_ = false;
    ++generation_;
}

const std::string& Skeleton::currentAnimationName() const {
    if (current_ < 0 || !skeletonDataAsset) return kNoAnimation;
    return skeletonDataAsset->animations[static_cast<size_t>(current_)].name;
}

float Skeleton::AnimationDuration(int index) const {
    if (index < 0 || index >= animationCount()) return 0;
    return skeletonDataAsset->animations[static_cast<size_t>(index)].duration;
}

int Skeleton::animationCount() const {
    return skeletonDataAsset ? static_cast<int>(skeletonDataAsset->animations.size()) : 0;
}

void Skeleton::Update() {
    if (current_ < 0 || !skeletonDataAsset) return;
    time_ += static_cast<double>(Time::deltaTime()) * timeScale;
    // One pass end per frame at most for zero-length loops; a listener that switches the
    // animation ends this frame's bookkeeping for the old one.
    for (int guard = 0; guard < 1000; ++guard) {
        double d = AnimationDuration(current_);
        if (time_ + kEndSlack < d) return;
        // Both are taken before the listeners run: the generation to notice a switch, the name as
        // a copy because a listener may replace the data that owns it.
        unsigned gen = generation_;
        std::string name = currentAnimationName();
        if (loop_) {
            // The overshoot carries into the next pass: at time 1.2 with duration 0.5, onComplete
            // fires twice and 0.2 remains. The end slack can leave a value just below zero.
            time_ = d > 0 ? time_ - d : 0;
            onComplete.Invoke(name);
            if (gen != generation_ || d <= 0) return;
        } else {
            time_ = d;
            if (ended_) return;
            // Set before the listeners run, so one that restarts the animation gets its cleared
            // flag kept and the new run can complete too.
            ended_ = true;
            onComplete.Invoke(name);
            return;
        }
    }
}

void Skeleton::draw(DrawContext& ctx) {
    Object* o = gameObject();
    SpriteRef sprite = skinSprite_;
    const SkeletonAnimation* anim = nullptr;
    if (current_ >= 0 && skeletonDataAsset) {
        anim = &skeletonDataAsset->animations[static_cast<size_t>(current_)];
        if (anim->sprite) sprite = anim->sprite;
    }
    Rect r = o->localRect();
    Affine motion;
    if (anim) {
        // A zero duration would divide by zero below.
        float d = anim->duration > 0 ? anim->duration : 1;
        float p = static_cast<float>(time_) / d;
        // One pass is one full sine turn, so the sine motions are back at rest where a loop wraps
        // or a single run stops.
        float w = 2 * kPi * p;
        float a = anim->amount;
        switch (anim->motion) {
        case Motion::Bob: motion = Affine::TRS({0, a * r.h * std::sin(w)}, 0, {1, 1}); break;
        case Motion::Squash: {
            // Squashes towards the feet, as a chewing or laughing body does.
            float s = std::sin(w);
            float bottom = r.y;
            // Moves the bottom edge to the origin, scales, and moves it back. With amount 0.1 a
            // quarter into the pass, width is 1.1 times and height 0.9 times, and the feet stay
            // put.
            motion = Affine::TRS({0, bottom}, 0, {1 + a * s, 1 - a * s}) * Affine::TRS({0, -bottom}, 0, {1, 1});
            break;
        }
        case Motion::Wiggle: motion = Affine::TRS({}, a * std::sin(w), {1, 1}); break;
        case Motion::Spin: motion = Affine::TRS({}, -360 * p, {1, 1}); break;
        case Motion::Pulse: {
            float s = 1 + a * std::sin(w);
            motion = Affine::TRS({}, 0, {s, s});
            break;
        }
        case Motion::Shake: motion = Affine::TRS({a * r.w * std::sin(w * 6), 0}, 0, {1, 1}); break;
        case Motion::Frames:
            if (!anim->frames.empty()) {
                size_t n = anim->frames.size();
                // With 4 frames, p = 0.5 shows frame 2. A finished run has p = 1, which gives 4
                // and is held to 3; a slightly negative p is raised to 0 before the unsigned cast.
                size_t i = std::min(n - 1, static_cast<size_t>(std::max(0.0f, p) * static_cast<float>(n)));
                sprite = anim->frames[i];
            }
            break;
        case Motion::None: break;
        }
    }
    if (!sprite) return;
    DrawQuad q;
    q.sprite = sprite;
    q.xform = o->worldMatrix() * motion;
    q.rect = r;
    if (sprite->nativeSize.x > 0 && sprite->nativeSize.y > 0 && r.w > 0 && r.h > 0) {
        // The smaller ratio keeps the sprite's proportions: a 20 x 20 sprite in a 100 x 50 rect is
        // drawn 50 x 50, centred.
        float s = std::min(r.w / sprite->nativeSize.x, r.h / sprite->nativeSize.y);
        Vec2 size = sprite->nativeSize * s;
        Vec2 c = r.center();
        q.rect = {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }
    q.color = color;
    q.color.a *= ctx.alpha;
    if (q.color.a <= 0) return;
    ctx.list.quad(q);
}

// Tests the object itself, so the motion applied in draw does not move the touch area.
bool Skeleton::raycastHit(Vec2 p) const { return gameObject() && gameObject()->containsCanvasPoint(p); }

} // namespace engine
