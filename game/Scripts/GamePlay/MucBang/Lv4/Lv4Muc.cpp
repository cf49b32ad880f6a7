/*
 * Chains the level's stages: cut each fruit and carry it to the bowl, blend the bits, pour the
 * juice, freeze the mould, pull it out and signal the end. Stages are linked by callbacks handed
 * to the pieces, and most begin with NewLevelSeq, which kills what is left of the stage before.
 * The bowl's way out in PiecesInBowl runs apart from that. Two counts gate the flow: the blender
 * comes once the fruits in the bowl match the fruit list, and the freezer once the mould reports
 * all cups poured.
 */
#include "Scripts/GamePlay/MucBang/Lv4/Lv4Muc.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <cstdio>

using namespace engine;


// The level owns its sequences, so their steps die with it; what it hands to the fruit, the
// board, the bowl, the mould and the freezer holds it weakly.
SequencePtr Lv4Muc::NewLevelSeq() {
    // One main sequence at a time: starting a new one drops the pending steps of the last, so
    // whatever must survive the next stage can't be queued here.
    if (_sqLevel) _sqLevel->Kill();
    _sqLevel = tw::Seq(this);
    return _sqLevel;
}

// May be called repeatedly: the weak handle is empty after the first call or once the set is gone.
void Lv4Muc::DestroySliceFruit() {
    if (SliceFruit* s = _slice.get()) Object::Destroy(s->gameObject());
    _slice.reset();
}

// The set hangs under the scene root and not under the level, so it would outlive the level if it
// weren't destroyed here.
void Lv4Muc::OnDestroy() { DestroySliceFruit(); }

// ---- set-up, taking a fruit, cutting ---------------------------------------------------------

void Lv4Muc::ShowView() {
    // Showing the view again starts with a fresh, uncut set.
    DestroySliceFruit();
    if (sliceFruit) {
        Object* set = Instantiate(sliceFruit, World::get().sceneRoot(), Vec3{0, 0, 0});
        set->localRotation = 0;
        // The swipe cuts wherever it begins, on the board, the wall or below; a press on a
        // popup or an ad over the level is theirs and never makes one.
        _slice = set->GetComponent<SliceFruit>();
    }

    Weak<Lv4Muc> self(this);
    for (HoaQua* fruit : hoaQua) {
        if (!fruit) continue;
        fruit->SetDrag(true);
        fruit->Init();
        // The fruits outlast a single showing, so old listeners are cleared; otherwise one release
        // would call CatHoaQua twice after a second ShowView.
        fruit->onPointerUp.RemoveAllListeners();
        fruit->onPointerDown.RemoveAllListeners();
        Weak<HoaQua> wf(fruit);
        fruit->onPointerUp.AddListener([self, wf] {
            Lv4Muc* l = self.get();
            HoaQua* f = wf.get();
            if (l && f) l->CatHoaQua(f);
        });
        fruit->onPointerDown.AddListener([self, wf] {
            Lv4Muc* l = self.get();
            HoaQua* f = wf.get();
            if (!l || !f || !l->thotHoaQua) return;
            // On press the fruit moves from its present parent to the board, so it no longer
            // depends on the basket.
            f->gameObject()->SetParent(l->thotHoaQua->gameObject(), true);
            f->gameObject()->SetAsFirstSibling();
        });
    }

    GameExtension::FlyInSound(this);
    SequencePtr sq = NewLevelSeq();
    if (gioHoaQua && posGio) {
        gioHoaQua->setPosition(GameModel::PosOut);
        sq->Append(tw::Move(gioHoaQua, posGio->position(), GameModel::timeItemInOut));
    }
    if (thotHoaQua && posThot) {
        thotHoaQua->gameObject()->setPosition(GameModel::PosOut);
        sq->Join(tw::Move(thotHoaQua->gameObject(), posThot->position(), GameModel::timeItemInOut));
    }
    sq->AppendCallback([this] {
        // The board gets the slicing set only after it has arrived. Init also disarms it until a
        // fruit is laid down.
        if (thotHoaQua) thotHoaQua->Init(_slice.get());
    });
}

