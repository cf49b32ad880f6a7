// The end of every cooking level: each piece of the dish fed to the girl with the finger, and
// the meal reporting exactly one win, which stays one.
#pragma once
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/MucBang/BgMucBang.h"
#include "harness/finger.h"
#include "harness/fixture.h"

#include "engine/signal/signal.h"

#include <gtest/gtest.h>
#include <vector>

inline void FeedEveryPieceForOneWin(harness::Finger& finger, BgMucBang* meal, const std::vector<FoodMuc*>& pieces) {
    int wins = 0;
    engine::Signals::Get<ResultGameSignals>().AddListener(&wins, [&wins](ResultPlay r) { wins += r == ResultPlay::Win; });
    for (FoodMuc* p : pieces) {
        finger.press(p).moveTo(meal->miengGirl, 0.3).release();
        EXPECT_FALSE(p->IsActive()) << p->gameObject()->name;
        engine::Runtime::StepSeconds(3);
    }
    engine::Runtime::StepSeconds(2.5);
    EXPECT_EQ(wins, 1);
    engine::Runtime::StepSeconds(3);
    EXPECT_EQ(wins, 1);
    engine::Signals::Get<ResultGameSignals>().RemoveListener(&wins);
}
