/*
 * Runs the life of scene objects and their components, and works out their anchored rectangles. A
 * parent owns its children and an object owns its components through unique_ptr, so the raw
 * pointers handed out own nothing. New components wake at once, or when the outermost BuildScope
 * closes. Destroy only marks a subtree and queues it; World runs the hooks and frees it later.
 * Transforms are worked out on demand by walking up the parents, while the activity flag is stored
 * and pushed down by refreshActive.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <algorithm>

namespace engine {

namespace {
// Counts the open scopes. Nested scopes share it, so only the close that brings it to 0 drains the
// list below.
int g_buildDepth = 0;
// Weak handles: a component destroyed before its scope closes reads as null here and is skipped.
std::vector<Weak<Component>> g_pendingWake;

void wakeNow(Component* c) {
    Object* o = c->gameObject();
    if (!o || c->isDestroyed() || !o->activeInHierarchy()) return;   // wakes on first activation
    World::deliverAwakeAndEnable(c);
}
} // namespace

namespace detail {
void wakeComponent(Component* c) {
    if (g_buildDepth > 0) {
        g_pendingWake.emplace_back(c);
        return;
    }
    wakeNow(c);
}
} // namespace detail

BuildScope::BuildScope() { ++g_buildDepth; }
BuildScope::~BuildScope() {
    if (--g_buildDepth > 0) return;
    // Components woken here may build more; those land at the end of the list and wake too.
    for (size_t i = 0; i < g_pendingWake.size(); ++i) {
        // Indexed access, because waking can grow or clear this list. A scope opened and closed
        // inside a hook drains the list from its start and clears it, which then ends this loop
        // too; the awoken_ and enableDelivered_ flags stop any hook from repeating.
        Component* c = g_pendingWake[i].get();
        if (c) wakeNow(c);
    }
    g_pendingWake.clear();
}
bool BuildScope::open() { return g_buildDepth > 0; }

// ---- Component ------------------------------------------------------------------------------

Component::~Component() = default;

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is kept even when no hook can run now; refreshActive reads it when the object
    // becomes active.
    if (!owner_ || !owner_->activeInHierarchy() || destroyPending_) return;
    if (on) {
        if (!awoken_) { awoken_ = true; Awake(); }
        // Both flags are tested again because Awake may itself have called setEnabled. The flag is
        // set before the hook so that a nested call can't deliver OnEnable twice.
        if (!enableDelivered_ && enabled_) { enableDelivered_ = true; OnEnable(); }
    } else if (enableDelivered_) {
        enableDelivered_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && owner_ && owner_->activeInHierarchy();
}

void World::deliverAwakeAndEnable(Component* c) {
    // Awake depends on neither enabled_ nor an earlier OnEnable: a disabled component on an active
    // object still gets it, once.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Read after Awake, which may have disabled, deactivated or destroyed the component or its
    // object.
    Object* o = c->owner_;
    if (!c->destroyPending_ && o && o->activeInHierarchy() && c->enabled_ && !c->enableDelivered_) {
        c->enableDelivered_ = true;
        c->OnEnable();
    }
}

// ---- Object ---------------------------------------------------------------------------------

Object* Object::Create(const std::string& name, Object* parent) {
    World& w = World::get();
    if (!parent) parent = w.sceneRoot();
    // The constructor is private, so make_unique can't reach it. Ownership passes to the parent's
    // list below.
    auto up = std::unique_ptr<Object>(new Object(name));
    Object* o = up.get();
    o->parent_ = parent;
    // Set directly, without refreshActive, since a new object has no components or children to
    // notify. Under a parent that is being destroyed it starts inactive.
    o->activeInHierarchy_ = parent->activeInHierarchy();
    parent->children_.push_back(std::move(up));
    return o;
}

Object::~Object() {
    // Children first, then our components, so nothing sees a half-torn parent.
    children_.clear();
    // Empties the registry slots before the components are freed, so the update loops never meet a
    // dangling pointer. No OnDestroy is sent from here; FlushDestroyed does that beforehand.
    for (auto& c : components_) World::get().unregisterComponent(c.get());
    components_.clear();
}

void Object::attachComponent(std::unique_ptr<Component> c, const std::string& typeName) {
    // Set before AddComponent wakes the component, so Awake can use gameObject(). In the
    // component's constructor the owner is still null.
    c->owner_ = this;
    c->typeName_ = typeName;
    World::get().registerComponent(c.get());
    components_.push_back(std::move(c));
}

void Object::Destroy(Object* obj) {
    // A doomed object is not queued again, nor is a child whose parent was already destroyed.
    if (!obj || obj->destroyPending_) return;
    if (obj->isRoot_) {
        log::error("Object::Destroy: a scene root can't be destroyed; destroy its children instead.");
        return;
    }
    World::get().queueDestroy(obj);
    obj->markDestroyPending();
}

void Object::Destroy(Component* comp) {
    if (!comp || comp->destroyPending_) return;
    World::get().queueDestroy(comp);
    // GetComponent skips the component from now on, though it stays in the owner's list until the
    // flush.
    comp->destroyPending_ = true;
    comp->markDead();
}

void Object::markDestroyPending() {
    // OnDisable and OnDestroy run at the flush; handles go empty now, so nothing that was
    // scheduled against this object (or anything below it) acts on it again.
    destroyPending_ = true;
    markDead();
    for (auto& c : components_) {
        c->destroyPending_ = true;
        c->markDead();
    }
    // Descendants are marked but not queued, as they are freed along with the top object.
    for (auto& ch : children_) ch->markDestroyPending();
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    Object* top = obj;
    World& w = World::get();
    while (top->parent_ && top->parent_ != w.sceneRoot() && top->parent_ != w.persistentRoot()) top = top->parent_;
    // The whole top-level branch moves, so passing a child takes its ancestors along. A branch
    // already under the persistent root stays put.
    if (top->parent_ == w.sceneRoot()) top->SetParent(w.persistentRoot(), true);
}

void Object::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // Under an inactive parent this changes nothing further down: activeSelf_ is remembered and no
    // hooks run.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Only ever counts up, so a caller that kept an earlier value can tell that the object was
    // switched off in between, even if it is active again.
    if (!now) ++deactivations_;
    if (destroyPending_) return;
    if (now) {
        // Snapshot: an OnEnable may add components or children.
        std::vector<Weak<Component>> cs;
        for (auto& c : components_) cs.emplace_back(c.get());
        for (auto& w : cs)
            if (Component* c = w.get()) {
                // During a template build the wake-up waits for the scope to close, like that of a
                // freshly added component.
                if (BuildScope::open()) detail::wakeComponent(c);
                else World::deliverAwakeAndEnable(c);
            }
    } else {
        // A snapshot again, as an OnDisable may change the component list.
        std::vector<Weak<Component>> cs;
        for (auto& c : components_) cs.emplace_back(c.get());
        for (auto& w : cs)
            if (Component* c = w.get())
                if (c->enableDelivered_) { c->enableDelivered_ = false; c->OnDisable(); }
    }
    // Children follow after this object's own components, whether switching on or off. The loop
    // passes on the current flag rather than `now`, since a hook may have toggled this object, and
    // it leaves out children that a hook moved elsewhere.
    std::vector<Weak<Object>> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (Object* ch = k.get())
            if (ch->parent_ == this) ch->refreshActive(activeInHierarchy_);
}

void Object::deliverDisable() {
    // Children are disabled before their parent here, the reverse of refreshActive.
    for (auto& ch : children_) ch->deliverDisable();
    for (auto& c : components_)
        if (c->enableDelivered_) { c->enableDelivered_ = false; c->OnDisable(); }
}

Object* Object::Find(const std::string& p) const {
    const Object* cur = this;
    size_t start = 0;
    while (cur && start <= p.size()) {
        // Takes one name per level: "a/b" looks for "a" among the direct children, then "b" among
        // the children of that match. The first match in sibling order is the only one followed,
        // with no going back to a later sibling of the same name.
        size_t slash = p.find('/', start);
        std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Object* next = nullptr;
        for (auto& ch : cur->children_)
            if (!ch->destroyPending_ && ch->name == part) { next = ch.get(); break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(cur == this ? nullptr : cur);
}

Object* Object::FindDeep(const std::string& n) const {
    for (auto& ch : children_) {
        if (ch->destroyPending_) continue;
        if (ch->name == n) return ch.get();
        // An earlier child's whole subtree is searched before the next sibling, so a deep match
        // there wins over a shallow one further on.
        if (Object* o = ch->FindDeep(n)) return o;
    }
    return nullptr;
}

std::string Object::path() const {
    std::vector<const Object*> chain;
    // Both roots are left out, so the path doesn't tell which of them the object is under.
    for (const Object* o = this; o && !o->isRoot_; o = o->parent_) chain.push_back(o);
    std::string s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!s.empty()) s += '/';
        s += (*it)->name;
    }
    return s;
}

bool Object::IsChildOf(const Object* a) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == a) return true;
    return false;
}

void Object::SetParent(Object* np, bool worldPositionStays) {
    World& w = World::get();
    if (!np) np = w.sceneRoot();
    if (np == parent_ || isRoot_) return;
    if (destroyPending_) return;
    // IsChildOf also accepts the object itself, so this stops self-parenting as well as longer
    // cycles.
    if (np->IsChildOf(this)) {
        log::error("Object::SetParent: can't parent '" + name + "' under its own descendant.");
        return;
    }
    // All three walk up through parent_, so they must be read before the object is relinked.
    Vec2 canvasPos = canvasPosition();
    float rot = worldRotation();
    Vec2 ls = lossyScale();
    auto& from = parent_->children_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == this; });
    // Takes ownership out of the list first; otherwise erasing the entry would delete this object.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    parent_ = np;
    np->children_.push_back(std::move(self));
    if (worldPositionStays) {
        setCanvasPosition(canvasPos);
        setWorldRotation(rot);
        Vec2 ps = np->lossyScale();
        // Divides out the new parent's scale: a world scale of 2 under a parent at 4 becomes 0.5.
        // An axis the parent has scaled to 0 can't be divided and gets 1.
        localScale = {ps.x != 0 ? ls.x / ps.x : 1, ps.y != 0 ? ls.y / ps.y : 1, localScale.z};
    }
    refreshActive(np->activeInHierarchy_);
    if (np->destroyPending_) Destroy(this);   // moved under something that is going away
}

int Object::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    int cur = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    if (index == cur) return;
    // The index means the position after removal: in A B C D, moving A to 2 leaves B C D and then
    // inserts, giving B C A D.
    std::unique_ptr<Object> self = std::move(v[static_cast<size_t>(cur)]);
    v.erase(v.begin() + cur);
    v.insert(v.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// ---- transform ------------------------------------------------------------------------------

Vec2 Object::parentSize() const {
    if (!parent_) return {kCanvasWidth, kCanvasHeight};
    return parent_->size();
}

Vec2 Object::size() const {
    // With equal anchors the parent's share is zero, so the walk up the parents stops here.
    // Otherwise sizeDelta is added to the anchored span: anchors 0 to 1 in a 1080 wide parent with
    // sizeDelta.x = -80 give 1000.
    Vec2 ps = (anchorMin == anchorMax) ? Vec2{} : parentSize();
    return {sizeDelta.x + (anchorMax.x - anchorMin.x) * ps.x, sizeDelta.y + (anchorMax.y - anchorMin.y) * ps.y};
}

void Object::setSize(Vec2 s) {
    Vec2 ps = (anchorMin == anchorMax) ? Vec2{} : parentSize();
    sizeDelta = {s.x - (anchorMax.x - anchorMin.x) * ps.x, s.y - (anchorMax.y - anchorMin.y) * ps.y};
}

Rect Object::localRect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void Object::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vec2 Object::anchorReference() const {
    if (!parent_) return {};
    Vec2 ps = parent_->size();
    Vec2 pmin{-parent_->pivot.x * ps.x, -parent_->pivot.y * ps.y};
    // Finds the point between the anchors that matches the pivot, measured from the parent's
    // pivot. In a 1080 wide parent with a centred pivot, anchors 0 to 1 and pivot 0.25 give -540 +
    // 270 = -270.
    Vec2 a{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return {pmin.x + a.x * ps.x, pmin.y + a.y * ps.y};
}

Vec2 Object::localPosition() const { return anchorReference() + anchoredPosition; }

Affine Object::localMatrix() const {
    return Affine::TRS(localPosition(), localRotation, {localScale.x, localScale.y});
}

Affine Object::worldMatrix() const {
    Affine m = localMatrix();
    // Each ancestor multiplies from the left, so the innermost transform acts first.
    for (const Object* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec2 Object::canvasPosition() const {
    Affine m = worldMatrix();
    return {m.tx, m.ty};
}

void Object::setCanvasPosition(Vec2 p) {
    Vec2 local = parent_ ? parent_->worldMatrix().inverse().apply(p) : p;
    // localPosition() adds the anchor reference back, so change anchors or pivot before placing
    // the object, not after.
    anchoredPosition = local - anchorReference();
}

Vec3 Object::position() const { return Screen::CanvasToWorld(canvasPosition()); }
void Object::setPosition(Vec3 w) { setCanvasPosition(Screen::WorldToCanvas(w)); }

float Object::worldRotation() const {
    float r = localRotation;
    // A plain sum that isn't wrapped, so it can go beyond a full turn.
    for (const Object* p = parent_; p; p = p->parent_) r += p->localRotation;
    return r;
}

void Object::setWorldRotation(float deg) {
    float pr = parent_ ? parent_->worldRotation() : 0;
    localRotation = deg - pr;
}

Vec2 Object::lossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    for (const Object* p = parent_; p; p = p->parent_) s = s * Vec2{p->localScale.x, p->localScale.y};
    return s;
}

Vec2 Object::canvasToLocal(Vec2 c) const { return worldMatrix().inverse().apply(c); }

bool Object::containsCanvasPoint(Vec2 p) const { return localRect().contains(canvasToLocal(p)); }

Rect Object::canvasBounds() const {
    Rect r = localRect();
    Affine m = worldMatrix();
    // Once rotated, any corner can be the extreme one, so all four are taken: a 100 x 100 square
    // turned by 45 degrees gives a box about 141 wide.
    Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& q : c) { x0 = std::min(x0, q.x); x1 = std::max(x1, q.x); y0 = std::min(y0, q.y); y1 = std::max(y1, q.y); }
    return {x0, y0, x1 - x0, y1 - y0};
}

// ---- templates ------------------------------------------------------------------------------

Object* Instantiate(const Template& tpl, Object* parent) {
    BuildScope scope;
    Object* root = Object::Create(tpl.name.empty() ? std::string("(template)") : tpl.name, parent);
    if (tpl.build) tpl.build(*root);
    return root;
}

Object* Instantiate(const Template& tpl, Object* parent, Vec3 worldPos) {
    // Keeps a scope open after the inner Instantiate closes its own, so the position is set before
    // any Awake runs. Placing comes after the build because the build may change the root's
    // anchors.
    BuildScope scope;
    Object* root = Instantiate(tpl, parent);
    root->setPosition(worldPos);
    return root;
}

} // namespace engine
