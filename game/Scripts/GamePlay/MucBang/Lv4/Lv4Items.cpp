/*
 * Runs the hands-on steps of the lolly game: cutting, chopping, filling the bowl, blending,
 * pouring and freezing. A step is armed by a call that takes a completion callback; pointer or
 * drag events then start a tween sequence, and the callback fires from that sequence. Little state
 * is kept: a bit counts as blended once its object is inactive, and _indexDo counts the cups
 * poured. Drop listeners hold their components weakly and check them again on release, since time
 * passes between arming and dropping.
 */
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Items.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/log/log.h"

#include <cmath>

using namespace engine;


// The result serves as a skin name, so a value outside the enum falls back to dau and never to
// null.
const char* TypeHoaQuaName(TypeHoaQua t) {
    switch (t) {
    case TypeHoaQua::dau: return "dau";
    case TypeHoaQua::kiwi: return "kiwi";
    case TypeHoaQua::cam: return "cam";
    case TypeHoaQua::dua: return "dua";
    case TypeHoaQua::nho: return "nho";
    }
    return "dau";
}

// ---- heaps -----------------------------------------------------------------------------------

bool MiengHoaQua::IsXayDone() const {
    // Reads each bit's own active flag, so the bits of a hidden heap still count as unblended.
    // Null entries are skipped.
    for (const MiengHoaQuaXay* b : miengHoaQuaXay)
        if (b && b->gameObject()->activeSelf()) return false;
    return true;
}

// With three bits, two of them hidden, this gives 2. The bowl reports the number after each bit,
// and the level turns it into an animation index.
int MiengHoaQua::MiengXayDone() const {
    int n = 0;
    for (const MiengHoaQuaXay* b : miengHoaQuaXay)
        if (b && !b->gameObject()->activeSelf()) ++n;
    return n;
}

void MiengHoaQua::GetDataMieng() {
    // Inactive children must be included: a blended bit is inactive and would otherwise drop out
    // of both counts above.
    miengHoaQuaXay = gameObject()->GetComponentsInChildren<MiengHoaQuaXay>(true);
}

// ---- slicing set -----------------------------------------------------------------------------

Object* SliceFruit::container(TypeHoaQua kind) const {
    // A kind past the end of the list gives null, as an empty slot does, so callers test the
    // result and not the index.
    size_t i = static_cast<size_t>(kind);
    return i < hoaQua.size() ? hoaQua[i] : nullptr;
}

void SliceFruit::SetActiveTrail(bool active) {
    if (trail) trail->SetActive(active);
}

void SliceFruit::ShowHoaQua(TypeHoaQua kind, Object* pos) {
    Object* c = container(kind);
    if (!c) return;
    c->SetActive(true);
    // Without a marker the container is still shown, where it already stood.
    if (pos) c->setPosition(pos->position());
}

void SliceFruit::HideHoaQua(TypeHoaQua kind) {
    if (Object* c = container(kind)) c->SetActive(false);
}

// A kind without a container has 0 pieces, which keeps ThotHoaQua::OnDrag from chopping.
int SliceFruit::TotalSlice(TypeHoaQua kind) const {
    Object* c = container(kind);
    if (!c) return 0;
    // A cut piece stays in the child list until the end of its frame; it is no longer a piece.
    int n = 0;
    for (int i = 0; i < c->childCount(); ++i)
        if (!c->child(i)->isDestroyed()) ++n;
    return n;
}

// Moves each piece in Sliceable::All() by kPush along the line from the cut's middle to the
// piece's centre, however far away it is. With the centre 3 right of and 4 above the middle, the
// cosine is 0.6 and the sine 0.8, so the piece shifts by 0.03 and 0.04. A piece centred exactly on
// the middle gets angle 0 and goes right.
void SlicePushHoaQua::Push(const slice::SliceResult& r) {
    Vec2 m{0, 0};
    // Only a first line of exactly two points has a middle here; otherwise the push is measured
    // from the world origin.
    if (!r.sliceLines.empty() && r.sliceLines[0].size() == 2) m = (r.sliceLines[0][0] + r.sliceLines[0][1]) * 0.5f;
    for (slice::Sliceable* s : slice::Sliceable::All()) {
        Vec2 c = s->WorldBounds().center();
        float a = std::atan2(c.y - m.y, c.x - m.x);
        Object* o = s->gameObject();
        Vec3 p = o->position();
        o->setPosition({p.x + kPush * std::cos(a), p.y + kPush * std::sin(a), 0});
    }
}

