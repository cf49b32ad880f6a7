/*
 * Checks how analytics and attribution events travel from the FirebaseUtils, AppsFlyerUtils and
 * logger wrappers to the services and into the event journal, which the tests read back as parsed
 * JSON lines. Analytics events are written only after the dependency check has answered with
 * success. That answer comes through the main-thread queue, so the tests create the FirebaseUtils
 * singleton and run frames before they log. Attribution events sent early are held until the
 * service starts. Further tests cover journal rotation and the logger factory, whose combined
 * logger passes one event to several loggers.
 */
#include "services_fixture.h"

#include "Scripts/SDK/Ads/AdsLogger/IAdsLogger.h"
#include "Scripts/SDK/Firebase/AppsFlyerUtils.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"

using engine::sdk::AnalyticsService;
using engine::sdk::DependencyStatus;

class AnalyticsTest : public ServicesTest {};

TEST_F(AnalyticsTest, EventsBeforeTheDependencyCheckAreDroppedAfterItTheyLand) {
    FirebaseUtils* fu = FirebaseUtils::Ins();
    std::vector<bool> outcomes;
    // The listener is added before a frame has run, so it can't miss the single answer of the
    // check.
    fu->onInitialized.AddListener(this, [&](bool ok) { outcomes.push_back(ok); });

    FirebaseUtils::LogEventsAPI(FirebaseEvent::Event::LOADING);   // the check has not answered yet
    EXPECT_TRUE(journal().empty());

    frames(1);   // the answer comes back through the main-thread queue
    ASSERT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_TRUE(fu->IsInitialized());

    // Arguments become part of the event name, not parameters: ShowLevel(0) gives show_level_0 and
    // Result("Win", 12) gives result_Win_level12.
    FirebaseUtils::LogEventsAPI(FirebaseEvent::Event::ShowLevel(0));
    FirebaseUtils::LogEventsAPI(FirebaseEvent::Event::Result("Win", 12));
    // An empty string is kept as a value, a null value drops its parameter, and the integer 3
    // arrives as the text "3".
    FirebaseUtils::LogEventsAPI(FirebaseEvent::Event::NEXT_LEVEL_CLICK,
                                {{FirebaseEvent::Param::WHERE, ""}, {"dropped", nullptr}, {"count", 3}});
    auto lines = journal();
    // Three lines, not four: the early LOADING event was dropped for good, not queued until the
    // check answered.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["name"], "show_level_0");
    EXPECT_EQ(lines[1]["name"], "result_Win_level12");
    EXPECT_EQ(lines[2]["name"], "next_level_click");
    EXPECT_EQ(lines[2]["params"], (nlohmann::json{{"where", ""}, {"count", "3"}}));   // null left out
    EXPECT_TRUE(lines[2]["time"].is_number());
}

TEST_F(AnalyticsTest, FailedCheckIsLoggedAndNothingIsSent) {
    // Set before FirebaseUtils exists, so the check it starts already meets the failing outcome.
    AnalyticsService::instance().setDependencyOutcome(DependencyStatus::UnavailableMissing);
    engine::LogCapture cap;
    FirebaseUtils* fu = FirebaseUtils::Ins();
    // Two frames are run below so that a repeated answer would show up as a count of 2.
    int falses = 0;
    fu->onInitialized.AddListener(this, [&](bool ok) { falses += ok ? 0 : 1; });
    frames(2);
    EXPECT_EQ(falses, 1);
    EXPECT_TRUE(cap.contains("[Debug][FirebaseUtils]:Could not resolve all analytics dependencies: UnavailableMissing")) << cap.all();
    FirebaseUtils::LogEventsAPI("menu");
    // Goes past the wrapper, so the empty journal shows that the service itself holds back events
    // after a failed check.
    AnalyticsService::instance().logEvent("ad_impression", {{"value", 0.5}});   // straight to the service
    EXPECT_TRUE(journal().empty());
}

TEST_F(AnalyticsTest, TypedImpressionGoesStraightToTheService) {
    FirebaseUtils::Ins();
    frames(1);
    AnalyticsService::instance().logEvent(FirebaseEvent::Ads::AD_IMPRESSION,
                                          {{"ad_platform", std::string("mediation")}, {"value", 0.0125}, {"currency", std::string("USD")}});
    auto lines = journal();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0]["params"]["value"].get<double>(), 0.0125);   // a number, not text
}

