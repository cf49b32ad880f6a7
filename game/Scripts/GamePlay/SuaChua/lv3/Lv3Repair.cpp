/*
 * Drives the repair as a chain in which each step names the tool it expects, brings the tray back
 * with MoveIn, binds its listeners to that tool and passes the next step on as a callback. Tray
 * moves, pulls and paint jobs share one sequence, so starting any of them cancels the one before.
 * The tyre change runs beside the chain with its own tween and flags. Both branches end in
 * CheckDoneLvl, which lets the win through once the two are done.
 */
#include "Scripts/GamePlay/SuaChua/lv3/Lv3Repair.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;
using CleaningSteps::Within;

// The index in this list is cast to and compared with ToolsLv4Repair, so the order here must match
// the values of that enum.
std::vector<DragItem*> Lv3Repair::Tools() const { return {voiXitCar, binhXitBot, reLauXe, dayApSuat, xitSon}; }

Object* Lv3Repair::PosTools(ToolsLv4Repair tool) const {
    switch (tool) {
    case ToolsLv4Repair::binhxitbot: return posXitBot;
    case ToolsLv4Repair::relau: return posRe;
    case ToolsLv4Repair::dayapxuat: return posDay;
    case ToolsLv4Repair::binhxitson: return posSon;
    default: return posVoi;
    }
}

bool Lv3Repair::AllHidden(const std::vector<Object*>& list) const {
    for (Object* o : list)
        if (o && o->activeSelf()) return false;
    return true;
}

void Lv3Repair::OnEnable() {
    // Being enabled again must not add a second listener: _clickThayLop holds one id, and ThayLop
    // removes just that one.
    if (_thayLopBound || !btnThayLop) return;
    _thayLopBound = true;
    Weak<Lv3Repair> self(this);
    _clickThayLop = btnThayLop->onClick.AddListener([self] { if (Lv3Repair* l = self.get()) l->ThayLop(); });
}

LevelHint Lv3Repair::Hint() const {
    using engine::sprites::Emoji;
    switch (_toolsLv4Repair) {
    case ToolsLv4Repair::voixitcar:
        // The jet serves two steps under one enum value. The mud layer tells them apart: while it
        // is active the mud is the job, afterwards the foam is.
        if (car && car->scBanXe && car->scBanXe->gameObject()->activeSelf())
            return {Emoji("💦"), "Rinse the mud off with the water jet", "Dùng vòi nước xịt sạch bùn"};
        return {Emoji("💦"), "Rinse the foam off with the water jet", "Dùng vòi nước xịt sạch bọt"};
    case ToolsLv4Repair::binhxitbot: return {Emoji("🧴"), "Spray foam all over the car", "Xịt bọt khắp xe"};
    case ToolsLv4Repair::relau: return {Emoji("🧽"), "Wipe the car dry with the sponge", "Lau khô xe bằng miếng bọt biển"};
    case ToolsLv4Repair::dayapxuat: return {Emoji("🪠"), "Pull each dent out with the suction puller", "Dùng dụng cụ hút kéo phẳng từng chỗ móp"};
    case ToolsLv4Repair::binhxitson: return {Emoji("🖌️"), "Spray paint over each scratch", "Xịt sơn lên từng vết xước"};
    default: return {Emoji("🛞"), "Tap the tyre button and fit the new tyre", "Chạm nút thay lốp rồi lắp lốp mới vào"};
    }
}

void Lv3Repair::ShowView() {
    MoveIn();
    XitNuocCar();
}

// The glide made by GlideIn lives outside the sequence, so killing _sq alone would leave a tool
// sliding; both have to go together. The last callback of a pull or paint job also gets here
// through MoveIn, which means the sequence being killed can be the one now running.
void Lv3Repair::NewSq() {
    if (_sq) _sq->Kill();
    if (_sqMove) _sqMove->Kill();
    _sqMove = nullptr;
    _sq = tw::Seq(this);
}

// The glide onto a dent or a scratch runs beside the job's sequence, which only waits for it: a
// move held inside the sequence would keep the tool pinned there until the whole job is over,
// and the player could not pick it up for the next one meanwhile.
void Lv3Repair::GlideIn(Object* what, Object* to) {
    Weak<Object> wwhat(what), wto(to);
    Weak<Lv3Repair> self(this);
    _sq->AppendCallback([self, wwhat, wto] {
        Lv3Repair* l = self.get();
        Object* w = wwhat.get();
        Object* t = wto.get();
        if (l && w && t) l->_sqMove = tw::Move(w, t->position(), 0.5f)->SetOwner(l);
    });
    // As long as the glide itself, so whatever is appended next starts with the tool in place.
    _sq->AppendInterval(0.5f);
}

