/*
 * Runs the cutting board as a chain of steps, each one arming the listener that starts the next:
 * carrot grated and carried to the plate, cucumber likewise, then the sausage trimmed, split,
 * peeled, split again and sliced. One grated item and one heap serve both vegetables, so sprites
 * and listeners are swapped between rounds. The board's own moves share _sqThot, and a listener
 * that restarts it is armed only once the previous sequence has run out. A release that misses its
 * target returns early and leaves its listener in place, so the player can try again. Later the
 * plates hand their heaps to the rolling mat through SetDrag.
 */
#include "Scripts/GamePlay/MucBang/lv3/ThotKinbap.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/MucBang/lv3/CuonKimbap.h"
#include "Scripts/GamePlay/MucBang/lv3/KimbapKit.h"
#include "engine/log/log.h"

using namespace engine;
using namespace kimbap;

namespace {
// Used for the shorter moves: the sausage sliding in, its upper half settling, and the grater
// coming back.
constexpr float kHalfSlide = 0.5f;
constexpr float kPlaceSlide = 0.5f;     // a clump sliding into its place on a plate
constexpr float kFade = 0.5f;
constexpr float kStationEnd = 1.5f;     // strip on its plate -> the rolling mat

void SetNative(Image* im, const SpriteRef& spr) {
    if (!im) return;
    im->sprite = spr;
    im->SetNativeSize();
}

// Shown at world point `from`, then back to its authored anchored place.
TweenPtr SlideBackFrom(Object* o, Vec2 from, Vec2 home, Trackable* owner, SequencePtr& field) {
    // The start is a world point and the end an anchored one, so the object is placed first and
    // the tween then works from wherever that put it.
    SequencePtr sq = Restart(field, owner);
    o->setPosition({from.x, from.y, 0});
    sq->Append(tw::AnchorPos(o, home, kPlaceSlide));
    return sq;
}

// A heap taken on the seaweed is spread there as pieces and is the finger's no more.
void LayOnSheet(PiecesNaoCat* heap) {
    // The events go first, so that a later release of the same heap cannot report it to the mat a
    // second time.
    ClearAllEvents(heap);
    heap->ShowAllPiece();
    // Hiding the clump image is also what marks the heap as used: DiaEmpty and IsDiaEmpty look at
    // that image and not at the pieces.
    heap->SetActiveImgItem(false);
    heap->SetDrag(false);
}
} // namespace

// ---- small pieces ----------------------------------------------------------------------------

void ItenNao::SetItem(SpriteRef spr) { SetNative(imgItem, spr); }
// Swaps the sprite but keeps the image's size, unlike ItenNao and PiecesNaoCat, which resize to
// the new sprite.
void PeiceNao::SetItem(SpriteRef spr) {
    if (imgItem) imgItem->sprite = std::move(spr);
}
void ItemNaoDrag::SetItem(SpriteRef spr) {
    if (imgItem) imgItem->sprite = std::move(spr);
}

// Resets the heap for a new vegetable: pieces hidden, clump transparent, position back at its
// start. With the pieces hidden IsDone turns false again, which Grate needs before it will add
// any.
void PiecesNaoCat::ShowView(SpriteRef sprMieng, SpriteRef sprItem) {
    GameExtension::Show(this);
    if (imgItem) {
        GameExtension::ChangeAlpha(imgItem, 0);
        SetNative(imgItem, sprItem);
    }
    for (PeiceNao* p : peiceNao) {
        if (!p) continue;
        if (p->imgItem) p->imgItem->sprite = sprMieng;
        GameExtension::Hide(p);
    }
    SetAnchorPos(posInit.xy());
}

// Reveals the first hidden piece in list order and does nothing once they are all out. With five
// pieces, five calls fill the heap.
void PiecesNaoCat::ShowPiece() {
    for (PeiceNao* p : peiceNao)
        if (p && !p->gameObject()->activeSelf()) {
            GameExtension::Show(p);
            return;
        }
}

void PiecesNaoCat::ShowAllPiece() {
    for (PeiceNao* p : peiceNao) GameExtension::Show(p);
}

void PiecesNaoCat::HideAllPiece() {
    for (PeiceNao* p : peiceNao) GameExtension::Hide(p);
}

// Null entries are skipped, so they cannot keep a heap from finishing. A heap with no pieces
// counts as done at once.
bool PiecesNaoCat::IsDone() const {
    for (PeiceNao* p : peiceNao)
        if (p && !p->gameObject()->activeSelf()) return false;
    return true;
}

