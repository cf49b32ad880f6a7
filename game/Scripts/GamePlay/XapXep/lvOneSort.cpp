/*
 * Runs a sorting level whose pieces are dealt to shuffled start places and whose win comes from
 * shutting a drawer. ShowView stores the start positions and, a frame later, SetUp deals them and
 * binds the drag callbacks. A drop goes through ItemUp, which refuses the piece or finishes it and
 * ends in CheckDone. The button takes its own path through KeoNganKeo and MoveDrawer, and depends
 * on the drops only through the count of unsorted pieces.
 */
#include "Scripts/GamePlay/XapXep/lvOneSort.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/XapXep/SortLevelCommon.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

using namespace engine;

void lvOneSort::Start() {
    if (!btnNganKeo) return;
    btnNganKeo->onClick.AddListener([self = Weak<lvOneSort>(this)] { if (lvOneSort* l = self.get()) l->KeoNganKeo(); });
}

void lvOneSort::ShowView() {
    // Rec indexes up to 29 without a check, so 30 records are needed; with fewer, nothing is dealt
    // or bound.
    if (!sortlevel::CheckRecords("lvOneSort", itemSortInfos, kMinRecords)) return;
    for (ItemSortInfo& r : itemSortInfos) {
        Vec3 p = r.rectPosIncorrect->position();
        r.posRectPosIncorrectInit = {p.x, p.y};
    }
    GameExtension::WaitNewFrame(this, [this] { SetUp(); });
}

void lvOneSort::SetUp() {
    // The deal below sets absolute positions, so the drawer must already be shut: a piece dealt
    // into a drawer standing elsewhere would travel with a wrong offset.
    nganKeo->anchoredPosition = posNganKeoDong.xy();
    GameExtension::Hide(posNhan);
    GameExtension::Hide(posNapkemchekd);
    std::vector<int> pool;
    for (const ItemSortInfo& r : itemSortInfos)
        if (r.rectPosIncorrect->activeSelf()) pool.push_back(r.id);
    for (size_t i = 0; i < itemSortInfos.size(); ++i) {
        ItemSortInfo& r = itemSortInfos[i];
        Object* o = r.rectPosIncorrect;
        o->SetParent(lonxon, true);
        r.rectPosCorrect->SetActive(false);
        // Only active objects were dealt a place; one the template left hidden keeps its own.
        if (!pool.empty()) {
            // k names the start place, not the piece: if record 3 draws 17, piece 3 goes into the
            // drawer and piece 17 gets another place. Erasing each draw keeps two pieces from
            // sharing one.
            int at = random::range(0, static_cast<int>(pool.size()));
            int k = pool[static_cast<size_t>(at)];
            if (k == static_cast<int>(IdItemSortLv1::but4) || k == static_cast<int>(IdItemSortLv1::but5)) {
                o->SetParent(nganKeo, true);
            } else if (k == static_cast<int>(IdItemSortLv1::Tree)) {
                o->SetParent(bg, true);
                o->SetAsFirstSibling();
            }
            Vec2 at2 = itemSortInfos[static_cast<size_t>(k)].posRectPosIncorrectInit;
            o->setPosition({at2.x, at2.y, 0});
            pool.erase(pool.begin() + at);
        }
        ItemSort* item = r.itemSort();
        item->SetDrag(true);
        sortlevel::Bind(this, item, [this, i] { ItemUp(itemSortInfos[i], itemSortInfos[i].itemSort()); },
                        [this, i] { ItemDown(itemSortInfos[i]); });
    }
    GameExtension::ChangeAlpha(imgGuongNapPhan, 1);
    GameExtension::Hide(imgNapPhan);
}

void lvOneSort::ItemDown(ItemSortInfo& r) {
    r.rectPosIncorrect->SetParent(lonxon, true);
    r.rectPosIncorrect->SetAsLastSibling();
}

