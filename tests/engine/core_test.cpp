/*
 * Checks the object and component core: callback order, deferred destruction, activation,
 * transforms, the object tree, screen conversion and per-world state. Most lifecycle tests attach
 * a probe that appends each callback to one shared list, run some frames, then compare the list.
 * Creation and activation call back at once, while Start, updates and destruction need a frame, so
 * where the frames fall is part of what is tested.
 */
#include "harness/fixture.h"

#include "engine/core/object.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> g_calls;

// An entry is the tag as it stands at the moment of the call, so an entry with no tag shows that
// the callback ran before the tag was set.
struct Probe : Component {
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class CoreTest : public EngineTest {
protected:
    // The list is global and would otherwise still hold the previous test's calls.
    void SetUp() override { EngineTest::SetUp(); g_calls.clear(); }
};
} // namespace

TEST_F(CoreTest, LifecycleRunsInOrderAndDestroyIsDeferred) {
    Object* o = Object::Create("a");
    Probe* p = o->AddComponent<Probe>();
    p->tag = "a";   // set after Awake: outside a build scope a component wakes at once
    frames(1);
    Object::Destroy(o);
    // The object still exists here, as OnDestroy has not run, yet the handle already reads false.
    // Code holding a Weak can't reach an object that is on its way out.
    Weak<Object> handle(o);
    EXPECT_FALSE(handle) << "a handle reads as gone as soon as destruction is requested";
    EXPECT_TRUE(std::find(g_calls.begin(), g_calls.end(), "a.OnDestroy") == g_calls.end());
    frames(1);
    // Two frames run but there is only one a.Update: an object marked for destruction gets no
    // further update.
    std::vector<std::string> want = {".Awake", ".OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(g_calls, want);
}

TEST_F(CoreTest, TemplateFieldsAreSetBeforeAwake) {
    // Inside the builder waking is held back until the fields are set, so Awake already sees the
    // tags "c" and "r", unlike in the test above.
    Template tpl{"level", [](Object& root) {
        auto* child = Object::Create("child", &root);
        child->AddComponent<Probe>()->tag = "c";
        root.AddComponent<Probe>()->tag = "r";
    }};
    Object* root = Instantiate(tpl, nullptr, {1, 2, 0});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "r.Awake", "r.OnEnable"}));
    // One world unit is 192 canvas units, so (1, 2) lands at (192, 384).
    EXPECT_NEAR(root->canvasPosition().x, 192, 1e-3);
    EXPECT_NEAR(root->canvasPosition().y, 384, 1e-3);
}

TEST_F(CoreTest, ActivationTogglesEnableAndWakesLateObjectsOnce) {
    Object* parent = Object::Create("p");
    parent->SetActive(false);
    Object* child = Object::Create("c", parent);
    child->AddComponent<Probe>()->tag = "c";
    EXPECT_TRUE(g_calls.empty()) << "an inactive object's component wakes on first activation";
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    // Awake appears once although the parent is activated twice; the second time brings only
    // OnEnable. Start is absent because no frame runs.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(CoreTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without the flag the spawner would add another probe in every frame and the counts
            // below would be off.
            if (done) return;
            done = true;
            gameObject()->AddComponent<Probe>()->tag = "late";
        }
    };
    Object* o = Object::Create("o");
    o->AddComponent<Spawner>();
    frames(1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.Update"), 0);
    frames(1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.Start"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.Update"), 1);
}

