/*
 * Runs the bedroom cleaning as a chain in which each step's completion starts the next, from
 * clearing the bed to reporting the win. _steps holds the current step, and the take-away, litter
 * and put-in-place callbacks test it so that a step can't finish twice. The lists itemBed and
 * khungGiuong serve both halves of the level: TakeAway empties them, then Rebuild binds the same
 * objects afresh and PutInPlace sorts them. Callbacks hold the level weakly and do nothing once it
 * is gone.
 */
#include "Scripts/GamePlay/Clean/lv1/CleanRoom.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/render/sprite.h"

#include <cmath>

using namespace engine;
using namespace CleaningSteps;

namespace {
// Flat distance in world units from the start point TakeAway recorded; z is ignored. A thing moved
// by 1.2 and 1.0 gives about 1.56 and passes kTakeAway, while 1.0 and 1.0 gives about 1.41 and
// doesn't. A record without an object measures 0, so it never counts as away.
float FromStart(const ItemSortInfo& r) {
    if (!r.rectPosIncorrect) return 0;
    Vec3 p = r.rectPosIncorrect->position();
    return std::hypot(p.x - r.posRectPosIncorrectInit.x, p.y - r.posRectPosIncorrectInit.y);
}
} // namespace


// 1. Clear the bed.
void CleanRoom::ShowView() {
    // Neither dirt layer may take input while the bed is being cleared; each one's own step begins
    // it later.
    SetInput(scBanSan, false);
    SetInput(scBanGamGiuong, false);
    _floor.bar = _underBed.bar = bar();
    // Both erasing steps end by the same rule: the test is strict, so a release at exactly 0.9
    // isn't enough.
    for (ScratchSurfaceStep* s : {&_floor, &_underBed}) {
        s->threshold = kDoneAbove;
        s->test = PassTest::Greater;
        s->fillOnRelease = true;
    }
    _steps.Enter(1);
    TakeAway(&itemBed, &CleanRoom::DoKhungGiuong, 1);
}

// Every object of the list carried at least kTakeAway from where it lay flies out of the room;
// once all of them are away, the next step starts (once).
void CleanRoom::TakeAway(std::vector<ItemSortInfo>* list, void (CleanRoom::*next)(), int stepDone) {
    // The listeners keep the list's address and the object, not a reference to the record, and
    // look the record up on each release. The list is a member of the level, so its address may be
    // used only after w.get() has succeeded.
    Weak<CleanRoom> w(this);
    for (ItemSortInfo& r : *list) {
        ItemSort* s = r.itemSort();
        if (!s) continue;
        s->SetDrag(true);
        Vec3 p = r.rectPosIncorrect->position();
        r.posRectPosIncorrectInit = {p.x, p.y};
        Object* o = r.rectPosIncorrect;
        s->onPointerUp.AddListener([w, list, o, next, stepDone] {
            CleanRoom* l = w.get();
            // The listener stays attached after its step is over; this test makes it idle from
            // then on.
            if (!l || !l->_steps.Is(stepDone)) return;
            ItemSortInfo* q = FindSortInfo(*list, o);
            if (!q || !(FromStart(*q) >= kTakeAway)) return;
            q->itemSort()->SetDrag(false);   // on its way out
            GameExtension::MoveItemOut(q->itemSort(), [w, list, next, stepDone] {
                CleanRoom* m = w.get();
                if (!m || !m->_steps.Is(stepDone)) return;
                for (const ItemSortInfo& x : *list)
                    if (!(FromStart(x) >= kTakeAway)) return;
                // Advancing comes before next() so that only one landing gets through. If the last
                // two things are in flight together, the first to land finds both beyond 1.5 and
                // advances; the second then fails the Is test above. The step number must have
                // moved on anyway, since the frame's listeners work only while it is 2.
                m->_steps.Advance(stepDone);
                (m->*next)();
            });
        });
    }
}

