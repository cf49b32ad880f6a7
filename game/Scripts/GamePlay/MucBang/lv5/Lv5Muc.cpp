/*
 * Runs the stacking game: a press goes to Pick, a release to Drop, and an accepted drop plays the
 * ingredient's own sequence, which calls back into Placed. Progress is held in _indexNguyenLieu,
 * the kind now wanted, and in the active state of the places themselves. Placed moves the index on
 * when a kind is complete and starts the finale when no place is left empty.
 */
#include "Scripts/GamePlay/MucBang/lv5/Lv5Muc.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/log/log.h"

#include <cstdio>

using namespace engine;

namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }
}

// ---- ItemHamburger ----------------------------------------------------------------------------

bool ItemHamburger::IsSauce() const {
    return typeNguyenLieuHamburger == TypeNguyenLieuHamburger::mayonnaise ||
           typeNguyenLieuHamburger == TypeNguyenLieuHamburger::tuongOt;
}

void ItemHamburger::OnPointerDown(PointerEventData& e) {
    // Read before the base handler runs, so the tilt depends on whether the bottle could be
    // dragged at the moment of the press.
    const bool live = enableDrag;
    DragItem::OnPointerDown(e);
    if (live && typeNguyenLieuHamburger == TypeNguyenLieuHamburger::tuongOt) RotateOnDrag({0, 0, kTilt});
}

// Must cover exactly what SetAnim plays: two animations for mayonnaise (1.0 + 0.4 = 1.4 seconds),
// one for chilli (1.2 seconds). Without a skeleton the wait is 0.
float ItemHamburger::TimeAnim() const {
    if (!anim) return 0;
    if (typeNguyenLieuHamburger == TypeNguyenLieuHamburger::mayonnaise)
        return anim->AnimationDuration(0) + anim->AnimationDuration(3);
    return anim->AnimationDuration(0);
}

void ItemHamburger::SetAnim() {
    if (!anim) return;
    const bool mayo = typeNguyenLieuHamburger == TypeNguyenLieuHamburger::mayonnaise;
    GameExtension::SetSkeletonDataAsset(anim, mayo ? mayonnaise : tuongOt, 0, false);
    SoundManager::Instance()->PlayGameSound(Sound::Squish, false);
    // The turn comes first and then the squeeze, since the mayonnaise bottle is not tilted by the
    // press as the chilli one is.
    if (mayo) GameExtension::SetArrayAnimSkeleton(anim, {3, 0}, false);
}

// An ingredient flies into its place, hides, and then reports done. A sauce bottle reports done as
// soon as it reaches its squirting point, so the sauce appears while the bottle is still
// squirting, and afterwards the bottle goes back to rest instead of vanishing.
void ItemHamburger::SetDone(std::function<void()> done, Object* itemCorrect) {
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    Object* self = gameObject();
    Weak<ItemHamburger> w(this);
    if (!IsSauce()) {
        _sq->Append(tw::Move(self, itemCorrect->position(), GameModel::timeItemMoveCorrectPos));
        _sq->Join(tw::Scale(self, itemCorrect->localScale, GameModel::timeItemMoveCorrectPos));
        _sq->Join(tw::Rotate(self, itemCorrect->worldRotation(), GameModel::timeItemMoveCorrectPos));
        _sq->AppendCallback([w, done] {
            if (ItemHamburger* it = w.get()) GameExtension::Hide(it);
            if (done) done();
        });
        return;
    }
    const bool mayo = typeNguyenLieuHamburger == TypeNguyenLieuHamburger::mayonnaise;
    Object* squirt = mayo ? posDoXot : posDoTuongOt;
    const float wait = TimeAnim();   // on the data the bottle holds now, before the squirt switches it
    if (squirt) _sq->Append(tw::Move(self, squirt->position(), 0.5f));
    _sq->AppendCallback([w, done] {
        if (done) done();
        ItemHamburger* it = w.get();
        if (!it) return;
        // The still picture is made transparent rather than deactivated, because the skeleton may
        // sit under the same object and has to stay visible.
        GameExtension::ChangeAlpha(it->img, 0);
        GameExtension::Show(it->anim);
        it->SetAnim();
    });
    _sq->AppendInterval(wait);
    _sq->AppendCallback([w] {
        ItemHamburger* it = w.get();
        if (!it) return;
        if (it->typeNguyenLieuHamburger == TypeNguyenLieuHamburger::tuongOt) it->RotateOnDrag({0, 0, 0});
        GameExtension::Hide(it->anim);
        GameExtension::ChangeAlpha(it->img, 1);
    });
    if (posInit) _sq->Append(tw::Move(self, posInit->position(), GameModel::timeItemMoveCorrectPos));
    // Behind its siblings again, undoing the raise that Pick gave it.
    _sq->AppendCallback([w] { if (ItemHamburger* it = w.get()) it->gameObject()->SetAsFirstSibling(); });
}

// ---- Lv5Muc -----------------------------------------------------------------------------------

