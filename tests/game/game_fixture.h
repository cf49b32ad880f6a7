// A game scene in miniature: a GlobalDataManager with a small catalogue and a full-screen
// canvas, the game's sounds registered, and a recording audio device.
#pragma once
#include "harness/finger.h"
#include "harness/fixture.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Sounds/SoundSynthTable.h"

#include <memory>

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameSounds();
        rec = std::make_unique<harness::Recorder>();
        engine::Object* scene = engine::Object::Create("GameScene");
        canvas = engine::Object::Create("Canvas", scene);
        canvas->sizeDelta = {engine::kCanvasWidth, engine::kCanvasHeight};
        gdm = scene->AddComponent<GlobalDataManager>();
        gdm->canvas = canvas;
        gdm->levelData = Catalogue({2, 1});
    }
    void TearDown() override {
        rec.reset();
        EngineTest::TearDown();
    }
    // Groups of the given sizes; entry i has level i and price i.
    static std::shared_ptr<LevelData> Catalogue(std::initializer_list<int> groupSizes) {
        auto d = std::make_shared<LevelData>();
        int level = 0;
        for (int n : groupSizes) {
            LevelGroupInfo g;
            for (int i = 0; i < n; ++i, ++level) g.levelGroup.push_back(ItemLevelData{level, level, nullptr, {}});
            d->levels.push_back(g);
        }
        return d;
    }
    GameModel& model() { return Singleton<GameModel>::Instance(); }

    std::unique_ptr<harness::Recorder> rec;
    engine::Object* canvas = nullptr;
    GlobalDataManager* gdm = nullptr;
};
