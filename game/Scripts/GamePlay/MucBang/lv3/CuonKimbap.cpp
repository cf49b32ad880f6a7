/*
 * Runs the mat from the containers' arrival to the last cut through tween sequences and callbacks.
 * Ingredients are gated by the static nameNguyenLieuCuon: it holds the bowl's name first, the
 * carrot's once the rice is spread, and the sausage plate's once the vegetable plate is empty.
 * Once all three containers are empty the mat's image takes touches; an upward swipe leads to
 * Roll, then to three knife strokes, each armed by the one before. The phases share _sqCuon, so
 * starting one kills what is left of the previous.
 */
#include "Scripts/GamePlay/MucBang/lv3/CuonKimbap.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/MucBang/lv3/KimbapKit.h"
#include "engine/log/log.h"

#include <cstdio>

using namespace engine;
using namespace kimbap;

namespace {
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
} // namespace

// ---- rice layer and roll ---------------------------------------------------------------------

void ConInLaRong::ShowView() {
    GameExtension::Show(this);
    float s = ScaleAt(_indexCha);
    gameObject()->localScale = {s, s, 1};
    _indexCha = 0;
    SetDrag(true);
    _isCha = false;
}

void ConInLaRong::OnDrag(PointerEventData&) { ChaCom(); }

void ConInLaRong::SetDrag(bool ray) {
    if (imgCom) imgCom->raycastTarget = ray;
}

void ConInLaRong::ChaCom() {
    // Drag events keep coming while the finger moves, so _isCha lets in one step per 0.25 s tween:
    // the seven steps take at least 1.75 s of rubbing. The index is raised as a step starts, so
    // events during and after the last one are dropped.
    if (_isCha || _indexCha == kSteps) return;
    ++_indexCha;
    _isCha = true;
    SequencePtr sq = Restart(_sq, this);
    // Step n scales to 0.3 + 0.1n, so the first ends at 0.4 and the seventh at the full 1.0.
    sq->Append(tw::Scale(gameObject(), ScaleAt(_indexCha), kStepTime));
    sq->AppendCallback([self = Weak<ConInLaRong>(this)] {
        ConInLaRong* c = self.get();
        if (!c) return;
        c->_isCha = false;
        if (c->_indexCha != kSteps) return;
        c->onDoneChaCom.Invoke();
        c->SetDrag(false);
    });
}

// The shifts add up over the three cuts: slice 2 ends 30 to the right, slice 3 60 and slice 4 90,
// with a gap of 30 at each cut.
void CatKimBap::CatMiengKimBap1() {
    if (_sqCat) _sqCat->Kill();
    for (Object* o : {mieng2, mieng3, mieng4})
        if (o) o->anchoredPosition.x += kSpread;
}

void CatKimBap::CatMiengKimBap2() {
    for (Object* o : {mieng3, mieng4})
        if (o) o->anchoredPosition.x += kSpread;
}

void CatKimBap::CatMiengKimBap3() {
    if (mieng4) mieng4->anchoredPosition.x += kSpread;
}

// ---- the mat ---------------------------------------------------------------------------------

void CuonKimbap::SetCuonKimbap(bool ray) {
    log::info(std::string("SetCuonKimbap: ") + (ray ? "True" : "False"));
    if (auto* im = GetComponent<Image>()) im->raycastTarget = ray;
}

// A missing container counts as not empty, so the mat stays closed to swipes.
bool CuonKimbap::IsCuon() const {
    return diaCuQua && batCom && diaXucXic && diaCuQua->DiaEmpty() && batCom->BatEmpty() && diaXucXic->IsDiaEmpty();
}

