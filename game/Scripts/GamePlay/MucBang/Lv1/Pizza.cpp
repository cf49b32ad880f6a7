/*
 * Runs the pizza through its steps: a layer is rubbed out from under its cover, toppings are
 * spawned and dropped onto spots, and the raw sprites are swapped for baked ones. The rubbing and
 * topping steps keep their callback in one shared _done, so starting a step replaces the callback
 * of the one before. Rubbing ends through the layer's meter events, a topping step when its last
 * spot is filled. Init must run before a round, because it frees the copies, shows the spots again
 * and refills the list of shrimp ids.
 */
#include "Scripts/GamePlay/MucBang/Lv1/Pizza.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include "Rubfoil/Scripts/EraseProgress.h"

#include "engine/random/random.h"

#include <algorithm>

using namespace engine;

// Brings back the raw, empty pizza for a new round. _listening is kept on purpose: the meters
// still hold their listeners, and forgetting that would bind them twice.
void Pizza::Init() {
    isDragDoneXucXich = isDragDoneTom = true;
    _lsTomId.clear();
    for (const NguyenLieuInfo& t : tomInfo) _lsTomId.push_back(t.id);
    for (auto* list : {&xucXichInfo, &tomInfo})
        for (NguyenLieuInfo& s : *list) GameExtension::Show(s.rect);
    for (LeanPool* pool : {leanXucXich, leanTom})
        if (pool) pool->DespawnAll();
    // One copy per spot. An empty spot list gives 0, which the pool reads as no limit, but
    // AnySpotShown is then false and stops the spawn first.
    if (leanXucXich) leanXucXich->capacity = static_cast<int>(xucXichInfo.size());
    if (leanTom) leanTom->capacity = static_cast<int>(tomInfo.size());
    _xucXich = nullptr;
    tomPizza = nullptr;
    for (Object* o : {leanXucXich ? leanXucXich->gameObject() : nullptr, leanTom ? leanTom->gameObject() : nullptr,
                      sotCaChua, chess, rau, nam, oliu})
        GameExtension::Hide(o);
    if (imgPizza) imgPizza->sprite = pizzaSong;
    if (imgSotCaChua) imgSotCaChua->sprite = sotCaChuaSong;
    if (imgChess) imgChess->sprite = chessSong;
    HideScratchCaChua();
    HideScratchess();
}

void Pizza::SetParentPizza(Object* parent, Vec2 pos, int siblingIndex) {
    SetParentPizza(parent, siblingIndex);
    SetAnchorPos(pos);
}

void Pizza::SetParentPizza(Object* parent, int siblingIndex) {
    gameObject()->SetParent(parent, true);
    gameObject()->SetSiblingIndex(siblingIndex);
}

void Pizza::InitScratchSotCaChua(std::function<void()> done, float scale) {
    InitScratch(scCachua, sotCaChua, imgSotCaChua, std::move(done), scale);
}

void Pizza::InitScratchChess(std::function<void()> done, float scale) {
    InitScratch(scChess, chess, imgChess, std::move(done), scale);
}

void Pizza::InitScratch(RubfoilManager* layer, Object* layerObj, Image* img, std::function<void()> done, float scale) {
    _done = std::move(done);
    // Hidden until the cover is up, or the finished layer would flash for a frame.
    if (img) GameExtension::ChangeAlpha(img, 0);
    GameExtension::Show(layerObj);
    if (layer) GameExtension::Show(layer->gameObject());
    if (imgFill) imgFill->fillAmount = 0;
    GameExtension::Show(frameProgress);
    _progressQuet = 0;
    // The waits and listeners can outlive the pizza or the image, so they hold weak references and
    // do nothing once the target is gone.
    Weak<Pizza> self(this);
    Weak<Image> image(img);
    GameExtension::WaitNewFrame(this, [self, layer, image, scale] {
        Pizza* p = self.get();
        if (!p) return;
        // Binds a layer once only. A second binding would run _done twice for one release.
        if (layer && layer->Progress &&
            std::find(p->_listening.begin(), p->_listening.end(), layer) == p->_listening.end()) {
            p->_listening.push_back(layer);
            layer->Progress->OnProgress.AddListener([self](float v) { if (Pizza* q = self.get()) q->OnEraseProgress(v); });
            layer->Progress->OnPause.AddListener([self](float v) { if (Pizza* q = self.get()) q->OnPauseQuet(v); });
        }
        if (layer && layer->Card) layer->Card->BrushScale = {scale, scale};
        GameExtension::WaitTimeout(p, [image] { if (Image* i = image.get()) GameExtension::ChangeAlpha(i, 1); }, 0.1f);
    });
}

