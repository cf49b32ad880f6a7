/*
 * Drives the shrimp level as a chain of steps: scrub, rinse, plate, boil, lift, peel and serve. A
 * step ends by a tween callback or a player's action, and that calls the next; tools become
 * draggable when their step begins and are locked when it is done. The level's timed slides share
 * one sequence, replaced through NewSequence, while the shrimp's own moves run in Tom and the
 * stove's arrival in its own tween. The shrimp is handed from parent to parent, so it travels with
 * whatever holds it. Callbacks stored in other objects hold the level weakly.
 */
#include "Scripts/GamePlay/MucBang/Level2/lvTwoMuc.h"

#include "Rubfoil/Scripts/EraseProgress.h"
#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/log/log.h"

using namespace engine;

namespace {
// Seconds for the tongs' two moves at the pot and for the serving plate's arrival.
constexpr float kSlide = 0.5f;
constexpr float kInOut = GameModel::timeItemInOut;
} // namespace

// The scene's own data wins. Otherwise the authored layout is built on first need and kept, so the
// warning is logged once and later calls return the same object.
const LevelTwoData& lvTwoMuc::levelTwoData() const {
    GlobalDataManager* g = GlobalDataManager::Ins();
    if (g && g->levelTwoData) return *g->levelTwoData;
    if (!_fallback) {
        log::warning("lvTwoMuc: the game scene has no levelTwoData; using the shrimp template's own layout.");
        _fallback = LevelTwoData::Authored();
    }
    return *_fallback;
}

// Only one level sequence lives at a time: starting one cuts off whatever the previous had left.
// Motion that must survive the next step needs its own tween, as the stove's slide has.
SequencePtr lvTwoMuc::NewSequence() {
    if (_sqLevel) _sqLevel->Kill();
    _sqLevel = tw::Seq(this);
    return _sqLevel;
}

// ---- Step 0: the start ------------------------------------------------------------------------

void lvTwoMuc::ShowView() {
    const LevelTwoData& d = levelTwoData();
    GameExtension::Show(bonRua);
    GameExtension::Show(banChai);
    GameExtension::Hide(rectkep);
    GameExtension::Hide(bep);
    GameExtension::Hide(diaTomSong);
    GameExtension::Hide(thot);
    GameExtension::Hide(frameBocTom);
    GameExtension::Hide(diaTomBoc);
    GameExtension::Hide(lapLanh);
    GameExtension::Hide(progressNau);
    GameExtension::ChangeAlpha(imgNuocDuoiBon, 0);
    GameExtension::ChangeAlpha(imgNuocDuoiBonTrenTom, 0);

    // As a direct child of the level, the serving plate is not hidden or moved along with another
    // step's furniture.
    diaTomBoc->SetParent(gameObject(), true);

    // Cleared first so that showing the level again doesn't double the handlers. The shrimp's
    // handler is added before the check that may end the scrubbing.
    banChai->onDragItem.RemoveAllListeners();
    banChai->onDragItem.AddListener([w = Weak<Tom>(tom)](bool b) { if (Tom* t = w.get()) t->OnToolDragItem(b); });
    banChai->onDragItem.AddListener([w = Weak<lvTwoMuc>(this)](bool b) { if (lvTwoMuc* l = w.get()) l->ScrubCheck(b); });

    banChai->SetAnchorPos(d.posBanChaiInit);
    bonRua->anchoredPosition = d.posBonRua;

    banChai->SetDrag(true);
    voi->SetDrag(false);
    conTomDrag->SetDrag(false);
    for (ThitTom* t : thitTom) {
        if (!t) continue;
        t->SetDrag(false);
        t->SetRayCast(false);
    }

    GameExtension::Show(tom);
    tom->SetLightSelectCang(0);
    tom->SetLightSelectDuoi(0);
    tom->SetTom(parentTomRua, d.posRuaTom);
    // The first sibling is drawn first, so the parent's other children lie over the shrimp.
    tom->rectTom->SetAsFirstSibling();

    // Comes after the shrimp is shown and placed, because InitScratch leaves the brush unset on a
    // shrimp that is inactive in the hierarchy.
    tom->InitScratch(banChai->textTureErase, banChai->brushScale);

    tom->RotateCang(d.angleCangTraiSong, d.angleCangPhaiSong, d.posCangTraiSong, d.posCangPhaisong);
    // Closes the loop between the two: the brush's drag event reaches the shrimp, which answers
    // with its percentage, and the brush decides whether to show a burst.
    tom->Chai([w = Weak<BanChai>(banChai)](float p, bool on) { if (BanChai* b = w.get()) b->ShowAnimChai(p, on); });
    tom->SetSpriteTom(d.sprHeadSong, d.sprDuoiSong, d.sprCangLeftSong, d.sprCangRightSong, d.sprLegLeftSong,
                      d.sprLegRightSong);
}

