// The consent flow against the scripted consent service: what each outcome leaves on the
// device and what the ad networks are told.
#include "harness/fixture.h"

#include "Scripts/SDK/Ads/Cmp/CmpWrapper.h"
#include "Scripts/Utils/RvUtils.h"
#include "engine/sdk/consent/consent.h"
#include "engine/sdk/consent/consent_dialog.h"
#include "engine/ui/ui.h"
#include "harness/finger.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace consent = engine::sdk::consent;
using consent::Choice;
using consent::ConsentStatus;

class ConsentFlowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        freshProcess();
    }
    void TearDown() override {
        freshProcess();
        EngineTest::TearDown();
    }
    // A new launch: what survives is the preference store and the service's record file.
    static void freshProcess() {
        engine::Runtime::Reset();
        CmpWrapper::IsIOSPlatform = &RvUtils::IsIOS;   // this build is no iPhone player
        engine::prefs::Reload();
    }
    static consent::ConsentInformation& service() { return consent::ConsentInformation::instance(); }
    static CmpWrapper& cmp() { return CmpWrapper::Instance(); }

    // Starts the flow the way the advertising facade does; the callback reads what the
    // networks would be told at that moment.
    void start() {
        cmp().ShowConsentPopup([this] {
            ++passes;
            told = cmp().HasUserConsent();
        });
    }
    static void writeRecord(ConsentStatus s, Choice c) {
        std::ofstream(consent::ConsentInformation::recordPath()) << nlohmann::json{{"status", int(s)}, {"choice", int(c)}}.dump();
    }

    int passes = 0;
    bool told = false;
};

struct FlowCase {
    const char* name;
    consent::Script script;
    bool shownBefore = false;           // "CMDShown" = 1 from an earlier launch
    Choice recorded = Choice::None;     // the service remembers an earlier answer
    bool ios = false;
    int allowAtt = -1;                  // -1: key absent
    // expected
    int passes;                         // callback calls
    bool told;                          // what the networks hear (when passed)
    int loads, shows;
    const char* log = "";
};

consent::Script S(int updateError, bool formAvailable, ConsentStatus st, Choice player = Choice::Accept, int loadError = 0,
                  int showError = 0) {
    consent::Script s;
    s.updateError = updateError;
    s.formAvailable = formAvailable;
    s.status = st;
    s.playerChoice = player;
    s.loadError = loadError;
    s.showError = showError;
    return s;
}