void SlicePushHoaQua::Start() {
    // Push is static and the listener captures nothing, so the id is kept only for unsubscribing
    // in OnDestroy.
    if (auto* s = GetComponent<slice::Sliceable>()) _listener = s->onSliceResult.AddListener([](const slice::SliceResult& r) { Push(r); });
}

void SlicePushHoaQua::OnDestroy() {
    // An id of 0 means that nothing was subscribed, and a missing Sliceable leaves nothing to
    // unsubscribe from.
    if (auto* s = GetComponent<slice::Sliceable>(); s && _listener) s->onSliceResult.RemoveListener(_listener);
}

void SoundSlice::Start() {
    if (auto* s = GetComponent<slice::Sliceable>())
        _listener = s->onSliceResult.AddListener([](const slice::SliceResult&) {
            SoundManager::Instance()->PlayGameSound(Sound::chem_qua, false);
        });
}

void SoundSlice::OnDestroy() {
    if (auto* s = GetComponent<slice::Sliceable>(); s && _listener) s->onSliceResult.RemoveListener(_listener);
}

// ---- board -----------------------------------------------------------------------------------

void ThotHoaQua::Init(SliceFruit* sliceFruit) {
    _slice = sliceFruit;
    // While this is false OnDrag ignores drags; ShowMiengHoaQua sets it for one fruit at a time.
    _isChem = false;
}

// Only arms the board. The heap itself appears from OnDrag, once the fruit has been sliced often
// enough.
void ThotHoaQua::ShowMiengHoaQua(TypeHoaQua typeHoaQua, std::function<void()> cutDone) {
    _isChem = true;
    if (SliceFruit* s = _slice.get()) s->SetActiveTrail(true);
    _cutDone = std::move(cutDone);
    typeHoaQuaChem = typeHoaQua;
}

void ThotHoaQua::OnDrag(PointerEventData&) {
    SliceFruit* s = _slice.get();
    // With 4 pieces the call ends here; a drag after one more cut gets through. _isChem stays set
    // until the chop lands, so a further drag event within that half second restarts the sequence
    // and its wait.
    if (!_isChem || !s || s->TotalSlice(typeHoaQuaChem) < kMinSlices) return;
    if (_sq) _sq->Kill();
    Weak<ThotHoaQua> self(this);
    _sq = tw::Seq(this);
    _sq->AppendCallback([self] {
        ThotHoaQua* t = self.get();
        if (!t || !t->animChem) return;
        GameExtension::Show(t->animChem);
        GameExtension::SetAnimSkeleton(t->animChem, 0, false);
    });
    _sq->AppendInterval(0.5f);
    _sq->AppendCallback([self] {
        ThotHoaQua* t = self.get();
        if (!t) return;
        for (MiengHoaQua* m : t->miengHoaQuaInThot)
            if (m) m->gameObject()->SetActive(m->typeHoaQua == t->typeHoaQuaChem);
        // Disarming here and not at the very end keeps later drags from killing the sequence
        // before its last step hides the knife.
        t->_isChem = false;
        if (SliceFruit* sf = t->_slice.get()) {
            sf->SetActiveTrail(false);
            sf->HideHoaQua(t->typeHoaQuaChem);
        }
        // Calls a copy, so the function outlives a callback that arms the board again and replaces
        // _cutDone.
        if (auto done = t->_cutDone) done();
    });
    _sq->AppendInterval(0.8f);
    _sq->AppendCallback([self] {
        if (ThotHoaQua* t = self.get(); t && t->animChem) GameExtension::Hide(t->animChem);
    });
}

