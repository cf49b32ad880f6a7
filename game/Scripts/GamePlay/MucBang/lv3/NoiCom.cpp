/*
 * Runs the rice-cooking step of a kimbap game: a bag is cut open and poured, a bottle is poured, a
 * cooker is filled, closed and switched on, and the cooked rice is spooned into a bowl. Each prop
 * arms its next interaction only when the previous animation has ended, so control passes back and
 * forth between pointer listeners and tween sequences. Progress leaves through stored callbacks,
 * and the caller decides when the next prop appears. Each prop keeps one sequence field that its
 * steps restart in turn. Listeners and tween callbacks hold weak handles and do nothing once their
 * object is gone.
 */
#include "Scripts/GamePlay/MucBang/lv3/NoiCom.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/MucBang/lv3/CuonKimbap.h"
#include "Scripts/GamePlay/MucBang/lv3/KimbapKit.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;
using namespace kimbap;

namespace {
constexpr float kCutSlide = 0.5f;      // the cut strip sliding off
constexpr float kStripFade = 0.5f;
constexpr float kPourMove = 0.5f;      // bag or bottle to its place over the pot
constexpr float kScoopSlide = 0.5f;
constexpr float kLeaveWait = 1.0f;     // after the last spoonful, before the station leaves

void ShowAndPlayOnce(Skeleton* anim) {
    if (!anim) return;
    GameExtension::Show(anim);
    GameExtension::SetAnimSkeleton(anim, 0, false);
}

// An unset skeleton counts as zero seconds, so a pour without art still reports its start and its
// end, one right after the other.
float FirstAnimDuration(const Skeleton* anim) { return anim ? anim->AnimationDuration(0) : 0; }

// The bag and the bottle are tipped over the pot alike: tilted while held, poured on a release.
template <class T>
void TakeToPour(T* item, void (T::*pour)()) {
    // Listeners left from an earlier stage must go first, or one release would run the pour
    // handler more than once.
    ClearAllEvents(item);
    item->SetDrag(true);
    Weak<T> self(item);
    item->onPointerUp.AddListener([self, pour] { if (T* x = self.get()) (x->*pour)(); });
    item->onPointerDown.AddListener([self] { if (T* x = self.get()) x->RotateOnDrag({0, 0, TuiGao::kTilt}); });
}

// Released near `place`, the item moves over the pot and gives way to its pouring animation
// (`drawn` hidden, or the item itself when that is unset), reporting when the pour starts and
// when it is over; released elsewhere it tilts back where it was let go. The item's callbacks
// are read when they are due, not at the release.
template <class T>
void Pour(T* item, SequencePtr& field, Vec3 place, Object* over, Skeleton* T::*anim, std::function<void()> T::*started,
          Object* T::*drawn = nullptr) {
    // A release exactly on the radius still counts. On a miss the listeners and dragging stay as
    // they are, so the player can simply try again.
    if (AnchoredDistance(item->gameObject(), place.xy()) > T::kPourRadius) {
        item->RotateOnDrag({0, 0, 0});
        return;
    }
    // From here the pour is committed: with the events cleared and dragging off, another release
    // cannot start it a second time.
    ClearAllEvents(item);
    item->SetDrag(false);
    SequencePtr sq = Restart(field, item);
    // Without a target object the item tweens to its own x and y, so it pours where it was let go;
    // z is set to 0 either way.
    Vec3 to = over ? over->position() : item->gameObject()->position();
    sq->Append(tw::Move(item->gameObject(), {to.x, to.y, 0}, kPourMove));
    Weak<T> self(item);
    sq->AppendCallback([self, drawn, anim, started] {
        T* t = self.get();
        if (!t) return;
        Object* art = drawn ? t->*drawn : nullptr;
        GameExtension::Hide(art ? art : t->gameObject());
        ShowAndPlayOnce(t->*anim);
        if (t->*started) (t->*started)();
    });
    // The length is read when the sequence is built, so the end is reported kPourMove (0.5 s) plus
    // the animation's duration after the release: 2.5 s for a 2 s animation.
    sq->AppendInterval(FirstAnimDuration(item->*anim));
    sq->AppendCallback([self, anim] {
        T* t = self.get();
        if (!t) return;
        GameExtension::Hide(t->*anim);
        if (t->_done) t->_done();
    });
}
} // namespace