// ---- the tray -----------------------------------------------------------------------------------

void Lv3Repair::MoveIn() {
    _isChooseTool = true;
    GameExtension::FlyInSound(this);
    NewSq();
    std::vector<DragItem*> tools = Tools();
    for (size_t i = 0; i < tools.size(); ++i) {
        DragItem* t = tools[i];
        if (!t) continue;
        // Drops what the previous step bound to the tool. A step must therefore add its own
        // listeners after calling MoveIn, not before.
        ClearEvents(t);
        Object* to = PosTools(static_cast<ToolsLv4Repair>(i));
        if (to) _sq->Join(tw::Move(t->gameObject(), to->position(), GameModel::timeItemInOut));
    }
    CheckTool();
}

void Lv3Repair::CheckTool() {
    Weak<Lv3Repair> self(this);
    std::vector<DragItem*> tools = Tools();
    for (size_t i = 0; i < tools.size(); ++i) {
        DragItem* t = tools[i];
        if (!t) continue;
        const int index = static_cast<int>(i);
        Weak<DragItem> wt(t);
        t->SetDrag(true);
        // The expected tool is read at the moment of the press, not when the listener is bound.
        // That is why ShowView can call MoveIn before XitNuocCar sets the step.
        t->onPointerDown.AddListener([self, index] {
            Lv3Repair* l = self.get();
            if (!l || !l->_isChooseTool) return;
            // Only the first press of a step sends the others away: a later one must not stop
            // a pull or a paint job under way.
            bool expected = index == static_cast<int>(l->_toolsLv4Repair);
            GameExtension::ShowTymWithCallBack(l, expected ? TypeTym::TymDo : TypeTym::TymVo);
            if (expected) l->MoveOut();
        });
        t->onPointerUp.AddListener([self, index, wt] {
            Lv3Repair* l = self.get();
            DragItem* tool = wt.get();
            // A wrong tool goes home at each release, even after the tray has been sent away; the
            // expected one stays for its step to handle.
            if (l && tool && index != static_cast<int>(l->_toolsLv4Repair)) tool->ResetPos();
        });
    }
}

// Clears _isChooseTool first, so further presses in this step bring no heart and no new tray move.
// The expected tool is left out because the player is holding it.
void Lv3Repair::MoveOut() {
    _isChooseTool = false;
    NewSq();
    std::vector<DragItem*> tools = Tools();
    for (size_t i = 0; i < tools.size(); ++i) {
        DragItem* t = tools[i];
        if (!t || static_cast<int>(i) == static_cast<int>(_toolsLv4Repair)) continue;
        // Each tool leaves by the side it stands on; an x of exactly 0 takes PosOutLeft.
        Vec3 out = t->gameObject()->position().x > 0 ? GameModel::PosOut : GameModel::PosOutLeft;
        _sq->Join(tw::Move(t->gameObject(), out, GameModel::timeItemInOut));
    }
}

// ---- the repair chain ------------------------------------------------------------------------------

void Lv3Repair::XitNuocCar() {
    _toolsLv4Repair = ToolsLv4Repair::voixitcar;
    Weak<Lv3Repair> self(this);
    // No MoveIn here, since ShowView has just made it; another one would clear the listeners added
    // below.
    if (car && voiXitCar)
        car->InitBanXe([self] { if (Lv3Repair* l = self.get()) l->XitBot(); }, voiXitCar->posNuocXit, 1);
    if (!voiXitCar) return;
    Weak<VoiXitCar> jet(voiXitCar);
    voiXitCar->onPointerDown.AddListener([jet] { if (VoiXitCar* j = jet.get()) GameExtension::SetAnimSkeleton(j->anim, 1, true); });
    voiXitCar->onPointerUp.AddListener([jet] { if (VoiXitCar* j = jet.get()) GameExtension::SetAnimSkeleton(j->anim, 0, true); });
}

