#include "Scripts/GamePlay/MucBang/Level2/DapCang.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

void Hammer::OnDrag(PointerEventData& e) {
    DragItem::OnDrag(e);
    GameExtension::LimitDrag(this, -kMinX, kMaxX, kMaxY, -kMinY);
}

void Hammer::OnPointerDown(PointerEventData& e) {
    const bool live = enableDrag;
    DragItem::OnPointerDown(e);
    if (live) SoundManager::Instance()->PlayGameSound(Sound::dong_dinh, true);
}

void Hammer::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    // Even when this release finished the step (and took the hammer away), the clang stops.
    SoundManager::Instance()->OffSound();
}

void DapCang::OnEnable() {
    if (_bound || !hammer) return;
    _bound = true;
    Weak<DapCang> self(this);
    hammer->onDragItem.AddListener([self](bool b) { if (DapCang* d = self.get()) d->OnHammerDrag(b); });
    hammer->onPointerDown.AddListener([self] { if (DapCang* d = self.get()) d->OnHammerDown(); });
    hammer->onPointerUp.AddListener([self] { if (DapCang* d = self.get()) d->OnHammerUp(); });
}

void DapCang::Init() {
    // A blow still waiting from an earlier run must not count in this one.
    if (_frameCall) _frameCall->Kill();
    _frameCall = nullptr;
    _frameDap = 0;
    _isDap = false;
    isDone = false;
    if (hammer) hammer->SetDrag(true);
}

void DapCang::DapCangDone(std::function<void()> done) {
    gameObject()->SetActive(true);
    ShowFrame(0, false);
    _done = std::move(done);
}

void DapCang::ShowFrame(int index, bool nativeSize) {
    if (!imgCang || index < 0 || index >= static_cast<int>(frameDap.size())) return;
    imgCang->sprite = frameDap[static_cast<size_t>(index)];
    if (nativeSize) imgCang->SetNativeSize();
}

void DapCang::OnHammerDrag(bool) {
    if (_isDap || _frameDap >= static_cast<int>(frameDap.size())) return;
    _isDap = true;
    _frameCall = tw::DelayedCall(this, kFrameDelay, [self = Weak<DapCang>(this)] {
        DapCang* d = self.get();
        if (!d) return;
        d->_frameCall = nullptr;
        d->ShowFrame(d->_frameDap, true);
        d->_isDap = false;
        ++d->_frameDap;
    }, /*ignoreTimeScale=*/false);
}

void DapCang::OnHammerDown() {
    if (_sqDap) _sqDap->Kill();
    _sqDap = nullptr;
    if (!trsBua) return;
    trsBua->localRotation = 0;
    _sqDap = tw::LocalRotate(trsBua, kSwingAngle, kSwingTime)->SetLoops(-1, LoopType::Yoyo)->SetOwner(this);
}

void DapCang::OnHammerUp() {
    if (_sqDap) _sqDap->Kill();   // the head stays at the angle it has now
    _sqDap = nullptr;
    if (_frameDap < static_cast<int>(frameDap.size())) return;
    if (hammer) hammer->SetDrag(false);
    isDone = true;
    if (_done) _done();
}
