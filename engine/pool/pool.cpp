/*
 * Recycles copies of templates through one shared list that pairs each object with a spawned flag.
 * Spawning first looks for a free copy with the template's name and builds a new one only when
 * there is none; despawning clears the flag and deactivates the object. The list does not own its
 * objects: one destroyed elsewhere is dropped by the next sweep.
 */
#include "engine/pool/pool.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {
namespace {

struct Copy {
    Weak<Object> obj;
    std::string templateName;
    bool spawned = false;
};

struct PoolState {
    // Every copy the pool made, alive or not; dead ones are swept when met.
    std::vector<Copy> copies;
};

PoolState& P() {
    static PoolState p;
    return p;
}

// Hooked at start-up rather than on first use: a hook added while the hooks run would be lost.
const bool g_resetHooked = (Runtime::AddResetHook([] { Pool::Clear(); }), true);

void sweep() {
    std::erase_if(P().copies, [](const Copy& c) { return !c.obj.get() || c.obj.get()->isDestroyed(); });
}

// The result points into the copies vector, so it is good only until the list next grows or is
// swept.
Copy* find(const Object* o) {
    if (!o) return nullptr;
    for (auto& c : P().copies)
        if (c.obj.get() == o && !o->isDestroyed()) return &c;
    return nullptr;
}

Object* spawn(const Template& tpl, Object* parent, const Vec3* worldPos) {
    sweep();
    for (auto& c : P().copies) {
        if (c.spawned || c.templateName != tpl.name) continue;
        // The sweep above has removed empty references, so get() needs no test here.
        Object* o = c.obj.get();
        // Marked before the object is touched, so code that runs on activation and spawns again
        // can't be given this same copy.
        c.spawned = true;
        o->SetParent(parent ? parent : World::get().sceneRoot(), false);
        o->SetAsLastSibling();   // on top, as a fresh copy would be
        if (worldPos) o->setPosition(*worldPos);
        o->SetActive(true);
        return o;
    }
    Object* o = worldPos ? Instantiate(tpl, parent, *worldPos) : Instantiate(tpl, parent);
    P().copies.push_back({Weak<Object>(o), tpl.name, true});
    return o;
}

} // namespace

Object* Pool::Spawn(const Template& tpl, Object* parent, Vec3 worldPos) { return spawn(tpl, parent, &worldPos); }
Object* Pool::Spawn(const Template& tpl, Object* parent) { return spawn(tpl, parent, nullptr); }

void Pool::Despawn(Object* o) {
    if (!o) return;
    Copy* c = find(o);
    if (!c) {
        log::warning("Pool::Despawn: '" + o->name + "' was not spawned from the pool; use Object::Destroy for it.");
        return;
    }
    if (!c->spawned) return;
    c->spawned = false;
    o->SetActive(false);
}

void Pool::DespawnAll() {
    sweep();
    // Collected first: deactivating an object may run code that spawns, and a growing vector would
    // break a loop over it.
    std::vector<Object*> live;
    for (auto& c : P().copies)
        if (c.spawned) live.push_back(c.obj.get());
    for (Object* o : live) Despawn(o);
}

bool Pool::IsSpawned(const Object* o) {
    Copy* c = find(o);
    return c && c->spawned;
}

size_t Pool::FreeCount(const std::string& templateName) {
    sweep();
    return static_cast<size_t>(std::count_if(P().copies.begin(), P().copies.end(),
                                             [&](const Copy& c) { return !c.spawned && c.templateName == templateName; }));
}

// The objects themselves stay as they are; Despawn no longer knows them and only logs a warning.
void Pool::Clear() { P().copies.clear(); }

} // namespace engine
