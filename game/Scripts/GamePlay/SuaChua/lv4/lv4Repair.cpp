/*
 * Runs the compact level as a chain of steps, from the tweezers to refitting the pans. A tool step
 * sets _typeTool and calls CheckTool, which clears the tools' listeners and binds the common ones;
 * then it adds its own listeners or gives hopPhan a callback, and these start the next step.
 * CheckTool must therefore come before a step's own AddListener calls. Where tools fly in,
 * SetPosInit follows to record their home places. _sq is shared between steps, and each new
 * sequence kills the one before. Callbacks hold the level weakly and do nothing once it is gone.
 */
#include "Scripts/GamePlay/SuaChua/lv4/lv4Repair.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/log/log.h"

using namespace engine;
using CleaningSteps::Distance;

namespace {

// The holder is moved by its dish image.
Image* Dish(Object* holder) {
    Image* dish = holder ? holder->GetComponent<Image>() : nullptr;
    // A null holder and a holder without an image are both logged and give null, which FlyIn and
    // FlyOut skip.
    if (!dish)
        log::error(std::string("lv4Repair: '") + (holder ? holder->name : "null") + "' has nothing to move it by; give it an image.");
    return dish;
}

void FlyIn(Component* what, Object* to, std::function<void()> done = {}) {
    // If either end is null nothing moves and done is not called, so a step that waits on this
    // flight does not start.
    if (what && to) GameExtension::MoveItemIn(what, to->position(), std::move(done));
}

void FlyOut(Component* what, std::function<void()> done = {}) {
    if (what) GameExtension::MoveItemOut(what, std::move(done));
}

} // namespace

DragItem* lv4Repair::Tool(TypeToolLv4Repair t) const {
    size_t i = static_cast<size_t>(t);
    // The list may be shorter than the enum or hold an empty entry. Both cases give null, which
    // callers have to expect.
    return i < toolLv4RepairInfos.size() ? toolLv4RepairInfos[i].tool : nullptr;
}

void lv4Repair::ShowView() { UseNhip(); }

LevelHint lv4Repair::Hint() const {
    using engine::sprites::Emoji;
    // Tested before the tool because the refit leaves _typeTool at geonen, which would otherwise
    // keep the press block's hint on screen.
    if (_refitStarted) return {Emoji("🪞"), "Put the powder pans back into the compact", "Đặt các ô phấn vào lại hộp"};
    switch (_typeTool) {
    case TypeToolLv4Repair::nhip: return {Emoji("💎"), "Pick the bits out with the tweezers", "Dùng nhíp gắp các mảnh vụn ra"};
    case TypeToolLv4Repair::choi: return {Emoji("🧹"), "Brush the dust out of the compact", "Chải sạch bụi trong hộp phấn"};
    case TypeToolLv4Repair::ngoay: return {Emoji("🪞"), "Clean the rim with the cotton swab", "Lau sạch viền hộp bằng tăm bông"};
    case TypeToolLv4Repair::logel: return {Emoji("🧴"), "Pour the cleaning gel into the compact", "Đổ gel rửa vào hộp phấn"};
    case TypeToolLv4Repair::banchai: return {Emoji("🪥"), "Scrub the gel into foam with the toothbrush", "Chà gel thành bọt bằng bàn chải"};
    case TypeToolLv4Repair::binhnuocrua: return {Emoji("🫧"), "Spray the foam away", "Xịt sạch bọt"};
    case TypeToolLv4Repair::bong: return {Emoji("💧"), "Dab the water drops dry with the cotton pad", "Thấm khô giọt nước bằng bông tẩy trang"};
    case TypeToolLv4Repair::quenen: return {Emoji("💄"), "Smooth each powder pan with the spatula", "Miết phẳng từng ô phấn bằng que"};
    case TypeToolLv4Repair::geonen: return {Emoji("💄"), "Press the crumbs flat on each pan", "Nén phẳng vụn phấn trên từng ô"};
    }
    return {Emoji("🪞"), "Clean and mend the powder compact", "Làm sạch và sửa hộp phấn"};
}

void lv4Repair::Set_typeToolLv4Repair(TypeToolLv4Repair t) {
    _typeTool = t;
    // Rebinding also drops the listeners that the current step added for itself, not just the
    // common ones.
    CheckTool();
}