void PiecesNaoCat::SetItem(SpriteRef spr) { SetNative(imgItem, spr); }
void PiecesNaoCat::SetActiveImgItem(bool on) {
    if (imgItem) imgItem->gameObject()->SetActive(on);
}
bool PiecesNaoCat::IsItemActive() const { return imgItem && imgItem->gameObject()->activeSelf(); }

// World position of the clump image, which may sit away from the heap's own origin; the heap
// itself stands in when there is no image.
Vec2 PiecesNaoCat::posItem() const {
    Object* o = imgItem ? imgItem->gameObject() : gameObject();
    return o->position().xy();
}

// Turns a finished heap of loose pieces into one clump as the finger lifts it. Before the last
// piece is out a press changes nothing here. Hiding the pieces makes IsDone false, so pressing a
// dropped clump again skips the swap and the clump stays visible.
void PiecesNaoCat::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    if (!IsDone()) return;
    HideAllPiece();
    if (imgItem) {
        // Both calls are needed: ShowView leaves the clump at alpha 0, and ShowDuaChuot has
        // deactivated its object before the cucumber round.
        GameExtension::ChangeAlpha(imgItem, 1);
        GameExtension::Show(imgItem->gameObject());
    }
}

// ---- the vegetable plate ---------------------------------------------------------------------

void DiaCuQua::ShowInDia(PiecesNaoCat* heap, const SpriteRef& spr, Vec2 pos) {
    if (!heap) return;
    heap->SetItem(spr);
    if (heap->imgItem) GameExtension::ChangeAlpha(heap->imgItem, 1);
    heap->SetActiveImgItem(true);
    GameExtension::Show(heap);
    // Carrot and cucumber use the same _sqBat, so starting one slide restarts the sequence that
    // carried the other.
    SlideBackFrom(heap->gameObject(), pos, heap->posInit.xy(), this, _sqBat);
}

void DiaCuQua::ShowCaroptInDia(Vec2 pos) { ShowInDia(imgCarot, sprCarotInDia, pos); }
void DiaCuQua::ShowDuaChuottInDia(Vec2 pos) { ShowInDia(imgDuaChuot, sprDuaChuotInDia, pos); }

// A vegetable that is not set counts as gone, so the plate is empty once neither clump image is
// active.
bool DiaCuQua::DiaEmpty() const {
    return !(imgCarot && imgCarot->IsItemActive()) && !(imgDuaChuot && imgDuaChuot->IsItemActive());
}

void DiaCuQua::HideAllPiece() {
    if (imgCarot) imgCarot->HideAllPiece();
    if (imgDuaChuot) imgDuaChuot->HideAllPiece();
}

std::string DiaCuQua::NameImgCarot() const { return imgCarot ? imgCarot->gameObject()->name : std::string(); }

// The heap must not be null; DoneCarot and DoneDuaChuot check theirs before calling.
bool DiaCuQua::Accept(PiecesNaoCat* heap) { return TakenOnSheet(heap, heap->gameObject()->name, posDone, kDropRadius); }

// Arms both heaps for the mat. The callback runs once for each heap laid on the sheet, so twice
// for a full plate, and not once for the plate as a whole.
void DiaCuQua::SetDrag(Vec2 pos, Object* p, std::function<void()> done) {
    parent = p;
    posDone = pos;
    _done = std::move(done);
    Weak<DiaCuQua> self(this);
    for (PiecesNaoCat* heap : {imgCarot, imgDuaChuot}) {
        if (!heap) continue;
        OfferAtMat(heap);
        Weak<PiecesNaoCat> wh(heap);
        // Plate and heap are held weakly and checked separately, because the listener can outlive
        // either one.
        heap->onPointerDown.AddListener([self, wh] {
            DiaCuQua* d = self.get();
            PiecesNaoCat* h = wh.get();
            if (!d || !h) return;
            HeartFor(d, h->gameObject()->name);
            // The heap leaves the plate on the press itself, so from then on it no longer moves
            // with the plate.
            if (d->parent) h->gameObject()->SetParent(d->parent, true);
        });
        bool carrot = heap == imgCarot;
        heap->onPointerUp.AddListener([self, carrot] {
            DiaCuQua* d = self.get();
            if (!d) return;
            if (carrot) d->DoneCarot();
            else d->DoneDuaChuot();
        });
    }
}

