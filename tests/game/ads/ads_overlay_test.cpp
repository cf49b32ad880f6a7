/*
 * Checks the ads as the player meets them: the simulated overlay's panel, texts and close button,
 * and the banner and medium rectangle boxes. Ads are requested through the facade, a simulated
 * finger taps objects by name, and the overlay's object tree is then read for what is on screen.
 * The tests cover both directions of input, with the game blocked while an ad is up and reachable
 * again afterwards.
 */
#include "ads_fixture.h"

#include "engine/sdk/ads_common/ad_overlay.h"
#include "engine/ui/ui.h"
#include "harness/finger.h"

using adsim::AdOverlayView;

class AdsOverlayTest : public AdsTest {
protected:
    AdOverlayView* view() { return adsim::host()->GetComponent<AdOverlayView>(); }
    // Returns null when no full-screen ad is up or the name is not found. The tests use the result
    // directly, so they first assert that the panel exists.
    engine::Text* text(const char* name) {
        engine::Object* p = view()->fullScreenPanel();
        engine::Object* o = p ? p->FindDeep(name) : nullptr;
        return o ? o->GetComponent<engine::Text>() : nullptr;
    }
    // A game button right where the overlay's close button will be.
    void addGameButton() {
        engine::Object* o = engine::Object::Create("GameButton");
        o->anchoredPosition = {0, -620};
        o->sizeDelta = {600, 200};
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<engine::Button>();
        b->onClick.AddListener([this] { ++clicks; });
    }
    int clicks = 0;
};

TEST_F(AdsOverlayTest, InterstitialCoversTheGameAndClosesOnlyAfterTwoSeconds) {
    addGameButton();
    harness::Finger f;
    // A tap before any ad proves that the button works, so an unchanged count later means the
    // overlay took the tap.
    f.tap("GameButton");
    ASSERT_EQ(clicks, 1);

    Options o;
    o.mediation = false;
    build(o);
    seconds(2);
    bool done = false;
    mgr->ShowInterstitial("", [&] { done = true; });
    frames(2);
    ASSERT_NE(view()->fullScreenPanel(), nullptr);
    EXPECT_EQ(text("Title")->text, "Advertisement");
    EXPECT_EQ(text("Format")->text, "Interstitial");
    EXPECT_EQ(text("Countdown")->text, "3 s");
    EXPECT_FALSE(engine::World::get().FindObject("BtnCloseAd")->activeSelf());

    f.tap("GameButton");   // swallowed by the overlay
    EXPECT_EQ(clicks, 1);
    // Just past the 2 s after which the close button appears, yet short of the 3 s at which the ad
    // ends by itself.
    f.wait(2.1);
    ASSERT_TRUE(engine::World::get().FindObject("BtnCloseAd")->activeSelf());
    auto* fill = view()->fullScreenPanel()->FindDeep("ProgressFill")->GetComponent<engine::Image>();
    // About 2.1 of 3 s have passed, which is a fill of roughly 0.7.
    EXPECT_GT(fill->fillAmount, 0.6f);
    f.tap("BtnCloseAd");
    frames(2);
    // Closing an interstitial before its time is up still completes the request.
    EXPECT_TRUE(done);
    EXPECT_EQ(view()->fullScreenPanel(), nullptr);
    // The game button lies under the close button, so this also checks that the closing tap does
    // not fall through to it.
    EXPECT_EQ(clicks, 1);
    f.tap("GameButton");   // the game is reachable again
    EXPECT_EQ(clicks, 2);
}

TEST_F(AdsOverlayTest, RewardedCountsDownAndAnEarlyCloseForfeitsTheReward) {
    struct Case { bool closeEarly; std::vector<bool> rewards; };
    for (const Case& c : {Case{false, {true}}, Case{true, {}}}) {
        // Each case starts from a fresh runtime, with SetUp() repeated by hand as gtest runs it
        // once per test.
        engine::Runtime::Reset();
        engine::Runtime::UseVirtualClock(true);
        resetServices();
        SetUp();
        Options o;
        o.mediation = false;
        build(o);
        seconds(2);
        std::vector<bool> rewards;
        mgr->ShowRewardedVideo([&](bool ok) { rewards.push_back(ok); }, "TimeUp");
        frames(2);
        ASSERT_NE(view()->fullScreenPanel(), nullptr);
        EXPECT_EQ(text("Countdown")->text, "Reward in 4 s");
        EXPECT_EQ(text("Label")->text, "Close (no reward)");
        seconds(1.5);
        // 2.5 s remain and the display rounds up, hence 3.
        EXPECT_EQ(text("Countdown")->text, "Reward in 3 s");
        harness::Finger f;
        if (c.closeEarly) f.tap("BtnCloseAd");
        seconds(3);
        // An early close leaves the list empty: the caller gets no answer at all, not a false.
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(view()->fullScreenPanel(), nullptr);
    }
}

TEST_F(AdsOverlayTest, BannerStripAndMediumRectangleBoxes) {
    Options o;
    o.direct = false;
    build(o);
    seconds(2);
    mgr->ShowMRecBanner(AdPosition::BottomCenter);
    frames(1);
    engine::Object* banner = view()->viewObject("mediation", kMedBanner);
    engine::Object* mrec = view()->viewObject("mediation", kMedMrec);
    ASSERT_TRUE(banner && mrec);
    EXPECT_NEAR(banner->size().x, 1080, 0.5);
    // The position is the centre of the strip, so half its height above the bottom edge at -960
    // means that it rests on the edge.
    EXPECT_NEAR(banner->canvasPosition().y, -960 + banner->size().y / 2, 0.5);
    // No consent answer on this device, so the network serves non-personalised ads.
    EXPECT_EQ(banner->FindDeep("Label")->GetComponent<engine::Text>()->text, "Advertisement \xC2\xB7 Banner (non-personalised)");
    // The box measures 300 by 250 units at a scale of 2.75, which gives 825 by 687.5.
    EXPECT_NEAR(mrec->size().x, 825, 0.5);
    EXPECT_NEAR(mrec->size().y, 687.5, 0.5);
    mgr->HideMRecBanner();
    frames(2);
    // Once hidden, the rectangle can no longer be looked up, and the banner has to survive that.
    EXPECT_EQ(view()->viewObject("mediation", kMedMrec), nullptr);
    EXPECT_NE(view()->viewObject("mediation", kMedBanner), nullptr);
}
