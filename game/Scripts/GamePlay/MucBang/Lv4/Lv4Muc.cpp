#include "Scripts/GamePlay/MucBang/Lv4/Lv4Muc.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

#include <cstdio>

using namespace engine;

namespace {

float Dist2D(const Object* a, const Object* b) { return Vec3::Distance2D(a->position(), b->position()); }

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

} // namespace

SequencePtr Lv4Muc::NewLevelSeq() {
    if (_sqLevel) _sqLevel->Kill();
    _sqLevel = tw::Seq(this);
    return _sqLevel;
}

void Lv4Muc::FlyInSound() {
    tw::DelayedCall(this, GameModel::timeWaitItemIn, [] { SoundManager::Instance()->PlaySoundAtPoint(Sound::do_vat_bay_vao, -1); });
}

void Lv4Muc::DestroySliceFruit() {
    if (SliceFruit* s = _slice.get()) Object::Destroy(s->gameObject());
    _slice.reset();
    _sliceFruit = nullptr;
}

void Lv4Muc::OnDestroy() { DestroySliceFruit(); }

// ---- set-up, taking a fruit, cutting ---------------------------------------------------------

void Lv4Muc::ShowView() {
    DestroySliceFruit();
    if (sliceFruit) {
        Object* set = Instantiate(sliceFruit, World::get().sceneRoot(), Vec3{0, 0, 0});
        set->localRotation = 0;
        _sliceFruit = set->GetComponent<SliceFruit>();
        _slice = _sliceFruit;
        // Only swipes over the board cut: a popup over the level keeps the fruit whole.
        if (_sliceFruit && _sliceFruit->trail && thotHoaQua)
            if (auto* swipe = _sliceFruit->trail->GetComponent<slice::SwipeSlicer>()) swipe->pressOn = thotHoaQua->gameObject();
    }

    Weak<Lv4Muc> self(this);
    for (HoaQua* fruit : hoaQua) {
        if (!fruit) continue;
        fruit->SetDrag(true);
        fruit->Init();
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
            f->gameObject()->SetParent(l->thotHoaQua->gameObject(), true);
            f->gameObject()->SetAsFirstSibling();
        });
    }

    FlyInSound();
    SequencePtr sq = NewLevelSeq();
    if (gioHoaQua && posGio) {
        gioHoaQua->setPosition(GameModel::PosOut);
        sq->Append(tw::Move(gioHoaQua, posGio->position(), GameModel::timeItemInOut));
    }
    if (thotHoaQua && posThot) {
        thotHoaQua->gameObject()->setPosition(GameModel::PosOut);
        sq->Join(tw::Move(thotHoaQua->gameObject(), posThot->position(), GameModel::timeItemInOut));
    }
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (l && l->thotHoaQua) l->thotHoaQua->Init(l->_slice.get());
    });
}

void Lv4Muc::CatHoaQua(HoaQua* fruit) {
    if (!fruit) return;
    fruit->isCat = true;
    for (HoaQua* f : hoaQua)
        if (f && !f->isCat && !f->isCatDone) f->SetDrag(false);
    if (!posHoaQuaInThot || Dist2D(fruit->gameObject(), posHoaQuaInThot) > kBoardRadius) return;

    fruit->SetDrag(false);
    Weak<Lv4Muc> self(this);
    Weak<HoaQua> wf(fruit);
    SequencePtr sq = NewLevelSeq();
    sq->Append(tw::Move(fruit->gameObject(), posHoaQuaInThot->position(), GameModel::timeItemMoveCorrectPos));
    sq->AppendCallback([self, wf] {
        Lv4Muc* l = self.get();
        HoaQua* f = wf.get();
        if (!l || !f) return;
        if (SliceFruit* s = l->_slice.get()) s->ShowHoaQua(f->typeHoaQua, l->posHoaQuaInThot);
        GameExtension::Hide(f);
        l->AnimChem(f);
    });
}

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
    FlyInSound();
    Weak<Lv4Muc> self(this);
    Weak<HoaQua> wf(fruit);
    SequencePtr sq = NewLevelSeq();
    if (posBatHoaQuaCat) sq->Append(tw::Move(batHoaQua->gameObject(), posBatHoaQuaCat->position(), GameModel::timeItemInOut));
    sq->AppendCallback([self, wf] {
        Lv4Muc* l = self.get();
        HoaQua* f = wf.get();
        if (!l || !f || !l->thotHoaQua) return;
        l->thotHoaQua->SetMoveMiengHoaQua(f->typeHoaQua, l->batHoaQua->gameObject(), [self, wf] {
            Lv4Muc* lv = self.get();
            HoaQua* ff = wf.get();
            if (lv && ff) lv->PiecesInBowl(ff);
        });
    });
}

