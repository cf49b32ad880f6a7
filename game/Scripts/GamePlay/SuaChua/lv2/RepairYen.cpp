/*
 * Leads the player through a close-up repair in eight steps: foam, wipe, sand, snip, fill, glue,
 * brush and paint. _typeDungCuSuaYen names the current step; each step's ending sends its tool
 * away, moves that value on and starts the next step. Listeners stay attached after their step, so
 * the handlers first ask Expecting and ignore events from another step. All steps share one
 * progress bar, and the timed ones share _sq. Repair starts the chain and keeps the callback,
 * which OnPauseXitYen calls after the last step, just before the close-up is hidden.
 */
#include "Scripts/GamePlay/SuaChua/lv2/RepairYen.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;
using namespace CleaningSteps;

namespace {
TweenPtr FadeLayer(RubfoilManager* l, float to, float t) {
    RubfoilImage* img = l && l->ImageCard ? l->ImageCard->GetComponent<RubfoilImage>() : nullptr;
    // With no image to fade, an empty call of the same length takes its place, so a sequence built
    // on this keeps its timing.
    if (!img) return tw::DelayedCall(l, t, [] {}, false);
    return tw::To(img, [img] { return img->color.a; }, [img](float a) { img->color.a = a; }, to, t);
}
} // namespace

// ---- scraps and tools -----------------------------------------------------------------------

void ItemYenXeThua::RoiItem(std::function<void()> done) {
    // Set before the fall begins: YenThuaRoiRung runs on drag events and would otherwise start the
    // same scrap again while it is still falling.
    isRoi = true;
    gameObject()->SetActive(true);
    if (_sqItem) _sqItem->Kill();
    _sqItem = tw::Seq(this);
    // Both parts are optional and play one after the other. Without posDrop the scrap fades where
    // it is, and without imgItem it falls and then vanishes.
    if (posDrop) _sqItem->Append(tw::Move(gameObject(), posDrop->position(), kFallTime));
    if (imgItem) _sqItem->Append(tw::Fade(imgItem, 0, kFadeTime));
    Weak<ItemYenXeThua> self(this);
    _sqItem->AppendCallback([self, done = std::move(done)] {
        // Hidden before done is called, because CatYenThuaDone counts the scraps that are still
        // active.
        if (ItemYenXeThua* s = self.get()) s->gameObject()->SetActive(false);
        if (done) done();
    });
}

void KeoCatYen::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    // The scissors tilt and their animation runs only while they are held; letting go straightens
    // them and freezes the animation by setting its time scale to 0.
    RotateOnDrag({0, 0, -15});
    if (!anim) return;
    anim->timeScale = 1;
    GameExtension::SetAnimSkeleton(anim, 0, true);
}

void KeoCatYen::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    RotateOnDrag({0, 0, 0});
    if (anim) anim->timeScale = 0;
}

void LoKeoDanYen::ShowBopKeo() { GameExtension::SetAnimSkeleton(anim, 0, false); }
void BatGao::ShowDoGao() { GameExtension::SetAnimSkeleton(anim, 0, false); }

// ---- the close-up ---------------------------------------------------------------------------

Vec3 RepairYen::PosInit(TypeDungCuSuaYen type) const {
    // The start value serves the types with no case of their own, such as the foam and glue steps,
    // whose tools fly in to posInit.
    Object* p = posInit;
    switch (type) {
        case TypeDungCuSuaYen::relau: p = posInitRelauRepairYen; break;
        case TypeDungCuSuaYen::keo: p = posInitKeoRepairYen; break;
        case TypeDungCuSuaYen::chaXap: p = posInitGiapRepairYen; break;
        case TypeDungCuSuaYen::banChai: p = posInitBanChaiRepairYen; break;
        case TypeDungCuSuaYen::BatGao: p = posInitBatGaoRepairYen; break;
        case TypeDungCuSuaYen::MayPhunSon: p = posInitSonRepairYen; break;
        default: break;
    }
    // Only x and y are taken over. A marker that isn't set gives the zero vector.
    return p ? Vec3(p->position().xy()) : Vec3{};
}