void lvOneSort::ItemUp(ItemSortInfo& r, ItemSort* item) {
    const int id = r.id;
    Weak<lvOneSort> self(this);
    // The lid is measured against the jar's movable object, wherever that lies, not against a
    // slot. Too far from it, the lid falls through to the ordinary slot test below; the ring works
    // the same way.
    if (id == static_cast<int>(IdItemSortLv1::napKemChekd) &&
        WithinSortDistance(r.rectPosIncorrect, Rec(IdItemSortLv1::kemchekd).rectPosIncorrect)) {
        r.SetItemSortDone([self] {
            if (lvOneSort* l = self.get()) {
                GameExtension::Show(l->posNapkemchekd);
                l->CheckDone();
            }
        });
        return;
    }
    if (id == static_cast<int>(IdItemSortLv1::nhan) &&
        WithinSortDistance(r.rectPosIncorrect, Rec(IdItemSortLv1::hopnhan).rectPosIncorrect)) {
        r.SetItemSortDone([self] {
            if (lvOneSort* l = self.get()) {
                GameExtension::Show(l->posNhan);
                l->CheckDone();
            }
        });
        return;
    }
    // A stand counts as missing while its loose object is active. Testing this before the slot
    // means earring 24 is refused even right on its slot until stand 23 is placed.
    if ((id == static_cast<int>(IdItemSortLv1::bong) && Rec(IdItemSortLv1::khungdebong).rectPosIncorrect->activeSelf()) ||
        (id == static_cast<int>(IdItemSortLv1::bong1) && Rec(IdItemSortLv1::khungdebong1).rectPosIncorrect->activeSelf())) {
        item->ResetAngleItemSort();   // its stand isn't up yet
        return;
    }
    if (!r.IsNearSlot()) {
        item->ResetAngleItemSort();
        return;
    }
    r.SetItemSortDone([self, id] {
        lvOneSort* l = self.get();
        if (!l) return;
        if (id == static_cast<int>(IdItemSortLv1::MutInHopPhan)) {
            GameExtension::ChangeAlpha(l->imgGuongNapPhan, 0);
            GameExtension::Show(l->imgNapPhan);
        }
        l->CheckDone();
    });
}

void lvOneSort::CheckDone() {
    sortlevel::LogCountSorted(itemSortInfos);
    SoundManager::Instance()->PlayGameSound(Sound::dat_do, false);
}

void lvOneSort::KeoNganKeo() {
    if (!nganKeo) return;
    // With the template's closed y of -225, a drawer at -225.1 counts as closed and one at -226 as
    // open.
    const bool closed = Vec2::Distance(nganKeo->anchoredPosition, posNganKeoDong.xy()) <= kDrawerClosedRadius;
    if (closed) {
        MoveDrawer(posNganKeoMo, false);
        return;
    }
    // Open (or on its way) with things still out: the press is ignored. The move under way is
    // left running, so a press while the drawer opens never stops it half-way.
    if (CountNotSorted(itemSortInfos) > 0) return;
    MoveDrawer(posNganKeoDong, true);
}

void lvOneSort::MoveDrawer(Vec3 to, bool winWhenShut) {
    // Two sequences must not drive the same anchor, so the old one is stopped first. The duration
    // is fixed: shutting from y -315 takes the same second as from -405.
    if (_sqLv) _sqLv->Kill();
    SoundManager::Instance()->PlayGameSound(Sound::mo_ngan_keo, false);
    _sqLv = tw::Seq(this);
    _sqLv->Append(tw::AnchorPos(nganKeo, to.xy(), kDrawerTime));
    // Queued behind the tween, so the win is reported when the drawer arrives, not at the press.
    if (winWhenShut) _sqLv->AppendCallback([this] { ReportWin(); });
}

void lvOneSort::SetPosData() {
    if (nganKeo) nganKeo->anchoredPosition = posNganKeoDong.xy();
    sortlevel::SetPosData(itemSortInfos);
}

void lvOneSort::OpenNganKeo(Vec3 pos) {
    // Leaves _sqLv alone, so a move under way is not stopped.
    if (nganKeo) nganKeo->anchoredPosition = pos.xy();
}

void lvOneSort::POsNganKeo() {
    if (!nganKeo) return;
    log::info("lvOneSort drawer at (" + std::to_string(nganKeo->anchoredPosition.x) + ", " +
              std::to_string(nganKeo->anchoredPosition.y) + ")");
}
