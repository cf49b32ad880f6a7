/*
 * Drives the components frame by frame, frees what was destroyed and converts between screen,
 * canvas and world positions. Components sit in one flat registry in the order they were added,
 * and a removed one leaves a null slot so that indices hold still while a loop runs. Update must
 * come before LateUpdate, which serves only started components. FlushDestroyed then sends the last
 * hooks, frees objects and closes up the registry when it has grown sparse.
 */
#include "engine/core/world.h"

#include "engine/log/log.h"

#include <algorithm>

namespace engine {

World& World::get() {
    static World w;
    return w;
}

World::World() {
    auto makeRoot = [](const char* name) {
        Object* o = new Object(name);
        o->isRoot_ = true;
        o->activeInHierarchy_ = true;
        // Gives stretched children the full canvas to fill; the default centred pivot puts the
        // origin in the middle.
        o->sizeDelta = {kCanvasWidth, kCanvasHeight};
        return o;
    };
    sceneRoot_ = makeRoot("(scene)");
    persistentRoot_ = makeRoot("(persistent)");
}

void World::registerComponent(Component* c) {
    c->registryIndex_ = static_cast<int>(registry_.size());
    registry_.push_back(c);
}

void World::unregisterComponent(Component* c) {
    // Checks that the slot really holds this component, so a repeated call can't clear another's
    // slot or count a hole twice.
    if (c->registryIndex_ >= 0 && static_cast<size_t>(c->registryIndex_) < registry_.size() &&
        registry_[static_cast<size_t>(c->registryIndex_)] == c) {
        registry_[static_cast<size_t>(c->registryIndex_)] = nullptr;
        ++registryHoles_;
    }
    c->registryIndex_ = -1;
}

size_t World::liveComponentCount() const { return registry_.size() - registryHoles_; }

void World::queueDestroy(Object* o) { destroyQueue_.push_back(o); }
void World::queueDestroy(Component* c) { componentDestroyQueue_.push_back(c); }

void World::Update() {
    const size_t n = registry_.size();   // components added during the loop start next frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            // Start may have destroyed, disabled or deactivated the component. The slot is tested
            // before c is touched, as it is null once the component has been freed.
            if (!registry_[i] || !c->isActiveAndEnabled()) continue;
        }
        c->Update();
    }
}

void World::LateUpdate() {
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        // A component that became active too late for this frame's Update waits here as well,
        // until it has had Start.
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->LateUpdate();
    }
}

void World::ApplicationPause(bool paused) {
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        // Unlike Update, this also reaches components that are disabled or on inactive objects.
        if (c && !c->destroyPending_) c->OnApplicationPause(paused);
    }
}

namespace {
void collectDestroyHooks(Object* o, std::vector<Component*>& out) {
    for (int i = 0; i < o->componentCount(); ++i) out.push_back(o->componentAt(i));
    for (int i = 0; i < o->childCount(); ++i) collectDestroyHooks(o->child(i), out);
}
} // namespace

