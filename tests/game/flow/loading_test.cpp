// The loading screen: the bar climbs at most one full bar per second to 0.9, then the game
// scene takes over.
#include "game/ad_facade_fixture.h"

#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/DataManager/GameModel.h"
#include "Scripts/GamePlay/GameManager.h"
#include "Scripts/LoadingScene/SceneList.h"
#include "Scripts/LoadingScene/SceneLoader.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "Scripts/Sounds/SoundSynthTable.h"

#include "engine/signal/signal.h"

class LoadingTest : public AdFacadeTest {
protected:
    void SetUp() override {
        AdFacadeTest::SetUp();
        engine::Signals::ClearAll();
        RegisterGameSounds();
        FirebaseUtils::Ins();   // as the program does, so the loading screen's first event counts
        engine::World::get().LoadScene(SceneList::Scene(SceneList::kLoading));
    }
    void TearDown() override {
        engine::Signals::ClearAll();
        AdFacadeTest::TearDown();
    }
    SceneLoader* loader() const { return engine::World::get().FindFirst<SceneLoader>(); }
    GameManager* game() const { return engine::World::get().FindFirst<GameManager>(); }
};

TEST_F(LoadingTest, TheBarGrowsForAtLeastNineTenthsOfASecondBeforeTheGameTakesOver) {
    frames(2);
    ASSERT_NE(loader(), nullptr);
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events()[0].name, "loading");
    float last = 0;
    int framesToFull = 0;
    while (loader() && loader()->imgFill->fillAmount < 1 && framesToFull < 200) {
        float f = loader()->imgFill->fillAmount;
        EXPECT_LE(f - last, engine::Runtime::kFixedDelta + 1e-4f);
        EXPECT_EQ(game(), nullptr) << "the game scene waits for the bar";
        last = f;
        frames(1);
        ++framesToFull;
    }
    EXPECT_GE(framesToFull * engine::Runtime::kFixedDelta, 0.85f);
    EXPECT_LE(framesToFull * engine::Runtime::kFixedDelta, 1.0f);
    frames(3);
    EXPECT_EQ(loader(), nullptr);
    ASSERT_NE(game(), nullptr);
    frames(2);
    EXPECT_EQ(events().back().name, "menu");
}

TEST_F(LoadingTest, ALongFrameStopsTheBarExactlyAtTheReportedProgress) {
    frames(4);
    ASSERT_NE(loader(), nullptr);
    const float before = loader()->imgFill->fillAmount;
    ASSERT_LT(before, 0.2f);
    engine::Runtime::Step(0.5f);
    ASSERT_NE(loader(), nullptr);
    EXPECT_NEAR(loader()->imgFill->fillAmount, before + 0.5f, 1e-4f);
    engine::Runtime::Step(0.3f);
    ASSERT_NE(loader(), nullptr);
    EXPECT_NEAR(loader()->imgFill->fillAmount, before + 0.8f, 1e-4f);
    // Less than this frame is left to 0.9: the bar lands on it and the game takes over.
    engine::Runtime::Step(0.3f);
    EXPECT_EQ(loader(), nullptr);
    EXPECT_NE(game(), nullptr);
}