// 2. Take the frame apart.
void CleanRoom::DoKhungGiuong() { TakeAway(&khungGiuong, &CleanRoom::NhatRac, 2); }

// 3. The bin comes in; the rubbish goes into it once the lid is open.
void CleanRoom::NhatRac() {
    Weak<CleanRoom> w(this);
    BringBinIn(this, trash, posThungRac, [w] { if (CleanRoom* x = w.get()) x->OpenTrashDone(); });
}

void CleanRoom::OpenTrashDone() {
    Weak<CleanRoom> w(this);
    BindLitterToBin(this, rac, trash, kRubbishRadius, [w] {
        CleanRoom* x = w.get();
        // Only the call that moves the order on from 3 continues; a repeated completion stops
        // here, so the vacuum step can't be started twice.
        if (!x || !x->_steps.Advance(3)) return;
        x->UseMayHutBui();
        GameExtension::MoveItemOut(x->trash);
    });
}

// 4. Vacuum the floor.
void CleanRoom::UseMayHutBui() {
    Weak<CleanRoom> w(this);
    InitBanSan([w] { if (CleanRoom* l = w.get()) l->UseChoiLau(); }, 2);
}

// The float is unnamed and has no effect: the values handed to Begin are fixed here, so changing
// the 2 that UseMayHutBui passes alters nothing. InitBanGamGiuong treats its 2.5 the same way.
void CleanRoom::InitBanSan(std::function<void()> done, float) {
    if (scBanSan) scBanSan->gameObject()->SetActive(true);
    _floor.Begin(this, scBanSan, mayHutBui ? mayHutBui->dauTool : nullptr, {2, 1}, std::move(done));
}

void CleanRoom::OnPauseQuet(RubfoilManager* obj, float progress, std::function<void()> done) {
    // Any layer other than the one under the bed counts as the floor.
    ScratchSurfaceStep& s = obj == scBanGamGiuong ? _underBed : _floor;
    (void)done;   // the step keeps the completion it was begun with
    s.OnPause(obj, progress);
}

void CleanRoom::OnProgress(float progress) { bar().SetFill(progress); }

// 5. Mop under the bed.
void CleanRoom::UseChoiLau() {
    _steps.Enter(5);
    Weak<CleanRoom> w(this);
    // The dirt under the bed is begun from the fly-out's callback, so the mop can't erase until
    // the vacuum cleaner has left.
    GameExtension::MoveItemOut(mayHutBui, [w] {
        CleanRoom* l = w.get();
        if (!l) return;
        l->InitBanGamGiuong([w] { if (CleanRoom* x = w.get()) x->LapKhungGiuong(); }, 2.5f);
    });
}

void CleanRoom::InitBanGamGiuong(std::function<void()> done, float) {
    _underBed.Begin(this, scBanGamGiuong, choiLauNha ? choiLauNha->dauTool : nullptr, {2.5f, 1}, std::move(done));
}

void CleanRoom::ItemDown(ItemSortInfo& info) {
    // Drawing follows tree order, so the last sibling lies on top of the other pieces while it is
    // dragged.
    if (info.rectPosIncorrect) info.rectPosIncorrect->SetAsLastSibling();
}

