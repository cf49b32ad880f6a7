// Renders the banner strip, a medium rectangle and a rewarded overlay headless and checks the
// pixels. `make shots` keeps the pictures (ads_banner.png, ads_rewarded.png).
#include "ads_fixture.h"

#include "harness/screen.h"

class AdsScreenshotTest : public AdsTest {};

TEST_F(AdsScreenshotTest, BannerStripAndRewardedOverlayWithItsCountdown) {
    Options o;
    o.direct = false;
    build(o);
    seconds(2);
    mgr->ShowMRecBanner(AdPosition::BottomCenter);
    frames(1);
    harness::Screen screen(1080, 1920);
    harness::Frame f = screen.draw();
    harness::KeepPicture("ads_banner");
    ASSERT_EQ(f.width, 1080);
    const int w = f.width, h = f.height;
    auto at = [&](int x, int y) { return &f.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; };
    const uint8_t* strip = at(60, h - 20);   // white strip on the bottom edge
    EXPECT_GT(strip[0], 240);
    EXPECT_GT(strip[2], 240);
    const uint8_t* box = at(540, 1300);      // inside the medium rectangle (957 to 1645 px from the top)
    EXPECT_GT(box[0], 240);
    const uint8_t* above = at(540, 900);     // the game's clear colour above it
    EXPECT_LT(above[0], 245);

    mgr->ShowRewardedVideo([](bool) {}, "TimeUp");
    seconds(1.5);
    f = screen.draw();
    harness::KeepPicture("ads_rewarded");
    const uint8_t* dim = at(20, 20);         // the corner is covered by the dark overlay
    EXPECT_LT(dim[0], 40);
    // The progress fill (light blue) has reached past the left of its track, not the right.
    int trackY = h / 2 - 80 + 350;           // card at y=80, track 350 below it (canvas y up)
    EXPECT_GT(at(540 - 340, trackY)[2], 200);
    EXPECT_LT(at(540 + 340, trackY)[2], 140);
}