TEST_F(ConsentFlowTest, OutcomesTable) {
    using CS = ConsentStatus;
    const FlowCase cases[] = {
        {"accept", S(0, true, CS::Required), false, Choice::None, false, -1, 1, true, 1, 1, "[CMP] Consent check passed. Status: Obtained"},
        {"decline", S(0, true, CS::Required, Choice::Decline), false, Choice::None, false, -1, 1, false, 1, 1, "[CMP] Consent form required, showing form"},
        {"no internet", S(2, true, CS::Required), false, Choice::None, false, -1, 1, false, 0, 0, "[CMP] No internet connection. Code: 2"},
        {"invalid operation", S(3, true, CS::Required), false, Choice::None, false, -1, 1, false, 0, 0, "[CMP] Invalid operation. Code: 3"},
        {"internal error waits", S(1, true, CS::Required), false, Choice::None, false, -1, 0, false, 0, 0, "[CMP] Internal error. Code: 1"},
        {"timeout waits", S(4, true, CS::Required), false, Choice::None, false, -1, 0, false, 0, 0, "Code: 4"},
        {"not required", S(0, false, CS::NotRequired), false, Choice::None, false, -1, 1, true, 0, 0, "[CMP] Consent form not required"},
        {"no form yet required", S(0, false, CS::Required), false, Choice::None, false, -1, 1, false, 1, 0, "[CMP] Consent check skipped"},
        {"answered before, flag lost", S(0, true, CS::Required), false, Choice::Decline, false, -1, 1, false, 0, 0, ""},
        {"form available, not required", S(0, true, CS::NotRequired), false, Choice::None, false, -1, 1, true, 1, 0,
         "[CMP] Consent form either completed or not required"},
        {"status unknown waits", S(0, true, CS::Unknown), false, Choice::None, false, -1, 0, false, 1, 0, "[CMP] Consent form loaded"},
        {"load error", S(0, true, CS::Required, Choice::Accept, 1), false, Choice::None, false, -1, 1, false, 1, 0, "[CMP] Consent check skipped"},
        {"show error", S(0, true, CS::Required, Choice::Accept, 0, 1), false, Choice::None, false, -1, 1, false, 1, 1, "[CMP] Consent check skipped"},
        {"player never answers", S(0, true, CS::Required, Choice::None), false, Choice::None, false, -1, 0, false, 1, 1, ""},
        {"shown before, accepted", S(0, true, CS::Required), true, Choice::Accept, false, -1, 1, true, 0, 0, ""},
        {"shown before, declined", S(0, true, CS::Required), true, Choice::Decline, false, -1, 1, false, 0, 0, ""},
        {"iPhone without tracking", S(0, true, CS::Required), false, Choice::None, true, -1, 1, false, 0, 0, ""},
        {"iPhone, allow_att 0", S(0, true, CS::Required), false, Choice::None, true, 0, 1, false, 0, 0, ""},
        {"iPhone, allow_att 1", S(0, true, CS::Required), false, Choice::None, true, 1, 1, true, 1, 1, ""},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::prefs::DeleteAll();
        std::remove(consent::ConsentInformation::recordPath().c_str());
        if (c.shownBefore) engine::prefs::SetInt("CMDShown", 1);
        if (c.allowAtt >= 0) engine::prefs::SetInt("allow_att", c.allowAtt);
        if (c.recorded != Choice::None) writeRecord(ConsentStatus::Obtained, c.recorded);
        freshProcess();
        passes = 0;
        told = !c.told;
        CmpWrapper::IsIOSPlatform = c.ios ? +[] { return true; } : +[] { return false; };
        service().setScript(c.script);
        engine::LogCapture log;

        start();
        frames(10);

        EXPECT_EQ(passes, c.passes);
        if (c.passes) {
            EXPECT_EQ(told, c.told);
        }
        EXPECT_EQ(cmp().ConsentCheckPassed(), c.passes > 0);
        EXPECT_EQ(engine::prefs::GetInt("CMDShown", -1), c.passes ? 1 : -1);
        EXPECT_EQ(service().updateCount(), c.shownBefore ? 0 : 1);
        EXPECT_EQ(service().loadCount(), c.loads);
        EXPECT_EQ(service().showCount(), c.shows);
        if (*c.log) {
            EXPECT_TRUE(log.contains(c.log)) << log.all();
        }
        // Only the service's own record knows the answer; the wrapper never writes "allow_att".
        EXPECT_EQ(engine::prefs::GetInt("allow_att", -1), c.allowAtt);
        for (const auto& l : log.lines()) EXPECT_EQ(l.text.rfind("[CMP] ", 0), 0u) << l.text;
    }
}

TEST_F(ConsentFlowTest, PassedCheckIsReportedOnceAndRememberedForLaterLaunches) {
    int changes = 0;
    cmp().IsGdprShown.onValueChange.AddListener([&](bool v) { changes += v; });
    engine::LogCapture log;
    start();
    EXPECT_EQ(passes, 0) << "the service answers in a later frame, not inside the call";
    frames(10);
    ASSERT_EQ(passes, 1);
    EXPECT_TRUE(told);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.contains("[CMP] Consent form available, consent not obtained"));

    // Later roads to a pass in the same launch don't report it again.
    cmp().TrySkipConsentCheck();
    cmp().TryLoadConsentForm();
    frames(10);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(service().showCount(), 1);

    // A new request in the same launch hears at once.
    int second = 0;
    cmp().ShowConsentPopup([&] { ++second; });
    EXPECT_EQ(second, 1);

    // Next launch: passes inside the call, without asking the service, with the same answer.
    freshProcess();
    start();
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(told);
    frames(5);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(service().updateCount(), 0);
    EXPECT_EQ(service().loadCount(), 0);
}

TEST_F(ConsentFlowTest, SkipWhileTheFormLoadsThenTheLateAnswerCountsNextLaunch) {
    service().script().playerChoice = Choice::Decline;
    start();
    frames(1);                      // the refresh answered; the form is loading
    cmp().TrySkipConsentCheck();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(told);             // nobody has answered yet
    frames(10);                     // the form still shows and the player declines
    EXPECT_EQ(service().showCount(), 1);
    EXPECT_EQ(passes, 1);

    freshProcess();
    start();
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(told);
}

