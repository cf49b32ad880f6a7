/*
 * Runs a pizza-making level as a chain of steps, where the end of one step shows the objects or
 * attaches the listeners for the next. ShowView resets the scene and hands over the rolling pin;
 * sauce, cheese, sausage and shrimp then follow through callbacks given to the pizza, and DonTom
 * brings in the oven. Dragging moves the pizza in and out of the oven, after which Update takes
 * over for the three cuts. The steps share _sqLevel, so each kills the running sequence before
 * building its own. Callbacks hold a weak handle and do nothing once the level is gone.
 */
#include "Scripts/GamePlay/MucBang/Lv1/lvOneMuc.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Extension/GameUtils.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/input/input.h"
#include "engine/log/log.h"

#include <cmath>

using namespace engine;

namespace {
SoundManager& Sm() { return *SoundManager::Instance(); }
// Both ends are excluded: with bounds 0 and 5, a turn of 0 is outside and 0.1 is inside.
bool Open(float z, float lo, float hi) { return z > lo && z < hi; }
Vec2 Xy(Vec3 v) { return {v.x, v.y}; }
} // namespace

// The manager is asked on each call, so its table takes over as soon as it exists. The fallback is
// a function static: it is built and logged once, and it keeps the returned reference valid.
const LevelOneData& lvOneMuc::lvl1() const {
    GlobalDataManager* g = GlobalDataManager::Ins();
    if (g && g->levelOneData) return *g->levelOneData;
    static const std::shared_ptr<LevelOneData> fallback = [] {
        log::warning("lvOneMuc: GlobalDataManager has no levelOneData; using the built-in pizza table.");
        return LevelOneData::Default();
    }();
    return *fallback;
}


void lvOneMuc::Start() {
    // Listeners may outlive the level, so they capture a weak handle instead of this.
    Weak<lvOneMuc> self(this);
    auto bind = [self](EventClick* b, void (lvOneMuc::*fn)()) {
        if (!b) return;
        b->onDownEvent.AddListener([self, fn] { if (lvOneMuc* l = self.get()) (l->*fn)(); });
    };
    bind(btnXucXich, &lvOneMuc::PressXucXich);
    bind(btnTom, &lvOneMuc::PressTom);
    bind(btnSotCaChua, &lvOneMuc::InitSotCaChua);
    bind(btnChess, &lvOneMuc::InitChess);
}

// _frCan stays 0 although frame 0 is already on screen, so the first roll shows frame 0 again and
// moves the counter to 1. With N frames the dough therefore takes N rolls.
void lvOneMuc::ShowView() {
    _isLan = false;
    _frCan = 0;
    if (imgCanPizza && !frCanBot.empty()) {
        imgCanPizza->sprite = frCanBot[0];
        imgCanPizza->SetNativeSize();
    }
    pizza->SetDrag(false);
    pizza->Init();
    canBot->SetAnchorPos(Xy(lvl1().posCanBot));
    // Clearing first keeps a second ShowView from stacking listeners, which would run CanBotDrag
    // twice for one drag event.
    canBot->onDragItem.RemoveAllListeners();
    Weak<lvOneMuc> self(this);
    canBot->onDragItem.AddListener([self](bool d) { if (lvOneMuc* l = self.get()) l->CanBotDrag(d); });
    canBot->SetDrag(true);
    StatusObj();
    thot->anchoredPosition = Xy(lvl1().posThotLamBanh);
    pizza->SetParentPizza(thot, Xy(lvl1().posPizzaChuaChinInThot), 0);
}

// Puts visibility back to the rolling step. Hiding the cutter also keeps Update idle, and the
// raycasts come back on because the sauce and cheese presses switch them off.
void lvOneMuc::StatusObj() {
    btnSotCaChua->SetRaycast(true);
    btnChess->SetRaycast(true);
    for (Object* o : {nguyenLieu, pizza->gameObject(), lo, btnSotCaChua->gameObject(), btnChess->gameObject(),
                      btnXucXich->gameObject(), btnTom->gameObject(), daocatBanh, skeletonPizzaChin->gameObject(),
                      laplanh->gameObject(), frameProgress})
        GameExtension::Hide(o);
    GameExtension::Show(canBot->gameObject());
    GameExtension::Show(thot);
    GameExtension::Show(imgCanPizza->gameObject());
    pizza->SetMask(false);
}

