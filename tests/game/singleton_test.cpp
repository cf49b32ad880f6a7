/*
 * Exercises the singleton helpers and the signal bus against a live engine world. The local
 * AdsManager is made on first use, destroyed, duplicated or carried through a world reset, and
 * Ins() is asked each time what it now returns. Signals are dispatched with listeners that write
 * what they heard into a vector or a counter, so order, removal and receiver lifetime can be
 * compared exactly. Destruction finishes at the end of a frame, so the tests run a frame before
 * they look at its results.
 */
#include "harness/fixture.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Utils/MonoSingleton.h"

using namespace engine;

namespace {
struct AdsManager : MonoSingleton<AdsManager> {
    // Counts wake-ups on this instance, so a second wake-up of the same object would show as 2.
    int awakened = 0;
    void SingletonAwakened() override { ++awakened; }
};
struct Listener : Component {
    int hits = 0;
    void OnShow() { ++hits; }
};
} // namespace

class SingletonTest : public EngineTest {};

TEST_F(SingletonTest, InsCreatesNamedObjectAndStaysNullAfterDestroy) {
    AdsManager* a = AdsManager::Ins();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name, "__AdsManager (Singleton)");
    EXPECT_EQ(AdsManager::Ins(), a);
    EXPECT_EQ(a->gameObject()->parent(), World::get().persistentRoot()) << "kept across scene loads";
    Object::Destroy(a->gameObject());
    frames(1);
    // From here Ins() must answer null and build no replacement; the search by name confirms that
    // asking left no new object behind.
    EXPECT_TRUE(AdsManager::IsDestroyed());
    EXPECT_EQ(AdsManager::Ins(), nullptr);
    EXPECT_EQ(World::get().FindObject("__AdsManager (Singleton)"), nullptr);
}

TEST_F(SingletonTest, AResetWorldIsAFreshLaunchForEverySingleton) {
    struct Model {
        int key = 0;
    };
    Singleton<Model>::Instance().key = 5;
    AdsManager* a = AdsManager::Ins();
    frames(1);
    Object::Destroy(a->gameObject());
    frames(1);
    // The destroyed state is pinned down first, so the checks after Reset() show that the reset
    // lifted it.
    ASSERT_EQ(AdsManager::Ins(), nullptr);
    World::get().Reset();
    EXPECT_EQ(Singleton<Model>::Instance().key, 0);
    EXPECT_FALSE(AdsManager::IsDestroyed());
    AdsManager* b = AdsManager::Ins();
    ASSERT_NE(b, nullptr) << "the new world makes its own";
    EXPECT_EQ(b->awakened, 1) << "and wakes it as the first";
}

TEST_F(SingletonTest, DuplicateRemovesItselfAndFirstStays) {
    Object* first = Object::Create("first");
    AdsManager* a = first->AddComponent<AdsManager>();
    Object* second = Object::Create("second");
    second->AddComponent<AdsManager>();
    frames(1);
    EXPECT_EQ(second->GetComponent<AdsManager>(), nullptr);
    EXPECT_EQ(AdsManager::Ins(), a);
    EXPECT_EQ(a->awakened, 1);
}

TEST_F(SingletonTest, LogLinesCarryTheTag) {
    LogCapture cap;
    AdsManager::Ins()->LogWarning("no fill");
    EXPECT_TRUE(cap.contains("[Debug][AdsManager]:no fill"));
}

TEST_F(SingletonTest, SignalDispatchOrderDuplicatesAndRemoval) {
    auto& sig = Signals::Get<ShowLevelSignals>();
    EXPECT_EQ(&sig, &Signals::Get<ShowLevelSignals>());
    std::vector<int> seen;
    int keyA = 0, keyB = 0;
    // Each entry encodes value and listener: Dispatch(1) gives 11 from keyA and 12 from keyB.
    sig.AddListener(&keyA, [&](int v) { seen.push_back(v * 10 + 1); });
    sig.AddListener(&keyB, [&](int v) { seen.push_back(v * 10 + 2); });
    sig.AddListener(&keyA, [&](int v) { seen.push_back(v * 10 + 1); });
    sig.Dispatch(1);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 11}));
    // Removes just the earliest entry for keyA. keyB then comes before the remaining keyA, so
    // Dispatch(2) yields 22, 21.
    sig.RemoveListener(&keyA);
    seen.clear();
    sig.Dispatch(2);
    EXPECT_EQ(seen, (std::vector<int>{22, 21}));
    sig.RemoveListener(&keyA);
    sig.RemoveListener(&keyA);   // not registered any more: nothing happens
    seen.clear();
    sig.Dispatch(3);
    EXPECT_EQ(seen, (std::vector<int>{32}));
}

TEST_F(SingletonTest, DestroyedReceiverNeverRunsAndDispatchUsesSnapshot) {
    auto& sig = Signals::Get<ShowInterSignals>();
    sig.Dispatch();   // nobody listening: nothing happens
    Object* o = Object::Create("l");
    Listener* l = o->AddComponent<Listener>();
    int extra = 0;
    int key = 0;
    // Adds one more counter on each dispatch. The second dispatch runs the one added by the first
    // and adds another that still waits, so extra ends at 1, not 2.
    sig.AddListener(&key, [&] { sig.AddListener(&extra, [&] { ++extra; }); });
    sig.AddListener(l, &Listener::OnShow);
    sig.Dispatch();
    EXPECT_EQ(l->hits, 1);
    EXPECT_EQ(extra, 0) << "a listener added during a dispatch waits for the next one";
    Object::Destroy(o);
    frames(1);
    sig.Dispatch();   // would call into freed memory if the receiver were not watched
    EXPECT_EQ(extra, 1);
    sig.RemoveListener(static_cast<Listener*>(nullptr), &Listener::OnShow);
}