// Handles the release of a whole fruit. A miss leaves it where it is and still draggable; a hit
// slides it to the marker and swaps it for its sliceable pieces.
void Lv4Muc::CatHoaQua(HoaQua* fruit) {
    if (!fruit) return;
    // Must be set before the loop, which locks the fruits not yet taken. The released one is
    // thereby spared and can be tried again after a miss, while the others wait until PiecesInBowl
    // frees them.
    fruit->isCat = true;
    for (HoaQua* f : hoaQua)
        if (f && !f->isCat && !f->isCatDone) f->SetDrag(false);
    if (!posHoaQuaInThot || GameExtension::Distance2D(fruit->gameObject(), posHoaQuaInThot) > kBoardRadius) return;

    fruit->SetDrag(false);
    Weak<HoaQua> wf(fruit);
    SequencePtr sq = NewLevelSeq();
    sq->Append(tw::Move(fruit->gameObject(), posHoaQuaInThot->position(), GameModel::timeItemMoveCorrectPos));
    sq->AppendCallback([this, wf] {
        HoaQua* f = wf.get();
        if (!f) return;
        if (SliceFruit* s = _slice.get()) s->ShowHoaQua(f->typeHoaQua, posHoaQuaInThot);
        GameExtension::Hide(f);
        AnimChem(f);
    });
}

// Plays nothing itself: it arms the board, which calls CutDone once the pieces have been chopped.
void Lv4Muc::AnimChem(HoaQua* fruit) {
    if (!fruit || !thotHoaQua) return;
    Weak<Lv4Muc> self(this);
    Weak<HoaQua> wf(fruit);
    thotHoaQua->ShowMiengHoaQua(fruit->typeHoaQua, [self, wf] {
        Lv4Muc* l = self.get();
        HoaQua* f = wf.get();
        if (l && f) l->CutDone(f);
    });
}

void Lv4Muc::CutDone(HoaQua* fruit) {
    fruit->isCatDone = true;
    if (!batHoaQua) return;
    GameExtension::Show(batHoaQua);
    GameExtension::FlyInSound(this);
    Weak<HoaQua> wf(fruit);
    SequencePtr sq = NewLevelSeq();
    // Without a marker the bowl stays where it is, and the step that makes the chopped heap
    // draggable still follows.
    if (posBatHoaQuaCat) sq->Append(tw::Move(batHoaQua->gameObject(), posBatHoaQuaCat->position(), GameModel::timeItemInOut));
    sq->AppendCallback([this, wf] {
        HoaQua* f = wf.get();
        if (!f || !thotHoaQua) return;
        thotHoaQua->SetMoveMiengHoaQua(f->typeHoaQua, batHoaQua->gameObject(), [self = Weak<Lv4Muc>(this), wf] {
            Lv4Muc* l = self.get();
            HoaQua* ff = wf.get();
            if (l && ff) l->PiecesInBowl(ff);
        });
    });
}

void Lv4Muc::PiecesInBowl(HoaQua* fruit) {
    batHoaQua->ShowHoaQua(fruit->typeHoaQua);
    fruit->isInBat = true;
    for (HoaQua* f : hoaQua)
        if (f) f->SetDrag(true);
    // Its own sequence: the next fruit may already be on its way to the board.
    SequencePtr sq = tw::Seq(this);
    // Half a second to see the pieces in the bowl before it leaves. They are hidden only after the
    // move, when the bowl is already at PosOut.
    sq->AppendInterval(0.5f);
    sq->Append(tw::Move(batHoaQua->gameObject(), GameModel::PosOut, GameModel::timeItemInOut));
    sq->AppendCallback([this] {
        batHoaQua->DisableHoaQua();
        int inBowl = 0;
        for (HoaQua* f : hoaQua)
            if (f && f->isInBat) ++inBowl;
        const int total = static_cast<int>(hoaQua.size());
        log::info("count joa qua done: " + std::to_string(inBowl) + "-" + std::to_string(total));
        // With five fruits, four in the bowl log 4-5 and the level waits for the next one; at 5-5
        // blending begins.
        if (inBowl == total) ShowMayXay();
    });
}

// ---- blender ---------------------------------------------------------------------------------

void Lv4Muc::ShowMayXay() {
    // All the fruits are cut by now, so the slicing set is no longer needed.
    DestroySliceFruit();
    GameExtension::Show(mayXay);
    GameExtension::SetAnimSkeleton(mayXay, 3, true);
    SequencePtr sq = NewLevelSeq();
    sq->AppendCallback([this] {
        if (thotHoaQua) GameExtension::MoveItemOut(thotHoaQua);
        if (gioHoaQua) GameExtension::MoveItemOut(gioHoaQua->GetComponent<Image>());
        // Picks the heap while the bowl is away, so it comes back in with just the first unblended
        // fruit.
        batHoaQua->ShowHoaQuaNotXay();
    });
    sq->AppendInterval(1.0f);
    sq->AppendCallback([this] {
        GameExtension::FlyInSound(this);
        mayXay->gameObject()->setPosition(GameModel::PosOut);
        GameExtension::Show(batHoaQua);
        batHoaQua->gameObject()->setPosition(GameModel::PosOut);
    });
    sq->Append(tw::Move(mayXay->gameObject(), posMayXay->position(), GameModel::timeItemInOut));
    sq->Join(tw::Move(batHoaQua->gameObject(), posBatHoaQuaXay->position(), GameModel::timeItemInOut));
    sq->AppendCallback([this] {
        // The bits become draggable only once blender and bowl are in place, because a drop is
        // judged by its distance to posThaHoaQuaXay.
        batHoaQua->SetDragMiengXay(
            [self = Weak<Lv4Muc>(this)](TypeHoaQua kind, int n) { if (Lv4Muc* l = self.get()) l->ShowAnimXay(kind, n); },
            posThaHoaQuaXay);
    });
}