void World::FlushDestroyed() {
    // OnDestroy may destroy more; bounded so a component that re-destroys forever can't hang us.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        std::vector<Object*> objs;
        // Swapped out so that hooks calling Destroy fill fresh queues for the next round instead
        // of changing the lists being walked. Whatever remains after 16 rounds waits for the next
        // call.
        objs.swap(destroyQueue_);
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);

        // Only the top of each doomed subtree is freed; everything below goes with it. Decide
        // this before anything is freed, while every queued pointer is still valid.
        std::vector<Object*> tops;
        for (Object* o : objs)
            if (!o->parent_ || !o->parent_->destroyPending_) tops.push_back(o);
        // Components removed on their own. Those whose owner is doomed are left out, since they
        // get their hooks and are freed with it.
        std::vector<Component*> lone;
        for (Component* c : comps)
            if (c->owner_ && !c->owner_->destroyPending_) lone.push_back(c);

        // Hooks first, for everything, then free: an OnDestroy may still look at a sibling.
        for (Object* o : tops) o->deliverDisable();
        for (Component* c : lone)
            if (c->enableDelivered_) { c->enableDelivered_ = false; c->OnDisable(); }
        std::vector<Component*> hooks;
        for (Object* o : tops) collectDestroyHooks(o, hooks);
        for (Component* c : lone) hooks.push_back(c);
        // A component that never had Awake gets no OnDestroy either.
        for (Component* c : hooks)
            if (c->awoken_) c->OnDestroy();

        for (Component* c : lone) {
            // Must come before the erase below, which frees the component. For whole objects,
            // ~Object does this step.
            unregisterComponent(c);
            auto& v = c->owner_->components_;
            v.erase(std::remove_if(v.begin(), v.end(), [c](auto& u) { return u.get() == c; }), v.end());
        }
        for (Object* o : tops) {
            Object* p = o->parent_;
            if (!p) { delete o; continue; }
            auto& v = p->children_;
            // Erasing the owning pointer runs ~Object, which frees the whole subtree.
            v.erase(std::remove_if(v.begin(), v.end(), [o](auto& u) { return u.get() == o; }), v.end());
        }
    }
    // Both limits must be passed: 600 slots with 301 holes are compacted, with 300 they are not.
    if (registryHoles_ > 256 && registryHoles_ * 2 > registry_.size()) {
        // Compact outside the update loops; indices are refreshed.
        std::vector<Component*> live;
        live.reserve(registry_.size() - registryHoles_);
        // Keeps the relative order, so components go on updating in the same sequence.
        for (Component* c : registry_)
            if (c) { c->registryIndex_ = static_cast<int>(live.size()); live.push_back(c); }
        registry_.swap(live);
        registryHoles_ = 0;
    }
}

void World::Reset() {
    auto wipe = [this](Object* root) {
        // Empties the handles of the whole tree before anything is freed. No OnDisable or
        // OnDestroy is sent on this path, and the two roots themselves survive.
        for (auto& ch : root->children_) ch->markDestroyPending();
        root->children_.clear();
        root->components_.clear();
    };
    wipe(sceneRoot_);
    wipe(persistentRoot_);
    registry_.clear();
    registryHoles_ = 0;
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    // Dropped after the objects; whatever a dropped value's destructor asks for starts afresh.
    std::vector<LocalSlot> dropped = std::move(locals_);
    locals_.clear();
    dropped.clear();
}

Object* World::LoadScene(const Template& scene) {
    // Only marks the old scene, which stays in the child list beside the new one until the flush;
    // searches by name skip it. Objects under the persistent root are untouched.
    for (auto& ch : sceneRoot_->children_) Object::Destroy(ch.get());
    return Instantiate(scene, sceneRoot_);
}

Object* World::FindObject(const std::string& n) const {
    if (Object* o = sceneRoot_->FindDeep(n)) return o;
    return persistentRoot_->FindDeep(n);
}

// ---- Screen ---------------------------------------------------------------------------------

namespace {
int g_w = static_cast<int>(kCanvasWidth), g_h = static_cast<int>(kCanvasHeight);
}
int Screen::width() { return g_w; }
int Screen::height() { return g_h; }
void Screen::setSize(int w, int h) {
    // At least 1, which keeps canvasScale() above zero for the division in ScreenToCanvas.
    g_w = std::max(1, w);
    g_h = std::max(1, h);
}
// The smaller ratio makes the whole canvas fit: 1080 x 2400 gives min(1, 1.25) = 1, leaving spare
// room above and below.
float Screen::canvasScale() { return std::min(g_w / kCanvasWidth, g_h / kCanvasHeight); }
Vec2 Screen::canvasOrigin() { return {g_w * 0.5f, g_h * 0.5f}; }
// On a 540 x 960 screen the scale is 0.5 and the origin (270, 480), so (540, 960) maps to (540,
// 960), the canvas's top right corner.
Vec2 Screen::ScreenToCanvas(Vec2 s) { return (s - canvasOrigin()) / canvasScale(); }
Vec2 Screen::CanvasToScreen(Vec2 c) { return c * canvasScale() + canvasOrigin(); }
Vec3 Screen::ScreenToWorld(Vec2 s) { return CanvasToWorld(ScreenToCanvas(s)); }
Vec2 Screen::WorldToScreen(Vec3 w) { return CanvasToScreen(WorldToCanvas(w)); }

} // namespace engine