// ---- rolling ---------------------------------------------------------------------------------

void lvOneMuc::CanBotDrag(bool isDrag) {
    const int frames = static_cast<int>(frCanBot.size());
    // One roll counts when the pin is inside the square, the pause of the last roll is over and a
    // frame is left. Holding the pin there gives at most one frame per kRollPause.
    if (!_isLan && CanBot::InsideRollSquare(canBot->AnchorPos()) && _frCan < frames) {
        Sm().PlayGameSound(Sound::lan_pizza, false);
        _isLan = true;
        imgCanPizza->sprite = frCanBot[static_cast<size_t>(_frCan)];
        imgCanPizza->SetNativeSize();
        ++_frCan;
        // The old timer goes before the new one starts, so just one sequence can clear _isLan.
        if (_sqLevel) _sqLevel->Kill();
        Weak<lvOneMuc> self(this);
        _sqLevel = tw::Seq(this);
        _sqLevel->AppendInterval(kRollPause);
        _sqLevel->AppendCallback([self] { if (lvOneMuc* l = self.get()) l->_isLan = false; });
    }
    // The step ends on a call with isDrag false once all frames are shown. That same call may have
    // shown the last frame just above.
    if (isDrag || _frCan < frames) return;
    canBot->SetDrag(false);
    // This may kill the timer that clears _isLan. Leaving the flag set does no harm here, as no
    // frames are left to show and ShowView resets it.
    if (_sqLevel) _sqLevel->Kill();
    Weak<lvOneMuc> self(this);
    _sqLevel = tw::Seq(this);
    _sqLevel->AppendInterval(1.0f);
    _sqLevel->Append(tw::Move(canBot->gameObject(), GameModel::PosOut, GameModel::timeItemInOut));
    _sqLevel->AppendCallback([self] {
        lvOneMuc* l = self.get();
        if (!l) return;
        GameExtension::Show(l->nguyenLieu);
        // The sauce button is the one to appear with the panel; StatusObj hid the other three, and
        // later steps show them one by one.
        GameExtension::Show(l->btnSotCaChua->gameObject());
        GameExtension::Hide(l->imgCanPizza->gameObject());
        GameExtension::Show(l->pizza->gameObject());
    });
}

// ---- sauce and cheese ------------------------------------------------------------------------

void lvOneMuc::InitSotCaChua() {
    Sm().PlayGameSound(Sound::sound_chon_do_vat, false);
    Weak<lvOneMuc> self(this);
    pizza->InitScratchSotCaChua([self] { if (lvOneMuc* l = self.get()) l->ShowChess(); }, 1.0f);
    // Without this a second press would start the sauce scratch again while the first is under
    // way.
    btnSotCaChua->SetRaycast(false);
}

void lvOneMuc::ShowChess() {
    GameExtension::Show(btnChess->gameObject());
    pizza->HideScratchCaChua();
}

void lvOneMuc::InitChess() {
    Sm().PlayGameSound(Sound::sound_chon_do_vat, false);
    Weak<lvOneMuc> self(this);
    pizza->InitScratchChess([self] { if (lvOneMuc* l = self.get()) l->ChessDone(); }, 1.0f);
    btnChess->SetRaycast(false);
}

// Runs when the cheese scratch reports back. It opens the sausage step by showing its button and
// its places on the pizza, then takes the cheese cover away.
void lvOneMuc::ChessDone() {
    GameExtension::Show(btnXucXich->gameObject());
    pizza->ShowPosThit();
    pizza->HideScratchess();
}

// ---- toppings --------------------------------------------------------------------------------

void lvOneMuc::PressXucXich() {
    // The button stays live, so each press spawns a piece at the touch point. Each spawn passes
    // the same callback, which leads on to the shrimps.
    Sm().PlayGameSound(Sound::chon_topping, false);
    Weak<lvOneMuc> self(this);
    pizza->SpawnXucxich([self] { if (lvOneMuc* l = self.get()) l->DoneXucXich(); }, GameExtension::PosTouch());
}