// miengXay is the number of bits of this fruit blended so far, at least 1, and picks the animation
// by position: the first bit plays 0, the third plays 2. A bit landing during an earlier run
// replaces that run; nothing is lost, because the closing step looks at the bowl's state and not
// at this number.
void Lv4Muc::ShowAnimXay(TypeHoaQua typeHoaQua, int miengXay) {
    const int anim = miengXay - 1;
    SequencePtr sq = NewLevelSeq();
    sq->AppendCallback([this, typeHoaQua, anim] {
        SoundManager::Instance()->PlayGameSound(Sound::xay_sinh_to, false);
        SoundManager::Instance()->PlaySoundAtPoint(Sound::may_chay, -1);
        GameExtension::SetSkin(mayXay, TypeHoaQuaName(typeHoaQua));
        GameExtension::SetAnimSkeleton(mayXay, anim, false);
        if (mayXayTren) mayXayTren->timeScale = 1;
    });
    sq->AppendInterval(mayXay ? mayXay->AnimationDuration(anim) : 0);
    sq->AppendCallback([this, typeHoaQua] {
        // Has to be tested before the single fruit: the last fruit passes both tests, and the
        // second branch would send the bowl out and bring it back instead of going on to the
        // mould.
        if (batHoaQua->IsXayDone()) {
            binhLamKem->MoveCocNuocEpXayDoen(typeHoaQua);
            ShowBinhLamKem();
            return;   // the top part keeps running
        }
        if (batHoaQua->IsMiengHoaQuaXayDone(typeHoaQua)) {
            binhLamKem->MoveCocNuocEpXayDoen(typeHoaQua);
            // The next heap is swapped in from the callback of the bowl's move out, and the
            // blender returns to its looping animation 3.
            GameExtension::MoveItemOut(batHoaQua, [self = Weak<Lv4Muc>(this)] {
                Lv4Muc* l = self.get();
                if (!l) return;
                GameExtension::SetAnimSkeleton(l->mayXay, 3, true);
                if (l->mayXayTren) l->mayXayTren->timeScale = 1;
                l->batHoaQua->ShowHoaQuaNotXay();
                GameExtension::MoveItemIn(l->batHoaQua, l->posBatHoaQuaXay->position());
            });
        }
        // Stops the top part between bits; the next ShowAnimXay sets it running again.
        if (mayXayTren) mayXayTren->timeScale = 0;
    });
}

// ---- mould -----------------------------------------------------------------------------------

void Lv4Muc::ShowBinhLamKem() {
    GameExtension::Show(binhLamKem);
    SequencePtr sq = NewLevelSeq();
    sq->AppendCallback([this] {
        GameExtension::MoveItemOut(mayXay);
        GameExtension::MoveItemOut(batHoaQua);
    });
    sq->AppendInterval(1.0f);
    sq->AppendCallback([this] {
        GameExtension::FlyInSound(this);
        binhLamKem->gameObject()->setPosition(GameModel::PosOut);
    });
    sq->Append(tw::Move(binhLamKem->gameObject(), posBinhLamKem->position(), GameModel::timeItemInOut));
    sq->AppendCallback([this] {
        // Listeners first, dragging second, so a cup can't be let go before anything handles the
        // drop.
        binhLamKem->SetCocNuocOnDone([self = Weak<Lv4Muc>(this)] { if (Lv4Muc* l = self.get()) l->CheckDoneDoNuocHoaQua(); },
                                     posDoNuocEp);
        binhLamKem->SetCocNuocDrag();
    });
}

// ---- freezer and finale ----------------------------------------------------------------------

