// Object pool: copies of a template handed out and taken back instead of built and destroyed.
// A copy is never handed out twice; despawning is idempotent; despawning something that is not
// a pooled copy is logged and ignored.
#pragma once
#include "engine/core/object.h"

namespace engine {

struct Pool {
    // A copy of tpl under parent (scene root when null) at the world position, active.
    static Object* Spawn(const Template& tpl, Object* parent, Vec3 worldPos);
    static Object* Spawn(const Template& tpl, Object* parent = nullptr);
    static void Despawn(Object* o);        // deactivated and kept for the next Spawn
    static void DespawnAll();
    static bool IsSpawned(const Object* o);
    static size_t FreeCount(const std::string& templateName);
    static void Clear();                   // forgets everything (tests)
};

} // namespace engine