void RepairYen::ShowTym() {
    // The order is fixed: the tray casts an index in this list straight to TypeDungCuSuaYen to
    // find a tool's place. Index 2, for example, is chaXe and has to equal the value of chaXap.
    // The foam bottle and the glue pot aren't in the tray; they fly in by themselves.
    dungCu = {relau, keoCatYen, chaXe, banChaiXe, batGao, binhXitYen};
    _tray.tray = dungCu;
    _tray.place = [this](int i) { return PosInit(static_cast<TypeDungCuSuaYen>(i)); };
    // Read anew at each call, so the tray follows the current step. Once the work is finished, -1
    // matches no tool.
    _tray.expected = [this] { return _finished ? -1 : static_cast<int>(_typeDungCuSuaYen); };
    _tray.flyHome = true;
    _tray.LayOut(this);
}

void RepairYen::FlyHome(DragItem* tool) {
    if (tool) GameExtension::MoveItem(tool, Vec3(tool->positionInit));
}

void RepairYen::Repair(std::function<void()> done) {
    // The filler and glue layers take no input until the brushing step arms them.
    for (RubfoilManager* l : scChaKeo) SetInput(l, false);
    gameObject()->SetActive(true);
    ShowTym();
    _done = std::move(done);
    _typeDungCuSuaYen = TypeDungCuSuaYen::xitBot;
    SetInput(scMai, false);
    if (!binhXit) return;
    binhXit->SetDrag(true);
    GameExtension::MoveItemIn(binhXit, At(posInit));
    Weak<RepairYen> self(this);
    binhXit->onDragItem.AddListener([self](bool b) { if (RepairYen* r = self.get()) r->ShowBot(b); });
    // The foam step ends on a release, and only when each spot has been revealed. With one spot
    // still hidden, the bottle stays and the player goes on spraying.
    binhXit->onPointerUp.AddListener([self] {
        RepairYen* r = self.get();
        if (!r || !r->Expecting(TypeDungCuSuaYen::xitBot)) return;
        for (RubfoilManager* b : r->bot)
            if (b && !b->gameObject()->activeSelf()) return;
        GameExtension::MoveItemOut(r->binhXit);
        // The step moves on before the wiping is set up, so the foam bottle's listeners have no
        // further effect.
        r->_typeDungCuSuaYen = TypeDungCuSuaYen::relau;
        r->InitBotYenXe(1.5f);
        if (r->imgBanyenMem) r->imgBanyenMem->gameObject()->SetActive(false);
    });
}

// 1. Foam: spots near the nozzle appear.
void RepairYen::ShowBot(bool) {
    if (!Expecting(TypeDungCuSuaYen::xitBot) || !binhXit) return;
    for (RubfoilManager* b : bot) {
        // Skips spots that are already showing and those too far from the nozzle, so a spot is
        // revealed once.
        if (!b || b->gameObject()->activeSelf() || !Within(b->gameObject(), binhXit->botXit, kRevealRadius)) continue;
        // Input goes off before the spot appears, so the foam can't be wiped while it is still
        // being sprayed. InitBotYenXe arms it later.
        SetInput(b, false);
        b->gameObject()->SetActive(true);
    }
}

// 2. Wipe the foam off.
void RepairYen::InitBotYenXe(float scale) {
    Weak<RepairYen> self(this);
    relau->onDragItem.AddListener([self](bool) { if (RepairYen* r = self.get()) r->OnProgressBot(); });
    relau->onPointerUp.AddListener([self] { if (RepairYen* r = self.get()) r->OnPauseScratchBot(); });
    bar().SetFill(0);
    bar().Show();
    // The layers are armed a frame later, and by then this object may be gone, so the weak pointer
    // is looked up again.
    GameExtension::WaitNewFrame(this, [self, scale] {
        RepairYen* r = self.get();
        if (!r) return;
        for (RubfoilManager* b : r->bot) Arm(b, r->relau->dauChui, {scale, scale});
    });
}

void RepairYen::OnProgressBot() {
    // The bar shows the mean over the foam spots: two spots at 1.0 and 0.5 give 0.75, so one clean
    // spot doesn't fill it.
    if (Expecting(TypeDungCuSuaYen::relau)) bar().SetFill(MeanProgress(bot));
}