TEST_F(AnalyticsTest, AttributionEventsKeepTheirTrailingBlanksAndWaitForStart) {
    AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_INTERS_DISPLAYED);   // before the service starts
    EXPECT_TRUE(journal().empty());
    engine::LogCapture cap;
    AppsFlyerUtils* af = AppsFlyerUtils::Ins();
    frames(1);   // Start
    AppsFlyerUtils::LogEvents(AppsflyerEventName::AF_REWARDED_LOGICGAME);
    AppsFlyerUtils::LogAdRevenue("applovin", engine::sdk::MediationNetwork::MediationPlatform, 0.002, "USD",
                                 {{"ad_unit_name", "unit-1"}, {"placement", "menu"}});
    auto lines = journal();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "attribution");
    // The blank at the end belongs to the event name. Trimming it would send a different event.
    EXPECT_EQ(lines[0]["name"], "af_inters_displayed ");
    EXPECT_EQ(lines[1]["name"], "af_rewarded_logicgame ");
    // An event without parameters still carries an empty object, so a reader can look inside
    // params without a check.
    EXPECT_EQ(lines[1]["params"], nlohmann::json::object());
    // The caller's extra fields and the revenue amount end up side by side in one params object.
    EXPECT_EQ(lines[2]["params"]["placement"], "menu");
    EXPECT_DOUBLE_EQ(lines[2]["params"]["revenue"].get<double>(), 0.002);
    EXPECT_FALSE(cap.contains(af->sdkKey));
}

TEST_F(AnalyticsTest, JournalRotatesAtItsCap) {
    FirebaseUtils::Ins();
    frames(1);
    // Twenty lines don't fit in 400 bytes, so the journal has to rotate inside the loop.
    engine::sdk::eventlog::setCapBytes(400);
    for (int i = 0; i < 20; ++i) FirebaseUtils::LogEventsAPI("e" + std::to_string(i));
    auto current = journal();
    auto older = journal(engine::sdk::eventlog::rotatedPath());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["name"], "e19");
    EXPECT_LE(std::filesystem::file_size(engine::sdk::eventlog::path()), 400u);
    // The rotation keeps order: the older file ends right before the current one begins.
    EXPECT_EQ(std::stoi(older.back()["name"].get<std::string>().substr(1)) + 1,
              std::stoi(current.front()["name"].get<std::string>().substr(1)));
}

TEST_F(AnalyticsTest, LoggerFactoryAndLoggers) {
    FirebaseUtils::Ins();
    frames(1);
    engine::LogCapture cap;
    // 3 asks for the combined logger, and 4, one past it, must be refused further down.
    auto all = LoggerFactory::CreateLogger(LoggerType(3));
    ASSERT_NE(dynamic_cast<AllLogger*>(all.get()), nullptr);
    // The static_cast is valid only because the ASSERT above ends the test for any other logger
    // type.
    auto& others = static_cast<AllLogger&>(*all).Others();
    ASSERT_EQ(others.size(), 3u);
    EXPECT_NE(dynamic_cast<NoLogger*>(others[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<DebugLogger*>(others[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<FirebaseLogger*>(others[2].get()), nullptr);

    all->Log("ad_inter_fail", EventParams{{"errormsg", "No fill"}});
    EXPECT_EQ(cap.count("ad_inter_fail"), 1);          // the debug log: the message only
    EXPECT_FALSE(cap.contains("No fill"));
    auto lines = journal();
    ASSERT_EQ(lines.size(), 1u);                         // analytics: once, with its parameter
    EXPECT_EQ(lines[0]["params"]["errormsg"], "No fill");

    // NoLog adds nothing, so the journal still holds just the line from the combined logger.
    LoggerFactory::CreateLogger(LoggerType::NoLog)->Log("quiet", std::nullopt);
    EXPECT_EQ(journal().size(), 1u);
    // Caught by hand because EXPECT_THROW would check the exception type but not its ParamName and
    // ActualValue.
    try {
        LoggerFactory::CreateLogger(LoggerType(4));
        FAIL() << "4 is not a logger type";
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName, "type");
        EXPECT_EQ(e.ActualValue, 4);
    }
}