void Lv4Muc::CheckDoneDoNuocHoaQua() {
    // Runs after each pour. The mould raises its count before calling, so the last cup is already
    // included.
    if (!binhLamKem->IsDoDone()) return;
    SequencePtr sq = NewLevelSeq();
    sq->Append(tw::Move(binhLamKem->gameObject(), posBinhLamKemHasTuLanh->position(), 0.5f));
    sq->AppendCallback([this] {
        tuDong->gameObject()->setPosition(GameModel::PosOut);
        GameExtension::Show(tuDong);
        GameExtension::FlyInSound(this);
    });
    sq->Append(tw::Move(tuDong->gameObject(), posTuLanh->position(), GameModel::timeItemInOut));
    sq->AppendCallback([this] {
        log::info("Drag binh in Tu");
        binhLamKem->SetDrag(true);
        Weak<Lv4Muc> self(this);
        binhLamKem->onPointerUp.AddListener([self] { if (Lv4Muc* l = self.get()) l->SetBinhInTu(); });
        // This listener stays on when KemDong clears onPointerUp, so the mould also grows again
        // while it is dragged out.
        binhLamKem->onDragItem.AddListener([self](bool d) { if (Lv4Muc* l = self.get()) l->SetScale(d); });
        tuDong->MoTu();
    });
}

// Scales by height and ignores the flag: half size above the freezer spot, full size below the
// final spot, linear in between. With yIn 2 and yDone -2, a mould at y 0 gets 0.5 + 0.5 * 2 / 4 =
// 0.75. If both spots are equally high, the last test avoids dividing by zero and the scale stays
// 1.
void Lv4Muc::SetScale(bool) {
    Object* o = binhLamKem->gameObject();
    const float y = o->position().y;
    const float yIn = poBinhLamKemInTuLanh->position().y;
    const float yDone = posBinhLamKemDone->position().y;
    float s = 1;
    if (y > yIn) s = 0.5f;
    else if (y < yDone) s = 1;
    else if (yIn > yDone) s = 0.5f + 0.5f * (yIn - y) / (yIn - yDone);
    o->localScale = {s, s, s};
    char line[64];
    std::snprintf(line, sizeof line, "scale Drag binh in : %g", static_cast<double>(s));
    log::info(line);
}

void Lv4Muc::SetBinhInTu() {
    const float d = GameExtension::Distance2D(binhLamKem->gameObject(), poBinhLamKemInTuLanh);
    char line[64];
    std::snprintf(line, sizeof line, "SetBinhInTu: %g", static_cast<double>(d));
    log::info(line);
    // Too far away, the mould stays where it was let go and can be dragged again.
    if (d > kFreezerRadius) return;
    binhLamKem->SetDrag(false);
    SequencePtr sq = NewLevelSeq();
    sq->Append(tw::Move(binhLamKem->gameObject(), poBinhLamKemInTuLanh->position(), 0.5f));
    sq->Join(tw::Scale(binhLamKem->gameObject(), 0.5f, 0.5f));
    sq->AppendCallback([this] {
        Object* m = binhLamKem->gameObject();
        // As a child of the freezer the mould shakes along with it. Only now does SetDongTu allow
        // the door to be closed, so it can't shut before the mould is inside.
        m->SetParent(tuDong->gameObject(), true);
        m->SetAsFirstSibling();
        tuDong->SetDongTu([self = Weak<Lv4Muc>(this)] { if (Lv4Muc* l = self.get()) l->KemDong(); });
    });
}

// Called by the freezer when its run is over. The old release listener has to go, or letting go of
// the frozen mould would put it back in; from now on a release pulls it out wherever it happens.
void Lv4Muc::KemDong() {
    tuDong->MoTu();
    binhLamKem->ShowKemDongLanh();
    binhLamKem->SetDrag(true);
    binhLamKem->onPointerUp.RemoveAllListeners();
    Weak<Lv4Muc> self(this);
    binhLamKem->onPointerUp.AddListener([self] { if (Lv4Muc* l = self.get()) l->KeoBinhKemOutTu(); });
}

void Lv4Muc::KeoBinhKemOutTu() {
    binhLamKem->SetDrag(false);
    SequencePtr sq = NewLevelSeq();
    sq->Append(tw::Move(binhLamKem->gameObject(), posBinhLamKemDone->position(), 0.5f));
    sq->Join(tw::Scale(binhLamKem->gameObject(), 1.0f, 0.5f));
    // Passing the level's own object as the stick's new parent matters here: the mould is still a
    // child of the freezer, which is hidden below, and the stick has to stay visible.
    sq->AppendCallback([this] { binhLamKem->ShowLapLanh(gameObject(), posKemDone); });
    sq->Append(tw::Move(tuDong->gameObject(), GameModel::PosOut, GameModel::timeItemInOut));
    sq->AppendCallback([this] { GameExtension::Hide(tuDong); });
    sq->AppendInterval(2.0f);
    // The last step of the level, 2 s after the freezer has gone.
    sq->AppendCallback([] { Signals::Get<MucBangSignals>().Dispatch(); });
}
