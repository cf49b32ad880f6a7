#include "Scripts/GamePlay/PopupAdSpace.h"

#include "Scripts/PopupManager/PopupManager.h"

#include "engine/core/world.h"
#include "engine/sdk/ads_common/ad_sim.h"

#include <algorithm>

using namespace engine;
namespace ads = engine::sdk::ads;

float PopupAdSpace::adTop() const {
    // Only an ad on screen takes room: with no fill the networks never show one, and a panel
    // kept clear of an empty place would hang over a blank lower half.
    float top = -kCanvasHeight / 2;
    for (const ads::AdView* v : ads::views::visible())
        if (v->format == ads::AdFormat::MRec) {
            Rect r = ads::views::canvasRect(*v);
            if (r.y < 0) top = std::max(top, r.y + r.h);   // one at the top of the screen leaves the middle free
        }
    return top;
}

void PopupAdSpace::LateUpdate() {
    if (PopupManager::IsAllPopupOff()) return;
    const float floor = adTop() + margin;
    const float ceiling = kCanvasHeight / 2 - margin - titleOverhang;
    for (const Weak<BaseUIPopup>& w : PopupManager::POPUPS) {
        BaseUIPopup* p = w.get();
        AnimPopup* anim = p ? p->animPopup : nullptr;
        Object* content = anim ? anim->content : nullptr;
        if (!content || !p->gameObject()->activeSelf()) continue;
        auto [it, fresh] = _authored.try_emplace(content);
        Authored& a = it->second;
        if (fresh) a = {content->anchoredPosition.y, anim->startSize, anim->middleSize, anim->endSize};
        const float h = content->size().y;
        const float room = ceiling - floor;
        const float half = h / 2;
        const bool fitsAsAuthored = a.y - half >= floor && a.y + half <= ceiling;
        const float f = fitsAsAuthored || h <= 0 ? 1.0f : std::min(1.0f, room / h);
        content->anchoredPosition.y = fitsAsAuthored ? a.y : (floor + ceiling) / 2;
        anim->startSize = a.startSize * f;
        anim->middleSize = a.middleSize * f;
        anim->endSize = a.endSize * f;
        // An open popup at rest takes its new size at once; one still opening gets it at the end.
        if (!(anim->mainSequence && anim->mainSequence->IsActive()) && content->localScale.x != anim->endSize)
            content->localScale = {anim->endSize, anim->endSize, 1};
    }
}
