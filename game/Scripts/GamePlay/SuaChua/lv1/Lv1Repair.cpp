/*
 * Plays the scooter level as a chain of callbacks: a step brings in its tool, hands XeTruot or the
 * repair panel the method that follows, and waits. The rag serves two steps and the bottle three,
 * so each reuse has to reset the tool's look or listeners first. Brush and rag work differently
 * from the bottle: their drag sets a flag, and Update does the scrubbing or wiping while it is
 * true. Callbacks hold the level weakly and do nothing once it is gone.
 */
#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/render/sprite.h"

using namespace engine;
using namespace CleaningSteps;


void Lv1Repair::OnEnable() {
    // A repeated enable would otherwise add a second listener to each sticker button.
    if (_bound) return;
    _bound = true;
    Weak<Lv1Repair> w(this);
    if (btnStickerDog) btnStickerDog->onClick.AddListener([w] { if (Lv1Repair* me = w.get()) me->ShowDog(); });
    if (btnStickerStar) btnStickerStar->onClick.AddListener([w] { if (Lv1Repair* me = w.get()) me->ShowStar(); });
    if (btnStickerToe) btnStickerToe->onClick.AddListener([w] { if (Lv1Repair* me = w.get()) me->ShowToe(); });
}

void Lv1Repair::Update() {
    // A tool whose flag is false is passed as null, which leaves its half of the pass out.
    if (xeTruot) DraggedToolsPass(*xeTruot, _isBanChaiDrag ? banChaiXe : nullptr, _isLauBotDrag ? reLauXe : nullptr);
}

// 1. Pull the wheel.
void Lv1Repair::ShowView() {
    xeTruot->InitKeoBanhXe([w = Weak<Lv1Repair>(this)] { if (Lv1Repair* me = w.get()) me->DutKeoDone(); });
}

// 2. Wipe the mud off the body with the rag.
void Lv1Repair::DutKeoDone() {
    GameExtension::MoveItemIn(reLauXe, At(posRelauInit));
    reLauXe->SetDrag(true);
    xeTruot->InitBanXe([w = Weak<Lv1Repair>(this)] { if (Lv1Repair* me = w.get()) me->CoXeDone(); }, reLauXe->dauChui, 2);
}

// 3. Foam.
void Lv1Repair::CoXeDone() {
    GameExtension::MoveItemOut(reLauXe);
    // The rag is needed again in step 5, where dragging is switched back on.
    reLauXe->SetDrag(false);
    // Foam look and tilt are set while the bottle is still to come in.
    binhXit->InitXitBot();
    Weak<Lv1Repair> w(this);
    // Foam is laid during the drag from the foam nozzle. Release returns the bottle to idle and
    // asks whether the body is covered, so the step moves on at a release and not in mid-drag.
    BringToolIn(
        this, binhXit, posBinhXitInit,
        [w](bool) {
            if (Lv1Repair* lv = w.get()) lv->xeTruot->ShowBot(lv->binhXit->botXit);
        },
        [w] {
            Lv1Repair* lv = w.get();
            if (!lv) return;
            lv->binhXit->SetAnimXit(0, true);
            lv->xeTruot->CheckXitXeDone([w] { if (Lv1Repair* me = w.get()) me->XitXeDone(); });
        },
        [w] { if (Lv1Repair* lv = w.get()) lv->binhXit->SetAnimXit(1, true); });
}

// 4. Scrub the foam into swirls.
void Lv1Repair::XitXeDone() {
    GameExtension::MoveItemOut(binhXit);
    Weak<Lv1Repair> w(this);
    // The flag makes Update scrub on every frame of the drag; release asks the chain whether the
    // swirls are all out.
    DragFlag brush = WhileDragged(this, &_isBanChaiDrag, [w] {
        if (Lv1Repair* lv = w.get()) lv->xeTruot->CheckDoneXoayBotShow([w] { if (Lv1Repair* me = w.get()) me->LauBot(); });
    });
    BringToolIn(this, banChaiXe, posBanChaiInit, brush.drag, brush.release, ScrubSound);
}

// 5. Wipe the swirls away.
void Lv1Repair::LauBot() {
    xeTruot->InitXoayBot(reLauXe->dauChui, 2);
    // Cleared as the step ends, since a flag left true would keep Update scrubbing with a brush
    // that has gone.
    _isBanChaiDrag = false;
    GameExtension::MoveItemOut(banChaiXe);
    GameExtension::MoveItemIn(reLauXe, At(posRelauInit));
    reLauXe->SetDrag(true);
    Weak<Lv1Repair> w(this);
    DragFlag rag = WhileDragged(this, &_isLauBotDrag, [w] {
        if (Lv1Repair* lv = w.get()) lv->xeTruot->OnPauseScratchXoay([w] { if (Lv1Repair* me = w.get()) me->LauXoayBotDone(); });
    });
    TakeTool(reLauXe, rag.drag, rag.release);
}

