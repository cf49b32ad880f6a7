// The consent service stand-in: its device record and its answers' timing.
#include "harness/fixture.h"

#include "engine/sdk/consent/consent.h"

#include <filesystem>
#include <fstream>

namespace consent = engine::sdk::consent;

// The service is a single shared instance and its answers can arrive frames later, so state could
// leak from one test to the next. The fixture therefore empties the main thread queue and resets
// the service both before and after each test.
class ConsentServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::MainThreadQueue::instance().clear();
        svc().reset();
    }
    // The callbacks made in askOnce hold this fixture, so any still queued have to go before it is
    // destroyed.
    void TearDown() override {
        engine::MainThreadQueue::instance().clear();
        svc().reset();
        EngineTest::TearDown();
    }
    static consent::ConsentInformation& svc() { return consent::ConsentInformation::instance(); }
    // Refresh, load, show; returns the dismissal error code (0 = none, -1 = not dismissed yet).
    int askOnce() {
        // The reference only shortens the name. The caller gets a copy of the value, so a test
        // whose answer comes later has to read result_ itself.
        int& result = result_;
        result = -1;
        // Each stage starts from the callback of the one before. An error at any stage stores its
        // code and ends the chain, so a later stage can't overwrite it.
        svc().requestConsentInfoUpdate({}, [this](const std::optional<consent::FormError>& e) {
            if (e) { result_ = e->code; return; }
            consent::ConsentInformation::loadConsentForm([this](std::shared_ptr<consent::ConsentForm> f, const std::optional<consent::FormError>& le) {
                if (le) { result_ = le->code; return; }
                // The callback holds f too, so the form lives at least as long as the callback
                // that waits for its dismissal.
                f->show([this, f](const std::optional<consent::FormError>& de) { result_ = de ? de->code : 0; });
            });
        });
        EXPECT_EQ(result, -1) << "answers come in a later frame";
        // Enough frames for refresh, load and show to answer one after another.
        frames(5);
        return result;
    }
    int result_ = -1;   // answers can come after askOnce returns
};

TEST_F(ConsentServiceTest, TheAnswerIsRememberedAcrossLaunchesAndABrokenRecordAsksAgain) {
    svc().script().playerChoice = consent::Choice::Decline;
    ASSERT_EQ(askOnce(), 0);
    EXPECT_EQ(svc().choice(), consent::Choice::Decline);

    // Reset drops what is in memory but not the record on disk, which is why Decline can be read
    // back.
    svc().reset();   // a new launch
    EXPECT_EQ(svc().choice(), consent::Choice::Decline);
    EXPECT_EQ(svc().consentStatus(), consent::ConsentStatus::Obtained);
    svc().requestConsentInfoUpdate({}, nullptr);
    frames(1);
    EXPECT_EQ(svc().consentStatus(), consent::ConsentStatus::Obtained) << "an answered player is not asked again";

    // The closing brace is missing, so the record can't be parsed. The reset after it makes the
    // service read the file again.
    std::ofstream(consent::ConsentInformation::recordPath()) << "{\"status\": 9";
    svc().reset();
    // Capturing can begin after the reset because the record is only read when the choice or
    // status is first asked for.
    engine::LogCapture log;
    EXPECT_EQ(svc().choice(), consent::Choice::None);
    EXPECT_EQ(svc().consentStatus(), consent::ConsentStatus::Unknown);
    EXPECT_TRUE(log.contains("asked again"));
    EXPECT_TRUE(std::filesystem::exists(consent::ConsentInformation::recordPath() + ".bad"));
}

TEST_F(ConsentServiceTest, APresenterAnswersOnceAndAFormShowsOnce) {
    std::function<void(consent::Choice)> pending;
    // This presenter keeps the answer callback instead of calling it, so the dialog stays open
    // until the test answers.
    svc().setPresenter([&](std::function<void(consent::Choice)> answered) { pending = std::move(answered); });
    int result = askOnce();
    // Calling an empty std::function throws, so the test stops here if the presenter was never
    // reached.
    ASSERT_TRUE(pending);
    EXPECT_EQ(result, -1);
    pending(consent::Choice::Accept);
    pending(consent::Choice::Decline);   // a double tap on the dialog
    frames(2);
    EXPECT_EQ(result_, 0);
    EXPECT_EQ(svc().choice(), consent::Choice::Accept);

    auto form = std::make_shared<consent::ConsentForm>();
    int first = -1, second = -1;
    form->show([&](const std::optional<consent::FormError>& e) { first = e ? e->code : 0; });
    form->show([&](const std::optional<consent::FormError>& e) { second = e ? e->code : 0; });
    pending(consent::Choice::Accept);
    frames(2);
    EXPECT_EQ(second, consent::errc::InvalidOperation);
}

TEST_F(ConsentServiceTest, AScriptFileDrivesHeadlessRunsAndABadOneChangesNothing) {
    const std::string path = engine::data::path("consent-script.json");
    std::ofstream(path) << R"({"updateError": 2, "status": "NotRequired", "playerChoice": "Decline"})";
    ASSERT_TRUE(svc().loadScript(path));
    EXPECT_EQ(svc().script().updateError, consent::errc::Internet);
    EXPECT_EQ(svc().script().status, consent::ConsentStatus::NotRequired);
    EXPECT_EQ(svc().script().playerChoice, consent::Choice::Decline);
    EXPECT_TRUE(svc().script().formAvailable);

    engine::LogCapture log;
    // An unknown name, a negative code, an array and cut-off text. The first also holds a valid
    // updateError of 0, so the code staying at Internet shows that a script is applied whole or
    // not at all.
    for (const char* text : {R"({"updateError": 0, "playerChoice": "Maybe"})", R"({"loadError": -1})", "[1]", "{"}) {
        std::ofstream(path) << text;
        EXPECT_FALSE(svc().loadScript(path)) << text;
        EXPECT_EQ(svc().script().updateError, consent::errc::Internet) << text;
    }
    EXPECT_TRUE(log.contains("playerChoice (one of Accept, Decline, None)"));
    EXPECT_FALSE(svc().loadScript(path + ".missing"));
}
