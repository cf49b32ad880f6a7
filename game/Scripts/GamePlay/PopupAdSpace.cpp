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

void PopupAdSpace::place(AnimPopup& anim) {
    Object* content = anim.content;
    if (!content) return;
    auto [it, fresh] = _authored.try_emplace(content);
    Authored& a = it->second;
    if (fresh) a = {content->anchoredPosition.y, anim.startSize, anim.middleSize, anim.endSize};
    const float floor = adTop() + margin;
    const float ceiling = kCanvasHeight / 2 - margin - titleOverhang;
    const float h = content->size().y;
    const float half = h / 2;
    const bool fitsAsAuthored = a.y - half >= floor && a.y + half <= ceiling;
    const float f = fitsAsAuthored || h <= 0 ? 1.0f : std::min(1.0f, (ceiling - floor) / h);
    content->anchoredPosition.y = fitsAsAuthored ? a.y : (floor + ceiling) / 2;
    anim.startSize = a.startSize * f;
    anim.middleSize = a.middleSize * f;
    anim.endSize = a.endSize * f;
}

void PopupAdSpace::PlaceForOpening(AnimPopup& popup) { place(popup); }

void PopupAdSpace::LateUpdate() {
    if (PopupManager::IsAllPopupOff()) return;
    for (const Weak<BaseUIPopup>& w : PopupManager::POPUPS) {
        BaseUIPopup* p = w.get();
        AnimPopup* anim = p ? p->animPopup : nullptr;
        if (!anim || !anim->content || !p->gameObject()->activeSelf()) continue;
        // Opening or closing, the panel keeps the place it was given before it opened: the ad
        // hides as soon as a close starts, and the panel must not jump back to the middle.
        if (anim->isAnimating() || anim->isClosing()) continue;
        place(*anim);
        if (anim->content->localScale.x != anim->endSize)
            anim->content->localScale = {anim->endSize, anim->endSize, 1};
    }
}
