/*
 * Runs the steps of a cleaning level: wiping a scratch layer, spraying foam spots, brushing swirls
 * in and rubbing them out with a rag. Drags feed a step's Reveal, Scrub, Fill or Near, and letting
 * go asks whether enough is done; if so the step clears _active and then calls the caller's
 * callback, so it fires once. The three swirl steps share lists through BindSwirls: the brush adds
 * layers to the list that the rag later arms and measures, so the rag has to begin after the
 * brush. Callbacks hold their owner weakly but steps and flags by plain pointer, so those must
 * live as long as the owner.
 */
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include <algorithm>
#include <limits>
#include <map>

using namespace engine;

// The tests differ only at the threshold itself: 0.9 against 0.9 fails with Greater and passes
// otherwise.
bool Passes(float value, float threshold, PassTest test) {
    return test == PassTest::Greater ? value > threshold : value >= threshold;
}

// ---- progress bar ---------------------------------------------------------------------------

void ProgressBar::Show() const { if (frameProgress) frameProgress->SetActive(true); }
void ProgressBar::Hide() const { if (frameProgress) frameProgress->SetActive(false); }
void ProgressBar::SetFill(float amount) const { if (imgFill) imgFill->fillAmount = Clamp01(amount); }
float ProgressBar::Fill() const { return imgFill ? imgFill->fillAmount : 0; }

// ---- helpers --------------------------------------------------------------------------------

namespace CleaningSteps {

SoundManager* Sfx() { return SoundManager::Instance(); }
Vec3 At(const Object* o) { return o ? o->position() : Vec3{}; }

float Distance(const Object* a, const Object* b) {
    // A missing object counts as infinitely far, so Within is false for any finite radius and
    // callers need no null check of their own.
    if (!a || !b) return std::numeric_limits<float>::infinity();
    return Vec3::Distance2D(a->position(), b->position());
}

bool Within(const Object* a, const Object* b, float radius) { return Distance(a, b) <= radius; }

float MeanProgress(const std::vector<RubfoilManager*>& layers) {
    // No layers counts as finished, which lets a rag step with nothing to rub end on release.
    if (layers.empty()) return 1;
    float sum = 0;
    for (RubfoilManager* l : layers)
        if (l && l->Progress) sum += l->Progress->currentProgress();
    // Layers that are null or have no Progress add 0 but still count: 1.0, 0.5 and a null give
    // 0.5.
    return sum / static_cast<float>(layers.size());
}

void SetInput(RubfoilManager* layer, bool on) {
    if (layer && layer->Card) layer->Card->InputEnabled = on;
}

void Arm(RubfoilManager* layer, Object* tip, Vec2 scale) {
    if (!layer || !layer->Card) return;
    layer->Card->InputEnabled = true;
    layer->Card->BrushScale = scale;
    // Held weakly, so the layer does not keep the tip alive.
    layer->Card->toolScratch = Weak<Object>(tip);
}

Object* SurfaceObject(const RubfoilManager* layer) {
    return layer && layer->Card ? layer->Card->gameObject() : nullptr;
}

std::vector<Image*> ImagesUnder(Object* parent) {
    std::vector<Image*> images;
    if (parent)
        for (Image* im : parent->GetComponentsInChildren<Image>(true))
            if (im->gameObject() != parent) images.push_back(im);
    return images;
}

RubfoilManager* AddLayer(Object& parent, const LayerDef& entry) {
    // The scope lasts until the function returns, so every manager field has to be set before
    // then.
    BuildScope scope;   // the manager must see its fields when it wakes
    Object* root = Object::Create(entry.name, &parent);
    root->anchoredPosition = entry.pos;
    root->sizeDelta = entry.size;
    root->localRotation = entry.rotation;
    Object* card = Object::Create("Card", root);
    card->sizeDelta = entry.size;
    Rubfoil* rf = card->AddComponent<Rubfoil>();
    Object* image = Object::Create("ImageCard", root);
    image->sizeDelta = entry.size;
    image->AddComponent<RubfoilImage>();   // here already, so a template can set its colour
    Object* meter = Object::Create("Progress", root);
    EraseProgress* ep = meter->AddComponent<EraseProgress>();
    RubfoilManager* m = root->AddComponent<RubfoilManager>();
    m->Card = rf;
    m->Progress = ep;
    m->ImageCard = image;
    m->ScratchSurfaceSprite = entry.surface;
    m->ScratchSurfaceSpriteHasAlpha = entry.cutOff;
    m->EraseTexture = entry.brush;
    m->EraseTextureScale = entry.brushScale;
    return m;
}

// Copies the look of tpl, which must not be null, but not its rotation or children. Touch is off
// so that stamps do not take the finger from the tools.
Image* StampImage(const Image* tpl, Object* parent, const std::string& name, Vec3 worldPos) {
    Object* copy = Object::Create(name, parent);
    copy->sizeDelta = tpl->gameObject()->sizeDelta;
    copy->localScale = tpl->gameObject()->localScale;
    Image* im = copy->AddComponent<Image>();
    im->sprite = tpl->sprite;
    im->color = tpl->color;
    im->preserveAspect = tpl->preserveAspect;
    im->raycastTarget = false;
    // Placed in world space after parenting, so the stamp lands on worldPos and stands upright
    // however the parent is placed or turned.
    copy->setPosition(worldPos);
    copy->setWorldRotation(0);
    copy->SetActive(true);
    return im;
}

// Builds a new layer from the template's settings instead of copying its objects, so wiping done
// on the template is not carried over. Returns null if the template or the parent is missing.
RubfoilManager* CloneLayer(const RubfoilManager* tpl, Object* parent, Vec3 worldPos) {
    if (!tpl || !parent) return nullptr;
    LayerDef s;
    s.name = tpl->gameObject()->name + "(Clone)";
    // The picture's size is preferred, as the root may have been given another one.
    s.size = tpl->ImageCard ? tpl->ImageCard->size() : tpl->gameObject()->size();
    s.surface = tpl->ScratchSurfaceSprite;
    s.cutOff = tpl->ScratchSurfaceSpriteHasAlpha;
    s.brush = tpl->EraseTexture;
    s.brushScale = tpl->EraseTextureScale;
    RubfoilManager* m = AddLayer(*parent, s);
    Object* o = m->gameObject();
    o->setPosition({worldPos.x, worldPos.y, 0});
    o->setWorldRotation(0);
    o->SetActive(true);
    return m;
}

} // namespace CleaningSteps