// Adds listeners without removing earlier ones, so RemoveAllListener has to come first at each
// change of paint.
void Lv1Repair::BindPaintBottle() {
    Weak<Lv1Repair> w(this);
    binhXit->onPointerDown.AddListener([w] { if (Lv1Repair* lv = w.get()) lv->binhXit->SetAnimXit(2, true); });
    binhXit->onPointerUp.AddListener([w] { if (Lv1Repair* lv = w.get()) lv->binhXit->SetAnimXit(0, true); });
}

// 6. Pink paint.
void Lv1Repair::LauXoayBotDone() {
    _isLauBotDrag = false;
    GameExtension::MoveItemOut(reLauXe);
    // The bottle left in step 4, so it can change its look at once, unlike in step 7.
    binhXit->InitXitHong();
    // Drops the foam step's listeners. Left in place, they would go on laying foam and could start
    // XitXeDone a second time.
    binhXit->RemoveAllListener();
    BindPaintBottle();
    Weak<Lv1Repair> w(this);
    // Dragging, the shake with its rattle and the paint layer wait until the bottle has arrived.
    GameExtension::MoveItemIn(binhXit, At(posBinhXitInit), [w] {
        Lv1Repair* l = w.get();
        if (!l) return;
        l->binhXit->SetDrag(true);
        l->binhXit->SetAnimXit(1, false);
        Sfx()->PlayGameSound(Sound::lac, false);
        l->xeTruot->InitSonHong([w] { if (Lv1Repair* me = w.get()) me->XitSonHongDone(); }, l->binhXit->sonXit, 1);
    });
}

// 7. Silver paint.
void Lv1Repair::XitSonHongDone() {
    Weak<Lv1Repair> w(this);
    // The bottle is still in view from the pink paint, so its look changes in the callback, after
    // it has moved out.
    GameExtension::MoveItemOut(binhXit, [w] {
        Lv1Repair* l = w.get();
        if (!l) return;
        l->binhXit->RemoveAllListener();
        l->binhXit->InitXitXam();
        l->BindPaintBottle();
        GameExtension::MoveItemIn(l->binhXit, At(l->posBinhXitInit), [w] {
            Lv1Repair* lv = w.get();
            if (!lv) return;
            lv->xeTruot->InitSonXam([w] { if (Lv1Repair* me = w.get()) me->SuaBanhXe(); }, lv->binhXit->sonXit, 1);
            Sfx()->PlayGameSound(Sound::lac, false);
            lv->binhXit->SetAnimXit(1, false);
        });
    });
}

// 8. The wheel blinks: tap it.
void Lv1Repair::SuaBanhXe() {
    GameExtension::MoveItemOut(binhXit);
    xeTruot->SelectBanhXe([w = Weak<Lv1Repair>(this)] { if (Lv1Repair* me = w.get()) me->ShowBgRepair(); });
}

// 9. Hammer it straight; 10. fit the new wheel.
void Lv1Repair::ShowBgRepair() {
    Weak<Lv1Repair> w(this);
    // Two completions in a row: the panel reports the hammering done, then the scooter reports the
    // new wheel fitted, and only then do the stickers appear.
    bgRepair->RePair([w] {
        if (Lv1Repair* l = w.get()) l->xeTruot->BanhXeRepairDone([w] { if (Lv1Repair* me = w.get()) me->LapBanhXeDone(); });
    });
}

// 11. Stickers.
void Lv1Repair::LapBanhXeDone() {
    for (Button* b : {btnStickerStar, btnStickerDog, btnStickerToe})
        if (b) b->gameObject()->SetActive(true);
}

void Lv1Repair::Sticker(Button* btn, void (XeTruot::*show)()) {
    // A hidden button means its sticker is already on, so a repeated call neither plays the sound
    // nor counts again.
    if (!btn || !btn->gameObject()->activeSelf()) return;
    Sfx()->PlayGameSound(Sound::vuot, false);
    (xeTruot->*show)();
    // Hidden before StickerDone is called, because that method takes a button still showing as a
    // sticker still to place.
    btn->gameObject()->SetActive(false);
    StickerDone();
}

void Lv1Repair::ShowDog() { Sticker(btnStickerDog, &XeTruot::ShowStickerDog); }
void Lv1Repair::ShowStar() { Sticker(btnStickerStar, &XeTruot::ShowStickerStar); }
void Lv1Repair::ShowToe() { Sticker(btnStickerToe, &XeTruot::ShowStickerToe); }

void Lv1Repair::StickerDone() {
    // With star and dog placed and toe still showing, this returns early; the third sticker gets
    // past it. Missing buttons do not hold up the win.
    for (Button* b : {btnStickerStar, btnStickerDog, btnStickerToe})
        if (b && b->gameObject()->activeSelf()) return;
    Sfx()->PlayGameSound(Sound::hoan_thanh, false);
    if (lapLanh) lapLanh->gameObject()->SetActive(true);
    // The delay leaves two seconds for the finishing sound and lapLanh before the win is reported.
    ReportWinAfter(2.0f);
}
