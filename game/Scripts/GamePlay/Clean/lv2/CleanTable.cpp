/*
 * Runs the table level from the cat's exit to the reported win, each step handing its successor to
 * the next as a callback. The first half sorts objects: litter, cap, jars, then table things, with
 * _steps letting each guarded move happen once. The second half brings in spray, brush and rag in
 * turn, and leaves the foam, scrub and wipe progress to _foam, _brush and _rag, which share the
 * swirl lists bound by Wire. Callbacks hold the level weakly, so one that outlives it does
 * nothing.
 */
#include "Scripts/GamePlay/Clean/lv2/CleanTable.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/render/sprite.h"

using namespace engine;
using namespace CleaningSteps;

// ---- MeoMeo ---------------------------------------------------------------------------------

void MeoMeo::MeoRun(std::function<void()> done) {
    // The flag is never cleared, so further calls return at once and their done is dropped.
    if (_running) return;
    _running = true;
    // Stays 0 when there is no skeleton; the cat is then hidden and done runs through the same
    // delayed call, just without a wait for the animation.
    float length = 0;
    if (meomeo) {
        GameExtension::SetAnimSkeleton(meomeo, 0, false);
        length = meomeo->AnimationDuration(0);
    }
    Weak<MeoMeo> self(this);
    tw::DelayedCall(this, length, [self, done = std::move(done)] {
        MeoMeo* m = self.get();
        if (!m) return;
        m->gameObject()->SetActive(false);
        if (done) done();
    });
}

// ---- CleanTable -----------------------------------------------------------------------------

namespace {
// The chain's moves on that must happen once, in this order (the cat's run brings the bin; the
// last piece of litter in, the cap; the last jar in, the other things; the last of them, the
// foam).
enum : int { kCatOn, kLitterOut, kJarsOut, kThingsOut };
} // namespace

// Binds the foam, brush and rag steps once, whichever entry point comes first. The spot, marker
// and swirl lists go in by address, so later changes to them are seen. The template, parent, dirty
// image and bar go in as they are now, so the scene must have set them before the first call.
void CleanTable::Wire() {
    if (_wired) return;
    _wired = true;
    BindSwirls(_foam, _brush, _rag, {&bot, &xoayBotPos, xoayBotTemplate, parentXoayBot, &_xoays, imgBanBan, bar()});
    // Set after BindSwirls, so that nothing the binding sets can replace it.
    _rag.threshold = 0.9f;   // the table is wiped cleaner than the vehicles
}

// 1. The cat.
void CleanTable::ShowView() {
    Wire();
    // Swirls are added while scrubbing, so the level starts with an empty list; _rag sees the same
    // vector through the address given in Wire.
    _xoays.clear();
    if (!meomeo) return;
    meomeo->SetDrag(true);
    Weak<CleanTable> w(this);
    meomeo->onPointerDown.AddListener([w] {
        CleanTable* l = w.get();
        if (!l || l->meomeo->running()) return;
        l->meomeo->MeoRun([w] { if (CleanTable* x = w.get()) x->NhatRac(); });
    });
}

// 2. The bin comes in; its lid opens on a tap.
void CleanTable::NhatRac() {
    // Lets the bin be brought in once only; a repeated call finds the order already past kCatOn.
    if (!_steps.Advance(kCatOn)) return;
    Weak<CleanTable> w(this);
    BringBinIn(this, trash, posThungRac, [w] { if (CleanTable* x = w.get()) x->OpenTrashDone(); });
}

// 3. Litter into the bin.
void CleanTable::OpenTrashDone() {
    Weak<CleanTable> w(this);
    BindLitterToBin(this, rac, trash, kLitterRadius, [w] {
        CleanTable* x = w.get();
        if (!x || !x->_steps.Advance(kLitterOut)) return;
        // The cap becomes draggable at once, without waiting for the bin to leave.
        x->DayNapMuc();
        GameExtension::MoveItemOut(x->trash);
    });
}

void CleanTable::ItemDown(ItemSortInfo& info) {
    if (info.rectPosIncorrect) info.rectPosIncorrect->SetAsLastSibling();
}