void Lv5Muc::ShowView() {
    // Listeners are cleared before being added, so a second call does not make one press count
    // twice. They capture the record's index, so the list must not be reordered afterwards.
    _indexNguyenLieu = 0;
    Weak<Lv5Muc> self(this);
    for (size_t i = 0; i < itemHamburgerInfos.size(); ++i) {
        ItemHamburger* item = itemHamburgerInfos[i].itemIncorrect;
        if (!item) continue;
        item->onPointerDown.RemoveAllListeners();
        item->onPointerUp.RemoveAllListeners();
        item->SetDrag(true);
        item->onPointerDown.AddListener([self, i] { if (Lv5Muc* l = self.get()) l->Pick(i); });
        item->onPointerUp.AddListener([self, i] { if (Lv5Muc* l = self.get()) l->Drop(i); });
    }
}

// True when no place of the current kind is still empty; with one of two tomatoes placed at index
// 3 it is false.
bool Lv5Muc::IsDoneNguyenLieu() const {
    for (const ItemHamburgerInfo& r : itemHamburgerInfos)
        if (static_cast<int>(r.typeNguyenLieuHamburger) == _indexNguyenLieu && !r.IsDonItemHamburger()) return false;
    return true;
}

bool Lv5Muc::IsDoneHamburger() const {
    for (const ItemHamburgerInfo& r : itemHamburgerInfos)
        if (!r.IsDonItemHamburger()) return false;
    return true;
}

void Lv5Muc::Pick(size_t record) {
    const ItemHamburgerInfo& r = itemHamburgerInfos[record];
    Object* o = r.itemIncorrect->gameObject();
    // The layer changes but the world position is kept, so the ingredient does not jump under the
    // finger.
    if (nguyenLieu) o->SetParent(nguyenLieu, true);
    o->SetAsLastSibling();
    const bool expected = static_cast<int>(r.typeNguyenLieuHamburger) == _indexNguyenLieu;
    // A wrong kind can still be picked up and dragged; only the heart differs here, and Drop does
    // the refusing.
    GameExtension::ShowTymWithCallBack(this, expected ? TypeTym::TymDo : TypeTym::TymVo);
}

void Lv5Muc::Drop(size_t record) {
    const ItemHamburgerInfo& r = itemHamburgerInfos[record];
    ItemHamburger* item = r.itemIncorrect;
    const float d = Vec3::Distance2D(item->gameObject()->position(), r.itemCorrect->position());
    // Both tests must pass: cheese (6) released right on its place while patty (2) is wanted goes
    // back. A distance of exactly kDropRadius still counts.
    if (d <= kDropRadius && static_cast<int>(r.typeNguyenLieuHamburger) == _indexNguyenLieu) {
        item->SetDone([self = Weak<Lv5Muc>(this), record] { if (Lv5Muc* l = self.get()) l->Placed(record); },
                      r.itemCorrect);
        return;
    }
    item->ResetPos();
    if (r.typeNguyenLieuHamburger == TypeNguyenLieuHamburger::tuongOt) item->RotateOnDrag({0, 0, 0});
    if (item->IsSauce()) item->gameObject()->SetAsFirstSibling();
}

void Lv5Muc::Placed(size_t record) {
    const ItemHamburgerInfo& r = itemHamburgerInfos[record];
    SoundManager::Instance()->PlayGameSound(Sound::TurnSound, false);
    // Showing the place is what marks it as filled, so it has to come before the checks below.
    GameExtension::Show(r.itemCorrect);
    if (r.itemIncorrect && r.itemIncorrect->IsSauce())
        if (auto* img = r.itemCorrect->GetComponent<Image>()) tw::Fade(img, 1, kSauceFade)->SetOwner(this);
    char line[96];
    std::snprintf(line, sizeof line, "IsDoneHamburger IsDoneNguyenLieu: %s-%d", Bool(IsDoneNguyenLieu()), _indexNguyenLieu);
    log::info(line);
    if (!IsDoneNguyenLieu()) return;
    // The index rises one kind at a time, so the records must cover the kinds from 0 without a
    // gap. The second tomato takes it from 3 to 4, and the chilli from 7 to 8, which matches no
    // kind.
    ++_indexNguyenLieu;
    std::snprintf(line, sizeof line, "IsDoneHamburger: %s-%d", Bool(IsDoneHamburger()), _indexNguyenLieu);
    log::info(line);
    if (IsDoneHamburger()) SetMatTrenHamburger();
}

void Lv5Muc::SetMatTrenHamburger() {
    if (_finale) return;   // the bun flies on once
    _finale = true;
    GameExtension::FlyInSound(this);
    GameExtension::Show(matTrenHamburger);
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    // Moved off to its starting point before the flight is set up; the landing point is read once,
    // here.
    matTrenHamburger->setPosition(GameModel::PosOut);
    _sq->Append(tw::Move(matTrenHamburger, posMatTrenHamburger->position(), GameModel::timeItemInOut));
    _sq->AppendCallback([this] {
        SoundManager::Instance()->PlayGameSound(Sound::hoan_thanh, false);
        GameExtension::Show(lapLanh);
        GameExtension::SetAnimSkeleton(lapLanh, 0, true);
    });
    _sq->AppendInterval(kFinaleWait);
    _sq->AppendCallback([this] {
        GameExtension::Hide(lapLanh);
        if (_dishSent) return;
        _dishSent = true;
        Signals::Get<MucBangSignals>().Dispatch();
    });
}
