/*
 * Runs the GameExtension helpers, the level's win report and the flash and heart panels against a
 * clock the tests move by hand, in frames of 1/60 s. A test starts an action, advances the clock
 * and compares what callbacks wrote into its locals, or what the recorder heard, with the expected
 * state. Timed effects are often checked just before and just after they are due, so changing a
 * duration in the game means moving both waits. Waits and moves belong to a component, and a bare
 * Probe plays that owner.
 */
#include "game_fixture.h"

#include "Scripts/Extension/FlashPanel.h"
#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/TymPanel.h"
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/Extension/GameSignals.h"
#include "engine/pool/pool.h"

using namespace engine;

class GameExtensionTest : public GameTest {};

namespace {
struct Probe : Component {};
// Fills in just what BaseLevel asks of a level, so the win report can be tested without a view.
struct TestLevel : BaseLevel {
    TypeLevel typeLevel() const override { return TypeLevel::Sort; }
    void ShowView() override {}
};
Probe* makeProbe(const char* name = "probe") { return Object::Create(name)->AddComponent<Probe>(); }
} // namespace

TEST_F(GameExtensionTest, CountdownReportsAtOnceThenOncePerSecond) {
    std::vector<int64_t> seen;
    TaskHandle h = Scheduler::StartPersistent(GameExtension::StartCountDownTimer(135, [&](int64_t s) { seen.push_back(s); }));
    frames(1);
    EXPECT_EQ(seen, (std::vector<int64_t>{135}));
    // The extra hundredth makes sure the report due at five seconds is in: 135 at once, then 134
    // down to 130.
    seconds(5.01);
    EXPECT_EQ(seen, (std::vector<int64_t>{135, 134, 133, 132, 131, 130}));
    h.stop();
    seconds(2);
    EXPECT_EQ(seen.size(), 6u) << "a stopped countdown reports nothing more";
}

TEST_F(GameExtensionTest, ShortCountdownEndsAfterItsFirstReportAtZero) {
    std::vector<int64_t> seen;
    TaskHandle h = Scheduler::StartPersistent(GameExtension::StartCountDownTimer(3, [&](int64_t s) { seen.push_back(s); }));
    seconds(6);
    // Has to be an ASSERT: the line below reads up to begin() + 4.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<int64_t>(seen.begin(), seen.begin() + 4), (std::vector<int64_t>{3, 2, 1, 0}));
    if (seen.size() == 5) {
        EXPECT_EQ(seen[4], -1) << "only when a fraction was left at the 0";
    }
    EXPECT_LE(seen.size(), 5u);
    // The countdown ended by itself; nobody called stop.
    EXPECT_FALSE(h.running());
}

TEST_F(GameExtensionTest, CountdownRoundsHalvesToEven) {
    // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4, -0.5 to 0. Rounding halves away from
    // zero would give 3 and -1 for the first and third rows.
    struct { double in; int64_t out; } rows[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {0.49, 0}, {133.6, 134}, {1.0, 1}};
    for (auto r : rows) EXPECT_EQ(GameExtension::RoundHalfEven(r.in), r.out) << r.in;
}

TEST_F(GameExtensionTest, OwnedWaitsNeverOutliveTheirOwner) {
    int ran = 0;
    Probe* alive = makeProbe("alive");
    Probe* doomed = makeProbe("doomed");
    Probe* hidden = makeProbe("hidden");
    // Each callback adds its own power of ten, so the digits of ran tell which ones fired: 1 after
    // a frame, 11 after the timeouts, and a 1 further left would name the wait that outlived its
    // owner.
    GameExtension::WaitNewFrame(alive, [&] { ran += 1; });
    GameExtension::WaitTimeout(alive, [&] { ran += 10; }, 0.5f);
    GameExtension::WaitTimeout(doomed, [&] { ran += 100; }, 0.5f);
    GameExtension::WaitTimeout(hidden, [&] { ran += 1000; }, 0.5f);
    // This wait was accepted while its owner was active; switching the owner off later must still
    // cancel it.
    hidden->gameObject()->SetActive(false);
    EXPECT_FALSE(GameExtension::WaitNewFrame(hidden, [&] { ran += 10000; })) << "an inactive owner gets nothing";
    EXPECT_FALSE(GameExtension::WaitNewFrame(nullptr, [&] { ran += 10000; }));
    Object::Destroy(doomed->gameObject());
    frames(1);
    EXPECT_EQ(ran, 1);
    seconds(0.6);
    EXPECT_EQ(ran, 11);
}