void Lv4Muc::PiecesInBowl(HoaQua* fruit) {
    batHoaQua->ShowHoaQua(fruit->typeHoaQua);
    fruit->isInBat = true;
    for (HoaQua* f : hoaQua)
        if (f) f->SetDrag(true);
    // Its own sequence: the next fruit may already be on its way to the board.
    Weak<Lv4Muc> self(this);
    SequencePtr sq = tw::Seq(this);
    sq->AppendInterval(0.5f);
    sq->Append(tw::Move(batHoaQua->gameObject(), GameModel::PosOut, GameModel::timeItemInOut));
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        l->batHoaQua->DisableHoaQua();
        int inBowl = 0;
        for (HoaQua* f : l->hoaQua)
            if (f && f->isInBat) ++inBowl;
        const int total = static_cast<int>(l->hoaQua.size());
        log::info("count joa qua done: " + std::to_string(inBowl) + "-" + std::to_string(total));
        if (inBowl == total) l->ShowMayXay();
    });
}

// ---- blender ---------------------------------------------------------------------------------

void Lv4Muc::ShowMayXay() {
    DestroySliceFruit();
    GameExtension::Show(mayXay);
    GameExtension::SetAnimSkeleton(mayXay, 3, true);
    Weak<Lv4Muc> self(this);
    SequencePtr sq = NewLevelSeq();
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        if (l->thotHoaQua) GameExtension::MoveItemOut(l->thotHoaQua);
        if (l->gioHoaQua) GameExtension::MoveItemOut(l->gioHoaQua->GetComponent<Image>());
        l->batHoaQua->ShowHoaQuaNotXay();
    });
    sq->AppendInterval(1.0f);
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        l->FlyInSound();
        l->mayXay->gameObject()->setPosition(GameModel::PosOut);
        GameExtension::Show(l->batHoaQua);
        l->batHoaQua->gameObject()->setPosition(GameModel::PosOut);
    });
    sq->Append(tw::Move(mayXay->gameObject(), posMayXay->position(), GameModel::timeItemInOut));
    sq->Join(tw::Move(batHoaQua->gameObject(), posBatHoaQuaXay->position(), GameModel::timeItemInOut));
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        l->batHoaQua->SetDragMiengXay([self](TypeHoaQua kind, int n) { if (Lv4Muc* lv = self.get()) lv->ShowAnimXay(kind, n); },
                                      l->posThaHoaQuaXay);
    });
}

void Lv4Muc::ShowAnimXay(TypeHoaQua typeHoaQua, int miengXay) {
    const int anim = miengXay - 1;
    Weak<Lv4Muc> self(this);
    SequencePtr sq = NewLevelSeq();
    sq->AppendCallback([self, typeHoaQua, anim] {
        Lv4Muc* l = self.get();
        if (!l) return;
        SoundManager::Instance()->PlayGameSound(Sound::xay_sinh_to, false);
        SoundManager::Instance()->PlaySoundAtPoint(Sound::may_chay, -1);
        GameExtension::SetSkin(l->mayXay, TypeHoaQuaName(typeHoaQua));
        GameExtension::SetAnimSkeleton(l->mayXay, anim, false);
        if (l->mayXayTren) l->mayXayTren->timeScale = 1;
    });
    sq->AppendInterval(mayXay ? mayXay->AnimationDuration(anim) : 0);
    sq->AppendCallback([self, typeHoaQua] {
        Lv4Muc* l = self.get();
        if (!l) return;
        if (l->batHoaQua->IsXayDone()) {
            l->binhLamKem->MoveCocNuocEpXayDoen(typeHoaQua);
            l->ShowBinhLamKem();
            return;   // the top part keeps running
        }
        if (l->batHoaQua->IsMiengHoaQuaXayDone(typeHoaQua)) {
            l->binhLamKem->MoveCocNuocEpXayDoen(typeHoaQua);
            GameExtension::MoveItemOut(l->batHoaQua, [self] {
                Lv4Muc* lv = self.get();
                if (!lv) return;
                GameExtension::SetAnimSkeleton(lv->mayXay, 3, true);
                if (lv->mayXayTren) lv->mayXayTren->timeScale = 1;
                lv->batHoaQua->ShowHoaQuaNotXay();
                GameExtension::MoveItemIn(lv->batHoaQua, lv->posBatHoaQuaXay->position());
            });
        }
        if (l->mayXayTren) l->mayXayTren->timeScale = 0;
    });
}