void lvOneMuc::PressTom() {
    Sm().PlayGameSound(Sound::chon_topping, false);
    Weak<lvOneMuc> self(this);
    pizza->SpawnTom([self] { if (lvOneMuc* l = self.get()) l->DonTom(); }, GameExtension::PosTouch());
}

void lvOneMuc::DoneXucXich() {
    GameExtension::Show(btnTom->gameObject());
    pizza->ShowPosTom();
}

// ---- oven ------------------------------------------------------------------------------------

void lvOneMuc::DonTom() {
    GameExtension::Show(lo);
    GameExtension::Hide(nguyenLieu);
    GameExtension::Show(cuaLoDong);
    GameExtension::Hide(cuaLoMo);
    GameExtension::FlyInSound(this);
    if (_sqLevel) _sqLevel->Kill();
    // The start position must be set before the tween, which slides the oven from there to posLo
    // with its door closed.
    lo->anchoredPosition = Xy(lvl1().posOutTable);
    Weak<lvOneMuc> self(this);
    _sqLevel = tw::Seq(this);
    _sqLevel->Append(tw::AnchorPos(lo, Xy(lvl1().posLo), GameModel::timeItemInOut));
    _sqLevel->AppendCallback([self] {
        lvOneMuc* l = self.get();
        if (!l) return;
        GameExtension::Show(l->frameProgress);
        GameExtension::Show(l->cuaLoMo);
        GameExtension::Hide(l->cuaLoDong);
        l->pizza->SetDrag(true);
        // Index 1 puts the pizza above the oven's chamber and below its doors, so the closed door
        // can cover it.
        l->pizza->SetParentPizza(l->lo, 1);
        l->pizza->onPointerUp.AddListener([self] { if (lvOneMuc* m = self.get()) m->DragPizzaInLo(); });
        l->pizza->onDragItem.AddListener([self](bool d) { if (lvOneMuc* m = self.get()) m->PizzaLimitDrag(d); });
    });
}

// Clamps the anchored position on three sides; downwards is free, so the pizza can leave towards
// the board. For example (200, 350) becomes (130, 300). This level does not detach the listener
// after baking, so the clamp also holds for the baked pizza's drag.
void lvOneMuc::PizzaLimitDrag(bool) {
    Vec2 p = pizza->AnchorPos();
    if (p.x > kPizzaLimitX) p.x = kPizzaLimitX;
    if (p.x < -kPizzaLimitX) p.x = -kPizzaLimitX;
    if (p.y > kPizzaLimitTop) p.y = kPizzaLimitTop;
    pizza->SetAnchorPos(p);
}

void lvOneMuc::DragPizzaInLo() {
    // A release too far away changes nothing: dragging stays on and the player can try again.
    if (Vec3::Distance2D(pizza->gameObject()->position(), lo->position()) > kOvenRadius) return;
    pizza->SetDrag(false);
    pizza->SetParentPizza(lo, 1);
    if (_sqLevel) _sqLevel->Kill();
    Weak<lvOneMuc> self(this);
    _sqLevel = tw::Seq(this);
    _sqLevel->Append(tw::AnchorPos(pizza->gameObject(), Xy(lvl1().posPizzaChuaChinInLo), 0.5f));
    _sqLevel->AppendCallback([self] {
        lvOneMuc* l = self.get();
        if (!l) return;
        GameExtension::Show(l->cuaLoDong);
        GameExtension::Hide(l->cuaLoMo);
        Sm().PlayGameSound(Sound::ticking, false);
        // The bar is emptied before the fill tween appended next, which runs it to 1 over
        // kBakeSeconds.
        l->imgProgress->fillAmount = 0;
    });
    _sqLevel->Append(tw::Fill(imgProgress, 1, kBakeSeconds));
    _sqLevel->AppendCallback([self] {
        lvOneMuc* l = self.get();
        if (!l) return;
        Sm().PlayGameSound(Sound::may_nuong_banh_done, false);
        GameExtension::Show(l->cuaLoMo);
        GameExtension::Hide(l->cuaLoDong);
        l->pizza->SetChin();
        l->pizza->SetMask(true);
        Object* sk = l->skeletonPizzaChin->gameObject();
        GameExtension::Show(sk);
        sk->SetParent(l->pizza->gameObject(), true);
        GameExtension::SetNoneAnim(l->skeletonPizzaChin);
        // The position is relative to the parent, so it is set after the skeleton has moved under
        // the pizza.
        sk->anchoredPosition = Xy(l->lvl1().posPizzaChinInPizza);
        l->pizza->SetDrag(true);
        // The raw pizza's handler has to go, or letting go of the baked pizza near the oven would
        // bake it again.
        l->pizza->onPointerUp.RemoveAllListeners();
        l->pizza->onPointerUp.AddListener([self] { if (lvOneMuc* m = self.get()) m->DragPizzaChinInThot(); });
    });
}

