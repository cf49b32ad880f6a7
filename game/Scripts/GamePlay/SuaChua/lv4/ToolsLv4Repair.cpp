/*
 * ToolLv4Tilt handles press and release from two angles and an optional loop sound, which the
 * subclass constructors adjust where the defaults do not fit. LoGel stands apart: it has no
 * release handler here, and its picture changes only through SetMo and SetDong.
 */
#include "Scripts/GamePlay/SuaChua/lv4/ToolsLv4Repair.h"

#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

void ToolLv4Tilt::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    RotateOnDrag({0, 0, downAngle_});
    if (loopSound_) SoundManager::Instance()->PlayGameSound(loopSound_, true);
}

void ToolLv4Tilt::OnPointerUp(PointerEventData& e) {
    DragItem::OnPointerUp(e);
    RotateOnDrag({0, 0, upAngle_});
    // OffSound is given no name, so a silent tool skips it and leaves other sounds alone.
    if (loopSound_) SoundManager::Instance()->OffSound();
}

ChoiChai::ChoiChai() {
    downAngle_ = -90;
    upAngle_ = -125;
    loopSound_ = Sound::cha;
}

BongNgoay::BongNgoay() { loopSound_ = Sound::cha; }

BanChaiDanhRang::BanChaiDanhRang() { loopSound_ = Sound::chaidanhrang; }

BinhNuocRua::BinhNuocRua() { loopSound_ = Sound::spray; }

QueNen::QueNen() {
    downAngle_ = 40;
    loopSound_ = Sound::tieng_xi;
}

void LoGel::OnPointerDown(PointerEventData& e) {
    DragItem::OnPointerDown(e);
    RotateOnDrag({0, 0, -15});
}

void LoGel::SetMo() {
    SoundManager::Instance()->PlayGameSound(Sound::bopgel, false);
    if (imgGel) imgGel->sprite = sprMo;
}

void LoGel::SetDong() {
    if (imgGel) imgGel->sprite = sprDong;
}
