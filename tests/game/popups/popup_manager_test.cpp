/*
 * Drives popups through PopupManager's static calls and reads back scale, alpha, active state,
 * events and the count of interstitial chances. A check placed right after a call, with no
 * seconds() between, sees what that call did synchronously. The fixture's interChances tells a
 * real close, which raises the signal, from a mere switch between popups, which doesn't. The last
 * test leaves the manager out and runs a popup's CloseAndRun directly.
 */
#include "popup_fixture.h"

#include "Scripts/Popup/Pause.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/SkipLevel.h"

namespace {
class NotInLayer : public BaseUIPopup {};
}

TEST_F(PopupMRecTest, OpeningShowsOnePopupAndHidesTheOtherWithoutClosingRules) {
    PopupManager::OpenPopup<Pause>([](Pause* p) { p->ShowView(engine::sprites::Emoji("🍕")); });
    seconds(0.5);
    EXPECT_TRUE(viewShown(engine::sdk::ads::AdFormat::MRec));
    EXPECT_FALSE(PopupManager::IsAllPopupOff());

    // Set inside the callback and asserted with no frame in between, so OpenPopup has to run the
    // callback before it returns.
    ResultGame* filled = nullptr;
    PopupManager::OpenPopup<ResultGame>([&](ResultGame* p) {
        EXPECT_TRUE(shown(p)) << "the popup is active before the caller fills it";
        filled = p;
    });
    ASSERT_NE(filled, nullptr);
    EXPECT_FALSE(shown(PopupManager::GetPopup<Pause>())) << "hidden at once, no closing animation";
    // Switching popups isn't a close: Pause vanishes without raising the interstitial signal that
    // ClosePopup would.
    EXPECT_EQ(interChances, 0);
    EXPECT_EQ(count("show_popup_Pause"), 1);
    EXPECT_EQ(count("show_popup_ResultGame"), 1);
    int open = 0;
    for (auto& w : PopupManager::POPUPS) open += w.get() && w->gameObject()->activeSelf();
    EXPECT_EQ(open, 1);
}

TEST_F(PopupMRecTest, CloseAnimatesHidesTheAdAndOffersAnInterstitialAtOnce) {
    PopupManager::OpenPopup<SkipLevel>();
    auto* popup = PopupManager::GetPopup<SkipLevel>();
    AnimPopup* anim = popup->animPopup;
    // No frame has run since the opening, so these are the animation's starting values: 0.7 of
    // full size and fully transparent.
    EXPECT_NEAR(anim->content->localScale.x, 0.7f, 1e-4);
    EXPECT_NEAR(anim->canvasGroup->alpha, 0.0f, 1e-4);
    seconds(0.2);
    EXPECT_NEAR(anim->content->localScale.x, 1.05f, 0.02);
    EXPECT_NEAR(anim->canvasGroup->alpha, 1.0f, 0.02);
    seconds(0.15);
    EXPECT_FLOAT_EQ(anim->content->localScale.x, 1.0f);

    PopupManager::ClosePopup<SkipLevel>();
    EXPECT_EQ(interChances, 1) << "before the animation ends";
    EXPECT_FALSE(viewShown(engine::sdk::ads::AdFormat::MRec));
    // Closing swells before it shrinks: 1.05 at 0.2 s, still active at 0.35 s, inactive by 0.45 s
    // with the scale left near 0.8.
    seconds(0.2);
    EXPECT_NEAR(anim->content->localScale.x, 1.05f, 0.02);
    seconds(0.15);
    EXPECT_FALSE(PopupManager::IsAllPopupOff()) << "still shrinking at 0.35 s";
    seconds(0.1);
    EXPECT_TRUE(PopupManager::IsAllPopupOff());
    EXPECT_NEAR(anim->content->localScale.x, 0.8f, 0.02);
    EXPECT_EQ(interChances, 1);
}

TEST_F(PopupTest, ReopeningWhileClosingLeavesThePopupOpen) {
    PopupManager::OpenPopup<Pause>();
    seconds(0.5);
    PopupManager::ClosePopup<Pause>();
    seconds(0.2);
    PopupManager::OpenPopup<Pause>();
    // The reopening lands 0.2 s into the close. Waiting a full second outlasts the old closing
    // animation, which would hide the popup or leave it faded and deaf to input if it weren't
    // cancelled.
    seconds(1.0);
    auto* p = PopupManager::GetPopup<Pause>();
    EXPECT_TRUE(shown(p));
    EXPECT_FLOAT_EQ(p->animPopup->content->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(p->animPopup->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(p->animPopup->canvasGroup->interactable);
}

TEST_F(PopupTest, UnknownPopupTypeIsNeitherFoundNorClosed) {
    EXPECT_EQ(PopupManager::GetPopup<NotInLayer>(), nullptr);
    PopupManager::ClosePopup<NotInLayer>();
    EXPECT_EQ(interChances, 0);
    EXPECT_TRUE(PopupManager::IsAllPopupOff());
}

TEST_F(PopupTest, CloseButtonAndDimmedBackgroundClose) {
    PopupManager::OpenPopup<SkipLevel>();
    seconds(0.4);
    auto* p = PopupManager::GetPopup<SkipLevel>();
    tap(p->btnClose);
    seconds(0.5);
    EXPECT_TRUE(PopupManager::IsAllPopupOff());
    EXPECT_EQ(interChances, 1);

    PopupManager::OpenPopup<SkipLevel>();
    seconds(0.4);
    harness::Finger().tap(engine::Vec2{0, 900});   // the dim above the panel
    seconds(0.5);
    EXPECT_TRUE(PopupManager::IsAllPopupOff());
    EXPECT_EQ(interChances, 2);
}

namespace {
class StepPopup : public BaseUIPopup {
public:
    using BaseUIPopup::CloseAndRun;
};
} // namespace

TEST_F(PopupTest, CloseAndRunKeepsTheActionItWasGiven) {
    auto* popup = engine::Object::Create("StepPopup")->AddComponent<StepPopup>();
    std::string ran;
    std::function<void()> step;
    {
        std::function<void()> action = [&] { ran += "first"; };
        // CloseAndRun has to keep its own copy of the function. A stored reference would see the
        // reassignment to "second" and then dangle once the block ends.
        step = popup->CloseAndRun(action);
        action = [&] { ran += "second"; };   // the caller's function changes, then goes
    }
    step();
    EXPECT_EQ(ran, "first");
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "closed before the action ran";
}