void DiaCuQua::DoneCarot() {
    if (!imgCarot || !Accept(imgCarot)) return;
    LayOnSheet(imgCarot);
    // Names the cucumber as the wanted ingredient before the callback runs, so the callback
    // already sees the new name.
    if (imgDuaChuot) CuonKimbap::nameNguyenLieuCuon = imgDuaChuot->gameObject()->name;
    if (_done) _done();
}

void DiaCuQua::DoneDuaChuot() {
    if (!imgDuaChuot || !Accept(imgDuaChuot)) return;
    LayOnSheet(imgDuaChuot);
    if (_done) _done();
}

// ---- the sausage plate -----------------------------------------------------------------------

void DiaXucXic::SetActiveXucXic(bool isActive, Vec2 pos) {
    // pos is the world point where the strip was let go on the board; the strip slides from there
    // to its anchored place on the plate.
    if (!xucXicInDia) return;
    xucXicInDia->gameObject()->SetActive(isActive);
    SlideBackFrom(xucXicInDia->gameObject(), pos, xucXicInDia->posInit.xy(), this, _sqDia);
}

bool DiaXucXic::IsDiaEmpty() const { return !(xucXicInDia && xucXicInDia->IsItemActive()); }

void DiaXucXic::HideAllPiece() {
    if (xucXicInDia) xucXicInDia->HideAllPiece();
}

// Unlike the vegetable plate, the target point, parent and callback live in the listeners and not
// in members.
void DiaXucXic::SetDrag(Vec2 pos, Object* p, std::function<void()> done) {
    PiecesNaoCat* heap = xucXicInDia;
    if (!heap) return;
    OfferAtMat(heap);
    Weak<DiaXucXic> self(this);
    Weak<Object> wp(p);
    heap->onPointerDown.AddListener([self, wp] {
        DiaXucXic* d = self.get();
        if (!d || !d->xucXicInDia) return;
        const std::string& mine = d->gameObject()->name;
        log::info(CuonKimbap::nameNguyenLieuCuon + "-" + mine);
        if (Object* to = wp.get()) d->xucXicInDia->gameObject()->SetParent(to, true);
        HeartFor(d, mine);
    });
    heap->onPointerUp.AddListener([self, pos, done = std::move(done)] {
        DiaXucXic* d = self.get();
        if (!d || !d->xucXicInDia) return;
        PiecesNaoCat* h = d->xucXicInDia;
        // The sausage is matched by the plate's own name, where the vegetables are matched by the
        // name of each heap.
        if (!TakenOnSheet(h, d->gameObject()->name, pos, kDropRadius)) return;
        LayOnSheet(h);
        if (done) done();
    });
}

// ---- casing, sausage and strip ---------------------------------------------------------------

void VoXucXic::OnDrag(PointerEventData& e) {
    // The base class moves this part first, and the lower casing then copies its x. Copied before
    // that call, the lower casing would trail one drag event behind. Its y is left alone.
    Knife::OnDrag(e);
    if (voXucXicDuoi) voXucXicDuoi->anchoredPosition.x = AnchorPos().x;
}

// Makes both casing parts opaque again, since FadeVo leaves them at alpha 0.
void VoXucXic::Init() {
    if (img) GameExtension::ChangeAlpha(img, 1);
    if (voXucXicDuoi)
        if (auto* im = voXucXicDuoi->GetComponent<Image>()) GameExtension::ChangeAlpha(im, 1);
}

// Both parts fade together from time 0, and the callback at 0.5 s hides the objects just as the
// fade ends.
void VoXucXic::FadeVo() {
    SequencePtr sq = Restart(_sqVo, this);
    if (img) sq->Insert(0, tw::Fade(img, 0, kFade));
    if (voXucXicDuoi)
        if (auto* im = voXucXicDuoi->GetComponent<Image>()) sq->Insert(0, tw::Fade(im, 0, kFade));
    sq->InsertCallback(kFade, [self = Weak<VoXucXic>(this)] {
        VoXucXic* v = self.get();
        if (!v) return;
        GameExtension::Hide(v->voXucXicDuoi);
        GameExtension::Hide(v);
    });
}

