/*
 * Counts hammer blows and turns them into frames of the cracking sequence. Drag events start a
 * delayed blow, the blow shows a frame and advances the count, and a release after the last frame
 * calls the stored callback. Init must come before DapCangDone on each run, because a set isDone
 * keeps the callback from running again.
 */
#include "Scripts/GamePlay/MucBang/Level2/DapCang.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

void Hammer::OnDrag(PointerEventData& e) {
    DragItem::OnDrag(e);
    GameExtension::LimitDrag(this, kLeft, kRight, kTop, kBottom);
}

void Hammer::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    SoundManager::Instance()->PlayGameSound(Sound::dong_dinh, true);
}

void Hammer::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    SoundManager::Instance()->OffSound();
}

void DapCang::OnEnable() {
    // Listeners are added once, however often the object is shown. The hammer must be assigned
    // before the object is enabled, or nothing is bound until the next enable.
    if (_bound || !hammer) return;
    _bound = true;
    Weak<DapCang> self(this);
    hammer->onDragItem.AddListener([self](bool) { if (auto* d = self.get()) d->OnHammerDrag(); });
    hammer->onPointerDown.AddListener([self] { if (auto* d = self.get()) d->OnHammerDown(); });
    hammer->onPointerUp.AddListener([self] { if (auto* d = self.get()) d->OnHammerUp(); });
}

void DapCang::Init() {
    _frameDap = 0;
    _isDap = false;
    isDone = false;
    // A blow still under way belongs to the previous run.
    if (_blow) _blow->Kill();
    _blow = nullptr;
    if (hammer) hammer->SetDrag(true);
}

void DapCang::DapCangDone(std::function<void()> done) {
    gameObject()->SetActive(true);
    if (imgCang && !frameDap.empty()) imgCang->sprite = frameDap.front();
    _done = std::move(done);
}

void DapCang::OnHammerDrag() {
    // While a blow is pending, further drag events are ignored. DapCangDone already shows frame 0
    // and the first blow shows it again, so four frames take four blows, at least 1.2 s.
    if (_isDap || _frameDap >= static_cast<int>(frameDap.size())) return;
    _isDap = true;
    Weak<DapCang> self(this);
    _blow = tw::DelayedCall(this, kBlowTime, [self] {
        DapCang* d = self.get();
        if (!d) return;
        if (d->imgCang && d->_frameDap < static_cast<int>(d->frameDap.size())) {
            d->imgCang->sprite = d->frameDap[static_cast<size_t>(d->_frameDap)];
            d->imgCang->SetNativeSize();
        }
        d->_isDap = false;
        ++d->_frameDap;
    }, /*ignoreTimeScale=*/false);
}

void DapCang::OnHammerDown() {
    if (_sqDap) _sqDap->Kill();
    _sqDap = nullptr;
    if (!trsBua) return;
    // A killed swing leaves the head part way round; starting from 0 keeps the swing between 0 and
    // 20 degrees.
    trsBua->localRotation = 0;
    _sqDap = tw::LocalRotate(trsBua, kSwingAngle, kSwingTime)->SetLoops(-1, LoopType::Yoyo);
}

void DapCang::OnHammerUp() {
    if (_sqDap) _sqDap->Kill();
    _sqDap = nullptr;
    // With no frames at all, the first release completes the step.
    if (_frameDap < static_cast<int>(frameDap.size())) return;
    if (isDone) return;   // one release completes the run once
    if (hammer) hammer->SetDrag(false);
    // Set before the callback, so an owner that checks isDone from inside it sees the step as
    // finished.
    isDone = true;
    if (_done) _done();
}