using namespace CleaningSteps;

// ---- scratch surface ------------------------------------------------------------------------

void ScratchSurfaceStep::Begin(Component* owner, RubfoilManager* layer, Object* tip, Vec2 scale,
                               std::function<void()> done) {
    _layer = layer;
    // Replaces any callback still waiting from an earlier Begin; that one will not be called.
    _done = std::move(done);
    _active = true;
    bar.SetFill(0);
    bar.Show();
    if (showLayer && layer) layer->gameObject()->SetActive(true);
    Weak<Component> w(owner);
    Weak<RubfoilManager> wl(layer);
    Weak<Object> wt(tip);
    // Listeners and brush are hooked up a frame later, once the layer has been switched on. If the
    // owner, the layer or its Progress is gone by then, nothing is attached.
    GameExtension::WaitNewFrame(owner, [this, w, wl, wt, scale] {
        RubfoilManager* l = wl.get();
        if (!w || !l || !l->Progress) return;
        l->Progress->OnPause.AddListener([this, w, l](float p) { if (w) OnPause(l, p); });
        l->Progress->OnProgress.AddListener([this, w, l](float p) { if (w) OnProgress(l, p); });
        Arm(l, wt.get(), scale);
    });
}

bool ScratchSurfaceStep::OnPause(const RubfoilManager* layer, float progress) {
    // Listeners stay on a layer after its step ends, so reports from earlier layers still arrive
    // and are dropped here.
    if (!_active || layer != _layer) return false;
    if (fillOnRelease) bar.SetFill(progress);
    if (!Passes(progress, threshold, test)) return false;
    _active = false;
    if (_layer) _layer->gameObject()->SetActive(false);
    bar.Hide();
    // The callback is moved out and the member cleared before the call, because it may Begin the
    // next step on this same object and store a new callback there.
    auto done = std::move(_done);
    _done = nullptr;
    if (done) done();
    return true;
}