// The sausage's moves all go through _sqXucXic, so starting another one before this slide ends
// also gives up its moveDone.
void XucXicKimBap::MoveXucXic(Vec2 from, Vec2 to, std::function<void()> moveDone) {
    SequencePtr sq = Restart(_sqXucXic, this);
    SetAnchorPos(from);
    sq->Append(tw::AnchorPos(gameObject(), to, kHalfSlide));
    sq->AppendCallback([moveDone = std::move(moveDone)] { if (moveDone) moveDone(); });
}

void XucXicKimBap::MoveDauTrai() {
    SequencePtr sq = Restart(_sqXucXic, this);
    if (dauTrai) sq->Append(tw::Move(dauTrai, GameModel::PosOut, kSlideTime));
}

void XucXicKimBap::MoveDauPhai() {
    SequencePtr sq = Restart(_sqXucXic, this);
    if (dauPhai) sq->Append(tw::Move(dauPhai, GameModel::PosOut, kSlideTime));
}

// Follows the first lengthwise cut: the whole upper skin is replaced by the cut skins and halves,
// and the casing is given to the finger. done is kept until KeoVoDone finds the casing pulled far
// enough.
void XucXicKimBap::CatGiua(std::function<void()> done) {
    _done = std::move(done);
    GameExtension::Hide(voTren);
    for (Object* o : {voDuoiCat, voTrenCat, nuaDuoi, nuaTen}) GameExtension::Show(o);
    if (!voXucXic) return;
    voXucXic->SetDrag(true);
    voXucXic->Init();
    ClearAllEvents(voXucXic);
    voXucXic->onPointerUp.AddListener([self = Weak<XucXicKimBap>(this)] {
        if (XucXicKimBap* x = self.get()) x->KeoVoDone();
    });
}

void XucXicKimBap::KeoVoDone() {
    // Pulled less than kPeelDistance from the upper half, the casing stays draggable and its
    // listener remains, so the next release is measured again.
    if (!voXucXic || WorldDistance(voXucXic->gameObject(), nuaTen) < kPeelDistance) return;
    // Peeled once: a second release while it fades must not bring the knife back twice.
    ClearAllEvents(voXucXic);
    voXucXic->SetDrag(false);
    voXucXic->FadeVo();
    if (_done) _done();
}

// The steps run one after another: the upper half settles, the lower half leaves, then done is
// called. A missing half only drops its own step, and done still follows.
void XucXicKimBap::CatXucXic(std::function<void()> done) {
    SequencePtr sq = Restart(_sqXucXic, this);
    if (nuaTen) sq->Append(tw::AnchorPos(nuaTen, posNuaTrenDoneCat.xy(), kHalfSlide));
    if (nuaDuoi) sq->Append(tw::Move(nuaDuoi, GameModel::PosOut, kSlideTime));
    sq->AppendCallback([done = std::move(done)] { if (done) done(); });
}

// The joined strip image starts transparent because the four separate slices are what the player
// sees while cutting.
void MiengXucXic::ShowView() {
    GameExtension::Show(this);
    if (imgMiengs) GameExtension::ChangeAlpha(imgMiengs, 0);
}

void MiengXucXic::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    // While drag is off the slices are still being cut and must stay separate. Once it is on, a
    // press shows the joined strip in their place.
    if (!enableDrag) return;
    if (imgMiengs) GameExtension::ChangeAlpha(imgMiengs, 1);
    for (Object* o : {ming1, mieng2, mieng3, mieng4}) GameExtension::Hide(o);
}

namespace {
void Spread(std::initializer_list<Object*> slices, float by) {
    for (Object* o : slices)
        if (o) o->anchoredPosition.x += by;
}
} // namespace

// The shifts add up over the three cuts: slice 2 ends one kSpread to the right, slice 3 two and
// slice 4 three, which widens each gap by the same amount. Calling a cut twice would widen its gap
// again.
void MiengXucXic::CatMieng1() { Spread({mieng2, mieng3, mieng4}, kSpread); }
void MiengXucXic::CatMieng2() { Spread({mieng3, mieng4}, kSpread); }
void MiengXucXic::CatMieng3() { Spread({mieng4}, kSpread); }

// ---- the board: vegetables -------------------------------------------------------------------