// Takes the baked pizza off the oven before the oven slides away, since a child would leave with
// it. Then, in order, the pizza settles, the timer hides, the oven goes, the board moves to the
// cutting place and the cutter appears.
void lvOneMuc::DragPizzaChinInThot() {
    if (Vec3::Distance2D(pizza->gameObject()->position(), thot->position()) > kBoardRadius) return;
    pizza->SetParentPizza(thot, 0);
    pizza->SetDrag(false);
    if (_sqLevel) _sqLevel->Kill();
    Weak<lvOneMuc> self(this);
    _sqLevel = tw::Seq(this);
    _sqLevel->Append(tw::AnchorPos(pizza->gameObject(), Xy(lvl1().posPizzaChinInThot), 0.5f));
    _sqLevel->AppendCallback([self] { if (lvOneMuc* l = self.get()) GameExtension::Hide(l->frameProgress); });
    _sqLevel->Append(tw::Move(lo, GameModel::PosOut, GameModel::timeItemInOut));
    _sqLevel->Append(tw::AnchorPos(thot, Xy(lvl1().posThotCatBang), 0.5f));
    _sqLevel->AppendCallback([self] {
        lvOneMuc* l = self.get();
        if (!l) return;
        GameExtension::Show(l->daocatBanh);
        // The cutter becomes a child of the board because its stops are anchored positions there;
        // CutterStop compares against the same points.
        l->daocatBanh->SetParent(l->thot, false);
        l->daocatBanh->SetAsLastSibling();
        l->daocatBanh->anchoredPosition = Xy(l->lvl1().posDaoCatBanhOne);
    });
}

// ---- cutter ----------------------------------------------------------------------------------

void lvOneMuc::Update() {
    if (!daocatBanh || !daocatBanh->activeInHierarchy()) return;
    // Turning comes first so that the line's colour and a cut in this frame both use the new
    // angle.
    TurnCutter();
    StatusLineCat();
    // Touch phases are read outside the web build while a finger is down or just lifted; otherwise
    // the mouse button's release counts as the cut.
    if (input::touchSupported() && input::scene::touchCount() > 0 && !GameUtils::IsWeb()) {
        for (int i = 0; i < input::scene::touchCount(); ++i) {
            engine::TouchPhase ph = input::scene::GetTouch(i).phase;
            if (ph == engine::TouchPhase::Ended || ph == engine::TouchPhase::Canceled) CatPizza();
        }
    } else if (input::scene::GetMouseButtonUp(0)) {
        CatPizza();
    }
}

void lvOneMuc::TurnCutter() {
    Vec2 d = Xy(GameExtension::PosTouch()) - Xy(daocatBanh->position());
    if (d.length() < 1e-6f) return;   // the finger on the pivot points nowhere: keep the last turn
    // Negating x makes up 0 and counter-clockwise positive: a finger straight left, (-1, 0), gives
    // 90 degrees, and straight right gives -90.
    daocatBanh->setWorldRotation(std::atan2(-d.x, d.y) * kRad2Deg);
}