// Makes the first heap of this kind draggable and waits for its release near the target. Without
// such a heap or a target nothing is armed and moveDone is never called. Listeners from an earlier
// call are dropped, so one release reports once.
void ThotHoaQua::SetMoveMiengHoaQua(TypeHoaQua typeHoaQua, Object* target, std::function<void()> moveDone) {
    MiengHoaQua* item = nullptr;
    for (MiengHoaQua* m : miengHoaQuaInThot)
        if (m && m->typeHoaQua == typeHoaQua) { item = m; break; }
    if (!item || !target) return;
    item->SetDrag(true);
    item->gameObject()->SetParent(target, true);
    item->onPointerUp.RemoveAllListeners();
    Weak<ThotHoaQua> self(this);
    Weak<MiengHoaQua> wi(item);
    Weak<Object> wt(target);
    item->onPointerUp.AddListener([self, wi, wt, moveDone] {
        ThotHoaQua* t = self.get();
        MiengHoaQua* m = wi.get();
        Object* tg = wt.get();
        if (!t || !m || !tg) return;
        if (GameExtension::Distance2D(m->gameObject(), tg) > kDropRadius) return;   // stays where it was let go
        // The drop is accepted from here on, so dragging stops before the tween takes over the
        // position.
        m->SetDrag(false);
        if (t->_sq) t->_sq->Kill();
        t->_sq = tw::Seq(t);
        t->_sq->Append(tw::Move(m->gameObject(), tg->position(), 0.5f));
        t->_sq->AppendCallback([wi, moveDone] {
            // Reports before hiding: the level's handler shows the bowl's own heap, which then
            // takes the place of this one without a gap.
            if (moveDone) moveDone();
            if (MiengHoaQua* mm = wi.get()) GameExtension::Hide(mm);
        });
    });
}

// ---- bowl ------------------------------------------------------------------------------------

void BatHoaQua::ShowHoaQua(TypeHoaQua kind) {
    for (MiengHoaQua* m : miengHoaQuaInBat)
        if (m && m->typeHoaQua == kind) { GameExtension::Show(m); return; }
}

void BatHoaQua::DisableHoaQua() {
    for (MiengHoaQua* m : miengHoaQuaInBat)
        if (m) GameExtension::Hide(m);
}

bool BatHoaQua::IsXayDone() const {
    for (const MiengHoaQua* m : miengHoaQuaInBat)
        if (m && !m->IsXayDone()) return false;
    return true;
}

// A kind that has no heap here counts as blended.
bool BatHoaQua::IsMiengHoaQuaXayDone(TypeHoaQua kind) const {
    for (const MiengHoaQua* m : miengHoaQuaInBat)
        if (m && m->typeHoaQua == kind) return m->IsXayDone();
    return true;
}

// Leaves the bowl as it is when all is blended. Otherwise it hides the heaps first, so that just
// one shows: the first in list order with a bit left.
void BatHoaQua::ShowHoaQuaNotXay() {
    if (IsXayDone()) return;
    DisableHoaQua();
    for (MiengHoaQua* m : miengHoaQuaInBat)
        if (m && !m->IsXayDone()) { GameExtension::Show(m); return; }
}

