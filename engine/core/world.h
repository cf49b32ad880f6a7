// The world: the scene root, the persistent root, every live component, and the frame phases.
#pragma once
#include "engine/core/object.h"

#include <memory>
#include <vector>

namespace engine {

class World {
public:
    static World& get();

    Object* sceneRoot() const { return sceneRoot_; }       // parent of the loaded scene's objects
    Object* persistentRoot() const { return persistentRoot_; }   // survives LoadScene

    // Destroys the current scene's objects (not the persistent ones) at the end of this frame
    // and builds the template's tree under the scene root.
    Object* LoadScene(const Template& scene);

    template <class T> T* FindFirst(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindAll(bool includeInactive = false) const;
    Object* FindObject(const std::string& name) const;     // first object by name, active or not

    // Frame phases, called by the runtime.
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    void ApplicationPause(bool paused);   // OnApplicationPause to every live component

    // Destroys everything at once and starts empty (tests, shutdown).
    void Reset();

    // State a layer above keeps for the life of this world: one value of each type, made on
    // first use. Reset drops it with the objects, so a reset world is a fresh launch for it too
    // (reset through Runtime::Reset, which also drops the queued calls that may hold it).
    template <class S> S& Local();

    size_t liveComponentCount() const;

    // Lifecycle plumbing: Awake if it hasn't run, then OnEnable if due. Not for game code.
    static void deliverAwakeAndEnable(Component* c);

private:
    friend class Object;
    friend class Component;
    World();
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    void queueDestroy(Object* o);
    void queueDestroy(Component* c);
    void destroyNow(Object* o);

    Object* holder_ = nullptr;            // invisible parent of both roots
    Object* sceneRoot_ = nullptr;
    Object* persistentRoot_ = nullptr;
    std::vector<Component*> registry_;
    size_t registryHoles_ = 0;
    // Raw pointers: handles are already empty once destruction is requested. Entries stay valid
    // until the flush frees them.
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    struct LocalSlot {
        const void* key;
        std::shared_ptr<void> value;
    };
    std::vector<LocalSlot> locals_;
    template <class S> static inline const char localKey_ = 0;
};

template <class S>
S& World::Local() {
    for (const LocalSlot& l : locals_)
        if (l.key == &localKey_<S>) return *static_cast<S*>(l.value.get());
    auto made = std::make_shared<S>();
    S& ref = *made;
    locals_.push_back({&localKey_<S>, std::move(made)});
    return ref;
}

template <class T>
T* World::FindFirst(bool includeInactive) const {
    if (auto* t = sceneRoot_->GetComponentInChildren<T>(includeInactive)) return t;
    return persistentRoot_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    auto v = sceneRoot_->GetComponentsInChildren<T>(includeInactive);
    auto p = persistentRoot_->GetComponentsInChildren<T>(includeInactive);
    v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The window (or the virtual screen when headless) and the canvas that is letterboxed into it.
// Screen coordinates are pixels with the origin at the bottom left and y up.
struct Screen {
    static int width();
    static int height();
    static void setSize(int w, int h);      // headless default 1080 x 1920
    static float canvasScale();             // screen pixels per canvas unit (letterboxed)
    static Vec2 canvasOrigin();             // screen position of the canvas centre
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
    static Vec3 ScreenToWorld(Vec2 screen); // world units
    static Vec2 WorldToScreen(Vec3 world);
    static Vec2 WorldToCanvas(Vec3 world) { return {world.x * kUnitsPerWorld, world.y * kUnitsPerWorld}; }
    static Vec3 CanvasToWorld(Vec2 c) { return {c.x / kUnitsPerWorld, c.y / kUnitsPerWorld, 0}; }
};

} // namespace engine
