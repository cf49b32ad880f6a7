// A stand-in for a 2D skeletal-animation runtime: skeleton data is an ordered list of named
// animations with durations (and optional skins); a skeleton plays one animation on track 0
// with a loop flag and draws its sprite with a visible per-animation motion (frames of other
// emoji, a bob, a squash, a wiggle...), so a player sees a character chew, laugh or idle.
#pragma once
#include "engine/input/input.h"
#include "engine/render/draw.h"
#include "engine/signal/event.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Motion { None, Bob, Squash, Wiggle, Spin, Pulse, Shake, Frames };

struct SkeletonAnimation {
    std::string name;
    float duration = 1;                 // seconds
    Motion motion = Motion::None;
    float amount = 0.1f;                // motion strength (fraction of size, or degrees for Wiggle)
    std::vector<SpriteRef> frames;      // Motion::Frames: shown in turn over the duration
    SpriteRef sprite;                   // shown during this animation (null: the skin's sprite)
};

struct SkeletonData {
    std::string name;
    std::vector<SkeletonAnimation> animations;
    std::vector<std::pair<std::string, SpriteRef>> skins;   // skin name -> base sprite
    SpriteRef baseSprite;               // set-up pose / default skin
    int FindAnimation(const std::string& name) const;       // -1 when absent
};
using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

class Skeleton : public Drawable, public IRaycastTarget {
public:
    SkeletonDataRef skeletonDataAsset;
    std::string startingAnimation;      // played by Initialize; "" or "<None>": set-up pose
    bool startingLoop = false;
    std::string initialSkinName;        // takes effect at the next Initialize
    float timeScale = 1;                // = 1
    Color color = Color::white();
    bool raycastTarget = false;         // = false: decorations (a hint hand over an item) let the finger through

    void Initialize(bool overwrite);    // re-reads data, skin and the starting animation
    // Plays animation `index` (or by name) on track 0 from its start. An index out of range
    // logs and does nothing.
    void SetAnimation(int index, bool loop);
    void SetAnimation(const std::string& name, bool loop);
    void SetToSetupPose();              // no animation: the set-up pose
    int currentAnimation() const { return current_; }   // -1 in the set-up pose
    const std::string& currentAnimationName() const;
    float animationTime() const { return static_cast<float>(time_); }
    float AnimationDuration(int index) const;           // 0 when out of range
    int animationCount() const;
    Event<const std::string&> onComplete;   // end of each pass (loops: every pass)

    void Awake() override;              // Initialize(false)
    void Update() override;             // advances by Time::deltaTime() * timeScale
    void draw(DrawContext& ctx) override;
    bool raycastEnabled() const override { return raycastTarget; }
    bool raycastHit(Vec2 canvasPoint) const override;

private:
    int current_ = -1;
    bool loop_ = false;
    double time_ = 0;
    unsigned generation_ = 0;           // moves with every switch: a listener may switch mid-pass
    bool ended_ = false;
    SpriteRef skinSprite_;
};

} // namespace engine
