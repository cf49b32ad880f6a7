/*
 * Checks how remote values replace the built-in defaults, and two rules that use the config:
 * version comparison for forced updates and the pacing of interstitial ads. FirebaseRemoteConfig
 * waits for the dependency check of FirebaseUtils, fetches remote-config.json, applies the values
 * of the right type and raises OnLoaded once. A fetch that fails or is skipped still ends in the
 * loaded state, with the defaults kept. The pacing test runs frames to follow the ad countdown,
 * which takes its length from the same config.
 */
#include "services_fixture.h"

#include "Scripts/SDK/FirebaseConfig/FRemote.h"
#include "Scripts/SDK/FirebaseConfig/FirebaseRemoteConfig.h"
#include "Scripts/SDK/FirebaseConfig/ForceUpdateCfg.h"
#include "Scripts/SDK/Ads/AdsRules.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"

using engine::sdk::ForcedFetch;
using engine::sdk::RemoteConfigService;

class RemoteConfigTest : public ServicesTest {
protected:
    // The remote component as the scene holds it, with its counter of OnLoaded.
    FirebaseRemoteConfig* make(bool sync = true) {
        engine::Object* o = engine::Object::Create("remote");
        FirebaseRemoteConfig* rc = nullptr;
        {
            engine::BuildScope scope;
            rc = o->AddComponent<FirebaseRemoteConfig>();
            rc->enableRemoteSync = sync;
        }
        return rc;
    }
};

TEST_F(RemoteConfigTest, FileValuesOverTheDefaultsExactlyOnce) {
    // Each value tries one case: 45 fits, "7" is text that reads as a number, 0 reads as false,
    // 9999999999 is above the 32-bit maximum of 2147483647, "maybe" is no boolean, and unknown_key
    // is simply not used.
    writeData("remote-config.json", R"({
        "inter_capping_time": 45, "enable_app_open_ad": false, "wave_start_show_ad": "7",
        "inter_start_level": 9999999999, "enable_rate_app": "maybe", "unknown_key": 1,
        "no_internet_popup_enable": 0
    })");
    engine::LogCapture cap;
    FirebaseRemoteConfig* rc = nullptr;
    int loaded = 0;
    {
        engine::BuildScope scope;   // the scene: analytics first, then the remote config
        engine::Object::Create("analytics")->AddComponent<FirebaseUtils>();
        rc = engine::Object::Create("remote")->AddComponent<FirebaseRemoteConfig>();
    }
    // Added after the scope has closed but before the first frame, which is early enough to catch
    // the one OnLoaded.
    rc->OnLoaded.AddListener(this, [&] { ++loaded; });
    EXPECT_EQ(FRemote::Instance().inter_capping_time(), 60);   // the default until the fetch is applied
    frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(rc->IsLoaded());
    EXPECT_EQ(rc->inter_capping_time, 45);
    EXPECT_FALSE(rc->enable_app_open_ad);
    EXPECT_EQ(FRemote::Instance().wave_start_show_ad(), 7);
    EXPECT_FALSE(FRemote::Instance().no_internet_popup_enable());
    // Wrong types keep their defaults and say which key; a 64-bit value is not cut to 32 bits.
    EXPECT_EQ(rc->inter_start_level, 3);
    EXPECT_TRUE(rc->enable_rate_app);
    EXPECT_TRUE(cap.contains("\"inter_start_level\" does not fit a 32-bit integer"));
    EXPECT_TRUE(cap.contains("\"enable_rate_app\" is not a boolean"));
    EXPECT_TRUE(cap.contains("Fetch completed successfully!"));
    EXPECT_TRUE(cap.contains("Remote data loaded and ready (last fetch time"));

    rc->EndLoad(true);   // a late second ending raises nothing
    frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(RemoteConfigService::defaultInstance().fetchCount(), 1);
}

TEST_F(RemoteConfigTest, SyncDisabledWarnsOnceAndLoadsAtOnceWithoutFetching) {
    engine::LogCapture cap;
    FirebaseRemoteConfig* rc = make(false);
    // No frame has run yet: loading ended inside make, before a listener could have been added.
    EXPECT_TRUE(rc->IsLoaded());
    frames(3);
    EXPECT_EQ(cap.count("RemoteConfig sync is disabled!"), 1);
    EXPECT_EQ(RemoteConfigService::defaultInstance().fetchCount(), 0);
}

