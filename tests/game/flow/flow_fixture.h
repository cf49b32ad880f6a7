// The game scene over a small catalogue of fixture levels: ten plain levels (a tap on their
// "win" button wins them) in rows of two, entry 9 a cooking level whose dish of two pieces is
// eaten in the eating scene. Advertisements come from the real facade with short ads; analytics
// events are read back from the journal.
#pragma once
#include "game/ad_facade_fixture.h"
#include "harness/finger.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/GameManager.h"
#include "Scripts/GamePlay/GameScene.h"
#include "Scripts/GamePlay/MucBang/BgMucBang.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/Sounds/SoundSynthTable.h"
#include "Scripts/Toast/Toast.h"

#include "engine/core/world.h"
#include "engine/pool/pool.h"
#include "engine/signal/signal.h"

#include <functional>
#include <string>
#include <vector>

class FixtureLevel : public BaseLevel {
public:
    engine::Button* btnWin = nullptr;
    bool cooking = false;                 // hands over to the eating scene instead of winning
    int shown = 0;
    static inline int totalShown = 0;     // ShowView calls of every fixture level

    TypeLevel typeLevel() const override { return cooking ? TypeLevel::MucBang : TypeLevel::Sort; }
    void ShowView() override {
        ++shown;
        ++totalShown;
        if (cooking) engine::Signals::Get<MucBangSignals>().Dispatch();
    }
    void Start() override {
        if (btnWin) btnWin->onClick.AddListener([this] { ReportWinAfter(2.0f); });
    }

    static engine::Template Make(int level, bool cooking) {
        return MakeLevelTemplate<FixtureLevel>("FixtureLevel" + std::to_string(level), [cooking](engine::Object& root, FixtureLevel& lv) {
            root.stretchToParent();
            lv.cooking = cooking;
            engine::Object* b = engine::Object::Create("BtnWin", &root);
            b->anchoredPosition = {0, -300};
            b->sizeDelta = {300, 200};
            b->AddComponent<engine::Image>();
            lv.btnWin = b->AddComponent<engine::Button>();
        });
    }
};

class FlowTest : public AdFacadeTest {
protected:
    static constexpr int kLevels = 10;
    static constexpr int kCookingLevel = 9;

    void SetUp() override {
        AdFacadeTest::SetUp();
        engine::Signals::ClearAll();
        engine::Pool::Clear();
        RegisterGameSounds();
        FixtureLevel::totalShown = 0;
        rec = std::make_unique<harness::Recorder>();
        scene = engine::World::get().LoadScene(GameScene::MakeTemplate(Catalogue(), Dishes()));
        frames(2);   // the menu shows one frame after the level flow wakes
        gm = engine::World::get().FindFirst<GameManager>();
        ASSERT_NE(gm, nullptr);
    }
    void TearDown() override {
        rec.reset();
        engine::Signals::ClearAll();
        AdFacadeTest::TearDown();
    }

    // Entry i: price 0 for the first two, 1 for the rest.
    static std::shared_ptr<LevelData> Catalogue() {
        auto d = std::make_shared<LevelData>();
        for (int i = 0; i < kLevels; i += 2) {
            LevelGroupInfo g;
            for (int k = i; k < i + 2; ++k)
                g.levelGroup.push_back(ItemLevelData{k, k < 2 ? 0 : 1, engine::sprites::Emoji("🧸"), FixtureLevel::Make(k, k == kCookingLevel)});
            d->levels.push_back(g);
        }
        return d;
    }
    // A plate with two pieces, well away from the girl's mouth.
    static std::vector<FoodMucDish> Dishes() {
        FoodMucDish dish;
        dish.level = kCookingLevel;
        dish.dish = engine::Template{"Dish", [](engine::Object& root) {
            root.anchoredPosition = {0, -500};
            root.sizeDelta = {700, 300};
            for (int i = 0; i < 2; ++i) AddDragItem<FoodMuc>(root, "Piece" + std::to_string(i), engine::sprites::Emoji("🍕"), {i ? 150.f : -150.f, 0}, {160, 160});
        }};
        return {dish};
    }

    GameModel& model() { return Singleton<GameModel>::Instance(); }
    FixtureLevel* level() const { return dynamic_cast<FixtureLevel*>(gm->levelPlay.get()); }
    Menu* menu() const { return gm->menu; }
    BgMucBang* eating() const { return gm->bgMucBang; }

    // The list asks for a level; the flash is at full white 0.15 s after the start frame.
    void enter(int level) {
        engine::Signals::Get<ShowLevelSignals>().Dispatch(level);
        frames(1);
    }
    void enterAndShow(int level) {
        enter(level);
        seconds(0.2);
    }
    template <class T> static T* openPopup() {
        T* p = PopupManager::GetPopup<T>();
        return p && p->gameObject()->activeSelf() && !p->isClosing() ? p : nullptr;
    }
    static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

    std::unique_ptr<harness::Recorder> rec;
    engine::Object* scene = nullptr;
    GameManager* gm = nullptr;
};