void Lv3Repair::XitBot() {
    _toolsLv4Repair = ToolsLv4Repair::binhxitbot;
    MoveIn();
    if (!binhXitBot || !car) return;
    Weak<Lv3Repair> self(this);
    // Dragging reveals bubbles, but the count is checked only on release, so the step can't end
    // while the can is still in use.
    binhXitBot->onDragItem.AddListener([self](bool) {
        if (Lv3Repair* l = self.get()) l->car->ShowBot(l->binhXitBot->botXit);
    });
    binhXitBot->onPointerUp.AddListener([self] {
        if (Lv3Repair* l = self.get()) l->car->CheckXitXeDone([self] { if (Lv3Repair* x = self.get()) x->XitBotXe(); });
    });
}

// Second turn of the jet. The listeners from the mud step went with MoveIn, so the animation ones
// are bound again next to the rinsing ones.
void Lv3Repair::XitBotXe() {
    _toolsLv4Repair = ToolsLv4Repair::voixitcar;
    MoveIn();
    if (!voiXitCar || !car) return;
    Weak<Lv3Repair> self(this);
    voiXitCar->onPointerDown.AddListener([self] {
        if (Lv3Repair* l = self.get()) GameExtension::SetAnimSkeleton(l->voiXitCar->anim, 1, true);
    });
    voiXitCar->onDragItem.AddListener([self](bool) {
        if (Lv3Repair* l = self.get()) l->car->HideBot(l->voiXitCar->posNuocXit);
    });
    voiXitCar->onPointerUp.AddListener([self] {
        Lv3Repair* l = self.get();
        if (!l) return;
        GameExtension::SetAnimSkeleton(l->voiXitCar->anim, 0, true);
        l->car->ChecDoneHideBot([self] { if (Lv3Repair* x = self.get()) x->LauXe(); });
    });
}

void Lv3Repair::LauXe() {
    _toolsLv4Repair = ToolsLv4Repair::relau;
    MoveIn();
    Weak<Lv3Repair> self(this);
    // The film has been visible since the foam was finished, but with its input off; the wipe on
    // it begins here.
    if (car && reLauXe) car->InitNuoc([self] { if (Lv3Repair* l = self.get()) l->HutLomXe(); }, reLauXe->dauChui, 2);
}

void Lv3Repair::HutLomXe() {
    _toolsLv4Repair = ToolsLv4Repair::dayapxuat;
    GameExtension::Show(frameProgressHotLom);
    MoveIn();
    if (!dayApSuat) return;
    Weak<Lv3Repair> self(this);
    dayApSuat->onPointerUp.AddListener([self] { if (Lv3Repair* l = self.get()) l->OnDayUp(); });
}

// Markers and dents are paired by index, and a dent already hidden is passed over. For a dent in
// reach the cup glides for 0.5 s, the pull starts at 1.5 s, the dent goes at 2.0 s and the check
// for the end comes at 5.5 s. A job started on another dent during that last wait cancels the
// check, but its own check looks at all dents again, so the step still ends.
void Lv3Repair::OnDayUp() {
    for (size_t i = 0; i < posHutLomXe.size() && i < lomXe.size(); ++i) {
        Object* marker = posHutLomXe[i];
        Object* dent = lomXe[i];
        if (!marker || !dent || !dent->activeSelf() || !Within(marker, dayApSuat->dauTool, kToolRadius)) continue;
        NewSq();
        GlideIn(dayApSuat->gameObject(), marker);
        Weak<Lv3Repair> self(this);
        _sq->AppendInterval(1.0f);
        _sq->AppendCallback([self] { if (Lv3Repair* l = self.get()) l->dayApSuat->SuaLomXe(); });
        _sq->AppendInterval(0.5f);
        Weak<Object> wd(dent);
        _sq->AppendCallback([self, wd] {
            Lv3Repair* l = self.get();
            if (!l) return;
            if (Object* d = wd.get()) d->SetActive(false);
            // Counted afresh each time instead of added up, so a cancelled or repeated job can't
            // upset the bar: one of three dents out gives 1/3.
            int hidden = 0;
            for (Object* o : l->lomXe) hidden += o && !o->activeSelf();
            if (l->imgFill && !l->lomXe.empty())
                l->imgFill->fillAmount = static_cast<float>(hidden) / static_cast<float>(l->lomXe.size());
        });
        _sq->AppendInterval(3.5f);
        _sq->AppendCallback([self] {
            Lv3Repair* l = self.get();
            if (!l || !l->AllHidden(l->lomXe)) return;
            GameExtension::Hide(l->frameProgressHotLom);
            l->BinhXitSon();
        });
    }
}

