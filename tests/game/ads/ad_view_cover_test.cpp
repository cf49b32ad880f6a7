// The facade tells the game in the frame its ad views come to cover more of the screen: a view
// that shows (also when its ad arrives late), the medium rectangle, one that grows with the window.
// Views that refresh in place, hide or shrink say nothing.
#include "ads_fixture.h"

#include "Scripts/SDK/Ads/AdViewCover.h"
#include "engine/core/world.h"
#include "engine/signal/signal.h"

class AdViewCoverTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::Signals::Get<AdViewsGrewSignals>().AddListener(this, [this] { ++grew; });
    }
    void TearDown() override {
        engine::Signals::Get<AdViewsGrewSignals>().RemoveListener(this);
        AdsTest::TearDown();
    }
    int grew = 0;
};

TEST_F(AdViewCoverTest, TheGameHearsOnlyWhenTheViewsCoverMore) {
    adsim::script::queueLoad(kMedBanner, adsim::LoadOutcome::Ok(16));
    build();
    seconds(15);
    EXPECT_TRUE(adsim::views::visible().empty()) << "the banner's ad is late";
    EXPECT_EQ(grew, 0);
    seconds(2);
    ASSERT_EQ(adsim::views::visible().size(), 1u);
    EXPECT_EQ(grew, 1);
    seconds(31);   // a new impression in the same strip
    EXPECT_EQ(grew, 1);

    mgr->ShowMRecBanner(AdPosition::BottomCenter);
    frames(1);
    EXPECT_EQ(grew, 2) << "the medium rectangle";
    mgr->HideMRecBanner();
    frames(2);
    EXPECT_EQ(grew, 2);
    mgr->ShowMRecBanner(AdPosition::BottomCenter);
    frames(1);
    EXPECT_EQ(grew, 3) << "shown again";
    mgr->HideMRecBanner();

    adsim::Settings phone = adsim::settings();
    phone.screenDensity = 2.75;   // a tester's fixed density: in a small window the banner takes more
    adsim::setSettings(phone);
    engine::Screen::setSize(540, 960);
    frames(1);
    EXPECT_EQ(grew, 4);
    engine::Screen::setSize(1080, 1920);
    frames(2);
    EXPECT_EQ(grew, 4) << "shrinking says nothing";
    mgr->HideBanner();
    frames(2);
    EXPECT_EQ(grew, 4);
}
