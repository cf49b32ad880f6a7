/*
 * Runs the bicycle level as a chain of callbacks: a finished step sends its tool out, brings in or
 * reuses the next one and hands XeDap a closure that starts the step after it. XeDap keeps the
 * progress of the wash, and Update feeds it the brush and the rag while their drag flags are set.
 * The chain leaves the bicycle when the saddle is tapped, runs through RepairYen and comes back in
 * RepairYenDone. Closures hold the level or the bicycle through a Weak handle and test it first,
 * because they can run after their owner is gone.
 */
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/render/sprite.h"

using namespace engine;
using namespace CleaningSteps;

// ---- XeDap ----------------------------------------------------------------------------------

void XeDap::OnEnable() {
    // A repeated enable stops here, so the button keeps a single listener; a second one would run
    // _done twice for one tap.
    if (_bound) return;
    _bound = true;
    _xoayBots.clear();
    // The button has to be set before the first enable: _bound is already true, so a later enable
    // does not try again.
    if (!selectYenXe) return;
    Weak<XeDap> self(this);
    selectYenXe->onClick.AddListener([self] {
        XeDap* x = self.get();
        if (!x) return;
        x->selectYenXe->gameObject()->SetActive(false);
        if (x->_done) x->_done();
    });
}

void XeDap::Start() { Wire(); }

// Reached from both Start and InitNhotXe, whichever runs first, so the oil step finds its
// threshold and bar set even before Start.
void XeDap::Wire() {
    if (_wired) return;
    _wired = true;
    _scratch.bar = bar();
    _scratch.threshold = 0.9f;
    _scratch.test = PassTest::AtLeast;
    _scratch.fillOnRelease = false;
    _scratch.showLayer = true;
    BindSwirls(_foam, _brush, _rag, {&bot, &xoayBot, xoayBotTemplate, parentXoayBot, &_xoayBots, imgBanXe, bar()});
    _foam.releaseLimit = 23;   // the bicycle lets a release pass with many more spots still bare
}

void XeDap::InitScratch() { SetInput(nhotXe, false); }

// _done takes its copy before done is moved into Begin; the other way round it would store an
// emptied function.
void XeDap::InitNhotXe(std::function<void()> done, Object* tip, float scale) {
    Wire();
    _done = done;
    _scratch.Begin(this, nhotXe, tip, {scale, scale}, std::move(done));
}

void XeDap::CheckShowBotDone(std::function<void()> done) { _foam.Release(std::move(done)); }
void XeDap::CheckDoneXoayBotShow(std::function<void()> done) { _brush.Release(std::move(done)); }

void XeDap::InitXoayBotXe(Object* tip, float scale) {
    // Emptied before it is shown, so the fill left by an earlier step never flashes up.
    bar().SetFill(0);
    bar().Show();
    _rag.Begin(tip, scale);
}

// Replaces the callback left by the oil step. The tap listener reads _done at the moment of the
// tap, so it is stored before the button appears.
void XeDap::SetRepairYen(std::function<void()> showRepair) {
    _done = std::move(showRepair);
    if (selectYenXe) selectYenXe->gameObject()->SetActive(true);
}

// Hiding the torn saddle is enough: the new one already lies beneath it in the scene.
void XeDap::ShowYenSin() { if (yenXeHong) yenXeHong->SetActive(false); }

void XeDap::GetBotXe(Object* parent) { bot = ImagesUnder(parent); }
void XeDap::GetXoayXe(Object* parent) { xoayBot = ImagesUnder(parent); }

// ---- lv2Repair ------------------------------------------------------------------------------


void lv2Repair::Update() {
    if (xeDap) DraggedToolsPass(*xeDap, _isBanChaiDrag ? banChaiXe : nullptr, _isLauBotDrag ? reLauXe : nullptr);
}

// 1. The bin comes in; the lid opens on a tap.
void lv2Repair::ShowView() {
    Weak<lv2Repair> w(this);
    BringBinIn(this, trash, posThungRac, [w] { if (lv2Repair* x = w.get()) x->OpenTrashDone(); });
    xeDap->InitScratch();
}

// 2. Litter into the bin.
void lv2Repair::OpenTrashDone() {
    Weak<lv2Repair> w(this);
    BindLitterToBin(this, rac, trash, kLitterRadius, [w] {
        if (lv2Repair* x = w.get()) x->CheckLitter();
    });
}

