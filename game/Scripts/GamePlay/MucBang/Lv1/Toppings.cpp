/*
 * Moves loose topping copies with the finger or mouse, switches them to baked looks on a signal,
 * and lends them out from pools. A release goes to the copy's listeners first, and only a copy
 * still loose afterwards is brought back into the play area. Copies listen for the baking signal
 * only while enabled.
 */
#include "Scripts/GamePlay/MucBang/Lv1/Toppings.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Extension/GameUtils.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/pool/pool.h"

using namespace engine;

namespace {
// Carries the copy only when the finger is near its current place. Held 0.2 above the finger, it
// keeps up with a step of up to 0.7 upwards but only 0.3 downwards; a faster finger leaves it
// behind until it comes close again.
void FollowRule(ToppingCopy& c) {
    Vec3 finger = GameExtension::PosTouch();
    Object* o = c.gameObject();
    if (Vec3::Distance2D(o->position(), finger) <= ToppingCopy::kFollowRadius) {
        c.StopEdgeSlide();
        o->setPosition({finger.x, finger.y + ToppingCopy::kHoldAbove, 0});
    }
}

// A copy let go where the pizza didn't take it stays loose; off the play area no finger could
// come close enough to carry it again. Every loose copy hears every release (a tap on the
// countdown too): judged once it rests with no popup open, so the medium rectangle that comes
// with a popup moves nothing.
void Released(ToppingCopy& c) {
    c.onDragItem.Invoke(false);
    // Checked after the listeners have run, as one of them may have placed or hidden the copy.
    if (c.enableDrag && c.gameObject()->activeInHierarchy()) c.KeepInPlayArea();
}
} // namespace

void ToppingCopy::Update() {
    if (!enableDrag) return;
    // With no touches down, or on the web, the mouse rules apply instead.
    const bool touches = input::touchSupported() && input::scene::touchCount() > 0 && !GameUtils::IsWeb();
    if (!touches) {
        if (input::scene::GetMouseButtonDown(0) || input::scene::GetMouseButton(0)) FollowRule(*this);
        if (input::scene::GetMouseButtonUp(0)) Released(*this);
        return;
    }
    for (int i = 0; i < input::scene::touchCount(); ++i) {
        if (!enableDrag) return;   // a release may have placed it
        TouchPhase ph = input::scene::GetTouch(i).phase;
        if (ph == TouchPhase::Began || ph == TouchPhase::Moved || ph == TouchPhase::Stationary) FollowRule(*this);
        else Released(*this);
    }
}

void ThitPizza::SetSong() { if (imgThit) imgThit->sprite = sprSong; }
void ThitPizza::SetChin() { if (imgThit) imgThit->sprite = sprChin; }

void ThitPizza::OnEnable() {
    ToppingCopy::OnEnable();
    Signals::Get<SetPizzaChinSignals>().AddListener(this, &ThitPizza::SetChin);
}
// Undoes OnEnable, so a copy that is switched off doesn't hear the signal and re-enabling doesn't
// add a second listener.
void ThitPizza::OnDisable() { Signals::Get<SetPizzaChinSignals>().RemoveListener(this, &ThitPizza::SetChin); }

// The id must be stored even without an image, since the pizza matches the drop by it. The size
// follows the sprite because shrimps come in different sizes.
void TomPizza::Init(int idTom, SpriteRef sprTom) {
    GameExtension::Show(gameObject());
    id = idTom;
    if (!imgTom) return;
    imgTom->sprite = std::move(sprTom);
    if (imgTom->sprite) imgTom->SetNativeSize();
}

void TomPizza::SetChin() {
    // An id with no baked look keeps the raw one.
    if (!imgTom || id < 0 || id >= static_cast<int>(sprChin.size())) return;
    imgTom->sprite = sprChin[static_cast<size_t>(id)];
}

void TomPizza::OnEnable() {
    ToppingCopy::OnEnable();
    Signals::Get<SetPizzaChinSignals>().AddListener(this, &TomPizza::SetChin);
}
void TomPizza::OnDisable() { Signals::Get<SetPizzaChinSignals>().RemoveListener(this, &TomPizza::SetChin); }

// Copies destroyed or returned elsewhere are dropped from the list first, or they would still
// count against the capacity. With capacity 5 and five copies out, the result is null.
Object* LeanPool::Spawn(Vec3 worldPos) {
    std::erase_if(_out, [](const Weak<Object>& w) { return !w.get() || !Pool::IsSpawned(w.get()); });
    if (capacity > 0 && static_cast<int>(_out.size()) >= capacity) {
        log::warning("LeanPool '" + gameObject()->name + "': all " + std::to_string(capacity) + " copies are out; despawn one first.");
        return nullptr;
    }
    if (!prefab) {
        log::error("LeanPool '" + gameObject()->name + "' has no prefab to spawn.");
        return nullptr;
    }
    Object* o = Pool::Spawn(prefab, gameObject(), worldPos);
    if (!o) return nullptr;
    // A reused copy may still carry a rotation from its last use.
    o->localRotation = 0;
    _out.emplace_back(o);
    return o;
}

void LeanPool::DespawnAll() {
    for (auto& w : _out)
        if (Object* o = w.get()) Pool::Despawn(o);
    _out.clear();
}

// Skips stale entries instead of removing them, as the method is const.
int LeanPool::spawnedCount() const {
    int n = 0;
    for (auto& w : _out)
        if (w.get() && Pool::IsSpawned(w.get())) ++n;
    return n;
}