// Arms the bits of hidden heaps too, so one call serves all the fruits while ShowHoaQuaNotXay
// brings them up one by one. The bits must already be listed in miengHoaQuaXay.
void BatHoaQua::SetDragMiengXay(std::function<void(TypeHoaQua, int)> moveDone, Object* target) {
    Weak<Object> wt(target);
    for (MiengHoaQua* heap : miengHoaQuaInBat) {
        if (!heap) continue;
        Weak<MiengHoaQua> wh(heap);
        for (MiengHoaQuaXay* bit : heap->miengHoaQuaXay) {
            if (!bit) continue;
            bit->SetDrag(true);
            bit->onPointerUp.RemoveAllListeners();
            Weak<MiengHoaQuaXay> wb(bit);
            bit->onPointerUp.AddListener([wb, wh, wt, moveDone] {
                MiengHoaQuaXay* b = wb.get();
                Object* tg = wt.get();
                if (!b || !tg) return;
                if (GameExtension::Distance2D(b->gameObject(), tg) > kDropRadius) {
                    b->ResetPosAnChor();
                    return;
                }
                // The fall is measured from the target's height at the drop: with the target at y
                // 2 the bit ends at 0.5.
                const float y0 = tg->position().y;
                b->SetDrag(false);
                // The bit leaves its heap in the hierarchy but stays in the heap's list, so it is
                // still counted.
                b->gameObject()->SetParent(tg, true);
                // One sequence per bit, kept in no member, so a second bit can fall without
                // cutting off the first. The catch takes 0.3 s and the fall 0.5 s with the
                // shrinking inside it, so the report comes 0.8 s after the drop.
                SequencePtr sq = tw::Seq(b);
                sq->Append(tw::Move(b->gameObject(), tg->position(), 0.3f));
                sq->Append(tw::MoveY(b->gameObject(), y0 - kDropDepth, 0.5f));
                sq->Join(tw::Scale(b->gameObject(), 0.1f, 0.3f));
                sq->AppendCallback([wb, wh, moveDone] {
                    // Hiding must come first: MiengXayDone counts inactive bits, so the reported
                    // number includes this one and starts at 1.
                    if (MiengHoaQuaXay* bb = wb.get()) GameExtension::Hide(bb);
                    MiengHoaQua* h = wh.get();
                    if (h && moveDone) moveDone(h->typeHoaQua, h->MiengXayDone());
                });
            });
        }
    }
}

// ---- cups and mould --------------------------------------------------------------------------

void CocNuocEp::MoveCocNuocEpXayDone() {
    GameExtension::Show(this);
    if (_sq) _sq->Kill();
    Object* o = gameObject();
    // Jumps to the entry marker, then shrinks and slides in at the same time.
    if (posChenInitXay) o->setPosition(posChenInitXay->position());
    _sq = tw::Seq(this);
    _sq->Append(tw::Scale(o, 0.85f, 0.5f));
    if (posChenXayHoaQua) _sq->Join(tw::Move(o, posChenXayHoaQua->position(), 0.5f));
}

void CocNuocEp::MoveCocNuocEp() {
    GameExtension::Show(this);
    // An unfinished slide beside the blender would drive the same scale and position, so it is
    // stopped first. Growing and moving follow one another here and take 1.5 s together.
    if (_sq) _sq->Kill();
    Object* o = gameObject();
    _sq = tw::Seq(this);
    _sq->Append(tw::Scale(o, 1.0f, 0.5f));
    if (posInit) _sq->Append(tw::Move(o, posInit->position(), 1.0f));
}

void BinhLamKem::MoveCocNuocEpXayDoen(TypeHoaQua kind) {
    for (CocNuocEp* c : cocNuocEps)
        if (c && c->typeHoaQua == kind) { c->MoveCocNuocEpXayDone(); return; }
}

// Restarts the pouring at the first kind and sends the cups to their places. done is called after
// each pour and not just the last, so its receiver has to ask IsDoDone.
void BinhLamKem::SetCocNuocOnDone(std::function<void()> done, Object* target) {
    _indexDo = 0;
    _done = std::move(done);
    _target = target;
    Weak<BinhLamKem> self(this);
    for (CocNuocEp* cup : cocNuocEps) {
        if (!cup) continue;
        Weak<CocNuocEp> wc(cup);
        cup->onPointerDown.RemoveAllListeners();
        cup->onPointerUp.RemoveAllListeners();
        cup->onPointerDown.AddListener([self, wc] {
            BinhLamKem* m = self.get();
            CocNuocEp* c = wc.get();
            if (!m || !c) return;
            // The kind's number is also its turn: with _indexDo at 2, cam gives TymDo and the
            // other kinds TymVo. This only answers the press; PourTest checks the turn again on
            // release.
            TypeTym t = static_cast<int>(c->typeHoaQua) != m->_indexDo ? TypeTym::TymVo : TypeTym::TymDo;
            GameExtension::ShowTymWithCallBack(m, t);
        });
        cup->onPointerUp.AddListener([self, wc] {
            if (BinhLamKem* m = self.get()) m->PourTest(wc.get());
        });
        cup->MoveCocNuocEp();
    }
}

void BinhLamKem::SetCocNuocDrag() {
    for (CocNuocEp* c : cocNuocEps)
        if (c) c->SetDrag(true);
}