void CuonKimbap::ShowView(std::function<void()> done) {
    GameExtension::Show(this);
    _done = std::move(done);
    _rolled = false;
    SetCuonKimbap(false);
    for (Component* c : std::initializer_list<Component*>{diaCuQua, batCom, diaXucXic}) GameExtension::Show(c);
    SequencePtr sq = Restart(_sqCuon, this);
    FlyInSound(sq, 0);
    auto slideIn = [&](Object* o, Vec3 to, bool fromOut) {
        if (!o) return;
        if (fromOut) o->anchoredPosition = Out();
        sq->Insert(0, tw::AnchorPos(o, to.xy(), kSlideTime));
    };
    slideIn(laRong, posLaRong, true);
    if (diaCuQua) slideIn(diaCuQua->gameObject(), posDiaCuQua, true);
    if (batCom) slideIn(batCom->gameObject(), posBatCom, true);
    // The sausage plate glides in from where it stands; the others jump off screen first.
    if (diaXucXic) slideIn(diaXucXic->gameObject(), poDiaXucXic, false);
    Weak<CuonKimbap> self(this);
    // Dragging opens only after the slide, because point is the sheet's world position: read
    // earlier it would still be the off-screen one.
    sq->InsertCallback(kSlideTime, [self] {
        CuonKimbap* m = self.get();
        if (!m || !m->batCom) return;
        nameNguyenLieuCuon = m->batCom->gameObject()->name;   // the rice comes first
        Vec2 point = m->laRong ? m->laRong->position().xy() : Vec2{};
        auto checkDone = [self] { if (CuonKimbap* x = self.get()) x->CheckDone(); };
        if (m->diaCuQua) m->diaCuQua->SetDrag(point, m->parent, checkDone);
        m->batCom->SetDrag(point, m->parent, [self] { if (CuonKimbap* x = self.get()) x->CheckDoneCom(); });
        if (m->diaXucXic) m->diaXucXic->SetDrag(point, m->parent, checkDone);
    });
}

void CuonKimbap::CheckDoneCom() {
    SetCuonKimbap(IsCuon());
    if (!batCom->BatEmpty() || !comInLaRong) return;
    // The expected name stays the bowl's until the spreading ends, so TakenOnSheet refuses a
    // carrot dropped in between.
    comInLaRong->ShowView();
    comInLaRong->onDoneChaCom.AddListener([self = Weak<CuonKimbap>(this)] {
        if (CuonKimbap* m = self.get()) m->OnChaComDone();
    });
}

void CuonKimbap::OnChaComDone() {
    nameNguyenLieuCuon = diaCuQua ? diaCuQua->NameImgCarot() : std::string();
    batCom->HideAllCom();   // the spread layer stands for them now
}

void CuonKimbap::CheckDone() {
    SetCuonKimbap(IsCuon());
    if (!diaCuQua || !diaCuQua->DiaEmpty() || !diaXucXic) return;
    nameNguyenLieuCuon = diaXucXic->gameObject()->name;
    log::info(nameNguyenLieuCuon);
}

void CuonKimbap::OnPointerDown(PointerEventData& e) {
    log::info("OnPointerDown");
    posDown = e.worldPosition().xy();
}

void CuonKimbap::OnPointerUp(PointerEventData& e) {
    posUp = e.worldPosition().xy();
    // Any rise counts, with no minimum: a press at y -1.0 released at -0.9 rolls, while a level or
    // downward swipe doesn't.
    bool higher = posUp.y > posDown.y;
    log::info("OnPointerUp: " + Num(posUp.y) + "-" + Num(posDown.y) + "-" + (higher ? "True" : "False"));
    if (higher) Roll();
}

void CuonKimbap::Roll() {
    // One roll per kimbap: a second swipe during the cuts would roll it again and call the knife
    // back to the first cut.
    if (_rolled) return;
    _rolled = true;
    SetCuonKimbap(false);
    log::info("frame cuon");
    GameExtension::Hide(laRong);
    if (diaCuQua) diaCuQua->HideAllPiece();
    if (diaXucXic) diaXucXic->HideAllPiece();
    if (batCom) batCom->HideAllCom();
    GameExtension::Hide(comInLaRong);
    if (animCuon) {
        GameExtension::Show(animCuon);
        GameExtension::SetAnimSkeleton(animCuon, 0, false);
    }
    SequencePtr sq = Restart(_sqCuon, this);
    sq->AppendInterval(animCuon ? animCuon->AnimationDuration(0) : 0);
    if (animCuon) sq->Append(tw::AnchorPos(animCuon->gameObject(), posCuonCat.xy(), kRollSlide));
    else sq->AppendInterval(0);
    // Joined to the step just appended, so the containers leave while the roll slides to the
    // cutting place; without animCuon the zero interval gives them a step to join.
    for (Component* c : std::initializer_list<Component*>{diaCuQua, batCom, diaXucXic})
        if (c) sq->Join(tw::Move(c->gameObject(), GameModel::PosOut, kSlideTime));
    Weak<CuonKimbap> self(this);
    sq->AppendCallback([self] {
        CuonKimbap* m = self.get();
        if (!m || !m->knife) return;
        GameExtension::Hide(m->animCuon);
        GameExtension::Show(m->catKimbap);
        GameExtension::Show(m->knife);
        m->GlideKnife(GameModel::PosOutAnchor, m->posDaoCatMieng1, [self] {
            CuonKimbap* x = self.get();
            if (!x) return;
            GameExtension::Show(x->line);
            x->SetCut(x->posDaoCatMieng1, x->posDaoCatMieng1Done, x->posLineCatMieng1, &CuonKimbap::CatMieng1Done);
        });
    });
}

