/*
 * Builds the scene objects behind a sorting record and returns the record that links them.
 * AddLayers comes first, as AddRecord by default hangs its silhouette, hidden place and draggable
 * under those layers; AddStowed takes its parents directly and makes no silhouette. Draggables
 * leave here with dragging off, and the level's set-up turns it on.
 */
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"

using namespace engine;

namespace sortkit {

using scenekit::Decor;

Layers AddLayers(Object& root, const std::string& objects) {
    Layers l;
    l.outlines = scenekit::Layer(root, "Outlines");
    l.slots = scenekit::Layer(root, "Slots");
    l.objects = scenekit::Layer(root, objects);
    return l;
}

ItemSortInfo AddRecord(const Layers& layers, const Piece& p, Object* slotParent) {
    Object* placeParent = slotParent ? slotParent : layers.slots;
    // The silhouette sits with the place it marks; under another place it shows with it.
    Object* outlineParent = slotParent ? slotParent : layers.outlines;
    Image* outline = Decor(*outlineParent, "outline_" + p.name, p.sprite, p.slot, p.size, p.slotRotation, kSilhouette);
    outline->gameObject()->localScale = {p.slotScale, p.slotScale, 1};
    // Moved to the start of the sibling list so that the silhouette draws behind whatever the
    // parent place already holds.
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
    // Emoji pictures keep their proportions; the sprite is tested for null before its emoji is
    // read.
    im->preserveAspect = p.sprite && !p.sprite->emoji.empty();
    ItemSort* item = o->AddComponent<ItemSort>();
    item->rectTransform = o;
    item->img = im;
    item->enableDrag = false;

    // The id isn't set here: SetPosData gives it from the list order, while AddStowed takes it
    // from its caller.
    ItemSortInfo r;
    r.rectPosCorrect = slot->gameObject();
    r.rectPosIncorrect = o;
    return r;
}

ItemSortInfo AddStowed(Object& objects, Object& home, const Stowed& s, int id) {
    // Only the width is tested, so a slotSize with x = 0 falls back to the object's size whatever
    // its height.
    const Vec2 slotSize = s.slotSize.x > 0 ? s.slotSize : s.size;
    Image* place = Decor(home, s.slotName.empty() ? s.name : s.slotName, s.slotSprite ? s.slotSprite : s.sprite, s.slot,
                         slotSize, s.slotRotation);
    place->gameObject()->localScale = {s.slotScale, s.slotScale, 1};
    place->gameObject()->SetActive(false);
    ItemSort* piece = AddDragItem<ItemSort>(objects, s.name, s.sprite, s.start, s.size);
    piece->gameObject()->localRotation = s.rotation;
    piece->enableDrag = false;
    ItemSortInfo r;
    r.id = id;
    r.rectPosCorrect = place->gameObject();
    r.rectPosIncorrect = piece->gameObject();
    return r;
}

} // namespace sortkit
