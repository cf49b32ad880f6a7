// A game scene with a catalogue of three levels and the popup layer; advertisements come from
// the real facade with short ads, analytics events are read back from the journal.
#pragma once
#include "game/ad_facade_fixture.h"
#include "harness/finger.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/LevelHintBoards.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Popup/StoreData.h"
#include "Scripts/Popup/PopupLayer.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Firebase/AppsFlyerUtils.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "Scripts/Sounds/SoundSynthTable.h"

#include "engine/signal/signal.h"

#include <functional>
#include <string>
#include <vector>

class PopupTest : public AdFacadeTest {
protected:
    void SetUp() override {
        AdFacadeTest::SetUp();
        engine::Signals::ClearAll();
        static const bool sounds = (RegisterGameSounds(), true);   // the clip registry outlives resets
        (void)sounds;
        // The services the game scene would make, given time to come up and load their ads. The
        // medium rectangle sits over the popups' buttons, so it only fills where a test asks.
        if (!withMRec) writeAds(quickAds(R"(, "mediation-mrec": {"fill_rate": 0})"));
        FirebaseUtils::Ins();
        AppsFlyerUtils::Ins();
        engine::Instantiate(AdsManager::DefaultTemplate(), nullptr);
        seconds(0.5);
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

        layer = engine::Instantiate(PopupLayerTemplate(AddLevelHintBoards));
        frames(1);
    }
    void TearDown() override {
        engine::Signals::ClearAll();
        AdFacadeTest::TearDown();
    }

    static constexpr int kLevels = 3;
    static GameModel& model() { return Singleton<GameModel>::Instance(); }

    static void tap(engine::Component* c) { harness::Finger().tap(c); }
    static bool shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

    bool withMRec = false;   // set in a derived fixture's constructor
    engine::Object* layer = nullptr;
    int interChances = 0;
};

// The same, with the medium rectangle filled.
class PopupMRecTest : public PopupTest {
protected:
    PopupMRecTest() { withMRec = true; }
};