// Shared release handler for the cap, the jars and the table things. sortDone is passed on for
// each piece that snaps in, not just for the last, so a callback serving a whole list must check
// for itself whether anything is left.
void CleanTable::ItemUp(ItemSortInfo& info, ItemSort* itemSort, std::function<void()> sortDone) {
    if (!info.rectPosIncorrect || !info.rectPosIncorrect->activeSelf()) return;
    if (info.DistanceToSlot() <= kSortRadius) {
        itemSort->SetDrag(false);   // snapping in: a second release mustn't snap it again
        info.SetItemSortDone(std::move(sortDone));
    } else {
        // Dropped too far away, the piece keeps its drag and can be tried again.
        itemSort->ResetAngleItemSort();
    }
}

void CleanTable::ItemNapMucUp(ItemSortInfo& info, ItemSort* itemSort) {
    Weak<CleanTable> w(this);
    // The cap is the only piece of its step, so SortColor may follow directly, with no AnyShown
    // check.
    ItemUp(info, itemSort, [w] { if (CleanTable* l = w.get()) l->SortColor(); });
}

// 4. Cap the ink bottle.
void CleanTable::DayNapMuc() {
    ItemSort* cap = napMuc.itemSort();
    if (!cap) return;
    // Dragging is turned on here, after the litter, so that the bottle is capped in its turn.
    cap->SetDrag(true);
    Weak<CleanTable> w(this);
    cap->onPointerDown.AddListener([w] { if (CleanTable* l = w.get()) l->ItemDown(l->napMuc); });
    cap->onPointerUp.AddListener([w] {
        if (CleanTable* l = w.get()) l->ItemNapMucUp(l->napMuc, l->napMuc.itemSort());
    });
}

// The box flies in; then every record of the list is draggable and snaps into the box.
void CleanTable::BindSort(std::vector<ItemSortInfo>& list, void (CleanTable::*next)()) {
    // Used for the jars first and then for the table things, with next being the method to try
    // after each snapped piece. hopMau must be set and should carry an Image, since that is what
    // flies in. Pieces are bound only in the fly-in's callback, so nothing can be dropped before
    // the box is in place.
    Weak<CleanTable> w(this);
    // A pointer to a member list, so it is good only while the level lives; each lambda checks w
    // before using it.
    std::vector<ItemSortInfo>* lp = &list;
    GameExtension::MoveItemIn(hopMau->GetComponent<Image>(), At(posHopMau), [w, lp, next] {
        CleanTable* l = w.get();
        if (!l) return;
        for (ItemSortInfo& r : *lp) {
            ItemSort* s = r.itemSort();
            if (!s) continue;
            s->SetDrag(true);
            Object* o = r.rectPosIncorrect;
            s->onPointerDown.AddListener([w, lp, o] {
                CleanTable* x = w.get();
                if (ItemSortInfo* q = x ? FindSortInfo(*lp, o) : nullptr) x->ItemDown(*q);
            });
            s->onPointerUp.AddListener([w, lp, o, next] {
                CleanTable* x = w.get();
                ItemSortInfo* q = x ? FindSortInfo(*lp, o) : nullptr;
                if (!q) return;
                x->ItemUp(*q, q->itemSort(), [w, next] { if (CleanTable* y = w.get()) (y->*next)(); });
            });
        }
    });
}

// 5. Paint jars into the box.
void CleanTable::SortColor() { BindSort(loMau, &CleanTable::SortItemTable); }

// 6. Once the last jar is in: the other table things.
void CleanTable::SortItemTable() {
    // Called after every jar, and the order of the two tests matters. With three jars, the first
    // two calls find some still shown and return before Advance is reached; the third finds none
    // and advances. Were Advance tried first, the first jar would use up the step and the last
    // could no longer move the level on.
    if (AnyShown(loMau) || !_steps.Advance(kJarsOut)) return;
    BindSort(itemTable, &CleanTable::XitBot);
}

// 7. Foam, once the last table thing is in.
void CleanTable::XitBot() {
    // The same guard as in SortItemTable, now for the table things: AnyShown must be tested before
    // Advance.
    if (AnyShown(itemTable) || !_steps.Advance(kThingsOut)) return;
    Weak<CleanTable> w(this);
    // The first callback lays foam at the nozzle, and the second asks whether the foam step is
    // complete. XitXeDone is reached only through the done given to that check, so one spray
    // needn't finish the step.
    BringToolIn(
        this, binhXitBot, posBinhXitInit,
        [w](bool) {
            if (CleanTable* x = w.get()) x->ShowBot(x->binhXitBot->botXit);
        },
        [w] {
            if (CleanTable* x = w.get()) x->CheckXitXeDone([w] { if (CleanTable* y = w.get()) y->XitXeDone(); });
        });
}

