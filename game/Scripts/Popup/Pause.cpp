/*
 * Puts the given thumbnail into the dialog's picture, if one is bound.
 */
#include "Scripts/Popup/Pause.h"

void Pause::ShowView(engine::SpriteRef sprite) {
    if (imgLevel) imgLevel->sprite = std::move(sprite);
}