void RepairYen::OnPauseScratchBot() {
    // Completion is judged on release, not while rubbing. A mean of exactly kDoneAt is enough
    // here, whereas the later rubbing steps need more than that.
    if (!Expecting(TypeDungCuSuaYen::relau) || MeanProgress(bot) < kDoneAt) return;
    for (RubfoilManager* b : bot)
        if (b) b->gameObject()->SetActive(false);
    FlyHome(relau);
    bar().Hide();
    _typeDungCuSuaYen = TypeDungCuSuaYen::chaXap;
    InitChaYenXe(1);
}

// 3. Sand the worn surface.
void RepairYen::InitChaYenXe(float scale) {
    // Repair switched this input off, so the surface couldn't be sanded while the foam was still
    // on it.
    SetInput(scMai, true);
    Weak<RepairYen> self(this);
    GameExtension::WaitNewFrame(this, [self, scale] {
        RepairYen* r = self.get();
        if (!r || !r->scMai) return;
        r->scMai->Progress->OnPause.AddListener([self](float p) { if (RepairYen* x = self.get()) x->OnPauseCha(p); });
        r->scMai->Progress->OnProgress.AddListener([self](float p) {
            if (RepairYen* x = self.get())
                if (x->Expecting(TypeDungCuSuaYen::chaXap)) x->OnProgress(p);
        });
        // The sanding tool's own object is what rubs here; the wiping step uses a separate point
        // on its tool, dauChui.
        Arm(r->scMai, r->chaXe->gameObject(), {scale, scale});
        r->bar().Show();
        r->bar().SetFill(0);
    });
}

void RepairYen::OnPauseCha(float progress) {
    // Needs strictly more than kDoneAt. Written as a negated comparison, it also turns away a
    // value that is not a number.
    if (!Expecting(TypeDungCuSuaYen::chaXap) || !(progress > kDoneAt)) return;
    bar().Hide();
    if (scMai) scMai->gameObject()->SetActive(false);
    FlyHome(chaXe);
    _typeDungCuSuaYen = TypeDungCuSuaYen::keo;
    Weak<RepairYen> self(this);
    // Attached only now, so dragging the scissors earlier cuts nothing.
    keoCatYen->onDragItem.AddListener([self](bool b) { if (RepairYen* r = self.get()) r->YenThuaRoiRung(b); });
}

// 4. Snip the scraps.
void RepairYen::YenThuaRoiRung(bool) {
    if (!Expecting(TypeDungCuSuaYen::keo)) return;
    Weak<RepairYen> self(this);
    for (ItemYenXeThua* s : yenThua) {
        // One drag event can cut several scraps, since each one closer to the blades than
        // kSnipRadius starts its own fall.
        if (!s || s->isRoi || !(Distance(s->gameObject(), keoCatYen->dauKeo) < kSnipRadius)) continue;
        s->RoiItem([self] { if (RepairYen* r = self.get()) r->CatYenThuaDone(); });
    }
}

void RepairYen::CatYenThuaDone() {
    if (!Expecting(TypeDungCuSuaYen::keo)) return;
    // Called once for each scrap that has finished falling. With three scraps, the first two calls
    // find another still active and return; the third goes on to the filler.
    for (ItemYenXeThua* s : yenThua)
        if (s && s->gameObject()->activeSelf()) return;
    FlyHome(keoCatYen);
    _typeDungCuSuaYen = TypeDungCuSuaYen::BatGao;
    Weak<RepairYen> self(this);
    batGao->onPointerUp.AddListener([self] { if (RepairYen* r = self.get()) r->DoGaoDone(); });
}

