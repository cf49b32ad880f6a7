/*
 * Runs the scooter's repair steps, each started by a call that takes a done callback and reports
 * through it. Wheel steps slide a dragged item into place and then call _done, while the paint
 * steps go through one shared scratch helper and the washing steps through the foam, brush and rag
 * helpers, all bound once by Wire. Since _done and _sq hold one step at a time, a step has to
 * finish before the next begins. The broken wheel must be pulled off before BanhXeRepairDone,
 * which puts the new wheel where the broken one lies and takes the broken one's starting point as
 * the target.
 */
#include "Scripts/GamePlay/SuaChua/lv1/XeTruot.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;
using namespace CleaningSteps;

// ---- BanhXeTruot ----------------------------------------------------------------------------

void BanhXeTruot::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    // The wheel is created before the body, the coats and the mud, so without this it would slide
    // along behind them.
    gameObject()->SetAsLastSibling();
}

void BanhXeTruot::SetSelect(std::function<void()> selectDone) {
    if (imgBorderSelect) {
        imgBorderSelect->gameObject()->SetActive(true);
        // Stops an earlier blink first, so a second call doesn't leave two tweens fighting over
        // the alpha. The new one goes from 0.3 to 1 and back, one second for a full blink.
        if (_sq) _sq->Kill();
        imgBorderSelect->setAlpha(0.3f);
        _sq = tw::Fade(imgBorderSelect, 1, 0.5f)->SetLoops(-1, LoopType::Yoyo);
    }
    if (!btnSelect) return;
    btnSelect->gameObject()->SetActive(true);
    btnSelect->onClick.RemoveAllListeners();
    Weak<Button> wb(btnSelect);
    btnSelect->onClick.AddListener([wb, selectDone = std::move(selectDone)] {
        // One tap opens the panel; a second one would start the hammering over.
        if (Button* b = wb.get()) b->onClick.RemoveAllListeners();
        if (selectDone) selectDone();
    });
}

// ---- BgRepair -------------------------------------------------------------------------------

void BgRepair::RePair(std::function<void()> done) {
    gameObject()->SetActive(true);
    if (!dapBanhXe) {
        if (done) done();
        return;
    }
    dapBanhXe->Init();
    Weak<BgRepair> self(this);
    dapBanhXe->DapCangDone([self, done = std::move(done)] {
        // done runs before the panel closes, and the weak pointer is looked up after it because
        // done may have destroyed the panel.
        if (done) done();
        if (BgRepair* b = self.get())
            if (auto* anim = b->GetComponent<AnimPopup>()) anim->OnClose();
    });
}

// ---- XeTruot --------------------------------------------------------------------------------

void XeTruot::Start() {
    _xoays.clear();
    Wire();
}

void XeTruot::Wire() {
    // Start and several steps call Wire, in whichever order they come; the flag makes sure the
    // helpers are bound once.
    if (_wired) return;
    _wired = true;
    _scratch.bar = bar();
    _scratch.threshold = 0.9f;
    _scratch.test = PassTest::Greater;
    _scratch.fillOnRelease = true;
    // The lists are passed by address, so they may be refilled later but must stay members of this
    // object.
    BindSwirls(_foam, _brush, _rag, {&bot, &xoayBotPos, scXoayBotTemplate, parentXoayBot, &_xoays, imgBanXe, bar()});
}

void XeTruot::OnRelease(DragItem* item, void (*handle)(XeTruot&, DragItem&)) {
    Weak<XeTruot> self(this);
    Weak<DragItem> wi(item);
    // Each call adds a listener and none is taken away here, so attach once per item. The handler
    // is a plain function without captures and gets the scooter as an argument.
    item->onPointerUp.AddListener([self, wi, handle] {
        XeTruot* x = self.get();
        DragItem* i = wi.get();
        if (x && i) handle(*x, *i);
    });
}

bool XeTruot::PulledFar(DragItem& item) {
    // Measured in world units from the item's starting point: a pull of exactly 1.0 counts, one of
    // 0.9 sends the item back.
    if (Vec2::Distance(item.gameObject()->position().xy(), item.positionInit) >= kPullDistance) return true;
    item.ResetPos();
    return false;
}

void XeTruot::Settle(DragItem& item, Vec2 to) {
    // Dragging goes off before the slide, so the item can't be caught again on its way and end the
    // step twice.
    item.SetDrag(false);
    if (_sq) _sq->Kill();
    Weak<XeTruot> self(this);
    _sq = tw::Move(item.gameObject(), {to.x, to.y, 0}, kSettleTime)->OnComplete([self] {
        if (XeTruot* x = self.get())
            if (x->_done) x->_done();
    });
}