float lvOneMuc::CutterTurn() const {
    float z = std::fmod(daocatBanh->worldRotation(), 360.0f);
    if (z < 0) z += 360.0f;
    // A tiny negative turn plus 360 can round to exactly 360 in a float, so it is folded to 0. An
    // ordinary case is -60, which becomes 300 and lies in the third cut's window.
    if (z >= 360.0f) z -= 360.0f;
    return z;
}

// Finds the stop from where the cutter stands, not from a counter, and the first match wins.
int lvOneMuc::CutterStop() const {
    const Vec3 stops[3] = {lvl1().posDaoCatBanhOne, lvl1().posDaoCatBanhTwo, lvl1().posDaoCatBanhThree};
    for (int k = 0; k < 3; ++k)
        if (Vec2::Distance(daocatBanh->anchoredPosition, Xy(stops[k])) < kStopRadius) return k + 1;
    return 0;
}

// Red is set each frame and overridden inside the current stop's green window. The first cut
// accepts slightly more than it shows: at 4.5 degrees the line is red, yet the cut window of 0 to
// 5 takes it.
void lvOneMuc::StatusLineCat() {
    line->color = LineRed();
    const int stop = CutterStop();
    const float z = CutterTurn();
    for (int k = 0; k < 3; ++k)
        if (stop == k + 1 && Open(z, kCuts[k].greenLo, kCuts[k].greenHi)) line->color = LineGreen();
}

void lvOneMuc::CatPizza() {
    Sm().PlayGameSound(Sound::cat_pizza, false);
    const int k = CutterStop() - 1;
    // A miss has played its sound by now but changes nothing else. Testing k first also keeps -1
    // from indexing kCuts.
    if (k < 0 || !Open(CutterTurn(), kCuts[k].cutLo, kCuts[k].cutHi)) return;
    if (k == 0) {
        // The whole pizza gives way to the cut one, which the cutter stays on top of.
        Object* sk = skeletonPizzaChin->gameObject();
        // The skeleton is a child of the pizza, so it must move to the board before the pizza is
        // hidden, or it would vanish too.
        sk->SetParent(thot, true);
        sk->anchoredPosition = Xy(lvl1().posPizzaChinInThot);
        GameExtension::Hide(pizza->gameObject());
        daocatBanh->SetAsLastSibling();
    }
    // A hidden cutter makes Update return early, which blocks further cuts until the callback
    // below shows it at the next stop.
    GameExtension::Hide(daocatBanh);
    GameExtension::SetAnimSkeleton(skeletonPizzaChin, kCuts[k].anim, false);
    _cutsDone = k + 1;
    const bool last = _cutsDone == 3;
    if (last) {
        Sm().PlayGameSound(Sound::hoan_thanh, false);
        GameExtension::Show(laplanh->gameObject());
        laplanh->gameObject()->SetAsLastSibling();
        GameExtension::SetAnimSkeleton(laplanh, 0, true);
    }
    if (_sqLevel) _sqLevel->Kill();
    _sqLevel = tw::Seq(this);
    _sqLevel->AppendInterval(1.0f);
    Weak<lvOneMuc> self(this);
    if (!last) {
        _sqLevel->AppendCallback([self, k] {
            lvOneMuc* l = self.get();
            if (!l) return;
            l->daocatBanh->anchoredPosition = Xy(k == 0 ? l->lvl1().posDaoCatBanhTwo : l->lvl1().posDaoCatBanhThree);
            GameExtension::Show(l->daocatBanh);
        });
        return;
    }
    _sqLevel->AppendCallback([self] {
        lvOneMuc* l = self.get();
        if (!l) return;
        // The flash outlives the level; the dish goes to the table only while this level is on.
        GameExtension::ShowFlashWithCallBack(l, [self] {
            lvOneMuc* m = self.get();
            if (!m || m->_dishSent) return;
            // The flag is set before the dispatch, so a repeated flash callback cannot send the
            // dish twice.
            m->_dishSent = true;
            GameExtension::Hide(m->laplanh->gameObject());
            Signals::Get<MucBangSignals>().Dispatch();
        });
    });
}