// 5. Pour the filler.
void RepairYen::DoGaoDone() {
    // The step stays at BatGao while the pouring plays, so Expecting alone would let a second
    // release restart it; Busy is there for that.
    if (!Expecting(TypeDungCuSuaYen::BatGao) || Busy() || !posDoGao) return;
    // A release too far from the pouring point starts nothing, and the player can try again.
    if (Distance(batGao->gameObject(), posDoGao) > kPourRadius) return;
    if (_sq) _sq->Kill();
    Weak<RepairYen> self(this);
    _sq = tw::Seq(this);
    _sq->Append(tw::Move(batGao->gameObject(), posDoGao->position(), 0.5f));
    _sq->AppendCallback([self] { if (RepairYen* r = self.get()) r->batGao->ShowDoGao(); });
    // The first layer is the filler. Half a second of moving and 1.5 of fading make the pouring
    // last two seconds.
    if (!scChaKeo.empty()) _sq->Append(FadeLayer(scChaKeo[0], 1, 1.5f));
    _sq->AppendCallback([self] {
        RepairYen* r = self.get();
        if (!r) return;
        r->batGao->ResetPos();
        r->loKeoDanYen->SetDrag(true);
        // The step changes only when the glue pot has arrived, so letting go of it while it is
        // still flying in doesn't count.
        GameExtension::MoveItemIn(r->loKeoDanYen, At(r->posInit), [self] {
            if (RepairYen* x = self.get()) x->_typeDungCuSuaYen = TypeDungCuSuaYen::loKeo;
        });
        r->loKeoDanYen->onPointerUp.AddListener([self] { if (RepairYen* x = self.get()) x->DanKeoDone(); });
    });
}

// 6. Squeeze the glue.
void RepairYen::DanKeoDone() {
    if (!Expecting(TypeDungCuSuaYen::loKeo) || Busy() || !posXitKeo) return;
    if (Distance(loKeoDanYen->gameObject(), posXitKeo) > kPourRadius) return;
    if (_sq) _sq->Kill();
    Weak<RepairYen> self(this);
    Object* pot = loKeoDanYen->gameObject();
    Vec3 p = posXitKeo->position();
    _sq = tw::Seq(this);
    // The pot stops kGlueLift above the target and turns over during the same half second, because
    // the rotation is joined to the move and not appended.
    _sq->Append(tw::Move(pot, {p.x, p.y + kGlueLift, 0}, 0.5f));
    _sq->Join(tw::Rotate(pot, 180, 0.5f));
    _sq->AppendCallback([self] { if (RepairYen* r = self.get()) r->loKeoDanYen->ShowBopKeo(); });
    // The second layer is the glue. With it the sequence takes 0.5, 1.0 and 0.5 seconds, two in
    // all; without it the pot just turns back.
    if (scChaKeo.size() > 1) _sq->Append(FadeLayer(scChaKeo[1], 1, 1.0f));
    _sq->Append(tw::Rotate(pot, 0, 0.5f));
    _sq->AppendCallback([self] {
        RepairYen* r = self.get();
        if (!r) return;
        GameExtension::MoveItemOut(r->loKeoDanYen);
        // Set before the brushing is prepared, so the brush's handlers already find their step
        // when they are first called.
        r->_typeDungCuSuaYen = TypeDungCuSuaYen::banChai;
        r->InitChaKeoYenXe(1);
    });
}

// 7. Brush the patch smooth.
void RepairYen::InitChaKeoYenXe(float scale) {
    Weak<RepairYen> self(this);
    banChaiXe->onDragItem.AddListener([self](bool) { if (RepairYen* r = self.get()) r->OnProgressChaKeo(); });
    banChaiXe->onPointerUp.AddListener([self] { if (RepairYen* r = self.get()) r->OnPauseChaKeo(); });
    banChaiXe->onPointerDown.AddListener([self] {
        if (RepairYen* r = self.get())
            if (r->Expecting(TypeDungCuSuaYen::banChai)) Sfx()->PlayGameSound(Sound::xoa, true);
    });
    // The paint layer and the finished picture are put in place before the brushing begins. The
    // paint layer's input stays off, so the brush doesn't work on it; InitXitYen arms it.
    if (scXitYen) {
        SetInput(scXitYen, false);
        scXitYen->gameObject()->SetActive(true);
    }
    if (imgSuaYenDone) imgSuaYenDone->gameObject()->SetActive(true);
    bar().SetFill(0);
    bar().Show();
    GameExtension::WaitNewFrame(this, [self, scale] {
        RepairYen* r = self.get();
        if (!r) return;
        // Both patch layers are armed with the same brush, and their mean progress decides when
        // the step is over.
        for (RubfoilManager* l : r->scChaKeo) Arm(l, r->banChaiXe->gameObject(), {scale, scale});
    });
}

