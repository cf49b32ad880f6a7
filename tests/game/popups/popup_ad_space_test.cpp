// A popup makes room for the medium rectangle only when one is really on screen: with no fill
// the panel stays where it was laid out, and with an ad shown it sits wholly above it.
#include "game/shipped_game_fixture.h"

#include "Scripts/Popup/Pause.h"
#include "Scripts/PopupManager/AnimPopup.h"

#include <optional>

namespace ads = engine::sdk::ads;

namespace {
std::optional<engine::Rect> shownMRec() {
    for (const ads::AdView* v : ads::views::visible())
        if (v->format == ads::AdFormat::MRec) return ads::views::canvasRect(*v);
    return std::nullopt;
}
} // namespace

class PopupAdSpaceTest : public ShippedGameTest {
protected:
    // Plays level 0 long enough for the ad networks to answer, then taps the countdown (the
    // plain pause) and lets the popup settle. Returns the pause panel.
    engine::Object* pauseWith(const std::string& adsJson) {
        writeAds(adsJson);
        load();
        enterAndShow(0);
        seconds(3);
        Pause* pause = PopupManager::GetPopup<Pause>();
        if (!pause || !pause->animPopup || !pause->animPopup->content) return nullptr;
        engine::Object* panel = pause->animPopup->content;
        authoredY = panel->anchoredPosition.y;
        finger.tap("Timer");
        seconds(1);
        return openPopup<Pause>() ? panel : nullptr;
    }
    float authoredY = 0;
};

TEST_F(PopupAdSpaceTest, WithNoFillThePanelKeepsItsPlaceAndSize) {
    engine::Object* panel = pauseWith(R"({"fill_rate": 0})");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(shownMRec().has_value());
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, authoredY);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
}

TEST_F(PopupAdSpaceTest, WithAShownMediumRectangleThePanelSitsAboveIt) {
    engine::Object* panel = pauseWith("{}");
    ASSERT_NE(panel, nullptr);
    std::optional<engine::Rect> ad = shownMRec();
    ASSERT_TRUE(ad.has_value()) << "the medium rectangle should be on screen with the pause popup";
    engine::Rect box = panel->canvasBounds();
    EXPECT_GE(box.y, ad->y + ad->h);
    EXPECT_LE(box.y + box.h, engine::kCanvasHeight / 2);
}

// From the first frame of its opening to the last of its closing the panel stands where it
// rests and is never drawn above its resting size (beyond the animation's overshoot): no
// full-size opening that snaps smaller, no jump back to the middle when the ad hides on close,
// and neither the ad nor the top of the screen ever cuts into it.
TEST_F(PopupAdSpaceTest, ThePanelOpensAndClosesWhereItRests) {
    struct Case {
        const char* name;
        const char* ads;
        bool adShown;
        const char* popup;      // its type
        const char* button;     // the gameplay bar's button that opens it
    };
    const Case cases[] = {
        {"pause, no fill", R"({"fill_rate": 0})", false, "Pause", "Timer"},
        {"pause with skip, a medium rectangle on screen", "{}", true, "PauseGame", "BtnPause"},
        {"skip offer, a medium rectangle on screen", "{}", true, "SkipLevel", "BtnSkip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith(c.ads);
        enterAndShow(0);
        seconds(3);
        BaseUIPopup* popup = PopupManager::GetPopupByName(c.popup);
        ASSERT_NE(popup, nullptr);
        AnimPopup* anim = popup->animPopup;
        engine::Object* panel = anim->content;
        engine::Object* title = panel->Find("TitleBar");
        ASSERT_NE(title, nullptr);
        const float authoredY = panel->anchoredPosition.y;
        const float authoredEnd = anim->endSize;
        auto open = [&] { return popup->gameObject()->activeSelf() && !popup->isClosing(); };

        // Where and how large the panel rests once open.
        finger.tap(c.button).wait(1);
        ASSERT_TRUE(open());
        const float restY = panel->anchoredPosition.y;
        const float rest = panel->localScale.x;
        std::optional<engine::Rect> ad = shownMRec();
        ASSERT_EQ(ad.has_value(), c.adShown);
        if (!c.adShown) {
            EXPECT_FLOAT_EQ(restY, authoredY);
            EXPECT_FLOAT_EQ(rest, authoredEnd);
        }
        finger.tap(popup->btnClose).wait(1);
        ASSERT_FALSE(popup->gameObject()->activeSelf());

        // Every frame from the tap that opens it to the frame it is gone.
        int frame = 0;
        auto expectInPlace = [&](const char* phase) {
            SCOPED_TRACE(std::string(phase) + ", frame " + std::to_string(frame));
            EXPECT_FLOAT_EQ(panel->anchoredPosition.y, restY);
            EXPECT_LE(panel->localScale.x, rest * anim->middleSize / anim->endSize + 1e-4f);
            const engine::Rect t = title->canvasBounds();
            EXPECT_LE(t.y + t.h, engine::kCanvasHeight / 2) << "the title is cut off at the top";
            if (c.adShown) {
                EXPECT_GE(panel->canvasBounds().y, ad->y + ad->h) << "the panel reaches over the ad";
            }
        };
        finger.press(c.button).release();
        ASSERT_TRUE(open());
        // One frame into the pop from 0.7 of the resting size.
        const float first = panel->localScale.x / rest;
        EXPECT_GE(first, 0.7f);
        EXPECT_LE(first, 0.8f) << "the opening starts from the authored size, not the resting one";
        for (frame = 0; frame < 30; ++frame, frames(1)) expectInPlace("opening");
        EXPECT_FLOAT_EQ(panel->localScale.x, rest);
        finger.press(popup->btnClose).release();
        ASSERT_TRUE(popup->isClosing());
        for (frame = 0; popup->gameObject()->activeSelf() && frame < 60; ++frame, frames(1)) expectInPlace("closing");
        EXPECT_FALSE(popup->gameObject()->activeSelf());
    }
}
