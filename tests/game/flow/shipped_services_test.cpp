// The services of the shipped game scene, seen where a tester sees them: the event journal, the
// log, and what the ad networks are told. Nothing here installs a service by hand.
#include "game/shipped_game_fixture.h"

#include "Scripts/LoadingScene/SceneList.h"
#include "Scripts/Popup/HintPopup.h"
#include "Scripts/SDK/Ads/AdsRules.h"
#include "engine/sdk/ads_mediation/mediation_ads.h"

#include <algorithm>

namespace adsim = engine::sdk::ads;

namespace {
// The direct network gets no fill, so the mediation network serves (and reports) every ad.
constexpr const char* kMediationServes = R"({
    "load_delay": 0.2,
    "durations": {"interstitial": 3, "rewarded": 4, "app_open": 2},
    "units": {"direct-interstitial": {"fill_rate": 0}, "direct-rewarded": {"fill_rate": 0}}
})";

bool fullScreenShows(adsim::AdFormat f) {
    const adsim::FullScreenState* s = adsim::fullscreen::current();
    return s && s->desc.format == f;
}
} // namespace

class ShippedServicesTest : public ShippedGameTest {
protected:
    // As the program starts: the loading screen first, then the game scene it activates.
    void startLikeTheProgram() {
        scene = engine::World::get().LoadScene(SceneList::Scene(SceneList::kLoading));
        for (int i = 0; i < 600 && !gm; ++i) {
            frames(1);
            gm = engine::World::get().FindFirst<GameManager>();
        }
        ASSERT_NE(gm, nullptr);
        seconds(1);
    }
    static void returnFromBackground() {
        engine::World::get().ApplicationPause(true);
        engine::World::get().ApplicationPause(false);
    }
};

TEST_F(ShippedServicesTest, APlayedLevelWithAnInterstitialAndARewardedAdReachesTheJournal) {
    writeAds(kMediationServes);
    load();
    enterAndShow(2);   // a level with a hint button
    ASSERT_NE(level(), nullptr);
    seconds(61);       // one renewal period: an interstitial is due

    finger.tap("BtnHint");
    frames(2);
    ASSERT_TRUE(fullScreenShows(adsim::AdFormat::Rewarded));
    seconds(5);
    HintPopup* hint = openPopup<HintPopup>();
    ASSERT_NE(hint, nullptr);

    finger.tap("BtnOk");   // closing the popup is the interstitial's chance
    frames(2);
    ASSERT_TRUE(fullScreenShows(adsim::AdFormat::Interstitial));
    seconds(4);
    EXPECT_FALSE(adsim::fullscreen::active());

    // Attribution, each at least once; several names end in a blank.
    for (const char* name : {"af_inters_logicgame", "af_inters_successfullyloaded", "af_inters_displayed ",
                             "af_rewarded_logicgame ", "af_rewarded_successfullyloaded ", "af_rewarded_displayed ",
                             "af_banner_displayed ", "af_mrec_displayed ", "ad_revenue"}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        EXPECT_FALSE(logged("attribution", name).empty());
    }
    EXPECT_EQ(logged("attribution", "af_inters_logicgame").size(), 1u);
    EXPECT_EQ(logged("attribution", "af_rewarded_logicgame ").size(), 1u);
    EXPECT_TRUE(logged("attribution", "af_rewarded_logicgame").empty());

    // The ad-event logger's events and the facade's success events, in analytics.
    for (const char* name : {"ads_reward_offer", "ads_reward_show", "ads_reward_complete", "ad_inter_load",
                             "ad_inter_show", "reward_ads_success", "inter_ads_success"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(logged("analytics", name).empty());
    }
    auto rewarded = logged("analytics", "reward_ads_success");
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0]["params"]["where"], "GameManager");
}

struct RemoteCase {
    const char* name;
    const char* file;      // remote-config.json; null: none
    float capping;         // seconds the pacing gate starts from
    bool appOpenShows;     // on the first return from the background
};

void PrintTo(const RemoteCase& c, std::ostream* os) { *os << c.name; }

class ShippedRemoteConfigTest : public ShippedServicesTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(ShippedRemoteConfigTest, ValuesReachTheirReadersBeforeTheyAreRead) {
    const RemoteCase& c = GetParam();
    if (c.file) writeData("remote-config.json", c.file);
    writeAds(R"({"load_delay": 0.2})");
    startLikeTheProgram();

    EXPECT_TRUE(rec->logs().contains("Remote data loaded and ready (last fetch time ")) << rec->logs().all();
    // The pacing gate starts from the fetched capping time, not from the built-in one.
    AdsRules* rules = engine::World::get().FindFirst<AdsRules>();
    ASSERT_NE(rules, nullptr);
    EXPECT_GT(rules->InterTimeCounter(), c.capping - 1.5f);
    EXPECT_LE(rules->InterTimeCounter(), c.capping);

    returnFromBackground();
    frames(3);
    EXPECT_EQ(fullScreenShows(adsim::AdFormat::AppOpen), c.appOpenShows);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedRemoteConfigTest,
    ::testing::Values(RemoteCase{"Defaults", nullptr, 60, true},
                      RemoteCase{"Fetched", R"({"inter_capping_time": 45, "enable_app_open_ad": false})", 45, false}),
    [](const ::testing::TestParamInfo<RemoteCase>& i) { return std::string(i.param.name); });

struct ConsentCase {
    const char* name;
    const char* record;   // consent.json as the consent service left it on the device; null: never asked
    bool personalised;
};

void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

class ShippedConsentTest : public ShippedGameTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ShippedConsentTest, TheMediationNetworkHearsThePlayersOwnAnswer) {
    const ConsentCase& c = GetParam();
    if (c.record) writeData("consent.json", c.record);
    writeAds(R"({"load_delay": 0.2})");
    load();
    seconds(1);
    EXPECT_EQ(engine::sdk::mediation::Mediation::HasUserConsent(), c.personalised);
    auto views = adsim::views::visible();
    auto banner = std::find_if(views.begin(), views.end(), [](const adsim::AdView* v) {
        return v->format == adsim::AdFormat::Banner;
    });
    ASSERT_NE(banner, views.end());
    EXPECT_EQ((*banner)->personalised, c.personalised);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedConsentTest,
                         ::testing::Values(ConsentCase{"FreshInstall", nullptr, false},
                                           ConsentCase{"Accepted", R"({"status": 3, "choice": 1})", true},
                                           ConsentCase{"Declined", R"({"status": 3, "choice": 2})", false}),
                         [](const ::testing::TestParamInfo<ConsentCase>& i) { return std::string(i.param.name); });
