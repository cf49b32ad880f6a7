/*
 * Runs the bin's lid and the throwing of pieces to their places. BringBinIn flies the bin in and
 * arms it through SetInit; a click then reaches OpenNapThung, which swings the lid and calls the
 * stored step. The litter functions share one convention: a place that is active counts as filled.
 * SetDataSortList therefore has to hide the places before BindLitterToBin starts asking
 * AllLitterLanded.
 */
#include "Scripts/GamePlay/SuaChua/Trash.h"
#include "Scripts/GamePlay/XapXep/ItemSortInfo.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"

#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

void Trash::OnEnable() {
    // Enabling can happen more than once, and a second listener must not be added. Without a lid
    // the flag stays false, so a later enable tries again.
    if (_bound || !napThung) return;
    _bound = true;
    Weak<Trash> self(this);
    _clickId = napThung->onClick.AddListener([self] { if (auto* t = self.get()) t->OpenNapThung(); });
}

void Trash::SetInit(std::function<void()> done) { _done = std::move(done); }

void Trash::OpenNapThung() {
    if (_opened || !_done) return;   // still flying in: the lid waits for its step
    // Set before the swing starts, so a second tap during the half second is ignored.
    _opened = true;
    if (napThung) napThung->onClick.RemoveAllListeners();
    SoundManager::Instance()->PlayGameSound(Sound::mo_nap_thung_rac, false);
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    // With no lid or no resting place the sequence holds just the callback, and the step still
    // starts.
    if (napThung && posNapThung) {
        Object* lid = napThung->gameObject();
        _sq->Append(tw::Move(lid, posNapThung->position(), kLidTime));
        // Joined to the move, so the lid turns while it travels and the whole swing takes
        // kLidTime, not twice that.
        _sq->Join(tw::Rotate(lid, posNapThung->worldRotation(), kLidTime));
    }
    Weak<Trash> self(this);
    _sq->AppendCallback([self] {
        Trash* t = self.get();
        if (t && t->_done) t->_done();
    });
}

void BringBinIn(Component* owner, Trash* bin, Object* place, std::function<void()> opened) {
    Weak<Component> w(owner);
    Weak<Trash> b(bin);
    GameExtension::MoveItemIn(bin, CleaningSteps::At(place), [w, b, opened = std::move(opened)] {
        Trash* t = b.get();
        // If either is gone on arrival, the bin is never armed. The owner is checked again at the
        // tap, which may come much later.
        if (!w.get() || !t) return;
        t->SetInit([w, opened] {
            if (w.get() && opened) opened();
        });
    });
}

void BindLitterToBin(engine::Component* owner, std::vector<ItemSortInfo>& litter, Trash* bin, float radius,
                     std::function<void()> allIn) {
    engine::Weak<engine::Component> w(owner);
    engine::Weak<Trash> binRef(bin);
    // Shared, so that every piece's listener refers to the same callback.
    auto done = std::make_shared<std::function<void()>>(std::move(allIn));
    // Points at the vector, not at its records, so growth does not invalidate it; the vector
    // itself must stay where it is while the owner lives.
    std::vector<ItemSortInfo>* list = &litter;
    for (size_t i = 0; i < litter.size(); ++i) {
        ItemSort* piece = litter[i].itemSort();
        if (!piece) continue;
        Object* o = litter[i].rectPosIncorrect;
        piece->SetDrag(true);
        piece->onPointerDown.AddListener([w, binRef, list, o] {
            Trash* t = binRef.get();
            ItemSortInfo* info = w.get() && t ? FindSortInfo(*list, o) : nullptr;
            if (!info) return;
            // Keeping the world position stops the piece from jumping as its parent changes.
            info->rectPosIncorrect->SetParent(t->gameObject(), /*worldPositionStays=*/true);
            info->rectPosIncorrect->SetAsLastSibling();
        });
        piece->onPointerUp.AddListener([w, o, list, radius, done] {
            ItemSortInfo* info = w.get() ? FindSortInfo(*list, o) : nullptr;
            if (!info) return;
            // A distance equal to the radius counts as a hit. The negated form also turns away a
            // NaN distance, which a plain "greater than" would let through.
            if (!info->rectPosIncorrect->activeSelf() || !(info->DistanceToSlot() <= radius)) return;
            info->itemSort()->SetDrag(false);   // on its way in: one throw per piece
            SoundManager::Instance()->PlayGameSound(Sound::nem_rac, false);
            // The check runs as each piece settles. With two in flight, the first to land finds
            // the other's place still hidden, and the second completes the list.
            info->SetItemSortDone([w, list, done] {
                if (w.get() && AllLitterLanded(*list) && *done) (*done)();
            });
        });
    }
}

bool AllLitterLanded(const std::vector<ItemSortInfo>& litter) {
    // Records without a place are skipped, and an empty list counts as landed.
    for (const ItemSortInfo& r : litter)
        if (r.rectPosCorrect && !r.rectPosCorrect->activeSelf()) return false;
    return true;
}

void SetDataSortList(std::vector<ItemSortInfo>& list, Object* places) {
    for (size_t i = 0; i < list.size(); ++i) {
        ItemSortInfo& r = list[i];
        r.id = static_cast<int>(i);
        if (r.rectPosIncorrect && !r.rectPosIncorrect->GetComponent<ItemSort>()) r.rectPosIncorrect->AddComponent<ItemSort>();
        // The piece itself is excluded in case it is among the children of `places`. If several
        // children share its name, the last one wins.
        if (places && r.rectPosIncorrect)
            for (Object* c : GameExtension::GetAllChild(places))
                if (c != r.rectPosIncorrect && c->name == r.rectPosIncorrect->name) r.rectPosCorrect = c;
        if (r.rectPosCorrect) r.rectPosCorrect->SetActive(false);
    }
}

ItemSortInfo* FindSortInfo(std::vector<ItemSortInfo>& list, const Object* piece) {
    // The pointer returned goes stale when the vector reallocates, so look the record up for each
    // event and do not store it.
    for (ItemSortInfo& r : list)
        if (r.rectPosIncorrect == piece) return &r;
    return nullptr;
}

bool AnyShown(const std::vector<ItemSortInfo>& list) {
    for (const ItemSortInfo& r : list)
        if (r.rectPosIncorrect && r.rectPosIncorrect->activeSelf()) return true;
    return false;
}