void lv4Repair::CheckTool() {
    Weak<lv4Repair> self(this);
    for (size_t i = 0; i < toolLv4RepairInfos.size(); ++i) {
        DragItem* t = toolLv4RepairInfos[i].tool;
        if (!t) continue;
        // Each step calls this method again, so old listeners go first; otherwise an earlier
        // step's handlers would still fire alongside the new ones.
        ClearEvents(t);
        t->SetDrag(true);
        const int index = static_cast<int>(i);
        Weak<DragItem> wt(t);
        t->onPointerDown.AddListener([self, index, wt] {
            lv4Repair* l = self.get();
            if (!l) return;
            // _typeTool is read when the press happens, not when the listener is bound. During the
            // tweezers step (7), pressing the swab (3) gives TymVo, and its release sends it back.
            bool expected = index == static_cast<int>(l->_typeTool);
            GameExtension::ShowTymWithCallBack(l, expected ? TypeTym::TymDo : TypeTym::TymVo);
            if (DragItem* tool = wt.get()) tool->gameObject()->SetAsLastSibling();
        });
        t->onPointerUp.AddListener([self, index, wt] {
            lv4Repair* l = self.get();
            DragItem* tool = wt.get();
            // Only a wrong tool is sent back here. The expected one stays where it was let go
            // unless the step's own release handler moves it.
            if (l && tool && index != static_cast<int>(l->_typeTool)) tool->ResetPos();
        });
    }
}

void lv4Repair::SetPosInit() {
    // Call this once the tools have arrived: it takes their present places as home, and the press
    // block later returns to positionInit.
    for (const ToolLv4RepairInfo& info : toolLv4RepairInfos)
        if (info.tool) info.tool->SetPosInit();
}

bool lv4Repair::AllPans(bool ItemFramePhan::*flag) const {
    // The member pointer lets one loop serve isChaDone, isSuaDone and isDone. Null pans are
    // skipped, so a list without pans counts as finished.
    for (const ItemFramePhan* p : itemFramePhan)
        if (p && !(p->*flag)) return false;
    return true;
}

// ---- 1. tweezers ------------------------------------------------------------------------------

void lv4Repair::UseNhip() {
    _typeTool = TypeToolLv4Repair::nhip;
    CheckTool();
    Weak<lv4Repair> self(this);
    FlyIn(nhip, posNhipInit);
    FlyIn(choiChai, poschoiInit);
    FlyIn(bongNgoay, posNgoayInit);
    // The dish is the last to set off, and its arrival records the home places of the whole tool
    // list.
    FlyIn(Dish(parentOut), posGap, [self] { if (lv4Repair* l = self.get()) l->SetPosInit(); });
    if (!nhip) return;
    nhip->onDragItem.AddListener([self](bool) { if (lv4Repair* l = self.get()) l->OnNhipDrag(); });
    nhip->onPointerUp.AddListener([self] { if (lv4Repair* l = self.get()) l->OnNhipUp(); });
}

void lv4Repair::OnNhipDrag() {
    Object* tip = nhip->dauTool;
    if (!tip) return;
    for (ItemSortInfo& r : itemSortInfos) {
        Object* piece = r.rectPosIncorrect;
        if (!piece || !piece->activeSelf() || !r.rectPosCorrect) continue;
        // isGap allows one piece at a time: once a piece is taken, the others in reach are passed
        // over until it has been placed.
        if (!nhip->isGap && Distance(piece, tip) <= kPickRadius) {
            SoundManager::Instance()->PlayGameSound(Sound::kep, false);
            nhip->isGap = true;
            // As a child of the tip the piece follows the tweezers, and the parent test below uses
            // the same link to tell which piece is held.
            piece->SetParent(tip, true);
            piece->anchoredPosition = {0, 0};
            piece->SetAsFirstSibling();
        }
        // Only the piece in the tweezers is let go onto its place.
        if (nhip->isGap && piece->parent() == tip && Distance(piece, r.rectPosCorrect) <= kPickRadius) {
            // Another drag event in reach of the place, before the callback has run, replaces the
            // waiting sequence instead of adding a second one.
            if (_sq) _sq->Kill();
            _sq = tw::Seq(this);
            Weak<Object> wp(piece), wslot(r.rectPosCorrect);
            Weak<Nhip> wn(nhip);
            _sq->AppendCallback([wp, wslot, wn] {
                SoundManager::Instance()->PlayGameSound(Sound::kep, false);
                if (Nhip* n = wn.get()) n->isGap = false;
                // The carried piece is not moved into place. It is hidden and the object already
                // standing at the right spot is shown, and OnNhipUp reads that hidden state as
                // sorted.
                if (Object* p = wp.get()) p->SetActive(false);
                if (Object* s = wslot.get()) s->SetActive(true);
            });
        }
    }
}

