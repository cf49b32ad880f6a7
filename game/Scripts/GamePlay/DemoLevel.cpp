/*
 * Runs a one-move level from its layout to its win. MakeTemplate stores the objects in the level's
 * fields with the tool's drag off, and ShowView binds the listeners and then turns drag on. From
 * there the tool's events lead: a release either flies it home or locks it, lands it on the plate
 * and reports the win. The callbacks hold the level weakly, so one that fires after the level is
 * gone does nothing.
 */
#include "Scripts/GamePlay/DemoLevel.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

Template DemoLevel::MakeTemplate() {
    return MakeLevelTemplate<DemoLevel>("DemoLevel", [](Object& root, DemoLevel& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        Image* bg = root.AddComponent<Image>();
        bg->color = Color::rgb(0xFFF3E0);
        bg->raycastTarget = false;

        lv.plate = Object::Create("Plate", &root);
        lv.plate->anchoredPosition = {0, 300};
        lv.plate->sizeDelta = {360, 360};
        Image* plateImg = lv.plate->AddComponent<Image>();
        plateImg->sprite = sprites::Emoji("🍽️", 256);
        plateImg->raycastTarget = false;

        lv.tool = AddDragItem<DragItem>(root, "Tool", sprites::Emoji("🍎", 256), {0, -450}, {220, 220});
        lv.tool->enableDrag = false;   // ShowView hands it to the finger

        Object* btn = Object::Create("BtnFeedback", &root);
        btn->anchoredPosition = {0, -800};
        btn->sizeDelta = {420, 130};
        Image* btnImg = btn->AddComponent<Image>();
        btnImg->sprite = sprites::WithLabel(sprites::RoundedRect(Color::rgb(0x42A5F5), {420, 130}, 40), "Flash + heart",
                                            Color::white());
        lv.btnFeedback = btn->AddComponent<Button>();
    });
}

void DemoLevel::ShowView() {
    tool->onDragItem.RemoveAllListeners();
    tool->onPointerUp.RemoveAllListeners();
    tool->onPointerDown.RemoveAllListeners();
    Weak<DemoLevel> self(this);
    tool->onDragItem.AddListener([self](bool b) { if (auto* l = self.get()) l->OnToolDrag(b); });
    tool->onPointerUp.AddListener([self] { if (auto* l = self.get()) l->OnToolUp(); });
    tool->onPointerDown.AddListener([self] {
        if (auto* l = self.get()) GameExtension::ShowTymWithCallBack(l, TypeTym::TymDo);
    });
    // SetDrag also turns the image's hit test back on; enableDrag alone would leave the tool deaf
    // to touches.
    tool->SetDrag(true);
    if (btnFeedback) _clickListener = btnFeedback->onClick.AddListener([self] { if (auto* l = self.get()) l->ShowFeedback(); });
}

void DemoLevel::OnDestroy() {
    if (btnFeedback && btnFeedback->isAlive()) btnFeedback->onClick.RemoveListener(_clickListener);
}

void DemoLevel::OnToolDrag(bool dragging) {
    // onDragItem(true) comes with every move, so the flag starts the looping sound once per drag.
    // DragItem::OnPointerUp ends the loop before OnToolUp runs.
    if (dragging && !_dragging) SoundManager::Instance()->PlayGameSound(Sound::lau, true);
    _dragging = dragging;
}

void DemoLevel::OnToolUp() {
    _dragging = false;
    Vec2 d = tool->gameObject()->canvasPosition() - plate->canvasPosition();
    // Exactly 150 still counts as a hit: an offset of (90, -120) has length 150 and lands.
    if (d.length() > kDropRadius) {
        tool->MoveItem(tool->AnchorPos(), tool->posInitAnChor);   // not on the plate: back home
        return;
    }
    ++_drops;
    // Locked before the flight, so the tool can't be caught midway and counted twice.
    tool->SetDrag(false);
    // The plate's anchored position serves as the target because both objects are children of the
    // root. The win follows 2 s after the 0.7 s flight.
    tool->MoveItem(tool->AnchorPos(), plate->anchoredPosition, [self = Weak<DemoLevel>(this)] {
        DemoLevel* l = self.get();
        if (!l) return;
        SoundManager::Instance()->PlayGameSound(Sound::hoan_thanh, false);
        l->ReportWinAfter(2.0f);
    });
}

void DemoLevel::ShowFeedback() {
    SoundManager::Instance()->PlaySoundAtPoint(Sound::TurnResult, -1);
    GameExtension::ShowFlashWithCallBack(this, [self = Weak<DemoLevel>(this)] {
        if (DemoLevel* l = self.get()) GameExtension::ShowTymWithCallBack(l, TypeTym::TymVo);
    });
}