void CuonKimbap::SetCut(Vec3 start, Vec3 end, Vec3 linePos, void (CuonKimbap::*listener)()) {
    if (line) line->anchoredPosition = linePos.xy();
    // The stroke's limits are set before ListenKnife gives the knife to the finger, so it can't be
    // dragged within the previous cut's limits.
    HoldKnifeTo(knife, 0, start.xy(), end.xy(), false);
    kimbap::ListenKnife(knife, [self = Weak<CuonKimbap>(this), listener] {
        if (CuonKimbap* m = self.get()) (m->*listener)();
    });
}

bool CuonKimbap::KnifeAt(Vec3 end) const {
    // Tested on release: with a cut ending at y -40, letting go at -25 counts (15 off), at -15 it
    // doesn't (25 off) and the listener stays, so the finger can take the knife up again.
    return knife && AnchoredDistance(knife->gameObject(), end.xy()) <= kCutRadius;
}

void CuonKimbap::GlideKnife(Vec3 from, Vec3 to, std::function<void()> then) {
    kimbap::GlideKnife(knife, from.xy(), to.xy(), std::move(then));
}

void CuonKimbap::NextCut(Vec3 from, Vec3 start, Vec3 end, Vec3 linePos, void (CuonKimbap::*listener)()) {
    GlideKnife(from, start, [self = Weak<CuonKimbap>(this), start, end, linePos, listener] {
        if (CuonKimbap* m = self.get()) m->SetCut(start, end, linePos, listener);
    });
}

void CuonKimbap::CatMieng1Done() {
    if (!KnifeAt(posDaoCatMieng1Done)) return;
    if (catKimbap) catKimbap->CatMiengKimBap1();
    // The glide's origin is the finished stroke's upper end, so with the template's places the
    // knife travels level from (-150, 210) to (30, 210).
    NextCut(posDaoCatMieng1, posDaoCatMieng2, posDaoCatMieng2Done, posLineCatMieng2, &CuonKimbap::CatMieng2Down);
}

void CuonKimbap::CatMieng2Down() {
    if (!KnifeAt(posDaoCatMieng2Done)) return;
    if (catKimbap) catKimbap->CatMiengKimBap2();
    NextCut(posDaoCatMieng2, posDaoCatMieng3, posDaoCatMieng3Done, posLineCatMieng3, &CuonKimbap::CatMieng3Done);
}

void CuonKimbap::CatMieng3Done() {
    if (!KnifeAt(posDaoCatMieng3Done)) return;
    if (catKimbap) catKimbap->CatMiengKimBap3();
    // No GlideKnife follows the last cut, so the release listener and the drag are taken away
    // here; otherwise a later release would repeat this step.
    knife->onPointerUp.RemoveAllListeners();
    knife->SetDrag(false);
    GameExtension::Hide(line);
    SequencePtr sq = Restart(_sqCuon, this);
    sq->AppendInterval(1.0f);
    if (catKimbap) sq->Append(tw::AnchorPos(catKimbap->gameObject(), Out(), kSlideTime));
    sq->Join(tw::AnchorPos(knife->gameObject(), Out(), kSlideTime));
    sq->AppendCallback([self = Weak<CuonKimbap>(this)] {
        CuonKimbap* m = self.get();
        if (!m) return;
        if (m->_done) m->_done();
        GameExtension::Hide(m);
    });
}