void XeTruot::InitKeoBanhXe(std::function<void()> done) {
    Wire();
    _done = std::move(done);
    // The mud and both coats lie above the wheel, so their input is off while the wheel is to be
    // grabbed.
    SetInput(banXe, false);
    SetInput(xitSonHong, false);
    SetInput(xitSonXam, false);
    if (!banhXeTruot) return;
    banhXeTruot->SetDrag(true);
    OnRelease(banhXeTruot, [](XeTruot& x, DragItem& w) {
        if (!PulledFar(w)) return;
        // Without a marker the wheel slides to where it was let go, so the step still ends.
        Vec3 to = x.posBanhXeKeoRa ? x.posBanhXeKeoRa->position() : w.gameObject()->position();
        x.Settle(w, to.xy());
    });
}

void XeTruot::InitBanXe(std::function<void()> done, Object* tip, float scale) {
    BeginPaint(banXe, std::move(done), tip, scale);
}

void XeTruot::BeginPaint(RubfoilManager* layer, std::function<void()> done, Object* tip, float scale) {
    Wire();
    // Copied here before the last line moves done into the scratch helper.
    _done = done;
    _scratch.Begin(this, layer, tip, {scale, scale}, std::move(done));
}

void XeTruot::CheckXitXeDone(std::function<void()> done) { _foam.Release(std::move(done)); }

void XeTruot::CheckDoneXoayBotShow(std::function<void()> done) {
    ProgressBar b = bar();
    _brush.Release(std::move(done), [b] { b.Show(); });
}

void XeTruot::InitXoayBot(Object* tip, float scale) { _rag.Begin(tip, scale); }

void XeTruot::InitSonHong(std::function<void()> done, Object* tip, float scale) {
    BeginPaint(xitSonHong, std::move(done), tip, scale);
}

void XeTruot::InitSonXam(std::function<void()> done, Object* tip, float scale) {
    BeginPaint(xitSonXam, std::move(done), tip, scale);
}

void XeTruot::SelectBanhXe(std::function<void()> done) {
    if (banhXeTruot) banhXeTruot->SetSelect(std::move(done));
}

void XeTruot::BanhXeRepairDone(std::function<void()> done) {
    // With either wheel absent there is nothing to fit, so the step counts as done at once.
    if (!banhXeSin || !banhXeTruot) {
        if (done) done();
        return;
    }
    _done = std::move(done);
    banhXeSin->SetDrag(true);
    banhXeSin->gameObject()->SetActive(true);
    banhXeTruot->gameObject()->SetActive(false);
    Vec3 at = banhXeTruot->gameObject()->position();
    banhXeSin->gameObject()->setPosition({at.x, at.y, 0});
    // Must follow the move above: the spot where the broken wheel lies becomes the new wheel's
    // starting point.
    banhXeSin->SetPosInit();
    OnRelease(banhXeSin, [](XeTruot& x, DragItem& w) {
        Vec2 place = x.banhXeTruot->positionInit;
        // Dropped too far off, the wheel stays where it was let go and can be picked up again; a
        // distance of exactly 1.0 still fits.
        if (Vec2::Distance(w.gameObject()->position().xy(), place) > kFitRadius) return;
        x.Settle(w, place);
    });
}

void XeTruot::ShowStickerStar() { if (stickerStar) stickerStar->SetActive(true); }
void XeTruot::ShowStickerDog() { if (stickerDog) stickerDog->SetActive(true); }
void XeTruot::ShowStickerToe() { if (stickerToe) stickerToe->SetActive(true); }

void XeTruot::IniDutKeoCaoSu() {
    for (DragItem* scrap : racBamXe) {
        if (!scrap) continue;
        scrap->SetDrag(true);
        Weak<DragItem> ws(scrap);
        scrap->onPointerDown.AddListener([ws] { if (DragItem* s = ws.get()) s->gameObject()->SetAsLastSibling(); });
        OnRelease(scrap, [](XeTruot& x, DragItem& s) {
            if (!PulledFar(s)) return;
            s.SetDrag(false);
            Sfx()->PlayGameSound(Sound::vuot, false);
            Weak<XeTruot> self(&x);
            Weak<DragItem> ws(&s);
            // Each scrap is hidden once it has flown out, and then the list is searched for one
            // still active. With three scraps, the first two find another and return, and the
            // third calls _done.
            GameExtension::MoveItemOut(&s, [self, ws] {
                if (DragItem* ss = ws.get()) ss->gameObject()->SetActive(false);
                XeTruot* x = self.get();
                if (!x) return;
                for (DragItem* r : x->racBamXe)
                    if (r && r->gameObject()->activeSelf()) return;
                if (x->_done) x->_done();   // KeoRacDone
            });
        });
    }
}

void XeTruot::GetXoayXe(Object* parent) { xoayBotPos = ImagesUnder(parent); }
