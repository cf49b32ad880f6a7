// The five cleaning mechanics the repair, cleaning and pet levels are built from. Each is a small
// object held by the scene component that plays it, with its values as fields (defaults are the
// usual ones); the level's own named operations call into it.
//
//   ScratchSurfaceStep  one erasable layer wiped, sprayed or sanded under a tool tip, bar filling
//   FoamSpotStep        a spray reveals foam spots near its nozzle
//   BrushSwirlStep      a brush scrubs foam into erasable swirls at authored markers
//   RagSwirlStep        a rag wipes several layers until their mean progress is high enough
//   ToolTray            tools wait on a tray; a press shows a heart, a wrong tool goes home
//
// SwirlChain holds the foam, brush and rag steps of one object together with the calls their
// tools make, and VehicleWash adds the scratch step of the scooter and the bicycle; TakeTool, BringToolIn and WhileDragged bind a step's tool the one way the levels do.
//
// Distances are world x-y distances between objects' pivots; "within R" includes R itself.
//
// Every step completes once: a second release in the same frame (a touch device reports one lift
// as a touch and as the mouse button), or a release of a tool still flying out after its step,
// finds the step over and does nothing, so the level's chain never runs a step twice.
#pragma once
#include "Rubfoil/Scripts/EraseProgress.h"
#include "Rubfoil/Scripts/Rubfoil.h"
#include "Scripts/GamePlay/SceneKit/SurfaceArt.h"
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class SoundManager;

enum class PassTest { Greater, AtLeast };
bool Passes(float value, float threshold, PassTest test);

// A frame holding a filled image whose fill shows a step's progress.
struct ProgressBar {
    engine::Object* frameProgress = nullptr;
    engine::Image* imgFill = nullptr;
    void Show() const;
    void Hide() const;
    void SetFill(float amount) const;
    float Fill() const;
};

// Where a level's chain of steps stands. A listener of a step acts only while its step is the
// current one, and each move on happens once, so a late or doubled event of a step that is over
// (see above) finds it over and does nothing.
class StepOrder {
public:
    explicit StepOrder(int first = 0) : _step(first) {}
    int current() const { return _step; }
    bool Is(int step) const { return _step == step; }
    void Enter(int step) { _step = step; }
    // From `from` on to the next step; false, and nothing changes, unless `from` is current.
    bool Advance(int from) {
        if (_step != from) return false;
        ++_step;
        return true;
    }

private:
    int _step;
};

namespace CleaningSteps {
SoundManager* Sfx();                                          // the game's one sound manager
engine::Vec3 At(const engine::Object* o);                     // world position; the origin when o is missing
float Distance(const engine::Object* a, const engine::Object* b);
bool Within(const engine::Object* a, const engine::Object* b, float radius);
// Mean erased fraction; an empty list counts as wiped, so a step over no layers can't hang.
float MeanProgress(const std::vector<RubfoilManager*>& layers);
void SetInput(RubfoilManager* layer, bool on);
// Input on, brush scale and tool tip: the layer erases under `tip` while the finger is down.
void Arm(RubfoilManager* layer, engine::Object* tip, engine::Vec2 scale);
engine::Object* SurfaceObject(const RubfoilManager* layer);   // the Card's own object
// Authoring: every image below parent, hidden ones included (none for a missing parent).
std::vector<engine::Image*> ImagesUnder(engine::Object* parent);

// An erasable layer under parent: the manager on its own object, with children "Card" (the
// surface logic), "ImageCard" (its picture, `size` canvas units) and "Progress" (the meter).
// Inside a template build its fields are set before it wakes; elsewhere it wakes at once.
struct LayerDef {
    std::string name = "Layer";
    engine::Vec2 pos;                                       // anchored in parent
    engine::Vec2 size{200, 200};
    std::shared_ptr<const RgbaImage> surface;
    bool cutOff = true;                                     // count only the art's opaque pixels
    std::shared_ptr<const EraseBrush> brush;                // null: a soft round brush
    engine::Vec2 brushScale{1, 1};
    float rotation = 0;
};
RubfoilManager* AddLayer(engine::Object& parent, const LayerDef& entry);
// A copy of a layer (art, brush, size) at a world point under parent, unrotated, shown.
RubfoilManager* CloneLayer(const RubfoilManager* tpl, engine::Object* parent, engine::Vec3 worldPos);
// A copy of a picture (its art, colour, size and scale) at a world point under parent, upright,
// shown, and never in the way of a press: a blob of soap or gel where the tool went.
engine::Image* StampImage(const engine::Image* tpl, engine::Object* parent, const std::string& name, engine::Vec3 worldPos);
} // namespace CleaningSteps