// The objects come back among the clutter and are put in their places one by one.
void CleanRoom::Rebuild(std::vector<ItemSortInfo>* list, std::vector<Object*>* spots, bool frame) {
    Weak<CleanRoom> w(this);
    for (ItemSortInfo& r : *list) {
        ItemSort* s = r.itemSort();
        if (!s) continue;
        // Drops the listeners from the taking apart. It must come before the AddListener calls
        // below, or the new ones would go too.
        ClearEvents(s);
        // Makes the piece count as still to be placed: PutInPlace ignores inactive pieces, and its
        // step ends when AnyShown finds none left in the list.
        r.rectPosIncorrect->SetActive(true);
        // An id outside the list gives no spot instead of reading past the end: with three spots,
        // id 2 takes the last, while 3 or -1 takes none. Such a piece is only made draggable where
        // it is.
        Object* spot = r.id >= 0 && r.id < static_cast<int>(spots->size()) ? (*spots)[static_cast<size_t>(r.id)] : nullptr;
        if (spot) r.MoveItemSort(spot);
        else s->SetDrag(true);
        Object* o = r.rectPosIncorrect;
        auto find = [list, o] { return FindSortInfo(*list, o); };
        s->onPointerDown.AddListener([w, find] {
            CleanRoom* l = w.get();
            if (ItemSortInfo* q = l ? find() : nullptr) l->ItemDown(*q);
        });
        s->onPointerUp.AddListener([w, find, frame] {
            CleanRoom* l = w.get();
            ItemSortInfo* q = l ? find() : nullptr;
            if (!q) return;
            if (frame) l->ItemKhungUp(*q, q->itemSort());
            else l->ItemBedUp(*q, q->itemSort());
        });
    }
}

// 6. Put the frame back together.
void CleanRoom::LapKhungGiuong() {
    _steps.Enter(6);
    Weak<CleanRoom> w(this);
    GameExtension::MoveItemOut(choiLauNha, [w] {
        if (CleanRoom* l = w.get()) l->Rebuild(&l->khungGiuong, &l->khungLonXon, true);
    });
}

void CleanRoom::ItemKhungUp(ItemSortInfo& info, ItemSort* itemSort) {
    PutInPlace(info, itemSort, &khungGiuong, &CleanRoom::XepItemBed, 6);
}

// A piece released near its place snaps in; once the last of the list is in, while that step is
// still on, the next starts.
void CleanRoom::PutInPlace(ItemSortInfo& info, ItemSort* itemSort, std::vector<ItemSortInfo>* list,
                           void (CleanRoom::*next)(), int stepNow) {
    // A piece already put away is hidden, and a stray release of it must not place it again.
    if (!info.rectPosIncorrect->activeSelf()) return;
    // 0.5 world units is 96 canvas units at 192 to the unit. A piece dropped farther off stays in
    // play.
    if (!(info.DistanceToSlot() <= kSortRadius)) return itemSort->ResetAngleItemSort();
    itemSort->SetDrag(false);   // snapping in
    Weak<CleanRoom> w(this);
    info.SetItemSortDone([w, list, next, stepNow] {
        CleanRoom* l = w.get();
        // Runs after each piece has snapped in, and only the last finds nothing shown. Is suffices
        // here in place of Advance, because both possible next methods, XepItemBed and Finale,
        // enter their own step first, which turns away any later call.
        if (!l || !l->_steps.Is(stepNow) || AnyShown(*list)) return;
        (l->*next)();
    });
}

// 7. Remake the bed.
void CleanRoom::XepItemBed() {
    _steps.Enter(7);
    Rebuild(&itemBed, &itemBedLonXon, false);
}

void CleanRoom::ItemBedUp(ItemSortInfo& info, ItemSort* itemSort) {
    PutInPlace(info, itemSort, &itemBed, &CleanRoom::Finale, 7);
}

void CleanRoom::Finale() {
    _steps.Enter(8);
    if (lapLanh) lapLanh->gameObject()->SetActive(true);
    Sfx()->PlayGameSound(Sound::hoan_thanh, false);
    // A sequence left from an earlier call is stopped first, so that two can't both report the
    // win. The two seconds leave the sparkle and the fanfare time to be noticed.
    if (_sq) _sq->Kill();
    Weak<CleanRoom> w(this);
    _sq = tw::Seq(this);
    _sq->AppendInterval(2.0f)->AppendCallback([w] { if (CleanRoom* l = w.get()) l->ReportWin(); });
}

void CleanRoom::SetDataItemBed(Object* bin) { SetDataSortList(itemBed, bin); }
void CleanRoom::SetDataKhungGiuong(Object* bin) { SetDataSortList(khungGiuong, bin); }
void CleanRoom::SetDataRac(Object* bin) { SetDataSortList(rac, bin); }
