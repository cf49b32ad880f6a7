/*
 * Drives the bath as a chain of steps in which each finished step starts the next. Drags and
 * releases do the work through listeners added per step, and many of them check _step so that a
 * late event can't act on the wrong one. Setting _tool and calling ShowTym hands over to another
 * tool and wipes the old listeners, so a step adds its own only afterwards. Callbacks hold the
 * level through a Weak handle and do nothing once it is gone.
 */
#include "Scripts/GamePlay/Pet/lv1/Cambipara.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;
using CleaningSteps::At;
using CleaningSteps::Distance;
using CleaningSteps::Sfx;
using CleaningSteps::Within;

namespace {
bool Shown(const Image* i) { return i && i->gameObject()->activeSelf(); }
} // namespace

// ---- the shower -----------------------------------------------------------------------------

void VoiSen::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    GameExtension::SetAnimSkeleton(anim, 1, true);
    if (water) water->SetActive(true);
}

void VoiSen::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    GameExtension::SetAnimSkeleton(anim, 0, true);
    if (water) water->SetActive(false);
}

void VoiSen::XaNuoc(int index) { GameExtension::SetAnimSkeleton(anim, index, true); }

// ---- the level ------------------------------------------------------------------------------


Vec3 Cambipara::PosInit(int tool) const {
    // The cases are the TypeToolCampy values as ints; 0 and anything out of range fall to the
    // shower's place.
    switch (tool) {
    case 1: return At(posBanChaiLong);
    case 2: return At(posBongLauGau);
    case 3: return At(posMaySay);
    case 4: return At(posLiBoy);
    default: return At(posVoiSen);
    }
}

// The whole tray flies in again, with only the heart and home listeners on every tool.
void Cambipara::ShowTym() {
    // The order must match TypeToolCampy: the tray's callbacks below deal in plain indices, both
    // for a tool's place and for the expected tool.
    dungCu = {voiSen, banChaiLong, bongLauGau, maySay, liBoy};
    for (DragItem* t : dungCu) ClearEvents(t);
    _tray.tray = dungCu;
    _tray.flyHome = true;
    Weak<Cambipara> w(this);
    _tray.place = [w](int i) { Cambipara* l = w.get(); return l ? l->PosInit(i) : Vec3{}; };
    _tray.expected = [w] { Cambipara* l = w.get(); return l ? static_cast<int>(l->_tool) : -1; };
    _tray.LayOut(this);
}

// 1. Litter into the bin.
void Cambipara::ShowView() {
    _step.Enter(1);
    _bots.clear();
    Weak<Cambipara> w(this);
    BringBinIn(this, trash, posThungRac, [w] { if (Cambipara* x = w.get()) x->OpenTrashDone(); });
}

void Cambipara::OpenTrashDone() {
    Weak<Cambipara> w(this);
    BindLitterToBin(this, rac, trash, kLitterRadius, [w] {
        Cambipara* x = w.get();
        // A repeated or late report can't start the wetting twice, since Wet moves to step 2.
        if (!x || !x->_step.Is(1)) return;
        x->Wet();
    });
}

// 2. Wet the capybara: five passes of the shower near it.
void Cambipara::Wet() {
    _step.Enter(2);
    _tool = TypeToolCampy::voiSen;
    ShowTym();
    Weak<Cambipara> w(this);
    voiSen->onDragItem.AddListener([w](bool) { if (Cambipara* l = w.get()) l->XaNuocVoiSen(); });
    voiSen->onPointerUp.AddListener([w] {
        Cambipara* l = w.get();
        // More than 4 means the fifth pass has begun. Its fade may still be running, so the step
        // stays 2 here and the fade's callback in XaNuocVoiSen moves on to 3.
        if (!l || !l->_step.Is(2) || l->_indexXa <= 4) return;
        l->_tool = TypeToolCampy::liBoy;
        l->ShowTym();
    });
    GameExtension::MoveItemOut(trash);
}

// The shower slides only up and down its rail.
void Cambipara::ClampShower() { GameExtension::LimitDrag(voiSen, -200, 200, 300, 0); }

void Cambipara::XaNuocVoiSen() {
    ClampShower();
    // _isXa holds off a new pass until the last one's fade ends, so staying at the spot counts one
    // pass per fade, not one per drag event.
    if (!Within(voiSen->gameObject(), posXaNuocVoiSen, kWetRadius) || _isXa || _indexXa > kPasses) return;
    ++_indexXa;
    _isXa = true;
    if (_sq) _sq->Kill();
    Weak<Cambipara> w(this);
    // Each pass takes a fifth off: 0.8 after the first, 0.4 after the third, 0 after the fifth.
    const float alpha = std::max(0.0f, 1 - 0.2f * static_cast<float>(_indexXa));
    _sq = tw::Seq(this);
    _sq->Append(tw::Fade(banDen, alpha, kPassTime))->AppendCallback([w] {
        Cambipara* l = w.get();
        if (!l) return;
        l->_isXa = false;
        if (l->_indexXa < kPasses || !l->_step.Is(2)) return;
        // 3. Soap.
        l->_step.Enter(3);
        l->_tool = TypeToolCampy::liBoy;
        l->ShowTym();
        l->liBoy->onPointerUp.AddListener([w] { if (Cambipara* x = w.get()) x->XitBot(); });
    });
}

