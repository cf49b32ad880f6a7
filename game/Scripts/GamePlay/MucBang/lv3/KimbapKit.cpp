/*
 * Wraps the tween, distance and drag steps that the stations repeat. A knife stroke uses three of
 * them in a fixed order: GlideKnife takes the knife from the finger, HoldKnifeTo sets its limits,
 * ListenKnife gives it back. TakenOnSheet and HeartFor both compare a name with
 * CuonKimbap::nameNguyenLieuCuon, the state they share with the mat.
 */
#include "Scripts/GamePlay/MucBang/lv3/KimbapKit.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/MucBang/lv3/CuonKimbap.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

namespace kimbap {

void PlayFlyInSound() { SoundManager::Instance()->PlaySoundAtPoint(Sound::do_vat_bay_vao, -1); }

void FlyInSound(const SequencePtr& sq, float slideStart) {
    if (sq) sq->InsertCallback(slideStart + kFlyInSoundAt, PlayFlyInSound);
}

float WorldDistance(const Object* a, const Object* b) {
    // A missing object counts as a billion units away, so a test for closeness fails without a
    // null check of its own.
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
    // Killing first keeps an unfinished sequence from moving the same objects against the new one.
    if (field) field->Kill();
    field = tw::Seq(owner);
    return field;
}

void GlideKnife(Knife* knife, Vec2 from, Vec2 to, std::function<void()> then) {
    knife->onPointerUp.RemoveAllListeners();
    knife->SetDrag(false);
    knife->MoveItem(from, to, std::move(then));
}

void HoldKnifeTo(Knife* knife, float angle, Vec2 start, Vec2 end, bool across) {
    // Across, y stays at start.y and x runs from start.x to end.x; downward, x is fixed and end.y
    // goes in first as the lower limit, as in -40 to 210.
    if (across) knife->SetDaoCat({0, 0, angle}, start.x, end.x, start.y, start.y);
    else knife->SetDaoCat({0, 0, angle}, start.x, start.x, end.y, start.y);
}

void ListenKnife(Knife* knife, std::function<void()> onRelease) {
    knife->onPointerUp.RemoveAllListeners();
    knife->onPointerUp.AddListener(std::move(onRelease));
    knife->SetDrag(true);
}

bool TakenOnSheet(DragItem* item, const std::string& name, Vec2 point, float radius) {
    bool expected = CuonKimbap::nameNguyenLieuCuon == name;
    if (!expected || Vec2::Distance(item->gameObject()->position().xy(), point) > radius) {
        item->ResetPos();
        return false;
    }
    return true;
}

void OfferAtMat(DragItem* item) {
    item->SetPosInit();
    item->SetDrag(true);
    ClearAllEvents(item);
}

void HeartFor(Component* owner, const std::string& name) {
    GameExtension::ShowTymWithCallBack(owner, CuonKimbap::nameNguyenLieuCuon == name ? TypeTym::TymDo : TypeTym::TymVo);
}

} // namespace kimbap
