// A game scene with a catalogue of three levels and the popup layer; advertisements are
// answered by hand and analytics events are kept.
#pragma once
#include "harness/finger.h"
#include "harness/fixture.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Extension/MonoSingleton.h"
#include "Scripts/Popup/StoreData.h"
#include "Scripts/PopupManager/PopupBridge.h"
#include "Scripts/PopupManager/PopupLayer.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/Sounds/SoundSynthTable.h"

#include "engine/signal/signal.h"

#include <functional>
#include <string>
#include <vector>

class PopupTest : public EngineTest {
protected:
    struct Event {
        std::string name;
        PopupBridge::Params params;
    };
    struct Rewarded {
        std::function<void(bool)> done;
        std::string where;
    };

    void SetUp() override {
        EngineTest::SetUp();
        engine::Signals::ClearAll();
        Singleton<GameModel>::ResetForTests();
        static const bool sounds = (RegisterGameSounds(), true);   // the clip registry outlives resets
        (void)sounds;
        PopupBridge::SetHooks({
            [this](std::function<void(bool)> done, const std::string& where) { rewarded.push_back({std::move(done), where}); },
            [this](bool visible) { mrecVisible = visible; ++mrecCalls; },
            [this](const std::string& name, const PopupBridge::Params& p) { events.push_back({name, p}); },
        });
        engine::Signals::Get<ShowInterSignals>().AddListener(this, [this] { ++interChances; });

        engine::Object* data = engine::Object::Create("GlobalDataManager");
        auto* g = data->AddComponent<GlobalDataManager>();
        g->levelData = std::make_shared<LevelData>();
        LevelGroupInfo group;
        for (int i = 0; i < kLevels; ++i) {
            ItemLevelData e;
            e.level = i;
            e.sprLevel = engine::sprites::Emoji(i == 0 ? "🍕" : i == 1 ? "🧹" : "🚲");
            group.levelGroup.push_back(e);
        }
        g->levelData->levels.push_back(group);
        g->storeData = std::make_shared<StoreData>(StoreData{{{5, TypePrice::Ads}, {10, TypePrice::Ads}, {1, TypePrice::Free}}});
        model().InitData();

        layer = engine::Instantiate(PopupLayerTemplate());
        frames(1);
    }
    void TearDown() override {
        engine::Signals::ClearAll();
        Singleton<GameModel>::ResetForTests();
        EngineTest::TearDown();
    }

    static constexpr int kLevels = 3;
    static GameModel& model() { return Singleton<GameModel>::Instance(); }

    int eventCount(const std::string& name) const {
        int n = 0;
        for (auto& e : events) n += e.name == name;
        return n;
    }
    // Answers the oldest rewarded request still waiting.
    void answerRewarded(bool success = true) {
        ASSERT_FALSE(rewarded.empty()) << "no rewarded video was asked for";
        auto r = std::move(rewarded.front());
        rewarded.erase(rewarded.begin());
        r.done(success);
    }
    static void tap(engine::Component* c) { harness::Finger().tap(c); }
    static bool shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

    engine::Object* layer = nullptr;
    std::vector<Event> events;
    std::vector<Rewarded> rewarded;
    bool mrecVisible = false;
    int mrecCalls = 0;
    int interChances = 0;
};