// Keeps the rounded percentage for OnPauseQuet to judge. The sound starts only when that
// percentage has grown and nothing else is playing, so rubbing over bare places stays silent.
void Pizza::OnEraseProgress(float progress) {
    int p = static_cast<int>(GameExtension::RoundHalfEven(static_cast<double>(progress) * 100.0));
    SoundManager* sm = SoundManager::Instance();
    if (p > _progressQuet && !sm->IsSoundPlaying()) sm->PlayGameSound(Sound::ve_sot, true);
    _progressQuet = p;
    if (imgFill) imgFill->fillAmount = progress;
}

void Pizza::OnPauseQuet(float) {
    SoundManager::Instance()->OffSound();
    // Judged by the last stored percentage, not by the argument. The limit itself is not enough:
    // 0.904 rounds to 90 and leaves the step open, 0.91 gives 91 and ends it.
    if (_progressQuet <= kDoneAbovePercent) return;
    GameExtension::Hide(frameProgress);
    if (_done) _done();
}

void Pizza::HideScratchCaChua() { if (scCachua) GameExtension::Hide(scCachua->gameObject()); }
void Pizza::HideScratchess() { if (scChess) GameExtension::Hide(scChess->gameObject()); }
void Pizza::ShowPosThit() { if (leanXucXich) GameExtension::Show(leanXucXich->gameObject()); }
void Pizza::ShowPosTom() { if (leanTom) GameExtension::Show(leanTom->gameObject()); }

void Pizza::MovePizza(Vec2 from, Vec2 to, std::function<void()> moveDone) {
    // Stops a move still running, or two sequences would pull at the same anchor.
    if (_sqPizza) _sqPizza->Kill();
    SetAnchorPos(from);
    _sqPizza = tw::Seq(this);
    _sqPizza->Append(tw::AnchorPos(gameObject(), to, 0.5f));
    _sqPizza->AppendCallback([moveDone = std::move(moveDone)] { if (moveDone) moveDone(); });
}

// A spot's own active flag marks it as free, so the answer holds even while the pool object above
// it is hidden. A spot without an outline counts as filled.
bool Pizza::AnySpotShown(const std::vector<NguyenLieuInfo>& spots) const {
    return std::any_of(spots.begin(), spots.end(), [](const NguyenLieuInfo& s) { return s.rect && s.rect->activeSelf(); });
}

template <class Copy>
Copy* Pizza::SpawnCopy(LeanPool* pool, Vec3 pos) {
    Object* o = pool ? pool->Spawn({pos.x, pos.y, 0}) : nullptr;
    return o ? o->GetComponent<Copy>() : nullptr;
}

// Makes the copy draggable and routes its releases to the given handler, through a weak reference
// to the pizza.
void Pizza::Carry(ToppingCopy* copy, void (Pizza::*onRelease)(bool)) {
    copy->SetDrag(true);
    copy->onDragItem.RemoveAllListeners();   // a pooled copy may come back with an earlier binding
    Weak<Pizza> self(this);
    copy->onDragItem.AddListener([self, onRelease](bool b) { if (Pizza* p = self.get()) (p->*onRelease)(b); });
}