TEST_F(RemoteConfigTest, EveryFailedOutcomeKeepsDefaultsAndStillLoadsOnce) {
    // The file holds a usable 10, so finding the default 60 below shows that the failed fetch kept
    // it out, not a lack of data.
    writeData("remote-config.json", R"({"inter_capping_time": 10})");
    // line1 tells how the fetch task ended and line2 what the service reports about it. The two
    // can differ: in the Pending case the task completes successfully, yet no value is applied.
    struct Case { ForcedFetch forced; const char* line1; const char* line2; } cases[] = {
        {ForcedFetch::Fault, "Fetch encountered an error.", "Fetch failed for unknown reason"},
        {ForcedFetch::Cancel, "Fetch canceled.", "Fetch failed for unknown reason"},
        {ForcedFetch::Throttle, "Fetch encountered an error.", "Fetch throttled until "},
        {ForcedFetch::Pending, "Fetch completed successfully!", "Latest Fetch call still pending."},
    };
    for (const auto& c : cases) {
        engine::Runtime::Reset();
        resetServices();
        // Has to follow the reset and come before the components exist, so that the first fetch of
        // this round meets the forced outcome.
        RemoteConfigService::defaultInstance().forceNextFetch(c.forced);
        engine::LogCapture cap;
        FirebaseUtils::Ins();
        FirebaseRemoteConfig* rc = make();
        int loaded = 0;
        rc->OnLoaded.AddListener(this, [&] { ++loaded; });
        frames(3);
        EXPECT_EQ(loaded, 1) << c.line2;
        EXPECT_EQ(rc->inter_capping_time, 60) << c.line2;
        EXPECT_TRUE(cap.contains(c.line1)) << c.line1;
        EXPECT_TRUE(cap.contains(c.line2)) << c.line2;
    }
}

TEST_F(RemoteConfigTest, BrokenFileOrUnavailableAnalyticsKeepDefaults) {
    // The key has no quotes and the closing brace is missing, so the whole text is refused and the
    // 45 in it is not picked out.
    writeData("remote-config.json", "{ inter_capping_time: 45");
    engine::LogCapture cap;
    FirebaseUtils::Ins();
    FirebaseRemoteConfig* rc = make();
    frames(3);
    EXPECT_TRUE(rc->IsLoaded());
    EXPECT_EQ(rc->inter_capping_time, 60);
    EXPECT_TRUE(cap.contains("remote-config.json is not a JSON object"));

    engine::Runtime::Reset();
    resetServices();
    // After a failed check no fetch is started, but loading must still end, or code that waits for
    // the config would wait forever.
    engine::sdk::AnalyticsService::instance().setDependencyOutcome(engine::sdk::DependencyStatus::UnavailableOther);
    FirebaseUtils::Ins();
    rc = make();
    frames(3);
    EXPECT_TRUE(rc->IsLoaded());
    EXPECT_EQ(RemoteConfigService::defaultInstance().fetchCount(), 0);
}

TEST_F(RemoteConfigTest, LateComponentCatchesUpWithAnEarlierCheck) {
    FirebaseUtils::Ins();
    frames(2);   // the check has answered before the remote config exists
    // The check's event has already fired, so a listener alone would never be called. The
    // component must also look at the finished state, and then fetch exactly once.
    FirebaseRemoteConfig* rc = make();
    frames(2);
    EXPECT_TRUE(rc->IsLoaded());
    EXPECT_EQ(RemoteConfigService::defaultInstance().fetchCount(), 1);
}

// The order of the list is part of what is checked: a field added or moved ahead of
// inter_capping_time changes index 3.
TEST_F(RemoteConfigTest, FieldListPutsSyncFirst) {
    const auto& fields = FirebaseRemoteConfig::GetAllFields();
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields.front().name, "enableRemoteSync");
    EXPECT_EQ(fields[3].name, "inter_capping_time");
}

TEST(RemoteValueTest, TypedReads) {
    using engine::sdk::ConfigValue;
    using J = nlohmann::ordered_json;
    // This is 2^53 + 1, the first whole number a double can't hold. A detour through double would
    // give 9007199254740992.
    EXPECT_EQ(ConfigValue(J(9007199254740993LL)).longValue(), 9007199254740993LL);   // all 64 bits
    EXPECT_EQ(ConfigValue(J("-12")).longValue(), -12);
    // These three come back as an empty optional: 1.5 has a fraction, while 2^64 - 1 and 9.3e18
    // lie above the signed 64-bit maximum of about 9.22e18.
    EXPECT_FALSE(ConfigValue(J(1.5)).longValue());
    EXPECT_FALSE(ConfigValue(J(18446744073709551615ULL)).longValue());
    EXPECT_FALSE(ConfigValue(J(9.3e18)).longValue());
    EXPECT_EQ(ConfigValue(J("true")).booleanValue(), true);
    EXPECT_EQ(ConfigValue(J(0)).booleanValue(), false);
    // 0 reads as false, but 2 is not taken as true: a number other than 0 and 1 is no boolean.
    EXPECT_FALSE(ConfigValue(J(2)).booleanValue());
    EXPECT_DOUBLE_EQ(*ConfigValue(J("2.5")).doubleValue(), 2.5);
    EXPECT_EQ(ConfigValue(J(true)).stringValue(), "true");
    EXPECT_EQ(ConfigValue(J("text")).stringValue(), "text");
}