void ScratchSurfaceStep::OnProgress(const RubfoilManager* layer, float progress) {
    if (!_active || layer != _layer) return;
    bar.SetFill(progress);
}

// Starts a wipe whose callback is kept in the caller's `slot`. The slot is reached by plain
// pointer after a check that the owner is alive, so it must be a field of the owner or outlive it.
void CleaningSteps::BeginWipe(ScratchSurfaceStep& step, Component* owner, std::function<void()>& slot, ProgressBar bar,
                              float threshold, RubfoilManager* layer, Object* tip, float scale, std::function<void()> done) {
    slot = std::move(done);
    step.threshold = threshold;
    step.test = PassTest::Greater;
    step.fillOnRelease = true;
    // Set before Begin, which empties and shows the bar.
    step.bar = bar;
    Weak<Component> w(owner);
    std::function<void()>* held = &slot;
    step.Begin(owner, layer, tip, {scale, scale}, [w, held] {
        if (!w) return;
        // Emptied before the call so that the callback can start another wipe with the same slot.
        auto d = std::move(*held);
        *held = nullptr;
        if (d) d();
    });
}

// ---- foam spots -----------------------------------------------------------------------------

void FoamSpotStep::Reveal(const Object* nozzle) {
    // Only hidden spots near the nozzle are switched on, so passing over a spot again changes
    // nothing.
    if (!_active || !spots || !nozzle) return;
    for (Image* s : *spots)
        if (s && !s->gameObject()->activeSelf() && Within(s->gameObject(), nozzle, revealRadius))
            s->gameObject()->SetActive(true);
}

int FoamSpotStep::HiddenCount() const {
    int n = 0;
    if (spots)
        for (Image* s : *spots) n += s && !s->gameObject()->activeSelf();
    return n;
}

bool FoamSpotStep::Release(std::function<void()> done) {
    // A few missed spots are forgiven: with releaseLimit 2, three hidden spots keep the step going
    // and two end it.
    if (!_active || HiddenCount() > releaseLimit) return false;
    _active = false;
    // The missed spots appear before the callback, so what follows starts with full foam.
    if (spots)
        for (Image* s : *spots)
            if (s) s->gameObject()->SetActive(true);
    if (done) done();
    return true;
}

// ---- brush swirls ---------------------------------------------------------------------------

int BrushSwirlStep::ShownMarkers() const {
    int n = 0;
    if (markers)
        for (Image* m : *markers) n += m && m->gameObject()->activeSelf();
    return n;
}

void BrushSwirlStep::FadeOut(Image* img) {
    if (!img || !img->gameObject()->activeSelf()) return;
    // One fade at a time per picture: a brush resting on a spot keeps it fading, not restarting.
    TweenPtr& running = _fades[img];
    if (running && running->IsActive()) return;
    // Weak, as the picture may be gone before the fade ends. Switching it off at the end makes the
    // check at the top skip it from then on.
    Weak<Object> wo(img->gameObject());
    running = tw::Fade(img, 0, fadeTime)->OnComplete([wo] { if (Object* x = wo.get()) x->SetActive(false); });
}

void BrushSwirlStep::Scrub(Object* brush) {
    if (!_active || !brush) return;
    if (markers && swirls && swirlTemplate && swirlParent) {
        // Distance from the brush to the nearest swirl. With none laid yet it counts as 1, so the
        // first swirl is allowed as long as spacing is at most 1; later ones must keep that
        // spacing.
        float posMin = 1;
        if (!swirls->empty()) {
            posMin = std::numeric_limits<float>::infinity();
            for (RubfoilManager* s : *swirls)
                if (s) posMin = std::min(posMin, Distance(brush, s->gameObject()));
        }
        for (Image* m : *markers) {
            if (!m || !Within(m->gameObject(), brush, spawnRadius) || posMin < spacing) continue;
            RubfoilManager* copy = CloneLayer(swirlTemplate, swirlParent, brush->position());
            if (!copy) continue;
            // The brush must not wipe out the swirl it has just laid; RagSwirlStep::Begin turns
            // input on again through Arm.
            SetInput(copy, false);
            // Hidden only once the clone exists, so a failed clone leaves the marker for a later
            // pass. Release counts the markers still shown.
            m->gameObject()->SetActive(false);
            swirls->push_back(copy);
        }
    }
    if (foamSpots)
        for (Image* s : *foamSpots)
            if (s && Within(s->gameObject(), brush, foamRadius)) FadeOut(s);
}

