// The shrimp level's authored data: the claws' three poses, the looks of every part raw,
// cooked and peeled, and where each piece goes at each step. All positions are anchored
// positions in the parent the level puts the object under at that moment.
#pragma once
#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <memory>

struct LevelTwoData {
    engine::Vec2 posCangTraiSong, posCangTraiLuoc, posCangTraiChin;   // left claw: raw, boiling, cooked
    engine::Vec2 posCangPhaisong, posCangPhaiLuoc, posCangPhaiChin;   // right claw
    float angleCangTraiSong = 0, angleCangTraiLuoc = 0, angleCangTraiChin = 0;   // degrees about z
    float angleCangPhaiSong = 0, angleCangPhaiLuoc = 0, angleCangPhaiChin = 0;

    engine::SpriteRef sprHeadSong, sprDuoiSong, sprCangLeftSong, sprCangRightSong, sprLegRightSong, sprLegLeftSong;
    engine::SpriteRef sprHeadChin, sprDuoiChin, sprCangLeftChin, sprCangRightChin, sprLegRightChin, sprLegLeftChin;
    engine::SpriteRef sprThitCangLeft, sprThitCangRight, sprThitThan;   // peeled claws and tail

    engine::Vec2 posRuaTom;          // the shrimp in the wash basin
    engine::Vec2 posBanChaiInit;     // the brush at the start
    engine::Vec2 posBonRua;          // the wash basin
    engine::Vec2 posTomOutDia;       // where the shrimp waits before it slides onto a plate
    engine::Vec2 posTomInDia;        // the shrimp on the raw plate
    engine::Vec2 posDiaNotBep;       // a plate's place on the table
    engine::Vec2 posOutTable;        // off the table, where pieces slide in from
    engine::Vec2 posDiaUnderBep;     // the raw plate beside the stove
    engine::Vec2 posDiaTomMucBang;   // not read
    engine::Vec2 posTomInDiaBoc;     // the shrimp on the serving plate
    engine::Vec2 posTomInBep;        // the shrimp in the pot
    engine::Vec2 posBep;             // the stove
    engine::Vec2 posTomInKep;        // the shrimp held by the tongs
    engine::Vec2 posKepInit;         // the tongs at rest
    engine::Vec2 posKepTomNoi;       // the tongs reaching into the pot
    engine::Vec2 posKepGapTomRaNoi;  // the tongs lifting the shrimp out
    engine::Vec2 posTomInThot;       // the shrimp on the cutting board
    engine::Vec2 posThot;            // the cutting board

    // The data our shrimp template is laid out for (a new copy each call).
    static std::shared_ptr<LevelTwoData> Authored();
};
