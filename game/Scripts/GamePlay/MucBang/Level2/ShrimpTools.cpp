/*
 * Runs the pointer, drag and timer behaviour of the shrimp level's tools. The draggable tools
 * first let DragItem handle an event, then add their own sound, burst or limits; the tap's drag
 * start is the exception and turns the water on instead. Tools report to the level through
 * callbacks stored beforehand, and an empty one is skipped. Delayed calls and click handlers hold
 * their tool weakly, so they do nothing once it is gone.
 */
#include "Scripts/GamePlay/MucBang/Level2/ShrimpTools.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/log/log.h"

#include <algorithm>

using namespace engine;

// ---- BanChai ----------------------------------------------------------------------------------

void BanChai::OnEnable() {
    DragItem::OnEnable();
    GameExtension::Hide(skeleton);
    // The highest progress that has had a burst; starting again from zero lets a fresh wash show
    // bursts from its first percent.
    _progress = 0;
}

// Progress comes in whole percent. After a burst at 20, another call with 20 does nothing and 25
// bursts again. While a burst shows, rises are ignored and not recorded, so the next call after it
// still compares with the old value.
void BanChai::ShowAnimChai(float progress, bool isChai) {
    if (!(progress > 0) || !isChai || _isBui || !(progress > _progress)) return;
    _isBui = true;
    if (skeleton) {
        GameExtension::Show(skeleton);
        GameExtension::SetAnimSkeleton(skeleton, 0, true);
    }
    _progress = progress;
    if (_twHideBui) _twHideBui->Kill();
    _twHideBui = tw::DelayedCall(this, kBurstTime, [self = Weak<BanChai>(this)] {
        BanChai* b = self.get();
        if (!b) return;
        b->_isBui = false;
        GameExtension::Hide(b->skeleton);
    }, /*ignoreTimeScale=*/false);
}

void BanChai::OnPointerDown(PointerEventData& e) {
    const bool live = enableDrag;
    DragItem::OnPointerDown(e);
    if (live) SoundManager::Instance()->PlayGameSound(Sound::tieng_xi, true);
}

void BanChai::OnPointerUp(PointerEventData& e) {
    // Read before the base handler, so the sound begun on the press is still stopped if that
    // handler switches dragging off.
    const bool live = enableDrag;
    DragItem::OnPointerUp(e);
    if (live) SoundManager::Instance()->OffSound();
}

// ---- VoiNuoc ----------------------------------------------------------------------------------

void VoiNuoc::OnEnable() {
    DragItem::OnEnable();
    // Only the first enable records the start; enabling again after the tap has moved keeps it.
    if (_posRecorded) return;
    _posRecorded = true;
    _posInit = gameObject()->position().xy();
}

// The base class moves the tap first, then the result is clamped. A drag to (400, 0) ends at (350,
// -86) and puts the hose end at (350, -22).
void VoiNuoc::OnDrag(PointerEventData& e) {
    DragItem::OnDrag(e);
    Vec2 p = AnchorPos();
    p.x = std::clamp(p.x, kMinX, kMaxX);
    p.y = std::clamp(p.y, kMinY, kMaxY);
    SetAnchorPos(p);
    if (dayVoi && dayVoi->points.size() > 1) dayVoi->points[1] = {p.x, p.y + kHoseOffsetY};
}

void VoiNuoc::OnBeginDrag(PointerEventData&) {
    // A tap that has been turned off for good must not start the water (and its end) again.
    if (!enableDrag) return;
    BatNuoc();
}

// Each start replaces the pending stop: starts at 0 s and 2 s give one stop, at 5 s. The level's
// water callback runs on each start, its end callback only at that stop.
void VoiNuoc::BatNuoc() {
    log::info("bat nuoc");
    if (nuocChay) {
        GameExtension::Show(nuocChay);
        GameExtension::SetAnimSkeleton(nuocChay, 0, true);
    }
    SoundManager::Instance()->PlayGameSound(Sound::nuoc_chay_1, true);
    if (_shownuoc) _shownuoc(1);
    if (_timeTatNuoc) _timeTatNuoc->Kill();
    _timeTatNuoc = tw::DelayedCall(this, kWaterTime, [self = Weak<VoiNuoc>(this)] {
        VoiNuoc* v = self.get();
        if (!v) return;
        v->_timeTatNuoc = nullptr;
        SoundManager::Instance()->OffSound();
        GameExtension::Hide(v->nuocChay);
        if (v->_tatNuoc) v->_tatNuoc();
        v->SetDrag(false);
    }, /*ignoreTimeScale=*/false);
}

// ---- BepNauTom --------------------------------------------------------------------------------

void BepNauTom::Awake() {
    if (btnBat) btnBat->onClick.AddListener([self = Weak<BepNauTom>(this)] { if (auto* b = self.get()) b->OnBatBap(); });
}

// Arms the switch again: the new callback replaces the old one and the next click counts.
void BepNauTom::ShowView(std::function<void()> bat) {
    gameObject()->SetActive(true);
    _bat = std::move(bat);
    _isBatBep = false;
    if (nut) nut->localRotation = 90;
}

void BepNauTom::OnBatBap() {
    if (_isBatBep) return;
    SoundManager::Instance()->PlayGameSound(Sound::bep_bat, false);
    // Switched on before the callback runs: whatever it starts may click the switch again.
    _isBatBep = true;
    if (nut) nut->localRotation = 0;
    if (_bat) _bat();
}

// ---- ThitTom ----------------------------------------------------------------------------------

bool ThitTom::IsActive() const { return gameObject()->activeSelf(); }

void ThitTom::SetRayCast(bool ray) {
    if (imgThit) imgThit->raycastTarget = ray;
}

// Without a rectangle set, the piece's own object serves as one.
void ThitTom::InitPosThit() {
    if (!_rectTransform) _rectTransform = gameObject();
    _posInit = _rectTransform->anchoredPosition;
}
