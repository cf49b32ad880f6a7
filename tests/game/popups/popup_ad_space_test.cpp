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
    // Plays level 0 long enough for the ad networks to answer, then taps the pause button and
    // lets the popup settle. Returns the pause panel.
    engine::Object* pauseWith(const std::string& adsJson) {
        writeAds(adsJson);
        load();
        enterAndShow(0);
        seconds(3);
        Pause* pause = PopupManager::GetPopup<Pause>();
        if (!pause || !pause->animPopup || !pause->animPopup->content) return nullptr;
        engine::Object* panel = pause->animPopup->content;
        authoredY = panel->anchoredPosition.y;
        finger.tap("BtnPause");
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
// full-size opening that snaps smaller, no jump back to the middle when the ad hides on close.
TEST_F(PopupAdSpaceTest, ThePanelOpensAndClosesWhereItRests) {
    struct Case {
        const char* name;
        const char* ads;
        bool adShown;
    };
    const Case cases[] = {
        {"no fill", R"({"fill_rate": 0})", false},
        {"a medium rectangle on screen", "{}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith(c.ads);
        enterAndShow(0);
        seconds(3);
        Pause* pause = PopupManager::GetPopup<Pause>();
        ASSERT_NE(pause, nullptr);
        AnimPopup* anim = pause->animPopup;
        engine::Object* panel = anim->content;
        const float authoredY = panel->anchoredPosition.y;
        const float authoredEnd = anim->endSize;

        // Where and how large the panel rests once open.
        finger.tap("BtnPause").wait(1);
        ASSERT_NE(openPopup<Pause>(), nullptr);
        const float restY = panel->anchoredPosition.y;
        const float rest = panel->localScale.x;
        std::optional<engine::Rect> ad = shownMRec();
        ASSERT_EQ(ad.has_value(), c.adShown);
        if (!c.adShown) {
            EXPECT_FLOAT_EQ(restY, authoredY);
            EXPECT_FLOAT_EQ(rest, authoredEnd);
        }
        finger.tap(pause->btnClose).wait(1);
        ASSERT_FALSE(pause->gameObject()->activeSelf());

        // Every frame from the tap that opens it to the frame it is gone.
        int frame = 0;
        auto expectInPlace = [&](const char* phase) {
            SCOPED_TRACE(std::string(phase) + ", frame " + std::to_string(frame));
            EXPECT_FLOAT_EQ(panel->anchoredPosition.y, restY);
            EXPECT_LE(panel->localScale.x, rest * anim->middleSize / anim->endSize + 1e-4f);
            if (c.adShown) {
                EXPECT_GE(panel->canvasBounds().y, ad->y + ad->h) << "the panel reaches over the ad";
            }
        };
        finger.press("BtnPause").release();
        ASSERT_TRUE(pause->gameObject()->activeSelf());
        // One frame into the pop from 0.7 of its size.
        const float first = panel->localScale.x / rest;
        EXPECT_GE(first, 0.7f);
        EXPECT_LE(first, 0.8f) << "the first frame shows the panel at its resting size, not small";
        for (frame = 0; frame < 30; ++frame, frames(1)) expectInPlace("opening");
        EXPECT_FLOAT_EQ(panel->localScale.x, rest);
        finger.press(pause->btnClose).release();
        ASSERT_TRUE(pause->isClosing());
        for (frame = 0; pause->gameObject()->activeSelf() && frame < 60; ++frame, frames(1)) expectInPlace("closing");
        EXPECT_FALSE(pause->gameObject()->activeSelf());
    }
}