// ---- Steps 1 and 2: scrub and rinse -----------------------------------------------------------

void lvTwoMuc::ScrubCheck(bool isDrag) {
    if (isDrag || _scrubbed || !(tom->progressChai > kScrubDone)) return;
    // Once only: the brush leaves and can't be caught again on its way out.
    _scrubbed = true;
    banChai->SetDrag(false);
    GameExtension::MoveItemOut(banChai);
    // The remaining mud goes at once, since the player need not reach 100 percent.
    tom->SetActiveBunTom(false);
    voi->SetDrag(true);
    voi->OnShowNuocBon([w = Weak<lvTwoMuc>(this)](float v) { if (lvTwoMuc* l = w.get()) l->Rinse(v); });
    voi->XaNuocDone([w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->TatNuoc(); });
}

// Runs on each start of the water and begins again from the current alphas. The fades take 1.3 +
// 1.0 = 2.3 s, and the dirt's 1 s fade runs beside the second one, so all of it ends before the
// water stops at 3 s and RaDia replaces the sequence.
void lvTwoMuc::Rinse(float value) {
    auto seq = NewSequence();
    seq->Append(tw::Fade(imgNuocDuoiBon, value, 1.3f));
    seq->AppendCallback([w = Weak<Tom>(tom)] { if (Tom* t = w.get()) t->SetBanTom(); });
    seq->Append(tw::Fade(imgNuocDuoiBonTrenTom, value, 1.0f));
}

void lvTwoMuc::TatNuoc() { RaDia(); }

// ---- Step 3: onto the raw plate ---------------------------------------------------------------

void lvTwoMuc::RaDia() {
    const LevelTwoData& d = levelTwoData();
    // Read while the basin is still the parent, then used as the start of the move under the
    // level. Leaving the basin first keeps the shrimp on screen when the basin slides out.
    const Vec2 inBasin = tom->AnCorPosTom();
    tom->SetTom(gameObject(), inBasin);
    tom->MoveTom(inBasin, d.posTomOutDia);

    auto seq = NewSequence();
    // Waits out the shrimp's move, which runs outside this sequence.
    seq->AppendInterval(Tom::kMoveTime);
    seq->Append(tw::Move(bonRua, GameModel::PosOut, kInOut));
    seq->AppendCallback([this] {
        GameExtension::Hide(bonRua);
        diaTomSong->anchoredPosition = levelTwoData().posOutTable;
        GameExtension::Show(diaTomSong);
        GameExtension::FlyInSound(this);
    });
    seq->Append(tw::AnchorPos(diaTomSong, d.posDiaNotBep, kInOut));
    seq->AppendCallback([this] {
        const LevelTwoData& dd = levelTwoData();
        // The plate is at rest by now. posTomOutDia is read in the space of the current parent, so
        // the same value serves under the level and under either plate.
        tom->SetTom(diaTomSong, dd.posTomOutDia);
        tom->MoveTom(dd.posTomOutDia, dd.posTomInDia, [w = Weak<lvTwoMuc>(this)] {
            lvTwoMuc* l = w.get();
            if (!l) return;
            // The earlier sequence started this move in its last callback, so nothing of it is
            // lost here. The shrimp is now the plate's child and leaves with it.
            auto out = l->NewSequence();
            out->Append(tw::Move(l->diaTomSong, GameModel::PosOut, kInOut));
            out->AppendCallback([w] { if (lvTwoMuc* t = w.get()) t->ShowBep(); });
        });
    });
}

// ---- Steps 4 and 5: the stove -----------------------------------------------------------------

void lvTwoMuc::ShowBep() {
    bepNauTom->ShowView([w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->NuocSoi(); });
    GameExtension::Hide(lua);
    GameExtension::Hide(soi);
    GameExtension::Hide(vatLieuChin);
    GameExtension::Hide(vatLieuSong);
    GameExtension::FlyInSound(this);
    if (_sqLevel) _sqLevel->Kill();
    _sqLevel = nullptr;
    // The switch works while the stove is still sliding in, and switching on starts a new level
    // sequence: the slide is kept apart from it, or an early click would leave the stove (and
    // the pot the shrimp must go into) stopped half off the screen.
    if (_twBep) _twBep->Kill();
    bep->anchoredPosition = levelTwoData().posOutTable;
    _twBep = tw::AnchorPos(bep, levelTwoData().posBep, kInOut)->SetOwner(this);
}