// ---- the rice bag ----------------------------------------------------------------------------

void TuiGao::ShowTuiGao() {
    SequencePtr sq = Restart(_sqTui, this);
    Object* bag = rectTui ? rectTui : gameObject();
    bag->anchoredPosition = Out();
    sq->Append(tw::AnchorPos(bag, posTuiGao.xy(), kSlideTime));
}

// Sets up the cutting stage: the bag is locked in place while the knife slides in, and it becomes
// draggable only after XeTui has finished the cut.
void TuiGao::SetData(std::function<void()> done, std::function<void()> startDoGao) {
    _done = std::move(done);
    _startDoGao = std::move(startDoGao);
    DragItem::SetDrag(false);
    // XeTui ends by fading this strip to 0, so it has to be made opaque before a cut.
    if (xeTui)
        if (auto* im = xeTui->GetComponent<Image>()) GameExtension::ChangeAlpha(im, 1);
    if (!knife) return;
    GameExtension::Show(knife);
    knife->SetAnchorPos(Out());
    SequencePtr sq = Restart(_sqTui, this);
    sq->Append(tw::AnchorPos(knife->gameObject(), posDaoStart.xy(), kSlideTime));
    FlyInSound(sq, 0);
    Weak<TuiGao> self(this);
    // The guide line and the knife's listener come only after the slide, so the player cannot cut
    // with a knife that is still arriving.
    sq->AppendCallback([self] {
        TuiGao* t = self.get();
        if (!t || !t->knife) return;
        GameExtension::Show(t->line);
        ClearAllEvents(t->knife);
        t->knife->SetDrag(true);
        t->knife->onPointerUp.AddListener([self] { if (TuiGao* b = self.get()) b->XeTui(); });
    });
}

void TuiGao::XeTui() {
    // A release too far from the end of the cut changes nothing; the knife keeps its listener and
    // can be dragged again.
    if (!knife || AnchoredDistance(knife->gameObject(), posDaoEnd.xy()) > kCutRadius) return;
    // The knife has done its work: a second release while it leaves must not cut again.
    ClearAllEvents(knife);
    knife->SetDrag(false);
    GameExtension::Hide(line);
    SequencePtr sq = Restart(_sqTui, this);
    // These tweens are placed at absolute times, not chained: strip and knife both start at 0, and
    // the fade waits until kSlideTime, when the knife has gone.
    if (xeTui) sq->Insert(0, tw::AnchorPos(xeTui, posXeTui.xy(), kCutSlide));
    sq->Insert(0, tw::AnchorPos(knife->gameObject(), Out(), kSlideTime));
    if (xeTui)
        if (auto* im = xeTui->GetComponent<Image>()) sq->Insert(kSlideTime, tw::Fade(im, 0, kStripFade));
    Weak<TuiGao> self(this);
    // Placed at the moment the fade ends (kSlideTime + 0.5 s), and at that same time when there is
    // no strip to fade, so the bag always becomes pourable.
    sq->InsertCallback(kSlideTime + kStripFade, [self] {
        if (TuiGao* t = self.get()) TakeToPour(t, &TuiGao::DoGao);
    });
}

void TuiGao::DoGao() {
    // Passing rectTui hides just that part of the bag during the pour; the bottle passes nothing
    // there and is hidden whole.
    Pour(this, _sqTui, posDoGao, posMoveDoGao, &TuiGao::animDoGao, &TuiGao::_startDoGao, &TuiGao::rectTui);
}

void TuiGao::ShowAnim() { Restart(_sqTui, this); }

// ---- the water bottle ------------------------------------------------------------------------