// ---- mould -----------------------------------------------------------------------------------

void Lv4Muc::ShowBinhLamKem() {
    GameExtension::Show(binhLamKem);
    Weak<Lv4Muc> self(this);
    SequencePtr sq = NewLevelSeq();
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        GameExtension::MoveItemOut(l->mayXay);
        GameExtension::MoveItemOut(l->batHoaQua);
    });
    sq->AppendInterval(1.0f);
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        l->FlyInSound();
        l->binhLamKem->gameObject()->setPosition(GameModel::PosOut);
    });
    sq->Append(tw::Move(binhLamKem->gameObject(), posBinhLamKem->position(), GameModel::timeItemInOut));
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        l->binhLamKem->SetCocNuocOnDone([self] { if (Lv4Muc* lv = self.get()) lv->CheckDoneDoNuocHoaQua(); }, l->posDoNuocEp);
        l->binhLamKem->SetCocNuocDrag();
    });
}

// ---- freezer and finale ----------------------------------------------------------------------

void Lv4Muc::CheckDoneDoNuocHoaQua() {
    if (!binhLamKem->IsDoDone()) return;
    Weak<Lv4Muc> self(this);
    SequencePtr sq = NewLevelSeq();
    sq->Append(tw::Move(binhLamKem->gameObject(), posBinhLamKemHasTuLanh->position(), 0.5f));
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        l->tuDong->gameObject()->setPosition(GameModel::PosOut);
        GameExtension::Show(l->tuDong);
        l->FlyInSound();
    });
    sq->Append(tw::Move(tuDong->gameObject(), posTuLanh->position(), GameModel::timeItemInOut));
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        log::info("Drag binh in Tu");
        l->binhLamKem->SetDrag(true);
        l->binhLamKem->onPointerUp.AddListener([self] { if (Lv4Muc* lv = self.get()) lv->SetBinhInTu(); });
        l->binhLamKem->onDragItem.AddListener([self](bool d) { if (Lv4Muc* lv = self.get()) lv->SetScale(d); });
        l->tuDong->MoTu();
    });
}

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
    log::info("scale Drag binh in : " + Num(s));
}

void Lv4Muc::SetBinhInTu() {
    const float d = Dist2D(binhLamKem->gameObject(), poBinhLamKemInTuLanh);
    log::info("SetBinhInTu: " + Num(d));
    if (d > kFreezerRadius) return;
    binhLamKem->SetDrag(false);
    Weak<Lv4Muc> self(this);
    SequencePtr sq = NewLevelSeq();
    sq->Append(tw::Move(binhLamKem->gameObject(), poBinhLamKemInTuLanh->position(), 0.5f));
    sq->Join(tw::Scale(binhLamKem->gameObject(), 0.5f, 0.5f));
    sq->AppendCallback([self] {
        Lv4Muc* l = self.get();
        if (!l) return;
        Object* m = l->binhLamKem->gameObject();
        m->SetParent(l->tuDong->gameObject(), true);
        m->SetAsFirstSibling();
        l->tuDong->SetDongTu([self] { if (Lv4Muc* lv = self.get()) lv->KemDong(); });
    });
}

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
    Weak<Lv4Muc> self(this);
    SequencePtr sq = NewLevelSeq();
    sq->Append(tw::Move(binhLamKem->gameObject(), posBinhLamKemDone->position(), 0.5f));
    sq->Join(tw::Scale(binhLamKem->gameObject(), 1.0f, 0.5f));
    sq->AppendCallback([self] { if (Lv4Muc* l = self.get()) l->binhLamKem->ShowLapLanh(l->gameObject(), l->posKemDone); });
    sq->Append(tw::Move(tuDong->gameObject(), GameModel::PosOut, GameModel::timeItemInOut));
    sq->AppendCallback([self] { if (Lv4Muc* l = self.get()) GameExtension::Hide(l->tuDong); });
    sq->AppendInterval(2.0f);
    sq->AppendCallback([] { Signals::Get<MucBangSignals>().Dispatch(); });
}