bool BrushSwirlStep::Release(std::function<void()> done, std::function<void()> afterDone) {
    if (!_active || ShownMarkers() > releaseLimit) return false;
    _active = false;
    // Both callbacks run before the leftover foam and the dirt start to fade, so the next step
    // does not wait for the fades.
    if (done) done();
    if (afterDone) afterDone();
    if (foamSpots)
        for (Image* s : *foamSpots) FadeOut(s);
    if (dirtOverlay) tw::Fade(dirtOverlay, 0, fadeTime);
    return true;
}

// ---- rag swirls -----------------------------------------------------------------------------

void RagSwirlStep::Begin(Object* tip, float scale) {
    _active = true;
    // The bar is emptied but not shown here; showing it is up to the caller.
    bar.SetFill(0);
    if (!layers) return;
    for (RubfoilManager* l : *layers) {
        Arm(l, tip, {scale, scale});
        // With a nearRadius, the surfaces start switched off and Near turns on those close to the
        // tip, while the pictures stay visible. With 0, Near does nothing and the surfaces are
        // left as they are.
        if (nearRadius > 0) {
            if (Object* s = SurfaceObject(l)) s->SetActive(false);
            if (l && l->ImageCard) l->ImageCard->SetActive(true);
        }
    }
}

void RagSwirlStep::Fill() {
    if (!_active || !layers) return;
    bar.SetFill(MeanProgress(*layers));
}

void RagSwirlStep::Near(const Object* tip) {
    if (!_active || !layers || nearRadius <= 0) return;
    // Surfaces out of reach are switched off again on each call, and a null tip switches them all
    // off. SurfaceObject is null for a null layer, so `l` is valid inside.
    for (RubfoilManager* l : *layers)
        if (Object* s = SurfaceObject(l)) s->SetActive(Within(l->gameObject(), tip, nearRadius));
}

bool RagSwirlStep::Release(std::function<void()> done) {
    if (!_active || !layers) return false;
    // Judged on the mean, so a swirl rubbed clean can make up for one barely touched.
    if (!Passes(MeanProgress(*layers), threshold, test)) return false;
    _active = false;
    // The layers are only hidden; they stay in the shared list.
    for (RubfoilManager* l : *layers)
        if (l) l->gameObject()->SetActive(false);
    bar.Hide();
    if (done) done();
    return true;
}

// ---- tool tray ------------------------------------------------------------------------------

int ToolTray::IndexOf(const DragItem* tool) const {
    for (size_t i = 0; i < tray.size(); ++i)
        if (tray[i] == tool) return static_cast<int>(i);
    return -1;
}

// Flies each tool to its place and wires up the answers to press and release. A null entry is
// skipped but keeps its index, so `expected` and `place` count tray slots, not tools. Each call
// adds further listeners, so lay a tray out once.
void ToolTray::LayOut(Component* owner) {
    Weak<Component> w(owner);
    for (size_t i = 0; i < tray.size(); ++i) {
        DragItem* tool = tray[i];
        if (!tool) continue;
        const int index = static_cast<int>(i);
        Weak<DragItem> wt(tool);
        tool->SetDrag(true);
        const Vec3 home = place ? place(index) : tool->gameObject()->position();
        GameExtension::MoveItemIn(tool, home, [wt] {
            if (DragItem* t = wt.get()) t->SetPosInit();
        });
        // Home is the tray place from the start of the fly-in: a tool caught on its way in
        // goes back there, not to the off-screen point it came from.
        tool->positionInit = {home.x, home.y};
        tool->onPointerDown.AddListener([this, w, index] {
            Component* o = w.get();
            if (!o) return;
            // Asked at the moment of the press, so the right tool changes as the level moves on.
            // If `expected` returns 2, slot 2 gets TymDo and the others TymVo; without `expected`
            // every tool gets TymVo.
            bool right = expected && expected() == index;
            GameExtension::ShowTymWithCallBack(o, right ? TypeTym::TymDo : TypeTym::TymVo);
        });
        tool->onPointerUp.AddListener([this, w, wt, index] {
            DragItem* t = wt.get();
            // The expected tool is left where it was dropped, for the current step to deal with;
            // any other goes home, flying or at once.
            if (!w || !t || (expected && expected() == index)) return;
            if (flyHome) GameExtension::MoveItem(t, Vec3(t->positionInit));
            else t->ResetPos();
        });
    }
}