void BinhLamKem::PourTest(CocNuocEp* cup) {
    if (!cup) return;
    Object* tg = _target;
    // A missing target, a cup too far away and a cup out of turn are treated alike: the cup is
    // reset and _indexDo stays put.
    if (!tg || GameExtension::Distance2D(cup->gameObject(), tg) > kPourRadius || static_cast<int>(cup->typeHoaQua) != _indexDo) {
        cup->ResetPosAnChor();
        return;
    }
    const int layer = _indexDo;
    if (_sq) _sq->Kill();
    Weak<BinhLamKem> self(this);
    Weak<CocNuocEp> wc(cup);
    _sq = tw::Seq(this);
    _sq->Append(tw::Move(cup->gameObject(), tg->position(), 0.5f));
    _sq->AppendCallback([self, wc] {
        BinhLamKem* m = self.get();
        CocNuocEp* c = wc.get();
        if (!m || !c) return;
        GameExtension::Hide(c);
        SoundManager::Instance()->PlayGameSound(Sound::rot_nuoc, false);
        if (m->cocNuoc) {
            GameExtension::Show(m->cocNuoc);
            GameExtension::SetSkin(m->cocNuoc, TypeHoaQuaName(c->typeHoaQua));
            GameExtension::SetAnimSkeleton(m->cocNuoc, 0, false);
        }
    });
    _sq->AppendInterval(0.4f);
    Object* o = gameObject();
    // Squashes the mould's height to 0.8 and back twice: 4 runs of 0.125 s, as long as the joined
    // 0.5 s fill. The number of runs must stay even, or the yoyo would end at 0.8.
    _sq->Append(tw::To(o, [o] { return o->localScale.y; }, [o](float v) { o->localScale.y = v; }, 0.8f, 0.125f)
                    ->SetLoops(4, LoopType::Yoyo));
    // A pour without a matching image still counts; only the fill is left out.
    if (layer >= 0 && layer < static_cast<int>(imgNuocEp.size()) && imgNuocEp[static_cast<size_t>(layer)])
        _sq->Join(tw::Fill(imgNuocEp[static_cast<size_t>(layer)], 1.0f, 0.5f));
    _sq->AppendInterval(0.3f);
    _sq->AppendCallback([self] {
        BinhLamKem* m = self.get();
        if (!m) return;
        // Raised before done runs, because the level's handler asks IsDoDone at once: after the
        // last of five cups it has to read 5.
        m->_indexDo += 1;
        if (m->cocNuoc) GameExtension::Hide(m->cocNuoc);
        if (auto done = m->_done) done();
        m->CheckShowQueKem();
    });
}

void BinhLamKem::CheckShowQueKem() {
    if (IsDoDone() && queKem) GameExtension::ChangeAlpha(queKem, 1);
}

void BinhLamKem::ShowKemDongLanh() {
    GameExtension::Show(kemDongLanh);
    SoundManager::Instance()->PlayGameSound(Sound::tu_lanh_xong, false);
}

void BinhLamKem::ShowLapLanh(Object* tras, Object* posKemDone) {
    if (_sq) _sq->Kill();
    Object* stick = queKem ? queKem->gameObject() : nullptr;
    // The stick changes parent so that it no longer travels with the mould, which slides out and
    // is hidden at the end.
    if (stick && tras) stick->SetParent(tras, true);
    Weak<BinhLamKem> self(this);
    _sq = tw::Seq(this);
    _sq->Append(tw::Move(gameObject(), GameModel::PosOut, 1.0f));
    if (stick && posKemDone) _sq->Join(tw::Move(stick, posKemDone->position(), 1.0f));
    if (stick) _sq->Join(tw::Rotate(stick, 180, 0.5f));
    _sq->AppendCallback([self] {
        BinhLamKem* m = self.get();
        if (!m) return;
        if (m->lapLanh) {
            GameExtension::Show(m->lapLanh);
            GameExtension::SetAnimSkeleton(m->lapLanh, 0, true);
        }
        SoundManager::Instance()->PlayGameSound(Sound::hoan_thanh, false);
        GameExtension::Hide(m->gameObject());
    });
}

