/*
 * Drives the object pool and the skeleton animation through simulated frames and checks what each
 * leaves behind. The pool tests spawn copies of one template, give them back and compare pointers
 * and free counts. The skeleton tests share a small data set, advance the clock by frames or
 * seconds, and then read the completion events, the current animation or the quad that would be
 * drawn.
 */
#include "engine/pool/pool.h"
#include "engine/skeleton/skeleton.h"
#include "harness/fixture.h"

#include <set>

using namespace engine;

namespace {

// Each call builds a new Template, so reuse across calls cannot depend on the address of the
// Template object; the free count is looked up by the name "Panel".
Template panel() {
    return {"Panel", [](Object& root) { root.sizeDelta = {50, 50}; }};
}

using PoolTest = EngineTest;
using SkeletonTest = EngineTest;

SkeletonDataRef data() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "cat";
    d->baseSprite = sprites::Emoji("🐱");
    // The order matters: tests address animations by position, with idle at 0, eat at 1 and blink
    // at 2.
    d->animations = {{"idle", 1.0f, Motion::Bob, 0.1f, {}, nullptr},
                     {"eat", 0.5f, Motion::Squash, 0.2f, {}, nullptr},
                     {"blink", 0.3f, Motion::Frames, 0, {sprites::Emoji("😺"), sprites::Emoji("😸")}, nullptr}};
    d->skins = {{"black", sprites::Emoji("🐈‍⬛")}};
    return d;
}

Skeleton* makeSkeleton(const std::string& start, bool loop) {
    Object* o = Object::Create("Cat");
    // The scope lasts until the function returns, so the data and the starting animation are in
    // place before the caller gets the skeleton.
    BuildScope scope;   // fields set before it wakes, as a template would
    auto* s = o->AddComponent<Skeleton>();
    s->skeletonDataAsset = data();
    s->startingAnimation = start;
    s->startingLoop = loop;
    return s;
}

} // namespace

TEST_F(PoolTest, HandsOutEachCopyOnceAndTakesBackIdempotently) {
    Object* parent = Object::Create("Layer");
    Object* a = Pool::Spawn(panel(), parent, Vec3{1, 2, 0});
    Object* b = Pool::Spawn(panel(), parent);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_FLOAT_EQ(a->position().x, 1);
    Pool::Despawn(a);
    Pool::Despawn(a);   // twice: still one free copy
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Pool::FreeCount("Panel"), 1u);
    // The reused copy must take the new parent and position, not keep those of its first use; a
    // null parent means the scene root.
    Object* c = Pool::Spawn(panel(), nullptr, Vec3{-1, 0, 0});
    EXPECT_EQ(c, a);
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_EQ(c->parent(), World::get().sceneRoot());
    EXPECT_FLOAT_EQ(c->position().x, -1);
    Object* d = Pool::Spawn(panel());
    // A set drops repeated pointers, so a size of three shows that no copy was handed out twice.
    std::set<Object*> live{b, c, d};
    EXPECT_EQ(live.size(), 3u);

    {
        LogCapture log;
        Object* stranger = Object::Create("Stranger");
        Pool::Despawn(stranger);
        EXPECT_TRUE(stranger->activeSelf());
        EXPECT_TRUE(log.contains("not spawned from the pool"));
    }

    Pool::DespawnAll();
    // Four spawns made only three objects, because c is the returned a.
    EXPECT_EQ(Pool::FreeCount("Panel"), 3u);
    EXPECT_FALSE(Pool::IsSpawned(b));
}

TEST_F(PoolTest, DestroyedCopiesAreNeverHandedOut) {
    Object* a = Pool::Spawn(panel());
    Pool::Despawn(a);
    Object::Destroy(a);
    // A frame passes before the count is read, giving the destruction time to take effect.
    frames(1);
    EXPECT_EQ(Pool::FreeCount("Panel"), 0u);
    Object* b = Pool::Spawn(panel());
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_FALSE(b->isDestroyed());
}

TEST_F(SkeletonTest, CompletesAtTheDurationEveryPassWhenLooping) {
    Skeleton* s = makeSkeleton("idle", false);
    std::vector<std::pair<std::string, double>> ends;
    s->onComplete.AddListener([&](const std::string& n) { ends.emplace_back(n, Time::time()); });
    // Idle lasts 1 second and a frame is 1/60 second, so 59 frames fall just short and the next
    // one completes it.
    frames(59);
    EXPECT_TRUE(ends.empty());
    frames(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].second, 1.0, 1e-4);
    seconds(2);
    EXPECT_EQ(ends.size(), 1u);   // once, then it holds the last pose

    ends.clear();
    s->SetAnimation("eat", true);
    // Eat lasts 0.5 seconds, so looping for 1.5 seconds ends three passes.
    seconds(1.5);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[2].first, "eat");

    ends.clear();
    // At double speed the 1 second idle ends after 0.5 seconds of game time.
    s->timeScale = 2;
    s->SetAnimation(0, false);
    seconds(0.5);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(SkeletonTest, InitializeSwitchesBySkinAndStartingAnimation) {
    Skeleton* s = makeSkeleton("eat", true);
    EXPECT_EQ(s->currentAnimationName(), "eat");
    s->startingAnimation = "<None>";
    // The starting fields are read again by this forced Initialize; "<None>" leaves nothing
    // playing, which reads as -1.
    s->Initialize(true);
    EXPECT_EQ(s->currentAnimation(), -1);
    s->startingAnimation = s->skeletonDataAsset->animations[2].name;
    s->initialSkinName = "black";
    s->Initialize(true);
    EXPECT_EQ(s->currentAnimation(), 2);
    EXPECT_FLOAT_EQ(s->AnimationDuration(2), 0.3f);
    EXPECT_FLOAT_EQ(s->AnimationDuration(7), 0);

    LogCapture log;
    // An index out of range is logged and leaves the current animation alone, while asking for its
    // duration gives 0.
    s->SetAnimation(7, true);
    EXPECT_EQ(s->currentAnimation(), 2);
    EXPECT_TRUE(log.contains("no animation 7"));
}

TEST_F(SkeletonTest, DrawShowsTheMotion) {
    Skeleton* s = makeSkeleton("idle", true);
    auto frameQuad = [] {
        DrawList l;
        BuildDrawList(l);
        return l.quads().at(0);
    };
    DrawQuad q0 = frameQuad();
    frames(15);   // a quarter of the bob
    DrawQuad q1 = frameQuad();
    EXPECT_GT(q1.xform.ty, q0.xform.ty + 5);

    s->SetAnimation("blink", true);
    std::set<std::string> shown;
    // 18 frames are 0.3 seconds, one whole pass of blink, and the set keeps each picture once.
    for (int i = 0; i < 18; ++i) {
        frames(1);
        shown.insert(frameQuad().sprite->emoji);
    }
    EXPECT_EQ(shown.size(), 2u);   // both frames came round
}
