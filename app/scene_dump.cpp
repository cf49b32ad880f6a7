/*
 * Walks the live object tree depth first and writes it out as indented JSON. The scene and
 * persistent roots are not listed themselves, only what hangs below them. Objects and components
 * marked destroyed but still attached are left out, along with everything under such an object.
 */
#include "scene_dump.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui.h"

using nlohmann::json;

namespace {
json dumpObject(const engine::Object* o) {
    // nlohmann::json sorts object keys by name, so the order of the assignments below doesn't show
    // in the file.
    json j;
    j["name"] = o->name;
    j["path"] = o->path();
    j["active"] = o->activeInHierarchy();
    j["activeSelf"] = o->activeSelf();
    engine::Vec3 p = o->position();
    j["position"] = {p.x, p.y, p.z};
    j["anchoredPosition"] = {o->anchoredPosition.x, o->anchoredPosition.y};
    engine::Vec2 s = o->size();
    j["size"] = {s.x, s.y};
    j["rotation"] = o->worldRotation();
    const auto* g = o->GetComponent<engine::Graphic>();
    j["alpha"] = g ? g->alpha() : 1.0f;
    json comps = json::array();
    for (int i = 0; i < o->componentCount(); ++i)
        if (!o->componentAt(i)->isDestroyed()) comps.push_back(o->componentAt(i)->typeName());
    j["components"] = comps;
    // Starts as an explicit array so that an object without children gives [] and not null.
    json kids = json::array();
    for (int i = 0; i < o->childCount(); ++i)
        if (!o->child(i)->isDestroyed()) kids.push_back(dumpObject(o->child(i)));
    j["children"] = kids;
    return j;
}
json dumpChildren(const engine::Object* root) {
    json a = json::array();
    for (int i = 0; i < root->childCount(); ++i)
        if (!root->child(i)->isDestroyed()) a.push_back(dumpObject(root->child(i)));
    return a;
}
} // namespace

json DumpScene() {
    auto& w = engine::World::get();
    // Each inner pair starts with a string, which makes the library build an object here and not
    // an array of arrays.
    return {{"scene", dumpChildren(w.sceneRoot())}, {"persistent", dumpChildren(w.persistentRoot())}};
}

bool WriteSceneDump(const std::string& path) {
    return engine::data::writeFileAtomic(path, DumpScene().dump(2) + "\n");
}