TEST_F(GameExtensionTest, EndFrameRunsLateInTheSameFrame) {
    Probe* p = makeProbe();
    int ran = 0;
    EXPECT_TRUE(GameExtension::WaitEndFrame(p, [&] { ++ran; }));
    frames(1);
    EXPECT_EQ(ran, 1);
    Probe* q = makeProbe("q");
    GameExtension::WaitEndFrame(q, [&] { ++ran; });
    // The owner goes inactive between the request and the end of the frame, so the callback is
    // dropped and ran stays at 1.
    q->gameObject()->SetActive(false);
    frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(GameExtensionTest, LevelWinIsReportedOnceAndNeverAfterTheLevelIsGone) {
    int wins = 0;
    int key = 0;
    // The address of key serves only as the listener's identity.
    Signals::Get<ResultGameSignals>().AddListener(&key, [&](ResultPlay r) { wins += r == ResultPlay::Win; });
    auto* first = Object::Create("Level1")->AddComponent<TestLevel>();
    // Due at 2 s, but the level is destroyed at 1 s. The three seconds that follow reach well past
    // the due time, so a late win would be counted.
    first->ReportWinAfter(2.0f);
    seconds(1);
    Object::Destroy(first->gameObject());   // replay: the old level goes before its win lands
    auto* second = Object::Create("Level1 again")->AddComponent<TestLevel>();
    seconds(3);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(second->ReportWin());
    EXPECT_FALSE(second->ReportWin());
    // The level has already reported its win, so the delayed report adds nothing either.
    second->ReportWinAfter(0.1f);
    seconds(0.5);
    EXPECT_EQ(wins, 1);
}

TEST_F(GameExtensionTest, FlyInAndFlyOut) {
    Probe* p = makeProbe();
    // Starts inactive to show that MoveItemIn switches the object on itself.
    p->gameObject()->SetActive(false);
    bool in = false, out = false;
    GameExtension::MoveItemIn(p, {1, 2, 5}, [&] { in = true; });
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->gameObject()->position(), GameModel::PosOut);
    // The sound is due 0.6 s after the start: silent at 0.55, heard at 0.65. The waits add up to
    // 1.02 s, just past the end of the flight.
    seconds(0.55);
    EXPECT_EQ(rec->soundCount("sound_ui/do_vat_bay_vao"), 0);
    seconds(0.1);
    EXPECT_EQ(rec->soundCount("sound_ui/do_vat_bay_vao"), 1);
    seconds(0.37);
    EXPECT_TRUE(in);
    EXPECT_NEAR(p->gameObject()->position().x, 1, 1e-3);
    EXPECT_NEAR(p->gameObject()->position().y, 2, 1e-3);
    EXPECT_EQ(rec->soundCount("sound_ui/do_vat_bay_vao"), 1);

    rec->clear();
    GameExtension::MoveItemOut(p, [&] { out = true; });
    seconds(0.55);
    EXPECT_EQ(rec->soundCount("sound_ui/do_vat_bay_vao"), 0);
    seconds(0.1);
    EXPECT_EQ(rec->soundCount("sound_ui/do_vat_bay_vao"), 1);
    // 1.05 s in all: by now the object has arrived at (10, 0) and been switched off.
    seconds(0.4);
    EXPECT_TRUE(out);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_NEAR(p->gameObject()->position().x, 10, 1e-3);
    EXPECT_NEAR(p->gameObject()->position().y, 0, 1e-3);
}

TEST_F(GameExtensionTest, LimitDragClampsEachSide) {
    Probe* p = makeProbe();
    struct { Vec2 in, out; } rows[] = {
        {{400, 0}, {350, 0}}, {{-400, 0}, {-300, 0}}, {{0, 300}, {0, 200}}, {{0, -500}, {0, -450}},
        {{10, -20}, {10, -20}}, {{999, 999}, {350, 200}},
    };
    for (auto r : rows) {
        p->gameObject()->anchoredPosition = r.in;
        // The limits are distances from zero in the order left, right, up, down, so x stays within
        // -300 to 350 and y within -450 to 200. Each axis is clamped by itself: (999, 999) becomes
        // (350, 200).
        GameExtension::LimitDrag(p, 300, 350, 200, 450);
        EXPECT_EQ(p->gameObject()->anchoredPosition, r.out) << r.in.x << "," << r.in.y;
    }
}

TEST_F(GameExtensionTest, AllChildrenDepthFirst) {
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    Object* a1 = Object::Create("a1", a);
    Object* b = Object::Create("b", root);
    EXPECT_EQ(GameExtension::GetAllChild(root), (std::vector<Object*>{a, a1, b}));
    std::vector<Object*> list{root};
    // GetAllChildren appends to the list it is given and leaves out the object it starts from:
    // root stays and a is absent.
    GameExtension::GetAllChildren(a, list);
    EXPECT_EQ(list, (std::vector<Object*>{root, a1}));
}