void lvTwoMuc::NuocSoi() {
    GameExtension::Show(lua);
    GameExtension::SetAnimSkeleton(lua, 0, true);
    auto seq = NewSequence();
    seq->AppendInterval(0.5f);
    seq->AppendCallback([this] {
        SoundManager::Instance()->PlayGameSound(Sound::bep_nau, true);
        GameExtension::Show(soi);
        GameExtension::SetAnimSkeleton(soi, 0, true);
        GameExtension::FlyInSound(this);
        // The shrimp is still on this plate, so moving the plate to the entry side brings both in
        // together.
        diaTomSong->anchoredPosition = levelTwoData().posOutTable;
    });
    seq->Append(tw::AnchorPos(diaTomSong, levelTwoData().posDiaUnderBep, kInOut));
    seq->AppendCallback([this] {
        // One listener only, and dragging is allowed only after the plate has arrived, so the
        // shrimp can't be dropped while its plate is moving.
        conTomDrag->onPointerUp.RemoveAllListeners();
        conTomDrag->onPointerUp.AddListener([w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->TomVaoNoi(); });
        conTomDrag->SetDrag(true);
    });
}

// ---- Step 6: into the pot ---------------------------------------------------------------------

void lvTwoMuc::TomVaoNoi() {
    const LevelTwoData& d = levelTwoData();
    // A drop outside the radius puts the shrimp back on its plate and leaves dragging on for
    // another try; a drop exactly at the radius counts as in the pot.
    if (GameExtension::Distance2D(tom->rectTom, nuocInNoi) > kPotRadius) {
        tom->SetTom(diaTomSong, d.posTomInDia);
        return;
    }
    GameExtension::Show(vatLieuSong);
    conTomDrag->SetDrag(false);
    // Keeps the shrimp where it was dropped on screen, so the anchored position read for MoveTom
    // below is that same spot in the new parent's space.
    tom->rectTom->SetParent(vatLieuSong, true);
    tom->RotateCang(d.angleCangTraiLuoc, d.angleCangPhaiLuoc, d.posCangTraiLuoc, d.posCangPhaiLuoc);
    auto seq = NewSequence();
    tom->MoveTom(tom->AnCorPosTom(), d.posTomInBep, [w = Weak<lvTwoMuc>(this)] {
        lvTwoMuc* l = w.get();
        if (!l) return;
        // Sent behind the pot's other contents only once it has sunk into place.
        l->tom->rectTom->SetAsFirstSibling();
        GameExtension::Show(l->progressNau);
        SoundManager::Instance()->PlaySoundAtPoint(Sound::ticking, kCookTime);
    });
    if (imgProgress) {
        imgProgress->fillAmount = 0;
        seq->Insert(0, tw::Fill(imgProgress, 1, kCookTime));
    }
    // Inserted at time 0, so the plate leaves while the bar fills instead of after it.
    seq->Insert(0, tw::Move(diaTomSong, GameModel::PosOut, kInOut));
    // Cooking ends by this callback, not by the bar, so the step goes on even without a progress
    // image.
    seq->InsertCallback(kCookTime, [w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->ShowKep(); });
}

// ---- Step 7: cooked ---------------------------------------------------------------------------

void lvTwoMuc::ShowKep() {
    const LevelTwoData& d = levelTwoData();
    SoundManager::Instance()->PlayGameSound(Sound::tom_hum_nau_xong, false);
    GameExtension::Hide(diaTomSong);
    GameExtension::Hide(vatLieuSong);
    GameExtension::Show(vatLieuChin);
    GameExtension::Hide(progressNau);
    // The shrimp was a child of the raw contents hidden above and would stay hidden with them. The
    // same anchored position is used under the cooked contents.
    tom->SetTom(vatLieuChin, d.posTomInBep);
    tom->rectTom->SetAsFirstSibling();
    // Only the sprites change here; the claws keep their boiling pose until the tongs have lifted
    // the shrimp out.
    tom->SetSpriteTom(d.sprHeadChin, d.sprDuoiChin, d.sprCangLeftChin, d.sprCangRightChin, d.sprLegLeftChin,
                      d.sprLegRightChin);
    GameExtension::Show(rectkep);
    GameExtension::FlyInSound(this);
    auto seq = NewSequence();
    rectkep->anchoredPosition = d.posOutTable;
    seq->Append(tw::AnchorPos(rectkep, d.posKepInit, kInOut));
    seq->AppendCallback([this] {
        _kepTom = false;
        _kepTomInThot = false;
        kep->onPointerUp.RemoveAllListeners();
        kep->onPointerUp.AddListener([w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->KepTom(); });
        kep->SetDrag(true);
    });
}