void BinhNuoc::ShowView(std::function<void()> done, std::function<void()> startDo) {
    GameExtension::Show(this);
    _done = std::move(done);
    _startDo = std::move(startDo);
    SetAnchorPos(Out());
    SequencePtr sq = Restart(_sqBinh, this);
    sq->Append(tw::AnchorPos(gameObject(), posBinhInit.xy(), kSlideTime));
    FlyInSound(sq, 0);
    Weak<BinhNuoc> self(this);
    sq->AppendCallback([self] {
        if (BinhNuoc* b = self.get()) TakeToPour(b, &BinhNuoc::DoNuoc);
    });
}

void BinhNuoc::DoNuoc() {
    Pour(this, _sqBinh, posDo, posBinhMoveDo, &BinhNuoc::animDoNuoc, &BinhNuoc::_startDo);
}

// ---- spoon and bowl --------------------------------------------------------------------------

void ThiaCowm::SetComActive(bool active) {
    if (com) com->SetActive(active);
}

// Reveals one portion per call, the first hidden one in list order, and does nothing when all are
// showing.
void BatCowm::ShowCom() {
    for (ComKimBap* c : com)
        if (c && !c->gameObject()->activeSelf()) {
            GameExtension::Show(c);
            return;
        }
}

// Full means that every entry is visible: with two portions, one shown gives 1 >= 2, false, and
// two give true. Entries must all be set, since a null one is never counted; an empty list is full
// at once.
bool BatCowm::IsDonMucCom() const {
    size_t shown = 0;
    for (ComKimBap* c : com) shown += c && c->gameObject()->activeSelf();
    return shown >= com.size();
}

// Counts portions accepted on the mat since SetDrag, not visible ones, so it is unrelated to
// IsDonMucCom.
bool BatCowm::BatEmpty() const { return _com >= static_cast<int>(com.size()); }

// Portions still visible from before would count towards a full bowl, so they need hiding before
// scooping starts.
void BatCowm::HideAllCom() {
    for (ComKimBap* c : com) GameExtension::Hide(c);
}

// Makes the portions draggable one by one, not the bowl, and starts the count of placed ones
// afresh. On a press the portion is moved under `p`, out of its old parent.
void BatCowm::SetDrag(Vec2 pos, Object* p, std::function<void()> done) {
    _done = std::move(done);
    _parent = p;
    _com = 0;
    Weak<BatCowm> self(this);
    for (ComKimBap* c : com) {
        if (!c) continue;
        OfferAtMat(c);
        // Bowl and portion are tracked separately, as either may be destroyed while the other
        // lives on.
        Weak<ComKimBap> wc(c);
        c->onPointerDown.AddListener([self, wc] {
            BatCowm* b = self.get();
            ComKimBap* portion = wc.get();
            if (!b || !portion) return;
            if (b->_parent) portion->gameObject()->SetParent(b->_parent, true);
            HeartFor(b, b->gameObject()->name);
        });
        c->onPointerUp.AddListener([self, wc, pos] {
            BatCowm* b = self.get();
            if (b && wc.get()) b->DropCom(wc.get(), pos);
        });
    }
}

void BatCowm::DropCom(ComKimBap* c, Vec2 pos) {
    if (!TakenOnSheet(c, gameObject()->name, pos, kDropRadius)) return;
    // Clearing the events keeps an accepted portion from being dropped, and counted, again.
    ClearAllEvents(c);
    c->SetDrag(false);
    tw::Move(c->gameObject(), {pos.x, pos.y, 0}, 0.5f)->SetOwner(c);
    // Raised before the callback so that BatEmpty, asked from inside it, already includes this
    // portion. The callback runs for each accepted portion, not just the last.
    ++_com;
    if (_done) _done();
}

// ---- the cooker ------------------------------------------------------------------------------

void NoiCom::ShowView(std::function<void()> done) {
    _done = std::move(done);
    Weak<NoiCom> self(this);
    if (btnNapDong) btnNapDong->onClick.AddListener([self] { if (NoiCom* n = self.get()) n->MoNap(); });
    Object* cooker = rectNoi ? rectNoi : gameObject();
    cooker->anchoredPosition = Out();
    SequencePtr sq = Restart(_sqNoiCom, this);
    sq->Append(tw::AnchorPos(cooker, posNoiInit.xy(), kSlideTime));
    FlyInSound(sq, 0);
}

