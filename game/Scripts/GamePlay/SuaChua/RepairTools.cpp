/*
 * Gives the draggable tools their feel in the hand and lets a dragged brush or rag work on a swirl
 * chain. Press and release form a pair: the press starts a looping sound and, for most tools, a
 * tilt, and the release undoes both. What a tool does to the scene comes from listeners added by
 * its holder, except in DraggedToolsPass, which its caller runs once per frame.
 */
#include "Scripts/GamePlay/SuaChua/RepairTools.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;
using CleaningSteps::Sfx;

// ---- BanChaiXe ------------------------------------------------------------------------------

void BanChaiXe::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    Sfx()->PlayGameSound(Sound::cha, true);
}

void BanChaiXe::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    // The loop started by the press has no end of its own, so without this the scrubbing would be
    // heard after release.
    Sfx()->OffSound();
}

// ---- ReLauXe --------------------------------------------------------------------------------

void ReLauXe::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    RotateOnDrag({0, 0, kTilt});
    Sfx()->PlayGameSound(Sound::cha, true);
}

void ReLauXe::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    RotateOnDrag({0, 0, 0});
    Sfx()->OffSound();
}

// ---- BinhXitBot -----------------------------------------------------------------------------

void BinhXitBot::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    RotateOnDrag({0, 0, kTilt});
    GameExtension::SetAnimSkeleton(anim, 1, true);
    Sfx()->PlayGameSound(Sound::spray, true);
}

void BinhXitBot::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    RotateOnDrag({0, 0, 0});
    // Back to idle, also looped. This replaces whatever animation XitBot last chose.
    GameExtension::SetAnimSkeleton(anim, 0, true);
    Sfx()->OffSound();
}

void BinhXitBot::XitBot(int index) { GameExtension::SetAnimSkeleton(anim, index, true); }

// ---- XitSon ---------------------------------------------------------------------------------

void XitSon::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    RotateOnDrag({0, 0, kTilt});
    Sfx()->PlayGameSound(Sound::spray, true);
}

void XitSon::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    RotateOnDrag({0, 0, 0});
    Sfx()->OffSound();
}

// Press and release leave this can's skeleton alone, so the holder has to start the animation
// itself.
void XitSon::XitSonYen(bool loop) { GameExtension::SetAnimSkeleton(anim, 0, loop); }

void XitSon::XitSonXe() { GameExtension::SetArrayAnimSkeleton(anim, {0, 0, 0}, false); }

// ---- BinhXit --------------------------------------------------------------------------------

void BinhXit::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    // The angle is read at press time, so a new set-up shows its tilt from the next press on.
    RotateOnDrag({0, 0, _angleRotate});
    Sfx()->PlayGameSound(Sound::spray, true);
}

void BinhXit::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    RotateOnDrag({0, 0, 0});
    Sfx()->OffSound();
}

void BinhXit::SetUp(float angle, const char* skin, const SkeletonDataRef& data) {
    // Stored before the skeleton check, so a bottle without a skeleton still tilts the right way.
    _angleRotate = angle;
    if (!animXit) return;
    GameExtension::SetSkin(animXit, skin);
    GameExtension::SetSkeletonDataAsset(animXit, data, 0, true);
}

void BinhXit::InitXitBot() { SetUp(kFoamTilt, "default", xitBot); }
void BinhXit::InitXitHong() { SetUp(kPaintTilt, "lo_hong", xitSon); }
void BinhXit::InitXitXam() { SetUp(kPaintTilt, "lo_bac", xitSon); }

void BinhXit::SetAnimXit(int index, bool loop) { GameExtension::SetAnimSkeleton(animXit, index, loop); }

// Clears listeners whoever added them. When the bottle changes its job, call this first and bind
// the new listeners afterwards, or they are lost too.
void BinhXit::RemoveAllListener() {
    onPointerDown.RemoveAllListeners();
    onPointerUp.RemoveAllListeners();
    onDragItem.RemoveAllListeners();
}

void DraggedToolsPass(SwirlChain& chain, BanChaiXe* draggedBrush, ReLauXe* draggedRag) {
    // A null tool means it is not being dragged. The two are tested separately, so both may act in
    // the same frame.
    if (draggedBrush) chain.ShowXoayBot(draggedBrush->gameObject());
    if (draggedRag) {
        chain.OnProgressXoay();
        chain.EnableXoay(draggedRag->dauChui);
    }
}