void Lv3Repair::BinhXitSon() {
    _toolsLv4Repair = ToolsLv4Repair::binhxitson;
    MoveIn();
    if (!xitSon) return;
    Weak<Lv3Repair> self(this);
    xitSon->onPointerUp.AddListener([self] { if (Lv3Repair* l = self.get()) l->OnSonUp(); });
}

void Lv3Repair::OnSonUp() {
    for (size_t i = 0; i < sonXe.size() && i < posSonXit.size(); ++i) {
        Object* scratch = sonXe[i];
        Object* at = posSonXit[i];
        if (!scratch || !at || !scratch->activeSelf() || !Within(scratch, xitSon->sonXit, kToolRadius)) continue;
        NewSq();
        GlideIn(xitSon->gameObject(), at);
        Weak<Lv3Repair> self(this);
        _sq->AppendCallback([self] { if (Lv3Repair* l = self.get()) l->xitSon->XitSonXe(); });
        _sq->AppendInterval(1.0f);
        Weak<Object> ws(scratch);
        _sq->AppendCallback([ws] { if (Object* s = ws.get()) s->SetActive(false); });
        _sq->AppendInterval(0.5f);
        _sq->AppendCallback([self] {
            Lv3Repair* l = self.get();
            if (!l || !l->AllHidden(l->sonXe)) return;
            // The flag has to be set before CheckDoneLvl reads it. With the step at None, Hint
            // falls to its default and points to the tyre.
            l->_isRepairDone = true;
            l->CheckDoneLvl();
            l->MoveIn();
            l->_toolsLv4Repair = ToolsLv4Repair::None;
        });
    }
}

// ---- the tyre --------------------------------------------------------------------------------------

void Lv3Repair::ThayLop() {
    // The button is flying away after the first click; a second one must not start a second bob
    // or bind the tyre twice.
    if (_thayLopStarted || !lopXeTren) return;
    _thayLopStarted = true;
    if (btnThayLop) btnThayLop->onClick.RemoveListener(_clickThayLop);
    Object* tyre = lopXeTren->gameObject();
    // The resting height is read before the bob starts, so the tyre swings between y and y + 0.2.
    float y = tyre->position().y;
    if (_sqLop) _sqLop->Kill();
    Weak<DragItem> wt(lopXeTren);
    // Its own handle: the bob never stops a tray move, a pull or a paint job, nor they the bob.
    _sqLop = tw::MoveY(tyre, y + kBob, 0.5f)->SetLoops(-1, LoopType::Yoyo)->OnStepComplete([wt] {
        // Dragging opens after the first 0.5 s leg of the bob; later legs just set it again.
        if (DragItem* t = wt.get()) t->SetDrag(true);
    });
    if (btnThayLop) GameExtension::MoveItemOut(btnThayLop);
    Weak<Lv3Repair> self(this);
    lopXeTren->onPointerDown.AddListener([self] {
        Lv3Repair* l = self.get();
        // The bob loops without end and would go on moving the tyre under the player's finger.
        if (l && l->_sqLop) l->_sqLop->Kill();
    });
    lopXeTren->onPointerUp.AddListener([self] { if (Lv3Repair* l = self.get()) l->OnLopUp(); });
}

void Lv3Repair::OnLopUp() {
    // lopXeSin is still hidden here but already stands at the wheel's place, so it doubles as the
    // target. The done flag makes later releases do nothing.
    if (_isThayLopDone || !lopXeSin || !Within(lopXeTren->gameObject(), lopXeSin, kTyreRadius)) return;
    GameExtension::Hide(lopXeTren);
    if (lopXeHong) GameExtension::MoveItemOut(lopXeHong);
    GameExtension::Show(lopXeSin);
    _isThayLopDone = true;
    CheckDoneLvl();
}

void Lv3Repair::CheckDoneLvl() {
    // Called from both branches; the one that finishes second gets past this test, and
    // _winScheduled keeps the win from being reported twice.
    if (!_isRepairDone || !_isThayLopDone || _winScheduled) return;
    _winScheduled = true;
    SoundManager::Instance()->PlayGameSound(Sound::hoan_thanh, false);
    GameExtension::Show(lapLanh);
    ReportWinAfter(2.0f);
}
