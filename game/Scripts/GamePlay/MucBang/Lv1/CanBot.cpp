/*
 * Swaps the pin's picture for a random one from sprCan whenever a drag moves it to a spot inside
 * the square.
 */
#include "Scripts/GamePlay/MucBang/Lv1/CanBot.h"

#include "engine/random/random.h"

void CanBot::OnDrag(engine::PointerEventData& e) {
    DragItem::OnDrag(e);
    engine::Vec2 p = AnchorPos();
    if (p == pos) return;
    pos = p;
    if (!InsideRollSquare(p) || !imgCan || sprCan.empty()) return;
    imgCan->sprite = sprCan[static_cast<size_t>(engine::random::range(0, static_cast<int>(sprCan.size())))];
}
