#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

using namespace engine;

namespace sortkit {

Object* Layer(Object& parent, const std::string& name) {
    Object* o = Object::Create(name, &parent);
    o->sizeDelta = {kCanvasWidth, kCanvasHeight};
    return o;
}

Image* Decor(Object& parent, const std::string& name, SpriteRef sprite, Vec2 pos, Vec2 size, float rotation, Color tint) {
    Object* o = Object::Create(name, &parent);
    o->anchoredPosition = pos;
    o->sizeDelta = size;
    o->localRotation = rotation;
    Image* im = o->AddComponent<Image>();
    im->sprite = std::move(sprite);
    im->color = tint;
    im->raycastTarget = false;
    im->preserveAspect = im->sprite && !im->sprite->emoji.empty();
    return im;
}

Image* Fill(Object& parent, const std::string& name, Color color, Vec2 pos, Vec2 size) {
    return Decor(parent, name, nullptr, pos, size, 0, color);
}

SpriteRef Box(Color fill, Vec2 size, float radius, Color outline, float outlineWidth) {
    return sprites::RoundedRect(fill, size, radius, outline, outlineWidth);
}

SpriteRef Ball(Color fill, Vec2 size, Color outline, float outlineWidth) {
    return sprites::Shape(ShapeKind::Circle, fill, size, outline, outlineWidth);
}

SpriteRef Oval(Color fill, Vec2 size, Color outline, float outlineWidth) {
    return sprites::Shape(ShapeKind::Ellipse, fill, size, outline, outlineWidth);
}

SpriteRef Label(SpriteRef base, const std::string& text, Color color, float size) {
    return sprites::WithLabel(std::move(base), text, color, size);
}

ItemSortInfo AddRecord(const Layers& layers, const Piece& p, Object* slotParent) {
    Object* placeParent = slotParent ? slotParent : layers.slots;
    // The silhouette sits with the place it marks; under another place it shows with it.
    Object* outlineParent = slotParent ? slotParent : layers.outlines;
    Image* outline = Decor(*outlineParent, "outline_" + p.name, p.sprite, p.slot, p.size, p.slotRotation, kSilhouette);
    outline->gameObject()->localScale = {p.slotScale, p.slotScale, 1};
    if (slotParent) outline->gameObject()->SetAsFirstSibling();

    Image* slot = Decor(*placeParent, "slot_" + p.name, p.sprite, p.slot, p.size, p.slotRotation);
    slot->gameObject()->localScale = {p.slotScale, p.slotScale, 1};
    slot->gameObject()->SetActive(false);

    Object* o = Object::Create(p.name, layers.objects);
    o->anchoredPosition = p.start;
    o->sizeDelta = p.size;
    o->localRotation = p.startRotation;
    Image* im = o->AddComponent<Image>();
    im->sprite = p.sprite;
    im->preserveAspect = p.sprite && !p.sprite->emoji.empty();
    ItemSort* item = o->AddComponent<ItemSort>();
    item->rectTransform = o;
    item->img = im;
    item->enableDrag = false;

    ItemSortInfo r;
    r.rectPosCorrect = slot->gameObject();
    r.rectPosIncorrect = o;
    return r;
}

} // namespace sortkit