void NoiCom::MoNap() {
    // Removed first so that repeated taps on the lid report the opening once.
    if (btnNapDong) btnNapDong->onClick.RemoveAllListeners();
    GameExtension::Hide(napDong);
    GameExtension::Show(napMo);
    if (_done) _done();
}

// Joins the sequence now in _sqNoiCom, so callers must restart that field first. The rise is
// relative: every call lifts the object another kRise from where it stands.
void NoiCom::Rise(Object* o) {
    if (!o) return;
    _sqNoiCom->Join(tw::AnchorPosY(o, o->anchoredPosition.y + kRise, kRiseTime));
}

void NoiCom::ShowGao() {
    GameExtension::Show(gao1);
    GameExtension::Show(gao2);
    Restart(_sqNoiCom, this);
    Rise(gao1);
    Rise(gao2);
}

void NoiCom::ShowNuoc() {
    GameExtension::Show(nuoc);
    Restart(_sqNoiCom, this);
    Rise(nuoc);
}

void NoiCom::SetDongNap(std::function<void()> done) {
    // Replaces the callback given to ShowView, so call this after the lid's opening has been
    // reported. The new one runs when the whole station has left.
    _done = std::move(done);
    Weak<NoiCom> self(this);
    if (btnNapMo) btnNapMo->onClick.AddListener([self] { if (NoiCom* n = self.get()) n->DongNapNauCom(); });
}

void NoiCom::DongNapNauCom() {
    // One close per cooking: the lid tapped again once cooking is under way would re-arm the
    // switch and cook the rice a second time.
    if (btnNapMo) btnNapMo->onClick.RemoveAllListeners();
    GameExtension::Hide(napMo);
    GameExtension::Show(napDong);
    // Closing the lid only arms the switch; cooking waits for the player to press it.
    SetBatNut();
    GameExtension::Show(progressNau);
}

void NoiCom::SetBatNut() {
    Weak<NoiCom> self(this);
    if (btnNut) btnNut->onClick.AddListener([self] { if (NoiCom* n = self.get()) n->NauCom(); });
}

void NoiCom::NauCom() {
    if (_cooking) return;
    // Not lowered when cooking ends, so this cooker cooks once.
    _cooking = true;
    if (btnNut) btnNut->onClick.RemoveAllListeners();
    GameExtension::Hide(lightNau);
    SequencePtr sq = Restart(_sqNoiCom, this);
    if (congTac) sq->Append(tw::AnchorPosY(congTac, kSwitchDownY, 0.3f));
    sq->AppendCallback([] { SoundManager::Instance()->PlayGameSound(Sound::ticking, false); });
    if (imgFill) {
        imgFill->fillAmount = 0;
        sq->Append(tw::Fill(imgFill, 1, kCookTime));
    } else {
        // With no progress image the wait is just as long, so the rice is ready at the same time.
        sq->AppendInterval(kCookTime);
    }
    Weak<NoiCom> self(this);
    sq->AppendCallback([self] {
        NoiCom* n = self.get();
        if (!n) return;
        SoundManager::Instance()->OffSound();
        GameExtension::Hide(n->progressNau);
        n->ShowThia();
    });
}