void ThotKinbap::ShowView(std::function<void()> done) {
    // The timeline uses fixed marks in seconds: board at 0, grater at 1, carrot at 2, and the
    // listeners at 3 when the carrot can be rubbed.
    GameExtension::Show(this);
    _done = std::move(done);
    _isNao = false;
    for (Object* o : {thot, nao}) if (o) o->anchoredPosition = Out();
    if (itenNao) itenNao->SetAnchorPos(Out());
    SequencePtr sq = Restart(_sqThot, this);
    if (thot) sq->Insert(0, tw::AnchorPos(thot, posThotInit.xy(), kSlideTime));
    FlyInSound(sq, 0);
    if (nao) sq->Insert(1, tw::AnchorPos(nao, posNaoInit.xy(), kSlideTime));
    FlyInSound(sq, 1);
    Weak<ThotKinbap> self(this);
    sq->InsertCallback(2, [self] {
        ThotKinbap* t = self.get();
        if (!t || !t->itenNao) return;
        // The same item later shows the cucumber, so its carrot sprite is set here and not
        // assumed.
        t->itenNao->SetItem(t->sprCarot);
        GameExtension::Show(t->itenNao);
    });
    if (itenNao) sq->Insert(2, tw::AnchorPos(itenNao->gameObject(), poCarotNao.xy(), kSlideTime));
    FlyInSound(sq, 2);
    sq->InsertCallback(3, [self] {
        ThotKinbap* t = self.get();
        if (!t || !t->itenNao || !t->peiceNaos) return;
        // The heap is reset before the rubbing listeners are armed, because Grate refuses to work
        // on a heap that still counts as done.
        t->peiceNaos->ShowView(t->sprMiengCarot, t->sprCumCarot);
        t->itenNao->SetDrag(true);
        t->_isNao = false;
        t->TakeGrating(&ThotKinbap::ItemCarotDrag, &ThotKinbap::CheckNaoDone);
    });
}

// Adds at most one piece per kGrateStep however many drag events arrive, since _isNao blocks
// further calls until the piece has appeared. It restarts _sqThot, so it must not be armed while
// that sequence is still moving something on the board.
void ThotKinbap::Grate(const SpriteRef& grating) {
    if (_isNao || !peiceNaos || peiceNaos->IsDone()) return;
    if (itenNao) itenNao->SetItem(grating);
    _isNao = true;
    SequencePtr sq = Restart(_sqThot, this);
    sq->AppendInterval(kGrateStep);
    sq->AppendCallback([self = Weak<ThotKinbap>(this)] {
        ThotKinbap* t = self.get();
        if (!t) return;
        t->peiceNaos->ShowPiece();
        t->_isNao = false;
    });
}

// Clears the item's events first, so the carrot's handlers do not run beside the cucumber's.
// itenNao must be set by the time this is called.
void ThotKinbap::TakeGrating(void (ThotKinbap::*onRub)(bool), void (ThotKinbap::*onRelease)()) {
    ClearAllEvents(itenNao);
    Weak<ThotKinbap> self(this);
    itenNao->onDragItem.AddListener([self, onRub](bool b) { if (ThotKinbap* x = self.get()) (x->*onRub)(b); });
    itenNao->onPointerUp.AddListener([self, onRelease] { if (ThotKinbap* x = self.get()) (x->*onRelease)(); });
}

// Called when grating is over and the tools have left, so a press finds the heap complete and
// lifts it as a clump.
void ThotKinbap::OfferHeap(void (ThotKinbap::*onRelease)()) {
    peiceNaos->SetDrag(true);
    ClearAllEvents(peiceNaos);
    peiceNaos->onPointerUp.AddListener([self = Weak<ThotKinbap>(this), onRelease] {
        if (ThotKinbap* x = self.get()) (x->*onRelease)();
    });
}

void ThotKinbap::ItemCarotDrag(bool) { Grate(sprCarotNao); }
void ThotKinbap::ItemDuaDrag(bool) { Grate(sprDuaNao); }

// Runs on each release of the carrot and passes only when the last piece is already out. The plate
// then arrives, the grater leaves and the carrot leaves, one after another, and only after that
// can the heap be carried.
void ThotKinbap::CheckNaoDone() {
    if (!peiceNaos || !peiceNaos->IsDone()) return;
    if (diaCuQua) GameExtension::Show(diaCuQua);
    // Another rub or release would restart _sqThot and cut off the moves queued below.
    itenNao->onDragItem.RemoveAllListeners();
    itenNao->onPointerUp.RemoveAllListeners();
    SequencePtr sq = Restart(_sqThot, this);
    if (diaCuQua) {
        diaCuQua->gameObject()->anchoredPosition = Out();
        sq->Append(tw::AnchorPos(diaCuQua->gameObject(), posDiaCuQua.xy(), kSlideTime));
        FlyInSound(sq, 0);
    }
    if (nao) sq->Append(tw::Move(nao, GameModel::PosOut, kSlideTime));
    sq->Append(tw::Move(itenNao->gameObject(), GameModel::PosOut, kSlideTime));
    sq->AppendCallback([self = Weak<ThotKinbap>(this)] {
        if (ThotKinbap* t = self.get()) t->OfferHeap(&ThotKinbap::ShowDuaChuot);
    });
}