// Takes the first free spot in list order that is near enough, not the nearest. Distance is
// measured in world space (0.15 fits, 0.25 doesn't), while the snap uses anchored positions, which
// works because copies and spots share the pool's object as parent.
bool Pizza::Place(ToppingCopy* copy, std::vector<NguyenLieuInfo>& spots, std::optional<int> onlyId, bool& dragDone) {
    Vec3 at = copy->gameObject()->position();
    for (NguyenLieuInfo& s : spots) {
        if (!s.rect || !s.rect->activeSelf() || (onlyId && s.id != *onlyId)) continue;
        if (Vec3::Distance2D(s.rect->position(), at) > kSnapRadius) continue;
        // Set before the caller runs _done, so that callback may already ask for another copy.
        dragDone = true;
        GameExtension::Hide(s.rect);
        copy->SetAnchorPos(s.pos());
        copy->SetDrag(false);
        return true;
    }
    return false;
}

// Hands out one sausage at a time: nothing spawns until the last one is placed. The callback is
// replaced even when no copy comes.
void Pizza::SpawnXucxich(std::function<void()> done, Vec3 pos) {
    _done = std::move(done);
    if (!isDragDoneXucXich || !AnySpotShown(xucXichInfo)) return;
    ThitPizza* copy = SpawnCopy<ThitPizza>(leanXucXich, pos);
    if (!copy) return;
    isDragDoneXucXich = false;
    _xucXich = copy;
    copy->SetSong();
    GameExtension::Show(copy->gameObject());
    Carry(copy, &Pizza::OnDragXucXich);
}

void Pizza::SpawnTom(std::function<void()> done, Vec3 pos) {
    _done = std::move(done);
    if (!isDragDoneTom || !AnySpotShown(tomInfo) || !leanTom) return;
    if (_lsTomId.empty()) return;   // every shrimp is drawn already: nothing left to hand out
    // Draws a random id from those left. With {0, 1, 2, 3} and idx 2 the shrimp gets id 2, and {0,
    // 1, 3} remain.
    int idx = random::range(0, static_cast<int>(_lsTomId.size()));
    int id = _lsTomId[static_cast<size_t>(idx)];
    TomPizza* copy = SpawnCopy<TomPizza>(leanTom, pos);
    if (!copy) return;
    isDragDoneTom = false;
    // Removed only once a copy exists, so a failed spawn doesn't use up a spot's shrimp.
    _lsTomId.erase(_lsTomId.begin() + idx);
    tomPizza = copy;
    SpriteRef spr;
    for (const NguyenLieuInfo& s : tomInfo)
        if (s.id == id) { spr = s.spr; break; }
    copy->Init(id, spr);
    Carry(copy, &Pizza::OnDragTom);
}

void Pizza::OnDragXucXich(bool isDrag) {
    if (isDrag || !_xucXich) return;
    if (Place(_xucXich, xucXichInfo, std::nullopt, isDragDoneXucXich) && !AnySpotShown(xucXichInfo) && _done) _done();
}

// A shrimp fits only the spot with its own id. When the last one lands, _done runs first and the
// garnish appears after it.
void Pizza::OnDragTom(bool isDrag) {
    if (isDrag || !tomPizza) return;
    if (!Place(tomPizza, tomInfo, tomPizza->id, isDragDoneTom) || AnySpotShown(tomInfo)) return;
    if (_done) _done();
    ShowRau();
}

void Pizza::ShowRau() {
    GameExtension::Show(rau);
    GameExtension::Show(nam);
    GameExtension::Show(oliu);
}

// Swaps the pizza's own three pictures, then signals the topping copies, which change their looks
// themselves.
void Pizza::SetChin() {
    if (imgPizza) imgPizza->sprite = pizzaChin;
    if (imgSotCaChua) imgSotCaChua->sprite = sotCaChuaChin;
    if (imgChess) imgChess->sprite = chessChin;
    Signals::Get<SetPizzaChinSignals>().Dispatch();
}

void Pizza::SetMask(bool on) { if (mask) mask->setEnabled(on); }
