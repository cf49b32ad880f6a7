/*
 * Takes one pan through its repair: OnChaNen counts rubs up to isChaDone, HideVun sets isSuaDone,
 * and SetInHop seats the pan and sets isDone. The methods do not test each other's flags, so the
 * caller keeps the order. The rub's fade and the seating move share _sq, and starting either kills
 * the other.
 */
#include "Scripts/GamePlay/SuaChua/lv4/ItemFramePhan.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"

using namespace engine;
using CleaningSteps::Distance;


void ItemFramePhan::OnChaNen(Object* dauCha) {
    if (_waitCha || _indexCha >= kRubs || !dauCha) return;
    if (Distance(gameObject(), dauCha) >= kRubRadius) return;
    _waitCha = true;
    _indexCha += 1;
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    // The target alpha follows the count: rub 3 fades to 0.6 and rub 5 to 1. _waitCha blocks
    // further rubs until this fade ends.
    if (imgDone) _sq->Append(tw::Fade(imgDone, _indexCha * 0.2f, kRubFade));
    else _sq->AppendInterval(kRubFade);
    Weak<ItemFramePhan> self(this);
    _sq->AppendCallback([self] {
        ItemFramePhan* p = self.get();
        if (!p) return;
        p->_waitCha = false;
        p->isChaDone = p->_indexCha >= kRubs;
    });
}

void ItemFramePhan::HideVun() {
    for (Image* v : imgVun)
        if (v) GameExtension::Hide(v);
    isSuaDone = true;
}

bool ItemFramePhan::IsInHop() const {
    return parentInHop && Distance(gameObject(), parentInHop) <= kInHopRadius;
}

void ItemFramePhan::SetInHop(std::function<void()> done) {
    if (!parentInHop) return;
    if (_sq) _sq->Kill();
    if (imgFrame) GameExtension::ChangeAlpha(imgFrame, 0);
    gameObject()->SetParent(parentInHop, true);
    Vec3 to = parentInHop->position();
    _sq = tw::Seq(this);
    _sq->Append(tw::Move(gameObject(), to, kSeatTime));
    Weak<ItemFramePhan> self(this);
    _sq->AppendCallback([self, done = std::move(done)] {
        ItemFramePhan* p = self.get();
        if (!p) return;
        p->isDone = true;
        if (done) done();
    });
}