TEST_F(CoreTest, DestroyingParentAndChildInOneFrameIsSafe) {
    Object* p = Object::Create("p");
    Object* c = Object::Create("c", p);
    c->AddComponent<Probe>()->tag = "c";
    // The child is destroyed by its own request and again as part of its parent; the count of one
    // shows it isn't torn down twice.
    Object::Destroy(c);
    Object::Destroy(p);
    frames(1);
    EXPECT_EQ(World::get().sceneRoot()->childCount(), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.OnDestroy"), 1);
}

TEST_F(CoreTest, TransformsComposeAndConvert) {
    Object* parent = Object::Create("p");
    parent->anchoredPosition = {100, 0};
    parent->localRotation = 90;
    parent->localScale = {2, 2, 1};
    Object* child = Object::Create("c", parent);
    child->anchoredPosition = {10, 0};
    Vec2 c = child->canvasPosition();
    // The child's (10, 0) is scaled by 2 to (20, 0), turned 90 degrees to (0, 20), then moved by
    // the parent's (100, 0), giving (100, 20).
    EXPECT_NEAR(c.x, 100, 1e-3);
    EXPECT_NEAR(c.y, 20, 1e-3);
    child->setPosition({1, 1, 0});   // world units
    EXPECT_NEAR(child->canvasPosition().x, 192, 1e-2);
    EXPECT_NEAR(child->canvasPosition().y, 192, 1e-2);
    // With true the child keeps its place on the canvas, so its anchored position becomes 192 and
    // the parent's 90 degrees become its own.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->anchoredPosition.x, 192, 1e-2);
    EXPECT_NEAR(child->worldRotation(), 90, 1e-3);
    // Anchors: a child anchored to the top edge of a stretched parent.
    Object* bar = Object::Create("bar");
    bar->stretchToParent();
    Object* top = Object::Create("top", bar);
    top->anchorMin = top->anchorMax = {0.5f, 1};
    top->anchoredPosition = {0, -50};
    // The canvas origin is its centre and the top edge is at 960, so an offset of -50 from that
    // edge gives 910.
    EXPECT_NEAR(top->canvasPosition().y, 960 - 50, 1e-3);
}

TEST_F(CoreTest, SiblingOrderAndFind) {
    Object* p = Object::Create("p");
    Object* a = Object::Create("a", p);
    Object* b = Object::Create("b", p);
    Object::Create("x", b);
    b->SetAsFirstSibling();
    EXPECT_EQ(p->child(0), b);
    a->SetSiblingIndex(0);
    EXPECT_EQ(p->child(0), a);
    // A slash steps down one level. The path read back starts at "p": the scene root is left out.
    EXPECT_EQ(p->Find("b/x")->name, "x");
    EXPECT_EQ(p->Find("nope"), nullptr);
    EXPECT_EQ(p->Find("b/x")->path(), "p/b/x");
}

TEST_F(CoreTest, ScreenCanvasConversionLetterboxes) {
    // 540 / 1080 gives 0.5, while the height alone would give 1200 / 1920 = 0.625. The smaller
    // scale wins, so the whole canvas fits.
    Screen::setSize(540, 1200);   // narrower than portrait: scaled by width
    EXPECT_FLOAT_EQ(Screen::canvasScale(), 0.5f);
    Vec2 c = Screen::ScreenToCanvas({270, 600});
    EXPECT_NEAR(c.x, 0, 1e-4);
    EXPECT_NEAR(c.y, 0, 1e-4);
    // 96 pixels right of centre at scale 0.5 are 192 canvas units, which is one world unit.
    Vec3 w = Screen::ScreenToWorld({270 + 96, 600});
    EXPECT_NEAR(w.x, 1, 1e-4);
}

TEST_F(CoreTest, WorldOwnedStateLastsThroughSceneLoadsAndGoesWithAReset) {
    struct Counter {
        int n = 0;
    };
    struct Other {
        int n = 7;
    };
    // The value is made on first use with its own initial values and found again by its type.
    World::get().Local<Counter>().n = 3;
    EXPECT_EQ(World::get().Local<Other>().n, 7) << "one value of each type";
    World::get().LoadScene(Template{"Next", [](Object&) {}});
    frames(1);
    EXPECT_EQ(World::get().Local<Counter>().n, 3) << "a scene load keeps it";
    World::get().Reset();
    EXPECT_EQ(World::get().Local<Counter>().n, 0) << "a reset world starts afresh";
}
