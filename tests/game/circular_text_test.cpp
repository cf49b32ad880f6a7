// Curved lettering: each character of a text stands on a circle around the text's pivot.
#include "harness/fixture.h"

#include "Scripts/Extension/CircularText.h"

#include "engine/platform/offscreen.h"
#include "engine/platform/sdl_text.h"
#include "engine/render/draw.h"

#include <cmath>

using namespace engine;

namespace {

class CurvedText : public EngineTest {
protected:
    Text* sign(const std::string& words, float radius) {
        Object* o = Object::Create("Sign");
        o->sizeDelta = {1000, 200};
        text = o->AddComponent<Text>();
        text->text = words;
        text->fontSize = 60;
        curve = o->AddComponent<CircularText>();
        curve->SetRadius(radius);
        return text;
    }
    // Where a character's foot (the middle of its cell on its baseline) is drawn, and which way
    // its up points, in the text's own space.
    static Vec2 Foot(const TextGlyph& g) { return g.xform.apply({g.box.x + g.box.w / 2, g.baseline}); }
    static Vec2 Up(const TextGlyph& g) { return g.xform.applyVector({0, 1}); }
    Text* text = nullptr;
    CircularText* curve = nullptr;
};

float Angle(Vec2 v) { return std::atan2(v.x, v.y); }   // clockwise from straight up

} // namespace

TEST_F(CurvedText, EveryCharacterStandsUprightOnItsCircleAtItsDistanceAlongTheLine) {
    for (float radius : {300.0f, 700.0f}) {
        sign("CURVED", radius);
        std::vector<TextGlyph>& gl = text->glyphs();
        ASSERT_EQ(gl.size(), 6u);
        float lastAngle = -10;
        for (const TextGlyph& g : gl) {
            const float r = radius + g.baseline;
            const float along = g.box.x + g.box.w / 2;   // from the pivot, along the straight line
            Vec2 foot = Foot(g), up = Up(g);
            EXPECT_NEAR(foot.length(), r, 1e-2) << g.utf8 << " at radius " << radius;
            EXPECT_NEAR(Angle(foot), along / r, 1e-4) << g.utf8 << ": arc length is kept";
            EXPECT_NEAR(up.length(), 1, 1e-5) << "turned, not stretched";
            EXPECT_NEAR(Angle(up), Angle(foot), 1e-4) << g.utf8 << " stands upright on the circle";
            EXPECT_GT(Angle(foot), lastAngle) << "clockwise in reading order";
            lastAngle = Angle(foot);
        }
        EXPECT_LT(Angle(Foot(gl.front())), -0.1f) << "the first letter leans left";
        EXPECT_GT(Angle(Foot(gl.back())), 0.1f) << "the last one leans right";
        Object::Destroy(text->gameObject());
        frames(1);
    }
}

TEST_F(CurvedText, DrawsEachCharacterWhereItStandsAndBendsNewWordsAndRadii) {
    sign("TIDY HANDS", 400);
    DrawList list;
    BuildDrawList(list);
    ASSERT_EQ(list.texts().size(), 9u) << "one per visible character";
    EXPECT_EQ(list.texts()[0].text, "T");
    EXPECT_NEAR(list.texts()[0].xform.rotationDeg(), Angle(Foot(text->glyphs()[0])) * -kRad2Deg, 1e-3);

    text->text = "SHOP";   // laid out afresh: bent before it is drawn
    BuildDrawList(list);
    ASSERT_EQ(list.texts().size(), 4u);
    for (const TextGlyph& g : text->glyphs()) EXPECT_NEAR(Foot(g).length(), 400 + g.baseline, 1e-2) << g.utf8;

    const float before = Angle(Foot(text->glyphs().back()));
    curve->SetRadius(800);
    EXPECT_NEAR(Angle(Foot(text->glyphs().back())), before * (400 + text->glyphs().back().baseline) /
                                                        (800 + text->glyphs().back().baseline), 1e-4)
        << "a wider circle bends less";

    curve->setEnabled(false);
    BuildDrawList(list);
    ASSERT_EQ(list.texts().size(), 1u) << "straight again, drawn whole";
    EXPECT_EQ(list.texts()[0].text, "SHOP");
}

// The picture: the ends of the word sit lower than its middle.
TEST_F(CurvedText, TheDrawnWordArchesOverItsCentre) {
    sdl::InstallTextMeasurer();
    sign("TIDYHANDS", 260);
    text->fontSize = 90;
    text->bold = true;
    std::filesystem::create_directories(dataDir_);
    const std::string path = (dataDir_ / "curved-text.png").string();
    ASSERT_TRUE(RenderSceneToPng(path, 540, 960));
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(LoadPngRgba(path, px, w, h));
    // Topmost inked row within a column band (pixel rows run down).
    auto top = [&](int x0, int x1) {
        for (int y = 0; y < h; ++y)
            for (int x = x0; x < x1; ++x)
                if (px[(static_cast<size_t>(y) * w + x) * 4] < 100) return y;
        return h;
    };
    const int third = w / 6;   // the word spans about the middle two thirds
    int left = top(w / 2 - 2 * third, w / 2 - third), middle = top(w / 2 - 20, w / 2 + 20),
        right = top(w / 2 + third, w / 2 + 2 * third);
    ASSERT_LT(middle, h) << "nothing drawn";
    EXPECT_GT(left, middle + 10);
    EXPECT_GT(right, middle + 10);
    SetTextMeasurer(nullptr);
}