TEST_F(GameExtensionTest, AnimationListPlaysEachAfterThePreviousDuration) {
    auto data = std::make_shared<SkeletonData>();
    for (auto [name, d] : {std::pair{"idle", 0.5f}, {"walk", 1.0f}, {"eat", 0.7f}, {"laugh", 1.2f}}) {
        SkeletonAnimation a;
        a.name = name;
        a.duration = d;
        data->animations.push_back(a);
    }
    auto* sk = Object::Create("character")->AddComponent<Skeleton>();
    sk->skeletonDataAsset = data;
    std::vector<int> started;
    // The numbers index the list above: laugh 1.2 s, idle 0.5 s, eat 0.7 s. The changes fall at
    // 1.2 s and 1.7 s, and the checks at 1.15, 1.25, 1.65 and 1.75 s stand on either side of them.
    GameExtension::SetArrayAnimSkeleton(sk, {3, 0, 2}, false, [&](int n) { started.push_back(n); });
    EXPECT_EQ(sk->currentAnimation(), 3);
    seconds(1.15);
    EXPECT_EQ(sk->currentAnimation(), 3);
    seconds(0.1);
    EXPECT_EQ(sk->currentAnimation(), 0);
    seconds(0.4);
    EXPECT_EQ(sk->currentAnimation(), 0);
    seconds(0.1);
    EXPECT_EQ(sk->currentAnimation(), 2);
    EXPECT_EQ(started, (std::vector<int>{3, 0, 2}));

    // A number past the list plays animation 0; a new list elsewhere stops this one.
    GameExtension::SetAnimSkeleton(sk, 9, true);
    EXPECT_EQ(sk->currentAnimation(), 0);
    auto* other = Object::Create("other")->AddComponent<Skeleton>();
    other->skeletonDataAsset = data;
    // Left alone, this list would move sk on to animation 2 after walk's 1.0 s. Starting a list on
    // the other skeleton cancels that, so sk still holds 1 at 1.5 s.
    GameExtension::SetArrayAnimSkeleton(sk, {1, 2}, false);
    GameExtension::SetArrayAnimSkeleton(other, {2}, false);
    seconds(1.5);
    EXPECT_EQ(sk->currentAnimation(), 1) << "the shared sequence moved to the other skeleton";
}

TEST_F(GameExtensionTest, FlashCallsBackAtFullWhiteAndReturnsToItsPool) {
    float alphaAtDone = -1;
    double doneAt = -1;
    FlashPanel* panel = nullptr;
    GameExtension::ShowFlashWithCallBack(nullptr, [&] {
        // The alpha is read inside the callback because the flash is already fading when the test
        // looks again at 0.2 s. A missing panel leaves -1.
        panel = World::get().FindFirst<FlashPanel>();
        alphaAtDone = panel ? panel->flashImage->alpha() : -1;
        doneAt = Time::unscaledTime();
    });
    seconds(0.2);
    EXPECT_FLOAT_EQ(alphaAtDone, 1);
    // The callback can only land on a frame, so one and a half frames of slack are allowed.
    EXPECT_NEAR(doneAt, 0.15, 1.5 / 60);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Pool::IsSpawned(panel->gameObject()));
    EXPECT_EQ(panel->gameObject()->parent(), canvas);
    frames(11);   // 0.383 s
    EXPECT_TRUE(Pool::IsSpawned(panel->gameObject()));
    frames(1);    // 0.4 s
    EXPECT_FALSE(Pool::IsSpawned(panel->gameObject()));
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // The next flash reuses the pooled copy.
    GameExtension::ShowFlashWithCallBack(nullptr, [] {});
    EXPECT_EQ(World::get().FindFirst<FlashPanel>(), panel);
}

TEST_F(GameExtensionTest, HeartCallsBackAtFullAlphaAndReturnsToItsPoolLikeTheFlash) {
    float alphaAtDone = -1;
    TymPanel* panel = nullptr;
    GameExtension::ShowTymWithCallBack(nullptr, TypeTym::TymVo, [&] {
        panel = World::get().FindFirst<TymPanel>();
        alphaAtDone = panel ? panel->tymImage->alpha() : -1;
    });
    frames(9);    // 0.15 s
    EXPECT_FLOAT_EQ(alphaAtDone, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tymImage->sprite, panel->tymVo);
    frames(14);   // 0.383 s
    EXPECT_TRUE(Pool::IsSpawned(panel->gameObject()));
    frames(1);    // 0.4 s
    EXPECT_FALSE(Pool::IsSpawned(panel->gameObject()));
}

TEST_F(GameExtensionTest, BrokenHeartPlaysTheWrongSoundRedHeartIsSilent) {
    GameExtension::ShowTymWithCallBack(nullptr, TypeTym::TymDo);
    frames(2);
    EXPECT_TRUE(rec->sounds().empty());
    // Looked up before the second heart exists, so the panel found can only be the red one.
    TymPanel* red = World::get().FindFirst<TymPanel>();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->tymImage->sprite, red->tymDo);
    // The red heart is only two frames old and still out of the pool, so this one needs a copy of
    // its own; hence the two free copies at the end.
    GameExtension::ShowTymWithCallBack(nullptr, TypeTym::TymVo);
    EXPECT_EQ(rec->sounds(), (std::vector<std::string>{"sound_ui/Button_sai"}));
    seconds(0.5);
    EXPECT_EQ(Pool::FreeCount("TymPanel"), 2u) << "two hearts at once, both back in the pool";
}