void ThotKinbap::ShowDuaChuot() {
    _isNao = false;
    // Dropped too far from the plate, the heap stays where it is with its listener, and the next
    // release is tested again.
    if (!peiceNaos || !diaCuQua || WorldDistance(peiceNaos->gameObject(), diaCuQua->gameObject()) > kHeapRadius) return;
    ClearAllEvents(peiceNaos);
    peiceNaos->SetActiveImgItem(false);
    // The clump's position is read before ShowView sends the heap back to its start; otherwise the
    // slide onto the plate would begin from the wrong point.
    diaCuQua->ShowCaroptInDia(peiceNaos->posItem());
    peiceNaos->ShowView(sprMiengDua, sprCumDua);
    // The emptied heap waits for the cucumber's pieces; it is not the finger's to move until then.
    peiceNaos->SetDrag(false);
    itenNao->SetDrag(false);
    itenNao->SetItem(sprDuaChuot);
    SequencePtr sq = Restart(_sqThot, this);
    if (nao) sq->Append(tw::AnchorPos(nao, posNaoInit.xy(), kHalfSlide));
    Weak<ThotKinbap> self(this);
    sq->AppendCallback([self] {
        ThotKinbap* t = self.get();
        if (!t) return;
        t->itenNao->SetDrag(true);
        // CheckNaoDone moved the item away in world space. It is put at the anchored start here so
        // that the cucumber's slide begins there.
        t->itenNao->SetAnchorPos(Out());
    });
    // Keeps the sound in step with the cucumber: with a grater its slide starts after 0.5 s,
    // without one at 0.
    FlyInSound(sq, nao ? kHalfSlide : 0);
    sq->Append(tw::AnchorPos(itenNao->gameObject(), posDuaNao.xy(), kSlideTime));
    sq->AppendCallback([self] {
        // Rubbing is armed only when the cucumber has arrived, because Grate would restart the
        // very sequence that is bringing it in.
        if (ThotKinbap* t = self.get()) t->TakeGrating(&ThotKinbap::ItemDuaDrag, &ThotKinbap::CheckShowXucXic);
    });
}

void ThotKinbap::CheckShowXucXic() {
    if (!peiceNaos || !peiceNaos->IsDone()) return;
    // The cucumber is finished with: further rubs or releases must not restart the board.
    ClearAllEvents(itenNao);
    itenNao->SetDrag(false);
    SequencePtr sq = Restart(_sqThot, this);
    if (nao) sq->Append(tw::AnchorPos(nao, Out(), kSlideTime));
    sq->Append(tw::AnchorPos(itenNao->gameObject(), Out(), kSlideTime));
    sq->AppendCallback([self = Weak<ThotKinbap>(this)] {
        if (ThotKinbap* t = self.get()) t->OfferHeap(&ThotKinbap::ShowXucXic);
    });
}

void ThotKinbap::ShowXucXic() {
    if (!peiceNaos || !diaCuQua || WorldDistance(peiceNaos->gameObject(), diaCuQua->gameObject()) > kHeapRadius) return;
    // Carried once: the heap is done, and a later release would restart the board's sequence,
    // which by then drives the sausage half.
    ClearAllEvents(peiceNaos);
    peiceNaos->SetDrag(false);
    peiceNaos->SetActiveImgItem(false);
    diaCuQua->ShowDuaChuottInDia(peiceNaos->posItem());
    SequencePtr sq = Restart(_sqThot, this);
    // The clump settles on the plate through _sqBat while this wait runs on _sqThot. The slide
    // takes 0.5 s of the 1 s, so the clump is at rest before the plate moves off.
    sq->AppendInterval(1.0f);
    sq->Append(tw::AnchorPos(diaCuQua->gameObject(), Out(), kSlideTime));
    sq->AppendCallback([self = Weak<ThotKinbap>(this)] { if (ThotKinbap* t = self.get()) t->StartSausage(); });
}

