// Scene graph: objects with a UI rectangle transform, ordered children and components.
//
// [SECTION] Component  — lifecycle hooks in the usual order: Awake on creation (or on first
//                        activation), OnEnable/OnDisable whenever active-in-hierarchy changes,
//                        Start just before the first Update, Update, LateUpdate, OnDestroy.
// [SECTION] Object     — name, active flags, parent/children, sibling order, transform.
// [SECTION] BuildScope — defers Awake/OnEnable while a template fills in its fields.
//
// Units: every position here is in canvas units (1080 x 1920 reference canvas, origin at the
// centre, y up) unless the name says world. 1 world unit = 192 canvas units.
// Destruction is deferred to the end of the frame, but handles (Weak<T>) go empty at once.
#pragma once
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/core/type_name.h"

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class World;

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
constexpr float kUnitsPerWorld = 192.0f;     // canvas units per world unit

// [SECTION] Component
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object* gameObject() const { return owner_; }
    const std::string& typeName() const { return typeName_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);                         // Behaviour.enabled: OnEnable/OnDisable
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyPending_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}   // going to / back from the background

private:
    friend class Object;
    friend class World;
    Object* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;   // OnEnable ran and OnDisable didn't yet
    bool started_ = false;
    bool destroyPending_ = false;
    int registryIndex_ = -1;
};

// [SECTION] Object
class Object : public Trackable {
public:
    // Creates an object under parent (the scene root when null). Active by default.
    static Object* Create(const std::string& name, Object* parent = nullptr);
    static void Destroy(Object* obj);                  // deferred to end of frame; null is fine
    static void Destroy(Component* comp);              // removes one component, deferred
    static void DontDestroyOnLoad(Object* obj);        // moves the object's root to the persistent root

    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyPending_; }
    void SetActive(bool on);
    bool isDestroyed() const { return destroyPending_; }
    uint32_t deactivationCount() const { return deactivations_; }   // routines stop when it moves

    // Hierarchy.
    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int i) const { return children_[static_cast<size_t>(i)].get(); }
    Object* Find(const std::string& path) const;      // "a/b/c" below this object; null if none
    Object* FindDeep(const std::string& name) const;  // first descendant with that name, depth first
    std::string path() const;                          // names from the scene root, "/"-joined
    void SetParent(Object* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);                   // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Object* ancestor) const;      // true for the object itself too

    // Components.
    template <class T, class... A> T* AddComponent(A&&... args);
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* componentAt(int i) const { return components_[static_cast<size_t>(i)].get(); }

    // Rectangle transform (canvas units, relative to the parent's rectangle).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    float localRotation = 0;            // degrees about z
    Vec3 localScale{1, 1, 1};

    Vec2 size() const;                  // the rectangle's size after anchors
    void setSize(Vec2 s);               // sets sizeDelta so that size() == s
    Rect localRect() const;             // the rectangle around the pivot, local units
    void stretchToParent();             // anchors 0..1, no offsets: fills the parent
    Vec2 localPosition() const;         // pivot position in the parent's local space
    Affine localMatrix() const;
    Affine worldMatrix() const;         // local rectangle space -> canvas space
    Vec2 canvasPosition() const;        // pivot position in canvas space
    void setCanvasPosition(Vec2 p);
    Vec3 position() const;              // world units (canvas / 192)
    void setPosition(Vec3 worldPos);
    float worldRotation() const;        // degrees
    void setWorldRotation(float deg);
    Vec2 lossyScale() const;
    Vec2 canvasToLocal(Vec2 canvasPoint) const;   // into this object's rectangle space
    bool containsCanvasPoint(Vec2 p) const;       // inside the (rotated, scaled) rectangle
    Rect canvasBounds() const;                    // axis-aligned box around the rectangle, canvas space

private:
    friend class World;
    friend class Component;
    friend class BuildScope;
    explicit Object(std::string n) : name(std::move(n)) {}
    void refreshActive(bool parentActive);
    void deliverDisable();
    void markDestroyPending();
    void attachComponent(std::unique_ptr<Component> c, const std::string& typeName);
    Vec2 parentSize() const;
    Vec2 anchorReference() const;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool isRoot_ = false;
    uint32_t deactivations_ = 0;
};

// [SECTION] BuildScope
// While a scope is open, Awake and OnEnable of new components wait; when the outermost scope
// closes they run in creation order. Templates build inside one, so a component's fields are
// set before it wakes, as in authored scenes.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    static bool open();
};

// A template builds an object tree under a fresh root object.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy of the template under parent (scene root when null); at worldPos when given.
Object* Instantiate(const Template& tpl, Object* parent = nullptr);
Object* Instantiate(const Template& tpl, Object* parent, Vec3 worldPos);

// ---- implementation of the templates -------------------------------------------------------

namespace detail {
void wakeComponent(Component* c);   // Awake/OnEnable now, or later when a BuildScope is open
}

template <class T, class... A>
T* Object::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    auto up = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = up.get();
    attachComponent(std::move(up), TypeNameOf<T>());
    detail::wakeComponent(raw);
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyPending_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
        if (ch->destroyPending_) continue;
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const Object*)> walk = [&](const Object* o) {
        if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) return;
        for (auto& c : o->components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : o->children_) walk(ch.get());
    };
    walk(this);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : nullptr; }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return owner_ ? owner_->GetComponentInChildren<T>(inc) : nullptr;
}
template <class T> T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

} // namespace engine
