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