void Cambipara::XitBot() {
    if (!_step.Is(3) || !liBoy || !liBoy->dauTool) return;
    Object* nozzle = liBoy->dauTool;
    // With no blob yet, 1 stands in for the nearest distance: it is above kSoapSpacing, so the
    // first blob passes.
    float posMin = 1;
    if (!_bots.empty()) {
        posMin = std::numeric_limits<float>::infinity();
        // Measured once, before stamping, so blobs from the same release don't block each other
        // when the nozzle is in reach of two spots.
        for (Image* b : _bots) posMin = std::min(posMin, Distance(nozzle, b->gameObject()));
    }
    for (Image* spot : bots) {
        // The sixth blob moves the step to 4 inside this loop; this check keeps the remaining
        // spots from adding a seventh.
        if (!_step.Is(3)) return;
        if (!spot || !Within(spot->gameObject(), nozzle, kSoapRadius) || posMin < kSoapSpacing || !botTemplate) continue;
        _bots.push_back(CleaningSteps::StampImage(botTemplate, parentBot, "bot" + std::to_string(_bots.size()), nozzle->position()));
        if (static_cast<int>(_bots.size()) >= kBlobs) {
            // The soap is on: the marks that showed where it goes have done their work.
            for (Image* s : bots)
                if (s) s->gameObject()->SetActive(false);
            _tool = TypeToolCampy::banChaiLong;
            ShowTym();
            UseChaiBot();
        }
    }
}

// 4. Scrub the soap into bubbles with the fur brush, the tray's expected tool here.
void Cambipara::UseChaiBot() {
    _step.Enter(4);
    Weak<Cambipara> w(this);
    banChaiLong->onDragItem.AddListener([w](bool) {
        Cambipara* l = w.get();
        if (!l || !l->_step.Is(4)) return;
        // A bubble hides again when the brush moves off, so what counts is where the brush is at
        // release.
        for (Image* b : l->bongBong) b->gameObject()->SetActive(Within(b->gameObject(), l->banChaiLong->gameObject(), kBubbleRadius));
    });
    banChaiLong->onPointerUp.AddListener([w] {
        Cambipara* l = w.get();
        if (!l || !l->_step.Is(4)) return;
        int hidden = 0;
        for (Image* b : l->bongBong) hidden += !Shown(b);
        // The template makes six bubbles, so with a limit of 5 one visible bubble is enough; six
        // hidden means the brush missed them all.
        if (hidden > kBubblesLeft) return;
        for (Image* b : l->bongBong) b->gameObject()->SetActive(true);
        l->_tool = TypeToolCampy::voiSen;
        l->ShowTym();
        if (l->banXam) l->banXam->gameObject()->SetActive(false);
        // The soap is scrubbed into the bubbles: its blobs go, or they'd stay on the clean fur.
        if (l->parentBot) l->parentBot->SetActive(false);
        l->UseVoiSenXaBongBong();
    });
}

// 5. Rinse the bubbles off from above.
void Cambipara::UseVoiSenXaBongBong() {
    _step.Enter(5);
    Weak<Cambipara> w(this);
    voiSen->onDragItem.AddListener([w](bool) {
        Cambipara* l = w.get();
        if (!l || !l->_step.Is(5)) return;
        l->ClampShower();
        Object* s = l->voiSen->gameObject();
        for (Image* b : l->bongBong) {
            Object* o = b->gameObject();
            // Rinses only what is almost straight below the head: at most 0.2 to the side and
            // strictly lower.
            if (!o->activeSelf() || std::fabs(s->position().x - o->position().x) > kRinseWidth || !(s->position().y > o->position().y))
                continue;
            Weak<Object> wo(o);
            // The distance doubles as the fade time, so a nearer bubble goes sooner. It stays
            // active until the fade completes.
            tw::Fade(b, 0, Distance(s, o))->OnComplete([wo] { if (Object* x = wo.get()) x->SetActive(false); });
        }
    });
    voiSen->onPointerUp.AddListener([w] {
        Cambipara* l = w.get();
        if (!l || !l->_step.Is(5)) return;
        // A bubble still fading counts as shown, so the step ends on a release after the last fade
        // has finished.
        for (Image* b : l->bongBong)
            if (Shown(b)) return;
        l->_tool = TypeToolCampy::maySay;
        l->ShowTym();
        l->SayCambipara();
    });
}

// 6. Blow it dry: five passes of the dryer.
void Cambipara::SayCambipara() {
    _step.Enter(6);
    Weak<Cambipara> w(this);
    maySay->onDragItem.AddListener([w](bool) {
        Cambipara* l = w.get();
        // _isSay gives one pass per fade, as _isXa does for the shower.
        if (!l || l->_isSay || l->_indexSay > kPasses || !Within(l->maySay->gameObject(), l->posXayCambipara, kDryRadius)) return;
        l->_isSay = true;
        ++l->_indexSay;
        GameExtension::SetAnimSkeleton(l->cambi, 1, false);
        if (l->_sq) l->_sq->Kill();
        const float alpha = std::max(0.0f, 1 - 0.2f * static_cast<float>(l->_indexSay));
        // Only a fully dried capybara wins: a pause after an early pass waits for the rest.
        const bool last = l->_indexSay >= kPasses;
        l->_sq = tw::Seq(l);
        l->_sq->Append(tw::Fade(l->nuoc, alpha, kPassTime))->AppendCallback([w, last] {
            Cambipara* x = w.get();
            if (!x) return;
            GameExtension::SetAnimSkeleton(x->cambi, 0, false);
            x->_isSay = false;
            if (!last) return;
            x->_step.Enter(7);
            Sfx()->PlayGameSound(Sound::hoan_thanh, false);
            if (x->lapLanh) x->lapLanh->gameObject()->SetActive(true);
        });
        // Appended after the fade's callback, so the win comes 2 seconds after step 7, its sound
        // and the sparkle begin.
        if (last) l->_sq->AppendInterval(2.0f)->AppendCallback([w] { if (Cambipara* y = w.get()) y->ReportWin(); });
    });
}

void Cambipara::SetDataRac(Object* bin) { SetDataSortList(rac, bin); }