// ---- Step 8: lift with the tongs --------------------------------------------------------------

void lvTwoMuc::KepTom() {
    // A release too far away changes nothing and leaves the tongs draggable. Once the lift has
    // begun, the flag turns later releases away.
    if (_kepTom || GameExtension::Distance2D(rectkep, tom->rectTom) > kLiftRadius) return;
    const LevelTwoData& d = levelTwoData();
    _kepTom = true;
    kep->SetDrag(false);
    // The steps run one after another: two slides of 0.5 s, then the stove out and the board in at
    // kInOut each. The tongs stay locked until the board has arrived.
    auto seq = NewSequence();
    seq->Append(tw::AnchorPos(rectkep, d.posKepTomNoi, kSlide));
    seq->AppendCallback([this] {
        // From here the shrimp follows the tongs, so the stove can slide away without it.
        tom->SetTom(rectkep, levelTwoData().posTomInKep);
        tom->rectTom->SetAsFirstSibling();   // the tongs' arms stay in front
    });
    seq->Append(tw::AnchorPos(rectkep, d.posKepGapTomRaNoi, kSlide));
    seq->AppendCallback([this] {
        const LevelTwoData& dd = levelTwoData();
        tom->RotateCang(dd.angleCangTraiChin, dd.angleCangPhaiChin, dd.posCangTraiChin, dd.posCangPhaiChin);
    });
    seq->Append(tw::Move(bep, GameModel::PosOut, kInOut));
    seq->AppendCallback([this] {
        GameExtension::Hide(bep);
        thot->anchoredPosition = GameModel::PosOutAnchor.xy();
        GameExtension::Show(thot);
        GameExtension::FlyInSound(this);
    });
    seq->Append(tw::AnchorPos(thot, d.posThot, kInOut));
    seq->AppendCallback([this] {
        _kepTomInThot = false;
        kep->SetDrag(true);
        // KepTom is still listening on this event too, but returns at once because _kepTom stays
        // true.
        kep->onPointerUp.AddListener([w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->KepTomInThot(); });
    });
}

// ---- Step 9: onto the board -------------------------------------------------------------------

void lvTwoMuc::KepTomInThot() {
    // Measured from the shrimp, not from the tongs that hold it. A miss leaves the tongs draggable
    // for another try.
    if (_kepTomInThot || GameExtension::Distance2D(thot, tom->rectTom) > kBoardRadius) return;
    _kepTomInThot = true;
    kep->SetDrag(false);
    // The shrimp must change parent before the tongs slide out, or it would leave with them; its
    // place on screen is kept.
    tom->rectTom->SetParent(thot, true);
    auto seq = NewSequence();
    tom->MoveTom(tom->AnCorPosTom(), levelTwoData().posTomInThot,
                 [w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->SelectBocTom(); });
    seq->Append(tw::Move(rectkep, GameModel::PosOut, kInOut));
}

// ---- Step 10: peel ----------------------------------------------------------------------------

void lvTwoMuc::SelectBocTom() {
    GameExtension::Hide(rectkep);
    // Full alpha also makes the claw buttons clickable, and the next line does the same for the
    // tail.
    tom->SetLightSelectCang(1);
    tom->SetLightSelectDuoi(1);
    Weak<lvTwoMuc> w(this);
    tom->OnSelectBocTom([w] { if (lvTwoMuc* t = w.get()) t->OnDapCangLeft(); },
                        [w] { if (lvTwoMuc* t = w.get()) t->OnDapCangRight(); },
                        [w] { if (lvTwoMuc* t = w.get()) t->OnCatThan(); });
    frameBocTom->Init();
}

// All three peeling jobs finish in TomChinRaDia, which asks the frame what is done, so the player
// may choose them in any order.
void lvTwoMuc::OnDapCangLeft() {
    frameBocTom->ShowDapCangLeft([w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->TomChinRaDia(); });
}

void lvTwoMuc::OnDapCangRight() {
    frameBocTom->ShowDapCangRight([w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->TomChinRaDia(); });
}

void lvTwoMuc::OnCatThan() {
    frameBocTom->ShowCatDuoi([w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->TomChinRaDia(); });
}