TEST(ForceUpdateCfgTest, VersionChecks) {
    // need is true when remote is the higher version. In 1.2.10 against 1.2.3 the last parts
    // compare as 10 and 3, where text order would put "10" first. Folding parts by hundreds would
    // make 1.2.100 and 1.3.0 equal, as both give 10300 (10000 + 200 + 100 and 10000 + 300 + 0).
    struct Case { const char* remote; const char* local; bool need; } cases[] = {
        {"1.2.10", "1.2.3", true}, {"1.2", "1.2.3", false}, {"1.2.3", "1.2.3", false},
        {"1.2.3", "1.2.10", false}, {"2.0.0", "1.99.99", true},
        // Parts of 100 and more are still compared as numbers, not folded into the next part.
        {"1.3.0", "1.2.100", true}, {"1.2.100", "1.3.0", false},
        {"2147483647.0", "-2147483648.9", true},   // the ends of the part range, no overflow
        {"1.1.0", "1.0.150", true}, {"1.0.150", "1.1.0", false},
        // Parts are read as every version comparison reads them: blanks and a sign allowed.
        {" 1 .+2", "1.1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ForceUpdateCfg::NeedUpdateWithVersion(c.remote, c.local), c.need) << c.remote << " vs " << c.local;
    // Text that is no number and a number beyond 32 bits fail with different exceptions, the same
    // pair that std::stoi throws.
    EXPECT_THROW(ForceUpdateCfg::NeedUpdateWithVersion("1.a", "1.0"), std::invalid_argument);
    EXPECT_THROW(ForceUpdateCfg::NeedUpdateWithVersion("3000000000.0", "1.0"), std::out_of_range);

    // The brackets balance and the text is valid JSON, so it is the depth of 100 arrays that makes
    // FromJson give an empty result.
    EXPECT_FALSE(ForceUpdateCfg::FromJson(R"({"minAndroidVersion":"2.0","x":)" + std::string(100, '[') +
                                          std::string(100, ']') + "}"))
        << "a rule nested deeper than any rule is refused like any text that is not one";

    // The built-in rule has to parse as well. Its minimum of 1.0.0 is met by 1.0.0 itself, so an
    // equal version needs no update, while 0.9.9 is below the target.
    auto cfg = ForceUpdateCfg::FromJson(FRemote::Instance().forceUpdateCfg);
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->MinVersion(), "1.0.0");
    EXPECT_EQ(cfg->DownloadUrl(), "");
    EXPECT_FALSE(cfg->NeedUpdateWithMinVersion("1.0.0"));
    EXPECT_TRUE(cfg->NeedUpdateWithTargetVersion("0.9.9"));
}

class PacingTest : public ServicesTest {};

TEST_F(PacingTest, CountdownOpensAfterCappingTimeAndRestartsWithTheValueThen) {
    int shown = 0;
    bool ready = true;
    std::function<void()> pendingCompletion;
    // The first callback says whether an interstitial is ready, the second one shows it. Keeping
    // done in pendingCompletion lets the test decide when the ad closes.
    AdsRules::SetInterstitials({[&] { return ready; }, [&](const std::string& where, std::function<void()> done) {
                                    EXPECT_EQ(where, "menu");
                                    ++shown;
                                    pendingCompletion = std::move(done);
                                }});
    AdsRules* rules = AdsRules::Ins();
    frames(1);   // Start: the countdown begins at the built-in 60 s
    EXPECT_FLOAT_EQ(rules->InterTimeCounter(), 60.0f);

    // Steps of 5 frames x 1/60 s: the gate opens after 60 s of steady 60 fps, within one step.
    int f = 1;
    // f starts at 1 for the frame that ran Start. 60 s are 3600 frames, or 720 steps of 5; the
    // limit of 10000 only ends the loop if the gate stays shut.
    while (!rules->IsCanShowAd() && f < 10000) { frames(1); ++f; }
    EXPECT_NEAR(f / 60.0, 60.0, 5.0 / 60.0 + 1e-6);
    EXPECT_LE(rules->InterTimeCounter(), 0.0f);
    frames(30);
    // Thirty more frames are half a second, so a countdown that kept running would now be near
    // -0.5.
    float stopped = rules->InterTimeCounter();
    EXPECT_GT(stopped, -5.0f / 60.0f - 1e-4f);   // stops at the first value at or below 0

    ready = false;   // no interstitial anywhere: nothing happens, the countdown stays
    rules->ShowInterstitialWithoutAdBreak("menu");
    EXPECT_EQ(shown, 0);
    EXPECT_FLOAT_EQ(rules->InterTimeCounter(), stopped);

    ready = true;
    rules->ShowInterstitialWithoutAdBreak("menu");
    EXPECT_EQ(shown, 1);
    FirebaseRemoteConfig::Ins()->inter_capping_time = 45;   // as if fetched meanwhile
    // The countdown restarts when the ad completes, not when it opens, and reads the config at
    // that moment: 45, not the 60 in force when the ad was shown.
    pendingCompletion();
    EXPECT_FLOAT_EQ(rules->InterTimeCounter(), 45.0f);
    rules->ShowInterstitialWithoutAdBreak("menu");   // closed again
    EXPECT_EQ(shown, 1);
    // The callbacks refer to local variables of this test, so they must be removed before those go
    // out of scope.
    AdsRules::SetInterstitials({});
}