class ScratchSurfaceStep {
public:
    float threshold = 0.9f;
    PassTest test = PassTest::Greater;
    bool fillOnRelease = false;     // the release report also sets the bar
    bool showLayer = false;         // the set-up shows the layer
    ProgressBar bar;

    // Fill 0 and bar shown now; next frame (owned by owner) the handlers are bound and the layer
    // armed with tip and scale.
    void Begin(engine::Component* owner, RubfoilManager* layer, engine::Object* tip, engine::Vec2 scale,
               std::function<void()> done);
    // The release handler: true when this release completed the step.
    bool OnPause(const RubfoilManager* layer, float progress);
    void OnProgress(const RubfoilManager* layer, float progress);
    bool active() const { return _active; }
    RubfoilManager* layer() const { return _layer; }

private:
    RubfoilManager* _layer = nullptr;
    std::function<void()> _done;
    bool _active = false;
};

namespace CleaningSteps {
// A wipe as the car and the compact play it: more than `threshold` at a release finishes, and
// the release sets the bar too. `done` waits in `slot`, the owner's one pending hand-on that its
// other steps share; the completion runs whatever the slot holds then, once, and nothing after
// the owner is gone.
void BeginWipe(ScratchSurfaceStep& step, engine::Component* owner, std::function<void()>& slot, ProgressBar bar,
               float threshold, RubfoilManager* layer, engine::Object* tip, float scale, std::function<void()> done);
} // namespace CleaningSteps

class FoamSpotStep {
public:
    std::vector<engine::Image*>* spots = nullptr;   // hidden at the start
    float revealRadius = 0.3f;
    int releaseLimit = 7;                           // the release waits while more are hidden

    void Begin() { _active = true; }                // live from the start; again after a completion
    void Reveal(const engine::Object* nozzle);      // every spot within reach is shown
    bool Release(std::function<void()> done);       // true when this release completed the step
    int HiddenCount() const;
    bool active() const { return _active; }

private:
    bool _active = true;
};

class BrushSwirlStep {
public:
    std::vector<engine::Image*>* markers = nullptr;
    std::vector<engine::Image*>* foamSpots = nullptr;
    RubfoilManager* swirlTemplate = nullptr;
    engine::Object* swirlParent = nullptr;
    std::vector<RubfoilManager*>* swirls = nullptr;
    engine::Image* dirtOverlay = nullptr;
    float spawnRadius = 0.25f;
    float spacing = 0.2f;
    float foamRadius = 0.25f;
    int releaseLimit = 5;
    float fadeTime = 0.5f;

    void Begin() { _active = true; }                // live from the start; again after a completion
    void Scrub(engine::Object* brush);              // once per frame while the brush is dragged
    // true when this release completed the step: done, then afterDone, then the fades.
    bool Release(std::function<void()> done, std::function<void()> afterDone = {});
    int ShownMarkers() const;
    bool active() const { return _active; }

private:
    void FadeOut(engine::Image* img);
    bool _active = true;
    std::map<const engine::Image*, engine::TweenPtr> _fades;   // the fade running on each picture
};

class RagSwirlStep {
public:
    std::vector<RubfoilManager*>* layers = nullptr;
    float nearRadius = 0.35f;                       // <= 0: every surface stays on
    float threshold = 0.7f;
    PassTest test = PassTest::AtLeast;
    ProgressBar bar;

    void Begin(engine::Object* tip, float scale);
    void Fill();                                    // the bar from the mean progress
    void Near(const engine::Object* tip);           // only surfaces near the tip take erasing
    bool Release(std::function<void()> done);       // true when this release completed the step
    bool active() const { return _active; }

private:
    bool _active = false;
};

