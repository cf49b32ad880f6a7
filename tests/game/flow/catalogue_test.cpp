// Every shipped level starts from the real catalogue inside the real game scene, shows its
// content behind the flash and runs a few seconds without an error.
#include "flow_fixture.h"

#include "Scripts/GamePlay/GameScene.h"

namespace {
// The ad layer writes its normal progress at error level, as its networks' logs do.
bool adProgress(const std::string& text) {
    for (const char* s : {"Initialized Complete", "init mrec", ".Load ok", "Load Fail", "MREC"})
        if (text.find(s) != std::string::npos) return true;
    return false;
}

class ShippedCatalogueTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        engine::Object::Destroy(scene);
        frames(1);
        scene = engine::World::get().LoadScene(GameScene::MakeTemplate());
        frames(2);
        gm = engine::World::get().FindFirst<GameManager>();
        ASSERT_NE(gm, nullptr);
    }
};
} // namespace

TEST_F(ShippedCatalogueTest, EveryLevelStartsAndRunsWithoutErrors) {
    auto catalogue = GameScene::LevelCatalogue();
    ASSERT_GT(catalogue->Count(), 0);
    for (int i = 0; i < catalogue->Count(); ++i) {
        engine::LogCapture logs;
        engine::Signals::Get<ShowLevelSignals>().Dispatch(i);
        seconds(3);
        BaseLevel* running = gm->levelPlay.get();
        ASSERT_NE(running, nullptr) << "level " << i;
        EXPECT_TRUE(running->gameObject()->activeInHierarchy()) << "level " << i;
        EXPECT_EQ(model().CurrentLevel(), i);
        for (auto& line : logs.lines())
            if (!adProgress(line.text)) {
                EXPECT_NE(line.level, engine::LogLevel::Error) << "level " << i << ": " << line.text;
            }
    }
}