TEST_F(ConsentFlowTest, WaitingFlowsAndHeldForms) {
    // A refresh error other than 2 or 3 waits: loading needs a finished refresh; a skip passes.
    service().script().updateError = consent::errc::Internal;
    start();
    frames(5);
    cmp().TryLoadConsentForm();
    frames(5);
    EXPECT_EQ(service().loadCount(), 0);
    EXPECT_EQ(passes, 0);
    cmp().TrySkipConsentCheck();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(told);

    // A form load error after a form was loaded does not pass the check.
    engine::prefs::DeleteAll();
    freshProcess();
    service().script().playerChoice = Choice::None;   // the form stays up
    passes = 0;
    start();
    frames(5);
    ASSERT_EQ(service().showCount(), 1);
    service().script().loadError = consent::errc::Timeout;
    cmp().TryLoadConsentForm();
    frames(5);
    EXPECT_EQ(service().loadCount(), 2);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(engine::prefs::GetInt("CMDShown", -1), -1);
}

TEST_F(ConsentFlowTest, AnswerArrivingAfterTheWrapperIsGoneIsDropped) {
    start();
    // The wrapper goes only with its world, and the service and its queued answer go with it.
    engine::Runtime::Reset();
    frames(10);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(service().showCount(), 0);
}

TEST_F(ConsentFlowTest, TheDialogTakesThePlayersAnswerAndNothingBehindItIsTouched) {
    engine::Object* behind = engine::Object::Create("BtnBehind");
    behind->anchoredPosition = {0, 700};   // above the panel, under the dim
    behind->setSize({400, 200});
    behind->AddComponent<engine::Image>();
    int behindClicks = 0;
    behind->AddComponent<engine::Button>()->onClick.AddListener([&] { ++behindClicks; });

    service().setPresenter(consent::DialogPresenter());
    start();
    frames(5);
    engine::Object* dialog = engine::World::get().FindObject("ConsentDialog");
    ASSERT_NE(dialog, nullptr);
    for (const char* label : {"Title", "Body", "BtnAccept/Label", "BtnDecline/Label"}) {
        auto* t = dialog->Find(std::string("Panel/") + label)->GetComponent<engine::Text>();
        engine::Vec2 need = t->preferredSize(), have = t->gameObject()->size();
        EXPECT_TRUE(need.x <= have.x && need.y <= have.y) << label << " needs " << need.x << "x" << need.y;
    }
    harness::Finger f;
    f.tap(harness::Finger::At({0, 700}));
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(passes, 0);

    f.tap("BtnDecline");
    f.tap(harness::Finger::At({0, 700}));
    frames(3);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(told);
    EXPECT_EQ(engine::World::get().FindObject("ConsentDialog"), nullptr);
    EXPECT_EQ(behindClicks, 1) << "once the dialog is gone the game takes presses again";
    EXPECT_EQ(engine::prefs::GetInt("CMDShown", -1), 1);

    freshProcess();
    start();
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(told);
}

using AdsBooleanVarTest = EngineTest;

TEST_F(AdsBooleanVarTest, ReadsTheStoreOnceThenServesTheCache) {
    AdsBooleanVar flag("flag_test", true);
    EXPECT_TRUE(flag.Value());                // absent: the default
    engine::prefs::SetInt("flag_test", 0);
    EXPECT_TRUE(flag.Value()) << "written by other means: unseen until the next launch";

    std::vector<bool> heard;
    flag.onValueChange.AddListener([&](bool v) { heard.push_back(v); });
    flag.SetValue(false);
    flag.AddValueWithoutDispatch(true);
    flag.UpdateWithoutDispatch(true);
    EXPECT_EQ(heard, std::vector<bool>{false});
    flag.Dispatch();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(engine::prefs::GetInt("flag_test", -1), 0);

    AdsBooleanVar other("flag_test", true);   // a stored 0 wins over a true default
    EXPECT_FALSE(other.Value());
    engine::prefs::SetInt("flag_test", 7);
    AdsBooleanVar odd("flag_test", true);     // only 1 reads as true
    EXPECT_FALSE(odd.Value());
}
