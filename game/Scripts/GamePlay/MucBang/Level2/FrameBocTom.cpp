/*
 * Runs the peeling sub-steps inside one frame. Each Show method opens the frame, starts its own
 * sub-step, hides the other two and wraps the caller's callback so that the frame closes after it.
 * Init has to run before a sub-step is replayed: the isDone flags are cleared only there, and a
 * finished sub-step ignores further input.
 */
#include "Scripts/GamePlay/MucBang/Level2/FrameBocTom.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

// ---- CatDuoi ----------------------------------------------------------------------------------

void CatDuoi::Init() {
    isDone = false;
    if (_sqCat) _sqCat->Kill();
    _sqCat = nullptr;
    if (knife) {
        // Armed again on every run: one listener, never a pile of them.
        knife->onDragItem.RemoveAllListeners();
        knife->onDragItem.AddListener([self = Weak<CatDuoi>(this)](bool b) { if (CatDuoi* c = self.get()) c->OnCatDuoi(b); });
        knife->SetDrag(true);
    }
    if (rectDao) rectDao->anchoredPosition = kKnifeStart;
}

void CatDuoi::CatDuoiDone(std::function<void()> done) {
    _done = std::move(done);
    gameObject()->SetActive(true);
    GameExtension::Show(line);
    GameExtension::Show(voTomChuaCat);
    GameExtension::ChangeAlpha(imgVoTomCat, 0);
}

void CatDuoi::OnCatDuoi(bool) {
    if (isDone || !knife) return;
    // Knife notifies its listeners before it clamps, so this y may lie outside the knife's box.
    // From the start at y 12 the cut needs 762 units of travel: -749 does nothing, -750 cuts.
    if (knife->AnchorPos().y > kCutY) return;
    SoundManager::Instance()->PlayGameSound(Sound::chem_qua, false);
    GameExtension::Hide(line);
    GameExtension::Hide(voTomChuaCat);
    GameExtension::ChangeAlpha(imgVoTomCat, 1);
    // Stops later drag events from cutting again. The flag is up about 0.5 s before the callback,
    // which waits for the knife to slide aside; an Init in between kills the sequence and the
    // callback with it.
    isDone = true;
    if (_sqCat) _sqCat->Kill();
    auto seq = tw::Seq(this);
    if (rectDao) seq->Append(tw::AnchorPos(rectDao, kKnifeAside, 0.5f));
    seq->AppendCallback([self = Weak<CatDuoi>(this)] {
        CatDuoi* c = self.get();
        if (c && c->_done) c->_done();
    });
    _sqCat = seq;
}

// ---- FrameBocTom ------------------------------------------------------------------------------

void FrameBocTom::Init() {
    if (catDuoi) catDuoi->Init();
    if (dapCangLeft) dapCangLeft->Init();
    if (dapCangRight) dapCangRight->Init();
}

void FrameBocTom::Open() {
    // Shown again while its closing animation still runs, the frame must open, not vanish.
    if (gameObject()->activeSelf() && anim && anim->isClosing()) anim->PlayOpen();
    gameObject()->SetActive(true);
}

std::function<void()> FrameBocTom::Closing(std::function<void()> done) {
    return [self = Weak<FrameBocTom>(this), done = std::move(done)] {
        // The callback runs first and may destroy the frame, so the weak reference is read only
        // afterwards. A sub-step opened from inside the callback is caught by the close that
        // follows.
        if (done) done();
        FrameBocTom* f = self.get();
        if (!f) return;
        if (f->anim) f->anim->OnClose();
        else f->gameObject()->SetActive(false);
    };
}

void FrameBocTom::ShowDapCangLeft(std::function<void()> done) {
    Open();
    if (dapCangLeft) dapCangLeft->DapCangDone(Closing(std::move(done)));
    GameExtension::Hide(catDuoi);
    GameExtension::Hide(dapCangRight);
}

void FrameBocTom::ShowDapCangRight(std::function<void()> done) {
    Open();
    if (dapCangRight) dapCangRight->DapCangDone(Closing(std::move(done)));
    GameExtension::Hide(catDuoi);
    GameExtension::Hide(dapCangLeft);
}

void FrameBocTom::ShowCatDuoi(std::function<void()> done) {
    Open();
    if (catDuoi) catDuoi->CatDuoiDone(Closing(std::move(done)));
    GameExtension::Hide(dapCangLeft);
    GameExtension::Hide(dapCangRight);
}

bool FrameBocTom::IsDone() const { return IsDoneDuoi() && IsDoneCangLeft() && IsDoneCangLRight(); }
// A sub-step that was never assigned counts as not done, which also keeps IsDone false.
bool FrameBocTom::IsDoneDuoi() const { return catDuoi && catDuoi->isDone; }
bool FrameBocTom::IsDoneCangLeft() const { return dapCangLeft && dapCangLeft->isDone; }
bool FrameBocTom::IsDoneCangLRight() const { return dapCangRight && dapCangRight->isDone; }