// ---- the board: sausage ----------------------------------------------------------------------

void ThotKinbap::PlaceLine(Vec3 pos, float angle) {
    if (!line) return;
    line->anchoredPosition = pos.xy();
    line->localRotation = angle;
}

// Measured in anchored units, unlike the world radii of the heaps. The edge of the radius counts
// as reached, and without a knife the answer is false.
bool ThotKinbap::KnifeAt(Vec3 end, float radius) const {
    return knife && AnchoredDistance(knife->gameObject(), end.xy()) <= radius;
}

void ThotKinbap::ListenKnife(void (ThotKinbap::*listener)()) {
    kimbap::ListenKnife(knife, [self = Weak<ThotKinbap>(this), listener] {
        if (ThotKinbap* t = self.get()) (t->*listener)();
    });
}

void ThotKinbap::SetStroke(float angle, Vec2 start, Vec2 end, bool horizontal, void (ThotKinbap::*listener)()) {
    HoldKnifeTo(knife, angle, start, end, horizontal);
    ListenKnife(listener);
}

// Starts from wherever the last stroke left the knife, so it does not jump. The knife must exist;
// StartSausage checks that for the steps after it.
void ThotKinbap::GlideKnife(Vec2 to, std::function<void()> then) {
    kimbap::GlideKnife(knife, knife->AnchorPos(), to, std::move(then));
}

// The stroke and its listener are set only when the glide ends, and the guide line moves at that
// moment too, so line and knife are ready together.
void ThotKinbap::GlideToStroke(float angle, Vec3 start, Vec3 end, Vec3 linePos, bool across,
                               void (ThotKinbap::*listener)()) {
    GlideKnife(start.xy(), [self = Weak<ThotKinbap>(this), angle, start, end, linePos, across, listener] {
        ThotKinbap* t = self.get();
        if (!t) return;
        GameExtension::Show(t->line);   // it first shows with the knife at the first cut
        t->SetStroke(angle, start.xy(), end.xy(), across, listener);
        t->PlaceLine(linePos, angle);
    });
}

// For the short cuts the line jumps ahead at once and the knife follows. The line must already be
// visible, as this does not show it.
void ThotKinbap::NextSlice(Vec3 linePos, Vec3 start, Vec3 end, void (ThotKinbap::*listener)()) {
    PlaceLine(linePos, 0);
    GlideKnife(start.xy(), [self = Weak<ThotKinbap>(this), start, end, listener] {
        if (ThotKinbap* t = self.get()) t->SetStroke(0, start.xy(), end.xy(), false, listener);
    });
}

// The sausage half does not start unless both sausage and knife exist, and the later steps use
// them without checking again.
void ThotKinbap::StartSausage() {
    if (!xucxic || !knife) return;
    GameExtension::Show(xucxic);
    Weak<ThotKinbap> self(this);
    xucxic->MoveXucXic(Out(), posXucXic.xy(), [self] {
        ThotKinbap* t = self.get();
        if (!t) return;
        GameExtension::Show(t->knife);
        t->knife->SetAnchorPos(Out());
        t->GlideToStroke(0, t->posDaoInitCatTrai, t->posCatTraiXucXicDone, t->posLineCatTrai, false, &ThotKinbap::CatTraiDone);
    });
}

// Called through the knife's listener. A stroke that stops short of the end changes nothing, and
// the same listener judges the next try.
void ThotKinbap::CatTraiDone() {
    if (!KnifeAt(posCatTraiXucXicDone, kEndCutRadius)) return;
    xucxic->MoveDauTrai();
    GlideToStroke(0, posDaoInitCatPhai, posCatPhaiXucXicDone, posLineCatPhai, false, &ThotKinbap::CatPhaiDone);
}

void ThotKinbap::CatPhaiDone() {
    if (!KnifeAt(posCatPhaiXucXicDone, kRightEndRadius)) return;
    xucxic->MoveDauPhai();
    // The two ends are cut at angle 0; the lengthwise cut turns knife and line to 90 degrees and
    // passes true for its direction.
    GlideToStroke(90, posDaoInitCatGiua, posCatGiuaXucXicDone, posLineCatGiua, true, &ThotKinbap::CatGiuaDone);
}

