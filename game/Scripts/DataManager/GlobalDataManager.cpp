/*
 * Looks the manager up in the world and holds it weakly, so a destroyed one is searched for again.
 */
#include "Scripts/DataManager/GlobalDataManager.h"

#include "engine/core/world.h"

GlobalDataManager* GlobalDataManager::Ins() {
    if (GlobalDataManager* g = _ins.get()) return g;
    GlobalDataManager* found = engine::World::get().FindFirst<GlobalDataManager>();
    _ins = engine::Weak<GlobalDataManager>(found);
    return found;
}

void GlobalDataManager::Awake() {
    GlobalDataManager* found = engine::World::get().FindFirst<GlobalDataManager>();
    // The world's first match wins; this object is cached only when the search finds none.
    _ins = engine::Weak<GlobalDataManager>(found ? found : this);
}

engine::Vec2 GlobalDataManager::CanvasSize() const {
    if (engine::Object* c = canvas.get()) return c->size();
    return {engine::kCanvasWidth, engine::kCanvasHeight};
}

float GlobalDataManager::CanvasScaleFactor() { return engine::Screen::canvasScale(); }
