// A snapshot of one item's place and look, put back with SetInitStatus.
#pragma once
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/core/object.h"
#include "engine/ui/ui.h"

// Call SetData before SetInitStatus: the constructor stores only the rectangle, and restoring from
// the defaults would hide the item and give it a zero size. The pointers are not owned, so the
// objects must outlive the snapshot.
struct ItemMucBangInfo {
    engine::Object* rectItem = nullptr;
    engine::Object* rectParent = nullptr;
    int siblingIndex = 0;
    engine::Image* img = nullptr;
    DragItem* item = nullptr;
    bool isEnableDrag = false;
    bool isActive = false;
    bool rayCastTarget = false;
    float alpha = 1;
    engine::Vec2 anchorPos;
    float euler = 0;
    engine::Vec2 size;
    engine::Vec2 scale{1, 1};
    engine::SpriteRef spr;

    ItemMucBangInfo() = default;
    explicit ItemMucBangInfo(engine::Object* rect) : rectItem(rect) {}

    void SetData() {
        if (!rectItem) return;
        rectParent = rectItem->parent();
        isActive = rectItem->activeSelf();
        anchorPos = rectItem->anchoredPosition;
        euler = rectItem->localRotation;
        siblingIndex = rectItem->GetSiblingIndex();
        size = rectItem->size();
        scale = {rectItem->localScale.x, rectItem->localScale.y};
        img = rectItem->GetComponent<engine::Image>();
        if (img) {
            rayCastTarget = img->raycastTarget;
            alpha = img->alpha();
            spr = img->sprite;
        }
        item = rectItem->GetComponent<DragItem>();
        if (item) isEnableDrag = item->enableDrag;
    }

    void SetInitStatus() {
        if (!rectItem) return;
        rectItem->SetActive(isActive);
        // The parent comes first, since the anchored position and sibling index only mean
        // something under it.
        if (rectParent) rectItem->SetParent(rectParent, false);
        rectItem->anchoredPosition = anchorPos;
        rectItem->SetSiblingIndex(siblingIndex);
        rectItem->localRotation = euler;
        rectItem->setSize(size);
        rectItem->localScale = {scale.x, scale.y, 0};
        if (img) {
            img->raycastTarget = rayCastTarget;
            img->setAlpha(alpha);
            img->sprite = spr;
        }
        // Last on purpose: SetDrag writes the image's raycastTarget too, so for a drag item the
        // saved drag flag wins. With rayCastTarget true and isEnableDrag false, the image ends up
        // letting touches through.
        if (item) item->SetDrag(isEnableDrag);
    }
};
