/*
 * Drives the ad simulator through its settings file: a test writes JSON to the path the simulator
 * reads, reloads, then asks for load and show outcomes. Settings, unit scripts and the random
 * sequence are shared state behind free functions, so each outcome asked for uses up a step and
 * the order of calls matters. The last test leaves the file alone and presents full-screen ads on
 * a virtual clock, recording their callbacks.
 */
#include "harness/fixture.h"

#include "engine/sdk/ads_common/ad_sim.h"

#include <fstream>

namespace ads = engine::sdk::ads;

class AdSimTest : public EngineTest {
protected:
    // The stream is a temporary, closed before the reload reads the file.
    void write(const std::string& text) {
        std::ofstream(ads::settingsPath()) << text;
        ads::reloadSettings();
    }
    // Each load moves the unit's sequence on, so two calls in a row continue it rather than repeat
    // it.
    static std::vector<bool> rolls(const std::string& unit, int n) {
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) out.push_back(ads::nextLoad(unit).ok);
        return out;
    }
};

TEST_F(AdSimTest, SettingsFileSetsRatesLengthsAndScripts) {
    write(R"({"seed": 7, "load_delay": [1, 2], "fill_rate": 0.5, "durations": {"rewarded": 9},
              "interstitial_close_after": 3, "screen_density": 2, "revenue_usd": {"banner": 0.5},
              "units": {"u1": {"load": ["fail:Timeout", "ok"], "show": ["close_early:1.5", "fail"]},
                        "u2": {"fill_rate": 0}}})");
    const ads::Settings& s = ads::settings();
    EXPECT_EQ(s.seed, 7u);
    EXPECT_DOUBLE_EQ(s.loadDelayMin, 1);
    EXPECT_DOUBLE_EQ(s.loadDelayMax, 2);
    EXPECT_DOUBLE_EQ(s.rewardedSeconds, 9);
    EXPECT_DOUBLE_EQ(s.interstitialSeconds, 5);   // untouched default
    EXPECT_DOUBLE_EQ(s.interstitialCloseAfter, 3);
    EXPECT_DOUBLE_EQ(s.screenDensity, 2);
    EXPECT_DOUBLE_EQ(ads::revenueFor(ads::AdFormat::Banner), 0.5);

    // Each call takes the next script entry. "fail:Timeout" gives a failed load whose message is
    // the part after the colon; the following "ok" succeeds whatever the 0.5 fill rate would have
    // rolled.
    ads::LoadOutcome first = ads::nextLoad("u1");
    EXPECT_FALSE(first.ok);
    EXPECT_EQ(first.message, "Timeout");
    EXPECT_GE(first.delay, 1);
    EXPECT_LE(first.delay, 2);
    EXPECT_TRUE(ads::nextLoad("u1").ok);
    // The number after "close_early:" becomes the time of closing, here 1.5.
    ads::ShowOutcome show = ads::nextShow("u1");
    EXPECT_EQ(show.kind, ads::ShowKind::CloseEarly);
    EXPECT_DOUBLE_EQ(show.at, 1.5);
    EXPECT_EQ(ads::nextShow("u1").kind, ads::ShowKind::FailToOpen);
    EXPECT_EQ(ads::nextShow("u1").kind, ads::ShowKind::Complete);   // script used up
    // The unit's rate of 0 wins over the global 0.5, under which twenty failures in a row would be
    // about a one in a million chance.
    EXPECT_EQ(rolls("u2", 20), std::vector<bool>(20, false));        // per-unit fill rate
}

TEST_F(AdSimTest, SeededFailuresReplayAndBadFilesFallBack) {
    write(R"({"seed": 42, "failure_rate": 0.3})");
    auto a = rolls("x", 40);
    // Reloading starts the random sequence again from seed 42; without it the next 40 rolls would
    // carry on from the 41st.
    ads::reloadSettings();
    EXPECT_EQ(rolls("x", 40), a);
    // At a rate of 0.3, 40 rolls should fail about 12 times; the loose bounds of 4 to 24 catch a
    // rate that is ignored or inverted.
    int fails = static_cast<int>(std::count(a.begin(), a.end(), false));
    EXPECT_GT(fails, 3);
    EXPECT_LT(fails, 25);

    engine::LogCapture cap;
    write(R"([1, 2])");
    // Valid JSON of the wrong shape drops the earlier 0.3 and returns to the default, rather than
    // keeping the last good settings.
    EXPECT_DOUBLE_EQ(ads::settings().failureRate, 0);
    EXPECT_TRUE(cap.contains("is not a JSON object")) << cap.all();
    write(R"({"fill_rate": "lots"})");
    EXPECT_DOUBLE_EQ(ads::settings().fillRate, 1);
    EXPECT_TRUE(cap.contains("\"fill_rate\" must be a number")) << cap.all();
}

TEST_F(AdSimTest, FullScreenCloseRules) {
    struct Case {
        ads::AdFormat format;
        double closeAt;        // when the player presses close
        bool closes;           // whether that press closes it
        bool rewarded;
    };
    const Case cases[] = {
        {ads::AdFormat::Interstitial, 1.0, false, false},   // not before 2 s
        {ads::AdFormat::Interstitial, 2.5, true, false},
        {ads::AdFormat::Rewarded, 1.0, true, false},        // early: no reward
        {ads::AdFormat::Rewarded, 99, true, true},          // never pressed: runs out, rewarded
    };
    for (const Case& c : cases) {
        // The first row ends with its ad still open, which would block the next row's ad, so each
        // row starts from a reset runtime.
        engine::Runtime::Reset();
        engine::Runtime::UseVirtualClock(true);
        ads::FullScreenInfo desc;
        desc.format = c.format;
        desc.seconds = 5;
        desc.closableAfter = c.format == ads::AdFormat::Rewarded ? 0 : 2;
        std::vector<std::string> seen;
        ads::FullScreenEvents ev;
        ev.opened = [&] { seen.push_back("opened"); };
        ev.rewardEarned = [&] { seen.push_back("reward"); };
        ev.closed = [&] { seen.push_back("closed"); };
        ads::fullscreen::present(desc, ev, ads::ShowOutcome::Complete());
        ads::fullscreen::present(desc, {}, ads::ShowOutcome::Complete());   // a second one can't open
        // The wait is capped at 6 s, one second past the ad's 5 s length, so the row with 99 sees
        // it run out without a press.
        seconds(std::min(c.closeAt, 6.0));
        if (c.closeAt < 6) {
            EXPECT_EQ(ads::fullscreen::requestClose(), c.closes);
        }
        frames(2);
        // The order is part of the check: a reward has to arrive before the close.
        std::vector<std::string> expect = {"opened"};
        if (c.rewarded) expect.push_back("reward");
        if (c.closes) expect.push_back("closed");
        EXPECT_EQ(seen, expect);
        EXPECT_EQ(ads::fullscreen::active(), !c.closes);
    }
}