void lv4Repair::OnNhipUp() {
    // A piece still held in the tweezers is active, so letting go halfway keeps this step running.
    // Entries with no piece do not hold it up.
    for (const ItemSortInfo& r : itemSortInfos)
        if (r.rectPosIncorrect && r.rectPosIncorrect->activeSelf()) return;
    UseChoiLau();
}

// ---- 2, 3. bottle brush and swab --------------------------------------------------------------

void lv4Repair::UseChoiLau() {
    _typeTool = TypeToolLv4Repair::choi;
    CheckTool();
    Weak<lv4Repair> self(this);
    if (hopPhan) hopPhan->InitBui([self] { if (lv4Repair* l = self.get()) l->LauVien(); }, choiChai ? choiChai->dauTool : nullptr, 1);
}

void lv4Repair::LauVien() {
    Weak<lv4Repair> self(this);
    // This is called from the dust wipe's done callback, and the rim wipe reuses the same _quet in
    // hopPhan. Waiting for a new frame lets the first wipe finish its callback before the step is
    // set up again.
    GameExtension::WaitNewFrame(this, [self] {
        lv4Repair* l = self.get();
        if (!l) return;
        l->_typeTool = TypeToolLv4Repair::ngoay;
        l->CheckTool();
        if (l->hopPhan)
            l->hopPhan->InitBuiVien([self] { if (lv4Repair* x = self.get()) x->DoneLauVien(); },
                                    l->bongNgoay ? l->bongNgoay->dauTool : nullptr, 1);
    });
}

void lv4Repair::DoneLauVien() {
    Weak<lv4Repair> self(this);
    if (hopPhan) FlyOut(hopPhan->imgKhay);
    for (DragItem* t : {static_cast<DragItem*>(nhip), static_cast<DragItem*>(choiChai), static_cast<DragItem*>(bongNgoay)})
        FlyOut(t);
    // Only the dish's flight carries the callback, so the gel step waits for the dish and not for
    // the tools or the tray.
    FlyOut(Dish(parentOut), [self] { if (lv4Repair* l = self.get()) l->UseGel(); });
}

// ---- 4. gel -------------------------------------------------------------------------------------

void lv4Repair::UseGel() {
    _typeTool = TypeToolLv4Repair::logel;
    CheckTool();
    Weak<lv4Repair> self(this);
    FlyIn(gel, posGelInit);
    FlyIn(banChai, posChaiInit);
    FlyIn(binhNuocRua, posNuocInit);
    DragItem* pad = Tool(TypeToolLv4Repair::bong);
    FlyIn(pad, posBongInit, [self] { if (lv4Repair* l = self.get()) l->SetPosInit(); });
    if (gel) gel->onPointerUp.AddListener([self] { if (lv4Repair* l = self.get()) l->OnGelUp(); });
}

void lv4Repair::OnGelUp() {
    if (!gel || !posThaGel || !posGelInit || !hopPhan) return;
    // A distance of exactly kPourRadius counts as outside. A pot let go there, or while the gel is
    // showing, is only straightened, which its own class does not do on release.
    if (!(Distance(gel->gameObject(), posThaGel) < kPourRadius) || hopPhan->IsShowGel()) {
        gel->RotateOnDrag({0, 0, 0});
        return;
    }
    if (_sq) _sq->Kill();
    Object* pot = gel->gameObject();
    // The pour takes about 1.5 s: 0.5 to reach the spot and straighten, 0.5 open, 0.5 back home.
    // HopPhan waits its own 0.5 s before showing the gel, so it appears about when the pot starts
    // back.
    _sq = tw::Seq(this);
    _sq->Append(tw::Move(pot, posThaGel->position(), 0.5f));
    _sq->Join(tw::Rotate(pot, 0, 0.5f));
    Weak<lv4Repair> self(this);
    _sq->AppendCallback([self] {
        lv4Repair* l = self.get();
        if (!l) return;
        l->gel->SetMo();
        l->hopPhan->ShowGel();
    });
    _sq->AppendInterval(0.5f);
    _sq->Append(tw::Rotate(pot, 0, 0.5f));
    _sq->Join(tw::Move(pot, posGelInit->position(), 0.5f));
    _sq->AppendCallback([self] {
        lv4Repair* l = self.get();
        if (!l) return;
        l->gel->SetDong();
        // The toothbrush step starts only after the pot is home and closed.
        l->UseBanChai();
    });
}