// ---- freezer ---------------------------------------------------------------------------------

void TuDong::OnEnable() { isDong = true; }

// Keeps the angle besides the scale, so a tween can read back where the door stands. The width is
// 1 at 0 degrees, 0.5 at 60 and -1 at 180.
void TuDong::SetHinge(float deg) {
    _hingeDeg = deg;
    // Seen from the front, a door turning about its hinge narrows to nothing at 90 degrees and
    // shows its inside, mirrored, beyond.
    if (trucCua) trucCua->localScale.x = std::cos(deg * kDeg2Rad);
}

TweenPtr TuDong::TurnHinge(float to) {
    return tw::To(this, [this] { return _hingeDeg; }, [this](float v) { SetHinge(v); }, to, 0.25f);
}

// Plays two quarter-second turns. Forcing the starting angle first means a swing that was cut
// short can't leave the door somewhere in between. The sequence is returned so that a caller can
// add steps behind the motion, as OnPointerUp does.
SequencePtr TuDong::Swing(float from, float to, Object* TuDong::*before, Object* TuDong::*after) {
    if (_sq) _sq->Kill();
    SetHinge(from);
    Weak<TuDong> self(this);
    _sq = tw::Seq(this);
    _sq->Append(TurnHinge(90));
    // Edge-on at 90 degrees the door is drawn from its other side.
    _sq->AppendCallback([self, before, after] {
        TuDong* t = self.get();
        if (!t) return;
        GameExtension::Hide(t->*before);
        GameExtension::Show(t->*after);
    });
    _sq->Append(TurnHinge(to));
    return _sq;
}

// Only draws the opening. isDong is untouched, so the closing swipe still waits for SetDongTu.
void TuDong::MoTu() { Swing(0, 180, &TuDong::cuaDong, &TuDong::cuaMo); }

void TuDong::SetDongTu(std::function<void()> done) {
    _done = std::move(done);
    isDong = false;
}

void TuDong::OnPointerDown(PointerEventData&) { posX = GameExtension::PosTouch().x; }

void TuDong::OnPointerUp(PointerEventData&) {
    // The release must lie further right than the press: x 1.0 to 1.4 closes the door, a tap at
    // one spot does not.
    const bool close = posX < GameExtension::PosTouch().x && !isDong;
    log::info(std::string("ShowProgressLamDong: ") + (close ? "True" : "False"));
    if (!close) return;
    // Added behind the swing, so the button is armed once the door is drawn shut.
    Swing(180, 0, &TuDong::cuaMo, &TuDong::cuaDong)->AppendCallback([self = Weak<TuDong>(this)] {
        if (TuDong* t = self.get()) t->SetBamNut();
    });
}

void TuDong::SetBamNut() {
    if (!btnNut) return;
    Weak<TuDong> self(this);
    btnNut->onClick.AddListener([self] {
        if (TuDong* t = self.get()) t->ShowProgressLamDong();
    });
}

void TuDong::DisableBamNut() {
    if (btnNut) btnNut->onClick.RemoveAllListeners();
}

void TuDong::ShowProgressLamDong() {
    SoundManager::Instance()->PlayGameSound(Sound::may_chay, false);
    Object* o = gameObject();
    const float x = o->position().x;
    if (_sq) _sq->Kill();
    std::function<void()> done = _done;   // the run ends with what was due at the click
    _sq = tw::Seq(this);
    if (imgFill) {
        imgFill->fillAmount = 0;
        _sq->Append(tw::Fill(imgFill, 1.0f, kFreezeTime));
    }
    // 20 runs of 0.1 s last 2 s, the same as kFreezeTime, and an even yoyo count brings the
    // freezer back to x. Without a fill image the shake is appended by itself, so done still comes
    // after 2 s.
    auto shake = tw::MoveX(o, x + kShake, 0.1f)->SetLoops(20, LoopType::Yoyo);
    if (imgFill) _sq->Join(shake);
    else _sq->Append(shake);
    _sq->AppendCallback([done] {
        if (done) done();
    });
    // Happens at the click and not when the run ends, so a second click can't start the freezing
    // over.
    DisableBamNut();
}