namespace CleaningSteps {
// The foam, scrub and wipe chain over one object (the scooter, the bicycle, the table): the
// spray's spots, the brush's swirls at the markers, and the rag over those swirls with the bar.
struct SwirlParts {
    std::vector<engine::Image*>* foamSpots = nullptr;
    std::vector<engine::Image*>* markers = nullptr;
    RubfoilManager* swirlTemplate = nullptr;
    engine::Object* swirlParent = nullptr;
    std::vector<RubfoilManager*>* swirls = nullptr;   // spawned by the brush, wiped by the rag
    engine::Image* dirtOverlay = nullptr;
    ProgressBar bar;
};
// Gives the three steps their shared parts; each keeps its own values (the usual ones unless the
// level sets others).
void BindSwirls(FoamSpotStep& foam, BrushSwirlStep& brush, RagSwirlStep& rag, const SwirlParts& parts);
} // namespace CleaningSteps

// The chain's steps with the operations the spray, the brush and the rag call, shared by whatever
// plays it (the scooter, the bicycle, the table level). The holder binds the steps' parts
// (BindSwirls) before the spray comes in, and names the set-up and completion checks itself.
class SwirlChain {
public:
    void ShowBot(engine::Object* nozzle);                   // on each drag of the spray
    void ShowXoayBot(engine::Object* brush);                // once per frame while the brush is dragged
    void OnProgressXoay();                                  // the bar from the swirls' mean progress
    void EnableXoay(engine::Object* tip);                   // only swirls near the tip take erasing
    void OnPauseScratchXoay(std::function<void()> done);    // the rag's release

    const FoamSpotStep& foamStep() const { return _foam; }
    const BrushSwirlStep& brushStep() const { return _brush; }

protected:
    FoamSpotStep _foam;
    BrushSwirlStep _brush;
    RagSwirlStep _rag;
};

// The scooter and the bicycle: besides the chain, one layer at a time wiped or sprayed off, its
// release and fill reports going to the step under way.
class VehicleWash : public SwirlChain {
public:
    void OnPauseQuet(const RubfoilManager* layer, float progress);   // the layer's release report
    void OnProgress(float progress);                                 // its fill report
    const ScratchSurfaceStep& scratchStep() const { return _scratch; }

protected:
    ScratchSurfaceStep _scratch;
};

namespace CleaningSteps {

// A step takes a tool: the previous step's listeners go, then `drag` runs on every drag event,
// `release` on each release and `press` (when given) on each press.
void TakeTool(DragItem* tool, std::function<void(bool)> drag, std::function<void()> release,
              std::function<void()> press = {});
// The tool flies in to `place`; once it stands its dragging is on and the step takes it as
// above. Nothing is bound once `owner` is gone.
void BringToolIn(engine::Component* owner, DragItem* tool, engine::Object* place, std::function<void(bool)> drag,
                 std::function<void()> release, std::function<void()> press = {});

// A tool whose pass the owner runs once per frame while it is dragged: `*dragging` (the owner's
// flag) follows the drag events and is cleared on release before `released` runs. Nothing runs
// once the owner is gone.
struct DragFlag {
    std::function<void(bool)> drag;
    std::function<void()> release;
};
DragFlag WhileDragged(engine::Component* owner, bool* dragging, std::function<void()> released);
void ScrubSound();                                            // the brush's press: "xoa" looped
} // namespace CleaningSteps

// Tools waiting on a tray: each flies in to its place and takes it as its start; a press shows
// the red heart on the expected tool and the broken one on any other, and a wrong tool released
// goes home. Tools outside the tray show nothing.
class ToolTray {
public:
    std::vector<DragItem*> tray;                    // a tool's index is its identity
    std::function<engine::Vec3(int)> place;         // tray place of tool i, world
    std::function<int()> expected;                  // the tool the level expects now
    bool flyHome = true;                            // false: jump home at once

    void LayOut(engine::Component* owner);
    int IndexOf(const DragItem* tool) const;
};