// ---- 5, 6, 7. toothbrush, spray, pad -------------------------------------------------------------

void lv4Repair::UseBanChai() {
    _typeTool = TypeToolLv4Repair::banchai;
    CheckTool();
    if (!banChai || !hopPhan) return;
    Weak<lv4Repair> self(this);
    banChai->onDragItem.AddListener([self](bool) {
        if (lv4Repair* l = self.get()) l->hopPhan->ShowBot(l->banChai->dauBanChai);
    });
    // Foam is worked up during the drag but counted on release. Once the count passes, XitNuoc
    // calls CheckTool, which clears this listener, so the step is handed on once.
    banChai->onPointerUp.AddListener([self] {
        if (lv4Repair* l = self.get()) l->hopPhan->CheckCoHopDone([self] { if (lv4Repair* x = self.get()) x->XitNuoc(); });
    });
}

void lv4Repair::XitNuoc() {
    _typeTool = TypeToolLv4Repair::binhnuocrua;
    CheckTool();
    if (!binhNuocRua || !hopPhan) return;
    Weak<lv4Repair> self(this);
    // The rinse allows no leftovers, unlike the brushing: one foam image still active at release
    // keeps the spray step going.
    binhNuocRua->onPointerUp.AddListener([self] {
        if (lv4Repair* l = self.get()) l->hopPhan->ChecDoneHideBot([self] { if (lv4Repair* x = self.get()) x->LauNuoc(); });
    });
    binhNuocRua->onDragItem.AddListener([self](bool) {
        if (lv4Repair* l = self.get()) l->hopPhan->HideBot(l->binhNuocRua->dauTool);
    });
}

void lv4Repair::LauNuoc() {
    _typeTool = TypeToolLv4Repair::bong;
    CheckTool();
    DragItem* pad = Tool(TypeToolLv4Repair::bong);
    Weak<lv4Repair> self(this);
    // The pad has no separate tip, so its whole object is passed as the wiping point.
    if (hopPhan) hopPhan->InitGiotNuoc([self] { if (lv4Repair* l = self.get()) l->LauHopDone(); }, pad ? pad->gameObject() : nullptr, 1);
}

void lv4Repair::LauHopDone() {
    Weak<lv4Repair> self(this);
    for (DragItem* t : {Tool(TypeToolLv4Repair::bong), static_cast<DragItem*>(banChai), static_cast<DragItem*>(binhNuocRua),
                        static_cast<DragItem*>(gel)})
        FlyOut(t);
    // The compact leaves along with its tools, and the spatula step waits for it to go.
    // MoveToHopPhan brings it back for the refit.
    FlyOut(hopPhan, [self] { if (lv4Repair* l = self.get()) l->SuwaPhan(); });
}

// ---- 8. spatula -----------------------------------------------------------------------------------

void lv4Repair::SuwaPhan() {
    _typeTool = TypeToolLv4Repair::quenen;
    CheckTool();
    Weak<lv4Repair> self(this);
    FlyIn(Dish(parentOut), posSua);
    FlyIn(queNen, posQueNen);
    DragItem* block = Tool(TypeToolLv4Repair::geonen);
    // The block flies in together with the spatula, although it is not used until DinhHinh, so its
    // home place is already recorded by then.
    FlyIn(block, posCucNen, [self] { if (lv4Repair* l = self.get()) l->SetPosInit(); });
    if (!queNen) return;
    queNen->onDragItem.AddListener([self](bool) {
        lv4Repair* l = self.get();
        if (!l) return;
        // Every pan gets the tip's position on each drag event and decides by its own distance and
        // fade whether that counts as a rub.
        for (ItemFramePhan* p : l->itemFramePhan)
            if (p) p->OnChaNen(l->queNen->dauTool);
        // isChaDone is set when the fifth rub's fade ends, so the change comes with a later drag
        // event, not with the rub itself. DinhHinh's CheckTool then clears this listener, so it
        // happens once.
        if (l->AllPans(&ItemFramePhan::isChaDone)) l->DinhHinh();
    });
}