// Swaps the raw contents for the cooked ones, then brings in spoon and bowl. The lid shown open
// again has no listener left, as DongNapNauCom removed it.
void NoiCom::ShowThia() {
    for (Object* o : {nuoc, napDong, gao1, gao2}) GameExtension::Hide(o);
    for (Object* o : {napMo, com1, com2, khoi}) GameExtension::Show(o);
    if (!thiaCom || !batCom) return;
    GameExtension::Show(thiaCom);
    GameExtension::Show(batCom);
    thiaCom->SetAnchorPos(Out());
    batCom->gameObject()->anchoredPosition = Out();
    SequencePtr sq = Restart(_sqNoiCom, this);
    sq->Append(tw::AnchorPos(thiaCom->gameObject(), posThiaInit.xy(), kSlideTime));
    sq->Join(tw::AnchorPos(batCom->gameObject(), posBatComInit.xy(), kSlideTime));
    FlyInSound(sq, 0);
    Weak<NoiCom> self(this);
    sq->AppendCallback([self] {
        NoiCom* n = self.get();
        if (!n) return;
        ClearAllEvents(n->thiaCom);
        n->thiaCom->SetDrag(true);
        n->thiaCom->onPointerUp.AddListener([self] { if (NoiCom* x = self.get()) x->XucCom(); });
    });
}

// Dragging is off during the slide so that no release interrupts it; heap and spoon change over
// together at the end. The caller must have checked thiaCom.
void NoiCom::Scoop(Object* heap, Vec3 to) {
    thiaCom->SetDrag(false);
    SequencePtr sq = Restart(_sqNoiCom, this);
    sq->Append(tw::AnchorPos(thiaCom->gameObject(), to.xy(), kScoopSlide));
    Weak<NoiCom> self(this);
    Weak<Object> wh(heap);
    sq->AppendCallback([self, wh] {
        NoiCom* n = self.get();
        if (!n) return;
        n->thiaCom->SetDrag(true);
        GameExtension::Hide(wh.get());
        n->thiaCom->SetComActive(true);
    });
}

// Runs on each release of the spoon: an empty one may take from a heap, a loaded one may empty
// into the bowl, and anywhere else it keeps its state and stays draggable. `loaded` is read once,
// so one release never does both.
void NoiCom::XucCom() {
    if (!thiaCom) return;
    Object* spoon = thiaCom->gameObject();
    // A loaded spoon passes over the heaps: taking a second heap would lose a portion and
    // leave the bowl short of rice for good.
    bool loaded = thiaCom->IsComInThia();
    if (!loaded && com1 && com1->activeSelf() && WorldDistance(spoon, com1) <= kScoopRadius) Scoop(com1, posThiaXucCom2);
    if (!loaded && com2 && com2->activeSelf() && WorldDistance(spoon, com2) <= kScoopRadius) Scoop(com2, posThiaXucCom1);
    if (!batCom || !loaded || WorldDistance(spoon, batCom->gameObject()) > kScoopRadius) return;
    thiaCom->SetDrag(false);
    SequencePtr sq = Restart(_sqNoiCom, this);
    sq->Append(tw::AnchorPos(spoon, posThiaBoCom.xy(), kScoopSlide));
    Weak<NoiCom> self(this);
    sq->AppendCallback([self] {
        NoiCom* n = self.get();
        if (!n) return;
        n->thiaCom->SetComActive(false);
        n->batCom->ShowCom();
        // Each heap gives one spoonful and is then hidden, so the two heaps can fill a bowl of at
        // most two portions; a longer list would never count as full.
        if (!n->batCom->IsDonMucCom()) {
            n->thiaCom->SetDrag(true);
            return;
        }
        // The bowl is full: the spoon is not handed back while the station leaves.
        SequencePtr out = Restart(n->_sqNoiCom, n);
        out->AppendInterval(kLeaveWait);
        out->Append(tw::AnchorPos(n->thiaCom->gameObject(), Out(), kSlideTime));
        out->Join(tw::AnchorPos(n->batCom->gameObject(), Out(), kSlideTime));
        out->Join(tw::AnchorPos(n->rectNoi ? n->rectNoi : n->gameObject(), Out(), kSlideTime));
        // The finish is reported last, after spoon and cooker are hidden. The bowl is only moved
        // to Out() and stays active.
        out->AppendCallback([self] {
            NoiCom* x = self.get();
            if (!x) return;
            GameExtension::Hide(x->thiaCom);
            GameExtension::Hide(x->rectNoi);
            if (x->_done) x->_done();
        });
    });
}
