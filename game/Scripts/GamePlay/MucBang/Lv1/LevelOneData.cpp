#include "Scripts/GamePlay/MucBang/Lv1/LevelOneData.h"

#include "Scripts/GamePlay/MucBang/Lv1/PizzaArt.h"

#include <cmath>

using engine::Vec3;

namespace {
// Where the cutter stands to cut along a line turned `deg` counter-clockwise from straight up:
// behind the pizza's centre, its wheel on the rim.
Vec3 CutterStop(float deg) {
    float r = deg * engine::kDeg2Rad;
    float d = PizzaArt::kCutterReach;
    return {std::sin(r) * d, -std::cos(r) * d, 0};
}
} // namespace

std::shared_ptr<LevelOneData> LevelOneData::Default() {
    auto d = std::make_shared<LevelOneData>();
    d->posPizzaChuaChinInThot = {0, 0, 0};
    d->posPizzaChinInThot = {0, 0, 0};
    d->posCanBot = {0, -560, 0};
    d->posPizzaChuaChinInLo = {0, -30, 0};
    d->posPizzaChinInPizza = {0, 0, 0};
    d->posOutTable = {1150, 450, 0};
    d->posLo = {0, 450, 0};
    d->posThotCatBang = {0, 60, 0};
    d->posThotLamBanh = {0, -150, 0};
    d->posDaoCatBanhOne = CutterStop(PizzaArt::kCutDeg[0]);
    d->posDaoCatBanhTwo = CutterStop(PizzaArt::kCutDeg[1]);
    d->posDaoCatBanhThree = CutterStop(PizzaArt::kCutDeg[2]);
    return d;
}