void RepairYen::OnProgressChaKeo() {
    if (Expecting(TypeDungCuSuaYen::banChai)) bar().SetFill(MeanProgress(scChaKeo));
}

void RepairYen::OnPauseChaKeo() {
    if (!Expecting(TypeDungCuSuaYen::banChai) || !(MeanProgress(scChaKeo) > kDoneAt)) return;
    bar().Hide();
    // What is left of the patch once the mean has passed kDoneAt is hidden at once, so the player
    // needn't reach the last bits.
    for (RubfoilManager* l : scChaKeo)
        if (l) l->gameObject()->SetActive(false);
    FlyHome(banChaiXe);
    _typeDungCuSuaYen = TypeDungCuSuaYen::MayPhunSon;
    InitXitYen(1);
}

// 8. Paint.
void RepairYen::InitXitYen(float scale) {
    bar().SetFill(0);
    bar().Show();
    Weak<RepairYen> self(this);
    // The spray runs from press to release and only in this step; picking up the bottle earlier
    // sprays nothing.
    binhXitYen->onPointerDown.AddListener([self] {
        if (RepairYen* r = self.get())
            if (r->Expecting(TypeDungCuSuaYen::MayPhunSon)) r->binhXitYen->XitSonYen(true);
    });
    binhXitYen->onPointerUp.AddListener([self] {
        if (RepairYen* r = self.get())
            if (r->Expecting(TypeDungCuSuaYen::MayPhunSon)) r->binhXitYen->XitSonYen(false);
    });
    GameExtension::WaitNewFrame(this, [self, scale] {
        RepairYen* r = self.get();
        if (!r || !r->scXitYen) return;
        r->scXitYen->Progress->OnPause.AddListener([self](float p) { if (RepairYen* x = self.get()) x->OnPauseXitYen(p); });
        r->scXitYen->Progress->OnProgress.AddListener([self](float p) {
            if (RepairYen* x = self.get())
                if (x->Expecting(TypeDungCuSuaYen::MayPhunSon)) x->OnProgress(p);
        });
        // The contact point is the bottle's sonXit, so paint appears under the spray and not under
        // the bottle's middle.
        Arm(r->scXitYen, r->binhXitYen->sonXit, {scale, scale});
    });
}

void RepairYen::OnPauseXitYen(float progress) {
    if (!Expecting(TypeDungCuSuaYen::MayPhunSon) || !(progress > kDoneAt)) return;
    // No step follows this one, so _typeDungCuSuaYen keeps its value; the flag is what tells the
    // tray that no tool is expected any more.
    _finished = true;
    Sfx()->PlayGameSound(Sound::hoan_thanh, false);
    if (lapLanh) lapLanh->gameObject()->SetActive(true);
    bar().Hide();
    if (scXitYen) scXitYen->gameObject()->SetActive(false);
    if (_sq) _sq->Kill();
    Weak<RepairYen> self(this);
    _sq = tw::Seq(this);
    // The sparkle is left on screen for one second before the tools leave.
    _sq->AppendInterval(1.0f);
    _sq->AppendCallback([self] {
        RepairYen* r = self.get();
        if (!r) return;
        if (r->lapLanh) r->lapLanh->gameObject()->SetActive(false);
        for (DragItem* t : r->dungCu)
            if (t) GameExtension::MoveItemOut(t);
        // The callback is copied to a local first, because running it may destroy this object and
        // _done with it. For the same reason the weak pointer is looked up again before the
        // close-up is hidden.
        auto done = r->_done;
        if (done) done();
        if (RepairYen* x = self.get()) x->gameObject()->SetActive(false);
    });
}

void RepairYen::OnProgress(float progress) { bar().SetFill(progress); }

void RepairYen::GetBot(Object* parent) {
    // Emptied first, so a second call doesn't list the same spots twice; a null parent leaves the
    // list empty.
    bot.clear();
    if (parent)
        for (RubfoilManager* m : parent->GetComponentsInChildren<RubfoilManager>(true)) bot.push_back(m);
}
