// What the screen flash and the heart feedback have in common: a pooled overlay that fades one
// image in, holds it, fades it out and goes back to the pool, 0.4 s in all with the defaults.
#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>

class GlobalDataManager;

class FadePanel : public engine::Component {
public:
    engine::SequencePtr flashSequence;   // the running fade; a new show kills it
    float fadeInTime = 0.15f;
    float maxOpacityTime = 0.1f;
    float fadeOutTime = 0.15f;

    void Close();                        // back to the pool

    void OnDisable() override;

protected:
    // The panel P of a copy from the pool of the scene's template (`scene` of the global data
    // manager), or of `builtIn` when the scene gives none, on top of everything. Null when the
    // pool can't make one.
    template <class P>
    static P* Spawn(engine::Template GlobalDataManager::*scene, const engine::Template& builtIn) {
        engine::Object* o = SpawnObject(scene, builtIn);
        return o ? o->GetComponent<P>() : nullptr;
    }
    static engine::Object* SpawnObject(engine::Template GlobalDataManager::*scene, const engine::Template& builtIn);
    // For the built-in templates: the root covers its parent on overlay `layer` and carries the
    // panel P; its one image, `imageName`, starts transparent and lets touches through.
    template <class P>
    static P* BuildOverlay(engine::Object& root, int layer, const char* imageName, engine::Image*& image) {
        root.stretchToParent();
        root.AddComponent<engine::Overlay>()->layer = layer;
        P* p = root.AddComponent<P>();
        engine::Object* o = engine::Object::Create(imageName, &root);
        image = o->AddComponent<engine::Image>();
        image->color = engine::Color::white().withAlpha(0);
        image->raycastTarget = false;
        return p;
    }
    // From alpha 0 to 1 in fadeInTime, then `done` (when given), a hold of maxOpacityTime, back
    // to 0 in fadeOutTime, then Close. Without an image, `done` runs at once and the panel closes.
    void FadeInAndOut(engine::Image* image, std::function<void()> done);
};
