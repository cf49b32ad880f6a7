// The pizza level's authored places: anchored positions (x, y) inside the parent named in each
// comment. The game scene hands one of these to GlobalDataManager::levelOneData.
#pragma once
#include "engine/core/math.h"

#include <memory>

struct LevelOneData {
    engine::Vec3 posPizzaChuaChinInThot;   // raw pizza, in the board
    engine::Vec3 posPizzaChinInThot;       // baked pizza and its cut animation, in the board
    engine::Vec3 posCanBot;                // rolling pin at the start, in the level
    engine::Vec3 posPizzaChuaChinInLo;     // raw pizza inside the oven
    engine::Vec3 posPizzaChinInPizza;      // baked-pizza animation, in the pizza
    engine::Vec3 posOutTable;              // the oven before it slides in, in the level
    engine::Vec3 posLo;                    // the oven on the table, in the level
    engine::Vec3 posThotCatBang;           // the board where the pizza is cut, in the level
    engine::Vec3 posThotLamBanh;           // the board where the dough is made, in the level
    engine::Vec3 posDaoCatBanhOne;         // the cutter's three stops, in the board
    engine::Vec3 posDaoCatBanhTwo;
    engine::Vec3 posDaoCatBanhThree;

    // Our table: the board in the middle, the oven above it, the cutter's stops on the rim
    // of the pizza so that each cut runs through its centre.
    static std::shared_ptr<LevelOneData> Default();
};
