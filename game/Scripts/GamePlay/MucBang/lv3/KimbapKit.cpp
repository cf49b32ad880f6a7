#include "Scripts/GamePlay/MucBang/lv3/KimbapKit.h"

#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

namespace kimbap {

void PlayFlyInSound() { SoundManager::Instance()->PlaySoundAtPoint(Sound::do_vat_bay_vao, -1); }

void FlyInSound(const SequencePtr& sq, float slideStart) {
    if (sq) sq->InsertCallback(slideStart + kFlyInSoundAt, PlayFlyInSound);
}

float WorldDistance(const Object* a, const Object* b) {
    if (!a || !b) return 1e9f;
    return Vec3::Distance2D(a->position(), b->position());
}

float AnchoredDistance(const Object* a, Vec2 place) {
    if (!a) return 1e9f;
    return Vec2::Distance(a->anchoredPosition, place);
}

void ClearAllEvents(DragItem* item) {
    ::ClearEvents(item);
    if (item) item->onBeGinDrag.RemoveAllListeners();
}

SequencePtr Restart(SequencePtr& field, Trackable* owner) {
    if (field) field->Kill();
    field = tw::Seq(owner);
    return field;
}

} // namespace kimbap