// 8. Scrub the foam into swirls.
void CleanTable::XitXeDone() {
    GameExtension::MoveItemOut(binhXitBot);
    Weak<CleanTable> w(this);
    BringToolIn(
        this, banChaiXe, posBanChaiInit,
        [w](bool) { if (CleanTable* x = w.get()) x->ShowXoayBot(x->banChaiXe->gameObject()); },
        [w] {
            if (CleanTable* x = w.get()) x->CheckDoneXoayBotShow([w] { if (CleanTable* y = w.get()) y->LauBot(); });
        },
        ScrubSound);
}

// 9. Wipe the swirls.
void CleanTable::LauBot() {
    // Readies the swirls for the rag's head before TakeTool binds the callbacks that work on them.
    InitXoayBot(reLauXe->dauChui, 2);
    GameExtension::MoveItemOut(banChaiXe);
    GameExtension::MoveItemIn(reLauXe, At(posRelauInit));
    // No callback waits for the fly-in, so the rag can be dragged as soon as it sets off.
    reLauXe->SetDrag(true);
    Weak<CleanTable> w(this);
    TakeTool(
        reLauXe,
        [w](bool) {
            CleanTable* x = w.get();
            if (!x) return;
            x->OnProgressXoay();
            x->EnableXoay(x->reLauXe->dauChui);
        },
        [w] {
            if (CleanTable* x = w.get()) x->OnPauseScratchXoay([w] { if (CleanTable* y = w.get()) y->End(); });
        });
}

// 10. A sparkle, the fanfare, and the win.
void CleanTable::End() {
    GameExtension::MoveItemOut(reLauXe);
    if (lapLanh) lapLanh->gameObject()->SetActive(true);
    Sfx()->PlayGameSound(Sound::hoan_thanh, false);
    if (_sq) _sq->Kill();
    Weak<CleanTable> w(this);
    // The sequence is owned by the level and kept in _sq, so a repeated call can kill the one
    // still waiting and the win isn't reported by both.
    _sq = tw::Seq(this);
    _sq->AppendInterval(2.0f)->AppendCallback([w] { if (CleanTable* l = w.get()) l->ReportWin(); });
}

// The qualified call reaches the inherited method that this one hides; a plain ShowBot(nozzle)
// would call itself without end. ShowXoayBot follows the same pattern.
void CleanTable::ShowBot(Object* nozzle) { Wire(); SwirlChain::ShowBot(nozzle); }
void CleanTable::CheckXitXeDone(std::function<void()> done) { _foam.Release(std::move(done)); }
void CleanTable::ShowXoayBot(Object* brush) { Wire(); SwirlChain::ShowXoayBot(brush); }
void CleanTable::CheckDoneXoayBotShow(std::function<void()> done) {
    Weak<CleanTable> w(this);
    // The first callback moves the level on; the second shows the bar for the coming wipe and
    // fades the spilt ink.
    _brush.Release(std::move(done), [w] {
        CleanTable* l = w.get();
        if (!l) return;
        l->bar().Show();
        if (Image* ink = l->vetMuc) {
            // The ink may be destroyed before its fade ends, so its object is held weakly and
            // hidden only if it still exists. Using the brush step's own fadeTime keeps the ink in
            // time with that step.
            Weak<Object> wo(ink->gameObject());
            tw::Fade(ink, 0, l->brushStep().fadeTime)->SetOwner(l)->OnComplete([wo] { if (Object* o = wo.get()) o->SetActive(false); });
        }
    });
}
void CleanTable::InitXoayBot(Object* tip, float scale) { Wire(); _rag.Begin(tip, scale); }

void CleanTable::SetDataRac(Object* bin) { SetDataSortList(rac, bin); }
void CleanTable::SetDataHopMau(Object* box) { SetDataSortList(loMau, box); }
void CleanTable::SetDataItemTable(Object* box) { SetDataSortList(itemTable, box); }

// Replaces the marker list's contents. As Wire passes the list's address, this works before or
// after the binding.
void CleanTable::GetXoayXe(Object* botParent) { xoayBotPos = ImagesUnder(botParent); }