void lv2Repair::CheckLitter() {
    // The latch lets the rag come in once, however often this is called after the last piece has
    // landed.
    if (_litterDone || !AllLitterLanded(rac)) return;
    _litterDone = true;
    Weak<lv2Repair> w(this);
    GameExtension::MoveItemIn(reLauXe, At(posInit), [w] {
        lv2Repair* l = w.get();
        if (!l) return;
        // The rag can be dragged only after it has arrived, while the bin is already leaving.
        l->reLauXe->SetDrag(true);
        // 3. Wipe the oil off.
        l->xeDap->InitNhotXe([w] { if (lv2Repair* x = w.get()) x->CoNhotXeDone(); }, l->reLauXe->dauChui, 2);
    });
    GameExtension::MoveItemOut(trash);
}

// 4. Foam.
void lv2Repair::CoNhotXeDone() {
    GameExtension::MoveItemOut(reLauXe);
    Weak<lv2Repair> w(this);
    BringToolIn(
        this, binhXit, posInit,
        [w](bool) {
            if (lv2Repair* x = w.get()) x->xeDap->ShowBot(x->binhXit->botXit);
        },
        [w] {
            if (lv2Repair* x = w.get()) x->xeDap->CheckShowBotDone([w] { if (lv2Repair* y = w.get()) y->XitXeDone(); });
        });
}

// 5. Scrub.
void lv2Repair::XitXeDone() {
    GameExtension::MoveItemOut(binhXit);
    Weak<lv2Repair> w(this);
    DragFlag brush = WhileDragged(this, &_isBanChaiDrag, [w] {
        if (lv2Repair* x = w.get()) x->xeDap->CheckDoneXoayBotShow([w] { if (lv2Repair* y = w.get()) y->LauBot(); });
    });
    BringToolIn(this, banChaiXe, posInit, brush.drag, brush.release, ScrubSound);
}

// 6. Wipe the swirls.
void lv2Repair::LauBot() {
    // From here Update passes null for the brush, so it scrubs nothing on its way out.
    _isBanChaiDrag = false;
    GameExtension::MoveItemOut(banChaiXe);
    GameExtension::MoveItemIn(reLauXe, At(posInit));
    xeDap->InitXoayBotXe(reLauXe->dauChui, 2);
    Weak<lv2Repair> w(this);
    DragFlag rag = WhileDragged(this, &_isLauBotDrag, [w] {
        if (lv2Repair* x = w.get()) x->xeDap->OnPauseScratchXoay([w] { if (lv2Repair* y = w.get()) y->ChaXeDone(); });
    });
    TakeTool(reLauXe, rag.drag, rag.release);
}

// 7. Tap the saddle: the close-up opens behind a flash.
void lv2Repair::ChaXeDone() {
    _isLauBotDrag = false;
    GameExtension::MoveItemOut(reLauXe);
    Weak<lv2Repair> w(this);
    xeDap->SetRepairYen([w] {
        lv2Repair* l = w.get();
        if (!l) return;
        // Cleared before the flash, so the washing tools stay silent behind the close-up, which
        // has its own rag, brush and spray.
        l->RemoveListenerTool();
        GameExtension::ShowFlashWithCallBack(l, [w] { if (lv2Repair* x = w.get()) x->ShowBgRepairYen(); });
    });
}

void lv2Repair::ShowBgRepairYen() {
    Weak<lv2Repair> w(this);
    repairYen->Repair([w] { if (lv2Repair* l = w.get()) l->RepairYenDone(); });
}

// 8. Back on the bicycle with the new saddle.
void lv2Repair::RepairYenDone() {
    Weak<lv2Repair> w(this);
    GameExtension::ShowFlashWithCallBack(this, [w] {
        lv2Repair* l = w.get();
        if (!l) return;
        // The saddles are swapped in the flash's callback, which keeps the change out of sight.
        l->xeDap->ShowYenSin();
        Sfx()->PlayGameSound(Sound::hoan_thanh, false);
        if (l->lapLanh) l->lapLanh->gameObject()->SetActive(true);
        l->ReportWinAfter(2.0f);
    });
}

void lv2Repair::RemoveListenerTool() {
    ClearEvents(binhXit);
    ClearEvents(reLauXe);
    ClearEvents(banChaiXe);
}

void lv2Repair::SetData() { SetDataSortList(rac, nullptr); }