void ThotKinbap::CatGiuaDone() {
    if (!KnifeAt(posCatGiuaXucXicDone, kEndCutRadius)) return;
    Weak<ThotKinbap> self(this);
    xucxic->CatGiua([self] { if (ThotKinbap* t = self.get()) t->CatXucXic(); });
    GameExtension::Hide(line);
    // No next step is passed: the board now waits for the casing, and KeoVoDone leads on to
    // CatXucXic.
    GlideKnife(Out(), {});
}

// Brings the knife back for a second pass along the same lengthwise path. No new stroke is set,
// since start, end and angle are those of the first pass, and the line still has its 90 degrees.
void ThotKinbap::CatXucXic() {
    GlideKnife(posDaoInitCatGiua.xy(), [self = Weak<ThotKinbap>(this)] {
        ThotKinbap* t = self.get();
        if (!t) return;
        GameExtension::Show(t->line);
        t->ListenKnife(&ThotKinbap::CatXucXicDone);
        if (t->line) t->line->anchoredPosition = t->posLineCatGiua.xy();
    });
}

void ThotKinbap::CatXucXicDone() {
    if (!KnifeAt(posCatGiuaXucXicDone, kEndCutRadius)) return;
    // The listener goes before the halves start to move, because another release near the end
    // point would restart that sequence.
    knife->onPointerUp.RemoveAllListeners();
    knife->SetDrag(false);
    xucxic->CatXucXic([self = Weak<ThotKinbap>(this)] {
        ThotKinbap* t = self.get();
        if (!t) return;
        log::info("cat xuc xic");
        GameExtension::Hide(t->xucxic);
        t->miengXucXic->ShowView();
        // Held still while it is cut; this also keeps a press from joining the slices too early.
        t->miengXucXic->SetDrag(false);
        t->NextSlice(t->posLineCatMieng1, t->posDaoCatMieng1, t->posDaoCatMieng1Done, &ThotKinbap::CatMieng1Done);
    });
}

void ThotKinbap::CatMieng1Done() {
    if (!KnifeAt(posDaoCatMieng1Done, kSliceRadius)) return;
    miengXucXic->CatMieng1();
    NextSlice(posLineCatMieng2, posDaoCatMieng2, posDaoCatMieng2Done, &ThotKinbap::CatMieng2Done);
}

void ThotKinbap::CatMieng2Done() {
    if (!KnifeAt(posDaoCatMieng2Done, kSliceRadius)) return;
    miengXucXic->CatMieng2();
    NextSlice(posLineCatMieng3, posDaoCatMieng3, posDaoCatMieng3Done, &ThotKinbap::CatMieng3Done);
}

void ThotKinbap::CatMieng3Done() {
    if (!KnifeAt(posDaoCatMieng3Done, kSliceRadius)) return;
    miengXucXic->CatMieng3();
    // Only after the third cut can the strip be lifted, and the first press then joins the four
    // slices into one image.
    miengXucXic->SetDrag(true);
    ClearAllEvents(miengXucXic);
    Weak<ThotKinbap> self(this);
    miengXucXic->onPointerUp.AddListener([self] { if (ThotKinbap* t = self.get()) t->DragXucXicOnDia(); });
    GlideKnife(Out(), {});
    GameExtension::Hide(line);
    if (!diaXucXic) return;
    GameExtension::Show(diaXucXic);
    diaXucXic->gameObject()->anchoredPosition = Out();
    SequencePtr sq = Restart(_sqThot, this);
    sq->Append(tw::AnchorPos(diaXucXic->gameObject(), kDiaXucXicPlace, kSlideTime));
}

void ThotKinbap::DragXucXicOnDia() {
    if (!diaXucXic || WorldDistance(miengXucXic->gameObject(), diaXucXic->gameObject()) > kHeapRadius) return;
    ClearAllEvents(miengXucXic);
    // The position is taken before the strip is hidden, and it becomes the world point from which
    // the plate's strip slides into place.
    Vec2 at = miengXucXic->gameObject()->position().xy();
    GameExtension::Hide(miengXucXic);
    diaXucXic->SetActiveXucXic(true, at);
    SequencePtr sq = Restart(_sqThot, this);
    // The strip needs 0.5 s to settle, so the wait of 1.5 s leaves it at rest for one second
    // before the station reports that it is done.
    sq->AppendInterval(kStationEnd);
    sq->AppendCallback([self = Weak<ThotKinbap>(this)] {
        ThotKinbap* t = self.get();
        if (t && t->_done) t->_done();
    });
}