// ---- 9. press block --------------------------------------------------------------------------------

void lv4Repair::DinhHinh() {
    _typeTool = TypeToolLv4Repair::geonen;
    CheckTool();
    DragItem* block = Tool(TypeToolLv4Repair::geonen);
    if (!block) return;
    Weak<lv4Repair> self(this);
    block->onPointerUp.AddListener([self] { if (lv4Repair* l = self.get()) l->OnGoNenUp(); });
}

void lv4Repair::OnGoNenUp() {
    DragItem* block = Tool(TypeToolLv4Repair::geonen);
    if (!block) return;
    Object* b = block->gameObject();
    for (ItemFramePhan* p : itemFramePhan) {
        // A distance of exactly kPressRadius still counts. If two pans are in reach, the later one
        // in the list takes over, because its sequence kills the one just built.
        if (!p || Distance(b, p->gameObject()) > kPressRadius) continue;
        if (_sq) _sq->Kill();
        // One press takes 1.05 s: 0.25 onto the pan, where the crumbs are hidden, 0.3 at rest and
        // 0.5 back home.
        _sq = tw::Seq(this);
        _sq->Append(tw::Move(b, p->gameObject()->position(), 0.25f));
        Weak<ItemFramePhan> wp(p);
        _sq->AppendCallback([wp] {
            SoundManager::Instance()->PlayGameSound(Sound::nen_phan, false);
            if (ItemFramePhan* pan = wp.get()) pan->HideVun();
        });
        _sq->AppendInterval(0.3f);
        _sq->Append(tw::Move(b, {block->positionInit.x, block->positionInit.y, 0}, 0.5f));
        Weak<lv4Repair> self(this);
        _sq->AppendCallback([self] {
            lv4Repair* l = self.get();
            // Checked after the block is home, so the press that clears the last pan is the one
            // that sends the tools out and starts the refit.
            if (!l || !l->AllPans(&ItemFramePhan::isSuaDone)) return;
            FlyOut(l->Tool(TypeToolLv4Repair::geonen));
            FlyOut(l->queNen);
            l->MoveToHopPhan();
        });
    }
}

// ---- 10. refit ---------------------------------------------------------------------------------------

void lv4Repair::MoveToHopPhan() {
    // The press block can still be caught on its way out and pressed again; the compact comes
    // back and the pans are handed to the finger only once.
    if (_refitStarted) return;
    _refitStarted = true;
    Weak<lv4Repair> self(this);
    FlyIn(hopPhan, posSua);
    Image* holder = Dish(parentOut);
    // Without a holder image or posGap the method stops here, and no release listeners are added
    // to the pans.
    if (!holder || !posGap) return;
    GameExtension::MoveItem(holder, posGap->position(), [self] {
        lv4Repair* l = self.get();
        if (!l) return;
        for (ItemFramePhan* p : l->itemFramePhan) {
            if (!p) continue;
            p->SetDrag(true);
            Weak<ItemFramePhan> wp(p);
            p->onPointerUp.AddListener([self, wp] {
                lv4Repair* lv = self.get();
                ItemFramePhan* pan = wp.get();
                // A release outside the slot's radius changes nothing, so the pan can be dragged
                // again. An already seated pan is ignored.
                if (!lv || !pan || pan->isDone || !pan->IsInHop()) return;
                pan->SetDrag(false);   // seated for good: it is no longer a loose pan
                pan->SetInHop([self] { if (lv4Repair* x = self.get()) x->OnPanSeated(); });
            });
        }
    });
}

void lv4Repair::OnPanSeated() {
    SoundManager::Instance()->PlayGameSound(Sound::dat_do, false);
    // Pans can be seated in whatever order; the win waits for the last one. _winScheduled keeps a
    // later call from reporting it a second time.
    if (!AllPans(&ItemFramePhan::isDone) || _winScheduled) return;
    _winScheduled = true;
    ReportWinAfter(2.0f);
}

void lv4Repair::Swap() {
    // Exchanges the two ends of every entry, so calling it twice restores the original pairs.
    for (ItemSortInfo& r : itemSortInfos) std::swap(r.rectPosCorrect, r.rectPosIncorrect);
}