// Runs after each finished part and applies every finished one again, which changes nothing for
// parts already peeled. With only the left claw done, that claw shows its meat and loses its glow,
// while the right claw and the tail stay selectable.
void lvTwoMuc::TomChinRaDia() {
    const LevelTwoData& d = levelTwoData();
    if (frameBocTom->IsDoneCangLeft()) {
        tom->SetSpriteTom(nullptr, nullptr, d.sprThitCangLeft, nullptr, nullptr, nullptr);
        tom->SetLightSelectCangLeft(0);
    }
    if (frameBocTom->IsDoneCangLRight()) {
        tom->SetSpriteTom(nullptr, nullptr, nullptr, d.sprThitCangRight, nullptr, nullptr);
        tom->SetLightSelectCangRight(0);
    }
    if (frameBocTom->IsDoneDuoi()) {
        tom->SetSpriteTom(nullptr, d.sprThitThan, nullptr, nullptr, nullptr, nullptr);
        tom->SetLightSelectDuoi(0);
    }
    if (frameBocTom->IsDone() && !_served) {
        _served = true;   // serving starts once, whatever completes after it
        tom->MoveTom(tom->AnCorPosTom(), d.posTomOutDia,
                     [w = Weak<lvTwoMuc>(this)] { if (lvTwoMuc* t = w.get()) t->TomBocInDia(); });
        frameBocTom->Init();
    }
}

// ---- Step 11: serve ---------------------------------------------------------------------------

void lvTwoMuc::TomBocInDia() {
    const LevelTwoData& d = levelTwoData();
    diaTomBoc->anchoredPosition = d.posOutTable;
    GameExtension::Show(diaTomBoc);
    // Taken off the board before the board slides away, so the shrimp waits in view for the
    // serving plate.
    tom->SetTom(gameObject(), d.posTomOutDia);
    auto seq = NewSequence();
    seq->Append(tw::Move(thot, GameModel::PosOut, kInOut));
    seq->Append(tw::AnchorPos(diaTomBoc, d.posDiaNotBep, kSlide));
    seq->AppendCallback([this] {
        const LevelTwoData& dd = levelTwoData();
        tom->SetTom(diaTomBoc, dd.posTomOutDia);
        tom->MoveTom(dd.posTomOutDia, dd.posTomInDiaBoc, [w = Weak<lvTwoMuc>(this)] {
            lvTwoMuc* l = w.get();
            if (!l) return;
            SoundManager::Instance()->PlayGameSound(Sound::hoan_thanh, false);
            GameExtension::Show(l->lapLanh);
            if (l->lapLanh) l->lapLanh->gameObject()->SetAsLastSibling();   // over the plate that came last
            GameExtension::SetAnimSkeleton(l->lapLanh, 0, true);
        });
    });
    // Counted from the start of the shrimp's 0.5 s move onto the plate, so the sparkle has about
    // 0.5 s on screen before the flash.
    seq->AppendInterval(1.0f);
    seq->AppendCallback([this] {
        GameExtension::ShowFlashWithCallBack(this, [w = Weak<lvTwoMuc>(this)] {
            lvTwoMuc* l = w.get();
            // The signal that hands over the dish goes out once, even if the flash callback runs
            // again.
            if (!l || l->_dishSent) return;
            l->_dishSent = true;
            GameExtension::Hide(l->lapLanh);
            Signals::Get<MucBangSignals>().Dispatch();
        });
    });
}

// ---- Looks ------------------------------------------------------------------------------------

void lvTwoMuc::SetTomSong() {
    const LevelTwoData& d = levelTwoData();
    tom->SetSpriteTom(d.sprHeadSong, d.sprDuoiSong, d.sprCangLeftSong, d.sprCangRightSong, d.sprLegLeftSong,
                      d.sprLegRightSong);
    tom->RotateCang(d.angleCangTraiSong, d.angleCangPhaiSong, d.posCangTraiSong, d.posCangPhaisong);
}

// Boiling has a claw pose but no sprites of its own, so the parts keep the look they have.
void lvTwoMuc::SetTomLuoc() {
    const LevelTwoData& d = levelTwoData();
    tom->RotateCang(d.angleCangTraiLuoc, d.angleCangPhaiLuoc, d.posCangTraiLuoc, d.posCangPhaiLuoc);
}

void lvTwoMuc::SetTomChin() {
    const LevelTwoData& d = levelTwoData();
    tom->SetSpriteTom(d.sprHeadChin, d.sprDuoiChin, d.sprCangLeftChin, d.sprCangRightChin, d.sprLegLeftChin,
                      d.sprLegRightChin);
    tom->RotateCang(d.angleCangTraiChin, d.angleCangPhaiChin, d.posCangTraiChin, d.posCangPhaiChin);
}

// Head and legs have no peeled look here; null leaves them as they are, and the claws keep their
// pose.
void lvTwoMuc::SetTomBoc() {
    const LevelTwoData& d = levelTwoData();
    tom->SetSpriteTom(nullptr, d.sprThitThan, d.sprThitCangLeft, d.sprThitCangRight, nullptr, nullptr);
}
