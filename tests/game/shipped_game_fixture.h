// The shipped program as a player meets it: the real game scene with the real catalogue, the
// real advertising facade over the simulated networks (driven by a tester's ads.json in the
// data folder), the simulated finger, the recorder, and the event journal.
#pragma once
#include "game/services/services_fixture.h"
#include "harness/finger.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/GameManager.h"
#include "Scripts/GamePlay/GameScene.h"
#include "Scripts/Menu/ItemLevel.h"
#include "Scripts/Menu/LevelScroll.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/Sounds/SoundSynthTable.h"

#include "engine/core/world.h"
#include "engine/pool/pool.h"
#include "engine/sdk/ads_common/ad_sim.h"
#include "engine/signal/signal.h"
#include "engine/ui/scroll_list.h"

#include <fstream>
#include <memory>
#include <string>

class ShippedGameTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Signals::ClearAll();
        engine::Pool::Clear();
        engine::sdk::ads::script::clear();
        RegisterGameSounds();
        rec = std::make_unique<harness::Recorder>();
    }
    void TearDown() override {
        rec.reset();
        engine::Signals::ClearAll();
        engine::sdk::ads::script::clear();
        ServicesTest::TearDown();
    }

    // A tester's ads.json (see engine/sdk/ads_common/ad_sim.h); call before load().
    void writeAds(const std::string& json) {
        writeData("ads.json", json);
        engine::sdk::ads::reloadSettings();
    }

    // Loads the shipped game scene and lets the menu show.
    void load() {
        scene = engine::World::get().LoadScene(GameScene::MakeTemplate());
        frames(2);
        gm = engine::World::get().FindFirst<GameManager>();
        ASSERT_NE(gm, nullptr);
    }

    // Starts a level as the list would and waits until it is on screen behind the flash.
    void enterAndShow(int level) {
        engine::Signals::Get<ShowLevelSignals>().Dispatch(level);
        seconds(0.5);
    }

    // Journal lines of one service ("analytics", "attribution", ...) and event name.
    std::vector<nlohmann::json> logged(const std::string& service, const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& l : journal())
            if (l["service"] == service && l["name"] == name) out.push_back(l);
        return out;
    }

    GameModel& model() { return Singleton<GameModel>::Instance(); }
    BaseLevel* level() const { return gm ? gm->levelPlay.get() : nullptr; }
    template <class T> static T* openPopup() {
        T* p = PopupManager::GetPopup<T>();
        return p && p->gameObject()->activeSelf() && !p->isClosing() ? p : nullptr;
    }
    static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

    // Index in the shipped catalogue of the level built by the named template; -1 when none.
    static int catalogueIndex(const std::string& templateName) {
        std::vector<ItemLevelData> all = GameScene::LevelCatalogue()->Flat();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].baseLevel.name == templateName) return static_cast<int>(i);
        return -1;
    }

    harness::Finger finger;
    std::unique_ptr<harness::Recorder> rec;
    engine::Object* scene = nullptr;
    GameManager* gm = nullptr;

    // The list's button for a level, once the list has laid out its row; null before.
    ItemLevel* listButton(int level) {
        engine::Object* row = gm->menu->levelScroll->scroll->cellAt(level / 2);
        if (!row) return nullptr;
        auto* cell = row->GetComponent<ItemGroupCellLevel>();
        return cell ? cell->itemLevel[static_cast<size_t>(level % 2)] : nullptr;
    }
    // A table's case starts on a fresh game: new data folder, the tester's ads.json, the scene.
    void restartWith(const std::string& adsJson) {
        TearDown();
        SetUp();
        writeAds(adsJson);
        load();
    }
    // The level number of the named template; a failure of the test when the catalogue lacks it.
    static int levelNamed(const std::string& templateName) {
        int i = catalogueIndex(templateName);
        if (i < 0) ADD_FAILURE() << "no level " << templateName << " in the catalogue";
        return i < 0 ? 0 : i;
    }
};