// ---- the swirl chain ------------------------------------------------------------------------

void CleaningSteps::BindSwirls(FoamSpotStep& foam, BrushSwirlStep& brush, RagSwirlStep& rag, const SwirlParts& parts) {
    foam.spots = parts.foamSpots;
    brush.markers = parts.markers;
    brush.foamSpots = parts.foamSpots;
    brush.swirlTemplate = parts.swirlTemplate;
    brush.swirlParent = parts.swirlParent;
    // The same list as rag.layers below: swirls added by the brush are seen by the rag without
    // being handed over. Only pointers are stored, so the lists must outlive the steps.
    brush.swirls = parts.swirls;
    brush.dirtOverlay = parts.dirtOverlay;
    rag.layers = parts.swirls;
    rag.bar = parts.bar;
}

void SwirlChain::ShowBot(Object* nozzle) { _foam.Reveal(nozzle); }
void SwirlChain::ShowXoayBot(Object* brush) { _brush.Scrub(brush); }
void SwirlChain::OnProgressXoay() { _rag.Fill(); }
void SwirlChain::EnableXoay(Object* tip) { _rag.Near(tip); }
// Whether the step ended is not returned; the caller learns it only from `done` being called.
void SwirlChain::OnPauseScratchXoay(std::function<void()> done) { _rag.Release(std::move(done)); }

void VehicleWash::OnPauseQuet(const RubfoilManager* layer, float progress) { _scratch.OnPause(layer, progress); }
// This report names no layer, so the step's own is passed to meet its layer check.
void VehicleWash::OnProgress(float progress) { _scratch.OnProgress(_scratch.layer(), progress); }

// ---- tools taken by a step ------------------------------------------------------------------

void CleaningSteps::TakeTool(DragItem* tool, std::function<void(bool)> drag, std::function<void()> release,
                             std::function<void()> press) {
    if (!tool) return;
    // Cleared before the new handlers go on, so that those of an earlier step do not answer as
    // well.
    ClearEvents(tool);
    // Empty handlers are left out, since calling an empty std::function throws.
    if (drag) tool->onDragItem.AddListener(std::move(drag));
    if (release) tool->onPointerUp.AddListener(std::move(release));
    if (press) tool->onPointerDown.AddListener(std::move(press));
}

void CleaningSteps::BringToolIn(Component* owner, DragItem* tool, Object* place, std::function<void(bool)> drag,
                                std::function<void()> release, std::function<void()> press) {
    Weak<Component> w(owner);
    Weak<DragItem> t(tool);
    // The handlers are attached on arrival, so the step does not react to the tool while it flies
    // in. A null place sends the tool to the world origin.
    GameExtension::MoveItemIn(tool, At(place), [w, t, drag = std::move(drag), release = std::move(release),
                                                press = std::move(press)] {
        DragItem* item = t.get();
        if (!w.get() || !item) return;
        item->SetDrag(true);
        TakeTool(item, drag, release, press);
    });
}

CleaningSteps::DragFlag CleaningSteps::WhileDragged(Component* owner, bool* dragging, std::function<void()> released) {
    // Makes a pair of handlers, one for dragging and one for release, that keep *dragging up to
    // date. The flag is written only while the owner lives, so it should be one of the owner's
    // fields.
    Weak<Component> w(owner);
    return {[w, dragging](bool on) {
                if (w.get()) *dragging = on;
            },
            [w, dragging, released = std::move(released)] {
                if (!w.get()) return;
                *dragging = false;
                // Runs after the flag is cleared, so code called here already sees the drag as
                // over.
                if (released) released();
            }};
}

void CleaningSteps::ScrubSound() { Sfx()->PlayGameSound(Sound::xoa, true); }
