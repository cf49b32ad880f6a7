// Headless software rendering: what lands on which pixel.
#include "harness/fixture.h"

#include "engine/platform/offscreen.h"
#include "engine/platform/sdl_emoji_art.h"
#include "engine/platform/sdl_renderer.h"
#include "engine/platform/sdl_text.h"
#include "engine/ui/ui.h"

#include "harness/screen.h"

#include <filesystem>
#include <optional>

using namespace engine;

namespace {
// Small drawables of our own, so these checks don't depend on the UI widgets.
struct QuadDraw : Drawable {
    SpriteRef sprite;
    Color color = Color::white();
    FillMethod fill = FillMethod::None;
    float amount = 1;
    void draw(DrawContext& ctx) override {
        DrawQuad q;
        q.sprite = sprite;
        q.xform = gameObject()->worldMatrix();
        q.rect = gameObject()->localRect();
        q.color = color.withAlpha(color.a * ctx.alpha);
        q.fill = fill;
        q.fillAmount = amount;
        ctx.list.quad(q);
    }
};
struct TextDraw : Drawable {
    std::string text;
    float size = 60;
    void draw(DrawContext& ctx) override {
        DrawText t;
        t.text = text;
        t.xform = gameObject()->worldMatrix();
        t.rect = gameObject()->localRect();
        t.fontSize = size;
        ctx.list.text(t);
    }
};
struct Clip : Component, ClipModifier {};
struct ShapesDraw : Drawable {
    SpriteRef sprite;
    void draw(DrawContext& ctx) override {
        DrawPolygon concave;   // an arrow notch cut into the right side
        concave.points = {{-400, 300}, {-200, 300}, {-300, 400}, {-200, 500}, {-400, 500}};
        concave.color = Color(0, 0, 1);
        ctx.list.polygon(concave);
        DrawPolygon textured;  // the left half of a two-colour sprite
        textured.sprite = sprite;
        textured.points = {{100, 300}, {300, 300}, {300, 500}, {100, 500}};
        textured.uvs = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
        textured.color = Color::white();
        ctx.list.polygon(textured);
        DrawLine line;
        line.points = {{-400, -300}, {0, -300}, {0, 0}};
        line.width = 20;
        line.color = Color(0, 1, 0);
        ctx.list.line(line);
    }
};
struct LayerDraw : Drawable {
    std::vector<uint8_t> px;
    int w = 4, h = 4;
    Rect dirty;
    void draw(DrawContext& ctx) override {
        DrawRgba r;
        r.owner = this;
        r.width = w;
        r.height = h;
        r.pixels = &px;
        r.dirty = dirty;
        r.xform = gameObject()->worldMatrix();
        r.rect = gameObject()->localRect();
        r.color = Color::white();
        ctx.list.rgba(r);
        dirty = {};
    }
};

struct Rgb { int r, g, b; };
std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

class RenderTest : public EngineTest {
protected:
    // 600 x 960: the canvas is drawn at half size with 30 px bars left and right.
    static constexpr int kW = 600, kH = 960;
    void SetUp() override {
        EngineTest::SetUp();
        renderer = SdlRenderer::CreateOffscreen(kW, kH);
        ASSERT_TRUE(renderer);
    }
    Object* box(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        o->anchoredPosition = at;
        o->sizeDelta = size;
        return o;
    }
    QuadDraw* quad(Vec2 at, Vec2 size, Color c, SpriteRef s = nullptr, Object* parent = nullptr) {
        auto* q = box("quad", at, size, parent)->AddComponent<QuadDraw>();
        q->color = c;
        q->sprite = std::move(s);
        return q;
    }
    void draw(const Object* leaveOut = nullptr) {
        DrawList list;
        BuildDrawList(list, leaveOut);
        renderer->render(list, Color::white());
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->readPixels(pixels, w, h));
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
    }
    Rgb atPixel(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kW + x) * 4];
        return {p[0], p[1], p[2]};
    }
    Rgb at(Vec2 canvas) const {   // y up from the centre
        return atPixel(static_cast<int>(kW / 2 + canvas.x * 0.5f), static_cast<int>(kH / 2 - canvas.y * 0.5f));
    }
    static bool nearTol(Rgb a, Rgb b, int tol) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }
    static bool near(Rgb a, Rgb b) { return nearTol(a, b, 12); }
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<uint8_t> pixels;
};

const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kMagenta{255, 0, 255};
} // namespace

TEST_F(RenderTest, PlacesQuadsOnTheLetterboxedCanvas) {
    quad({-300, 500}, {100, 100}, Color(1, 0, 0));
    Object* rotated = quad({200, 200}, {300, 40}, Color(0, 0, 1))->gameObject();
    rotated->localRotation = 90;   // now tall and thin
    draw();
    EXPECT_PRED2(near, atPixel(5, 480), kBlack) << "left bar";
    EXPECT_PRED2(near, atPixel(kW - 5, 480), kBlack) << "right bar";
    EXPECT_PRED2(near, atPixel(35, 480), kWhite) << "canvas edge";
    EXPECT_PRED2(near, at({-300, 500}), kRed);
    EXPECT_PRED2(near, at({-300, 560}), kWhite) << "y up: above the rect is empty";
    EXPECT_PRED2(near, at({-240, 500}), kWhite);
    EXPECT_PRED2(near, at({200, 330}), kBlue) << "rotated quad runs vertically";
    EXPECT_PRED2(near, at({330, 200}), kWhite);
}

TEST_F(RenderTest, AnObjectLeftOutTakesItsChildrenAndShowsWhatIsBehind) {
    quad({0, 0}, {300, 300}, Color(1, 0, 0));
    Object* front = quad({0, 0}, {200, 200}, Color(0, 0, 1))->gameObject();
    quad({0, 0}, {60, 60}, Color(0, 1, 0), nullptr, front);
    Object* overlay = quad({300, 500}, {100, 100}, Color(1, 0, 1))->gameObject();
    overlay->AddComponent<Overlay>()->layer = 3;
    draw();
    EXPECT_PRED2(near, at({0, 0}), kGreen);
    EXPECT_PRED2(near, at({80, 0}), kBlue);
    EXPECT_PRED2(near, at({300, 500}), kMagenta);
    draw(front);
    EXPECT_PRED2(near, at({0, 0}), kRed) << "the child goes with it";
    EXPECT_PRED2(near, at({80, 0}), kRed);
    EXPECT_PRED2(near, at({300, 500}), kMagenta);
    draw(overlay);
    EXPECT_PRED2(near, at({300, 500}), kWhite) << "an overlay drawn after the rest is left out too";
    EXPECT_PRED2(near, at({0, 0}), kGreen);
}

TEST_F(RenderTest, TintAndAlphaBlendOverTheBackground) {
    quad({0, 0}, {200, 200}, Color(0, 0, 0, 0.5f));
    quad({0, 400}, {200, 200}, Color(1, 0, 0), sprites::Shape(ShapeKind::Rect, Color::white(), {64, 64}));
    draw();
    EXPECT_PRED3(nearTol, at({0, 0}), (Rgb{128, 128, 128}), 3);
    EXPECT_PRED2(near, at({0, 400}), kRed) << "a white sprite takes the tint";
}

TEST_F(RenderTest, ClipRectanglesCutAndNest) {
    Object* clip = box("clip", {0, 0}, {200, 200});
    clip->AddComponent<Clip>();
    quad({0, 0}, {400, 400}, Color(0, 0, 1), nullptr, clip);
    Object* inner = box("inner", {100, 0}, {100, 400}, clip);
    inner->AddComponent<Clip>();
    quad({0, 0}, {400, 400}, Color(1, 0, 0), nullptr, inner);
    Object* disjoint = box("far", {400, 400}, {50, 50}, clip);
    disjoint->AddComponent<Clip>();
    quad({0, 0}, {800, 800}, Color(0, 1, 0), nullptr, disjoint);   // nothing of it is inside
    quad({0, -300}, {50, 50}, Color(0, 1, 0));                     // after the clips: drawn
    draw();
    EXPECT_PRED2(near, at({-50, 0}), kBlue);
    EXPECT_PRED2(near, at({-150, 0}), kWhite) << "outside the clip";
    EXPECT_PRED2(near, at({0, 150}), kWhite);
    EXPECT_PRED2(near, at({75, 0}), kRed) << "inside both clips";
    EXPECT_PRED2(near, at({75, 150}), kWhite) << "inner clip is intersected with the outer one";
    EXPECT_PRED2(near, at({-90, -90}), kBlue) << "an empty clip must not turn clipping off";
    EXPECT_PRED2(near, at({0, -300}), kGreen);
}

TEST_F(RenderTest, FillAmountsCropAndSweep) {
    QuadDraw* radial = quad({-250, 0}, {200, 200}, Color(0, 1, 0));
    radial->fill = FillMethod::Radial360;
    radial->amount = 0.25f;   // from the top, clockwise: the top right quarter
    QuadDraw* horizontal = quad({250, 300}, {200, 100}, Color(1, 0, 0));
    horizontal->fill = FillMethod::Horizontal;
    horizontal->amount = 0.5f;
    QuadDraw* vertical = quad({250, -300}, {100, 200}, Color(0, 0, 1));
    vertical->fill = FillMethod::Vertical;
    vertical->amount = 0.25f;
    draw();
    EXPECT_PRED2(near, at({-250 + 50, 50}), kGreen);
    EXPECT_PRED2(near, at({-250 + 90, 10}), kGreen);
    EXPECT_PRED2(near, at({-250 - 50, 50}), kWhite);
    EXPECT_PRED2(near, at({-250 - 50, -50}), kWhite);
    EXPECT_PRED2(near, at({-250 + 50, -50}), kWhite);
    EXPECT_PRED2(near, at({250 - 60, 300}), kRed);
    EXPECT_PRED2(near, at({250 + 40, 300}), kWhite);
    EXPECT_PRED2(near, at({250, -300 - 80}), kBlue);
    EXPECT_PRED2(near, at({250, -300 - 10}), kWhite);
}

TEST_F(RenderTest, PolygonsAndLines) {
    auto* d = box("shapes", {0, 0}, {10, 10})->AddComponent<ShapesDraw>();
    // A 100 x 100 sprite, red on its left half and clear on the right.
    auto halfRed = std::make_shared<Sprite>(*sprites::Polygon({{0, 0}, {50, 0}, {50, 100}, {0, 100}}, Color(1, 0, 0)));
    halfRed->nativeSize = {100, 100};
    d->sprite = halfRed;
    draw();
    EXPECT_PRED2(near, at({-350, 350}), kBlue);
    EXPECT_PRED2(near, at({-230, 400}), kWhite) << "inside the notch of the concave outline";
    EXPECT_PRED2(near, at({-230, 320}), kBlue);
    EXPECT_PRED2(near, at({200, 400}), kRed) << "uvs 0..0.5 stretch the red half over the polygon";
    EXPECT_PRED2(near, at({295, 400}), kRed);
    EXPECT_PRED2(near, at({-200, -300}), kGreen);
    EXPECT_PRED2(near, at({0, -150}), kGreen);
    EXPECT_PRED2(near, at({-200, -330}), kWhite) << "20 units wide: 10 each side";
}

TEST_F(RenderTest, EmojiAndShapesRasterise) {
    quad({-200, 300}, {256, 256}, Color::white(), sprites::Emoji("🍎"));
    quad({200, 300}, {256, 256}, Color::white(), sprites::Emoji("👩‍🍳"));
    // No ligature joins an apple to a banana: the first code point stands alone, centred.
    quad({0, -500}, {256, 256}, Color::white(), sprites::Emoji("🍎\u200D🍌"));
    quad({-200, -100}, {200, 200}, Color::white(), sprites::Shape(ShapeKind::Circle, Color(0, 0, 1), {100, 100}));
    quad({200, -100}, {300, 150}, Color::white(),
         sprites::WithLabel(sprites::RoundedRect(Color(0, 1, 0), {300, 150}, 40, Color::black(), 6), "OK", Color::black()));
    draw();
    Rgb apple = at({-200, 280});
    EXPECT_FALSE(nearTol(apple, kMagenta, 40)) << apple;
    EXPECT_FALSE(nearTol(apple, kWhite, 40)) << "the emoji left the canvas empty: " << apple;
    EXPECT_GT(apple.r, apple.b + 60) << "a red apple: " << apple;
    Rgb cook = at({200, 300});
    EXPECT_FALSE(nearTol(cook, kMagenta, 40)) << cook;
    EXPECT_FALSE(nearTol(cook, kWhite, 20)) << cook;
    Rgb joined = at({0, -520});
    EXPECT_GT(joined.r, joined.b + 60) << "the apple alone, not two glyphs squeezed side by side: " << joined;
    EXPECT_PRED2(near, at({-200, -100}), kBlue);
    EXPECT_PRED2(near, at({-200 + 95, -100 + 95}), kWhite) << "a circle leaves its corners empty";
    EXPECT_PRED3(nearTol, at({200 - 147, -100}), kBlack, 60) << "outline";
    EXPECT_PRED2(near, at({200 - 100, -100 + 40}), kGreen);
    EXPECT_PRED3(nearTol, at({200 - 148, -100 + 73}), kWhite, 30) << "rounded corner";
}

TEST_F(RenderTest, MissingEmojiWarnsOnceAndDrawsThePlaceholder) {
    sdl::ForgetEmojiWarnings();
    LogCapture logs;
    quad({0, 0}, {200, 200}, Color::white(), sprites::Emoji("\xEE\x80\x80"));   // U+E000, private use
    quad({0, 400}, {200, 200}, Color::white(), sprites::Emoji("\xEE\x80\x80"));
    draw();
    draw();
    EXPECT_EQ(logs.count("EMOJI"), 1) << logs.all();
    EXPECT_PRED2(near, at({0, 0}), kMagenta);
}

namespace {
// Every emoji from the font while it lives.
struct VectorEmojiOff {
    VectorEmojiOff() { sdl::SetVectorEmoji(false); }
    ~VectorEmojiOff() { sdl::SetVectorEmoji(true); }
};
} // namespace

TEST_F(RenderTest, MissingFontWarnsOnceAndNothingBreaks) {
    VectorEmojiOff fontOnly;
    sdl::FontPaths saved = sdl::fontPaths(), broken = saved;
    broken.emoji = "/nonexistent/emoji.ttf";
    broken.regular = "/nonexistent/sans.ttf";
    sdl::SetFontPaths(broken);
    {
        LogCapture logs;
        quad({0, 0}, {200, 200}, Color::white(), sprites::Emoji("🍎"));
        quad({0, 400}, {200, 200}, Color::white(), sprites::Emoji("🍌"));
        box("t", {0, -400}, {600, 100})->AddComponent<TextDraw>()->text = "hello";
        box("u", {0, -600}, {600, 100})->AddComponent<TextDraw>()->text = "again";
        draw();
        draw();
        EXPECT_EQ(logs.count("emoji.ttf"), 1) << logs.all();
        EXPECT_EQ(logs.count("sans.ttf"), 1) << logs.all();
        EXPECT_PRED2(near, at({0, 0}), kMagenta);
        EXPECT_EQ(MeasureText("x", 40).x, MeasureText("x", 40).x);   // still answers
    }
    sdl::SetFontPaths(saved);
}

// Pictures from the icon set need no font; the font's glyph stands in when vector art is off
// (or the build had no icon set), and then a missing font shows the placeholder.
TEST_F(RenderTest, EmojiComeFromTheirSvgAndFallBackToTheFont) {
    if (sdl::VectorEmojiCount() == 0) GTEST_SKIP() << "built without the icon set";
    sdl::FontPaths saved = sdl::fontPaths(), broken = saved;
    broken.emoji = "/nonexistent/emoji.ttf";
    const Rgb kAppleRed{240, 40, 40};
    auto apple = [&] {
        Runtime::Reset();
        renderer = SdlRenderer::CreateOffscreen(kW, kH);   // a fresh texture cache
        quad({0, 0}, {400, 400}, Color::white(), sprites::Emoji("🍎"));
        draw();
        return at({0, -60});
    };
    EXPECT_EQ(sdl::SourceOf("🍎"), sdl::EmojiSource::Vector);
    EXPECT_EQ(sdl::SourceOf("✔️"), sdl::EmojiSource::Vector) << "a variation selector doesn't matter";
    EXPECT_EQ(sdl::SourceOf("🇬🇧"), sdl::EmojiSource::Glyph) << "flags are not in the set";
    sdl::SetFontPaths(broken);
    {
        LogCapture logs;
        EXPECT_PRED3(nearTol, apple(), kAppleRed, 60) << "drawn from its SVG, no font needed";
        EXPECT_EQ(logs.count("emoji.ttf"), 0) << logs.all();
        VectorEmojiOff fontOnly;
        EXPECT_EQ(sdl::SourceOf("🍎"), sdl::EmojiSource::Glyph);
        EXPECT_PRED2(near, apple(), kMagenta) << "vector art off and no font: the placeholder";
        sdl::SetFontPaths(saved);
        EXPECT_PRED3(nearTol, apple(), kAppleRed, 60) << "the font's glyph";
    }
    sdl::SetFontPaths(saved);
}

TEST_F(RenderTest, VietnameseTextDrawsInsideItsRect) {
    box("a", {0, 300}, {900, 120})->AddComponent<TextDraw>()->text = " BẬT";
    auto* wrapped = box("b", {0, -100}, {500, 400})->AddComponent<TextDraw>();
    wrapped->text = "Bạn không đủ khóa";
    wrapped->size = 80;
    draw();
    std::filesystem::create_directories(dataDir_);
    ASSERT_TRUE(renderer->savePng((dataDir_ / "text.png").string()));
    auto darkIn = [&](Rect r) {
        int n = 0;
        for (float y = r.y; y < r.y + r.h; y += 2)
            for (float x = r.x; x < r.x + r.w; x += 2) n += at({x, y}).r < 100;
        return n;
    };
    EXPECT_GT(darkIn({-450, 240, 900, 120}), 50);
    EXPECT_EQ(darkIn({-540, 380, 1080, 100}), 0) << "nothing drawn above the first text";
    // Layout measures with the same fonts and line breaks the renderer draws with.
    sdl::InstallTextMeasurer();
    Vec2 one = MeasureText("Bạn không đủ khóa", 80);
    Vec2 broken = MeasureText("Bạn không đủ khóa", 80, 500);
    EXPECT_GT(one.x, 500);
    EXPECT_LE(broken.x, 500);
    EXPECT_GE(broken.y, one.y * 2 - 1) << "at 80 it doesn't fit 500 units: two lines or more";
    auto* single = box("c", {0, -600}, {1080, 120})->AddComponent<TextDraw>();
    single->text = "illicit lily";   // narrow letters: a character-count estimate is far off
    single->size = 60;
    draw();
    int left = kW, right = -1;
    for (int x = 31; x < kW - 31; ++x)   // inside the bars
        for (int y = kH / 2 + 260; y < kH / 2 + 340; ++y)
            if (atPixel(x, y).r < 128) { left = std::min(left, x); right = std::max(right, x); }
    float drawnWidth = (right - left + 1) * 2.0f;   // half-size target
    EXPECT_NEAR(drawnWidth, MeasureText(single->text, 60).x, 25) << "ink is a little narrower than the advances";
    SetTextMeasurer(nullptr);
}

TEST_F(RenderTest, RgbaLayerUploadsItsDirtyRectangle) {
    auto* layer = box("layer", {0, 0}, {400, 400})->AddComponent<LayerDraw>();
    layer->px.assign(4 * 4 * 4, 255);   // white, opaque
    auto paint = [&](int x, int y, Rgb c) {
        uint8_t* p = &layer->px[(static_cast<size_t>(y) * 4 + x) * 4];
        p[0] = static_cast<uint8_t>(c.r);
        p[1] = static_cast<uint8_t>(c.g);
        p[2] = static_cast<uint8_t>(c.b);
    };
    paint(0, 0, kRed);   // first row of the buffer is the top of the rect
    draw();
    EXPECT_PRED2(near, at({-150, 150}), kRed);
    EXPECT_PRED2(near, at({-150, -150}), kWhite);
    paint(3, 3, kBlue);
    layer->dirty = {3, 3, 1, 1};
    draw();
    EXPECT_PRED2(near, at({150, -150}), kBlue) << "dirty pixel at the bottom right";
    EXPECT_PRED2(near, at({-150, 150}), kRed);
}

TEST_F(RenderTest, TextCacheStaysWithinItsBound) {
    renderer->textCacheLimit = 8;
    auto* t = box("t", {0, 0}, {600, 100})->AddComponent<TextDraw>();
    for (int i = 0; i < 20; ++i) {
        t->text = "line " + std::to_string(i);
        draw();
    }
    EXPECT_LE(renderer->cachedTextTextures(), 8u);
    EXPECT_LT(at({0, 0}).r, 250) << "the newest text still draws";
}

TEST_F(RenderTest, SceneToPngWritesAReadableFile) {
    quad({0, 0}, {1080, 1920}, Color(1, 0, 0));
    std::string path = (dataDir_ / "scene.png").string();
    std::filesystem::create_directories(dataDir_);
    ASSERT_TRUE(RenderSceneToPng(path, 108, 192));
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(LoadPngRgba(path, rgba, w, h));
    EXPECT_EQ(w, 108);
    EXPECT_EQ(h, 192);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[1], 0);
}

// Art drawn far larger than its native size is rasterised at the size it is drawn, not
// stretched from the small copy: a circle's edge stays a pixel or two wide, drawn as a quad or
// as a sliced piece (a textured polygon showing part of the sprite).
TEST_F(RenderTest, LargeArtIsRasterisedAtTheSizeItIsDrawn) {
    struct PieceDraw : Drawable {
        SpriteRef sprite;
        void draw(DrawContext& ctx) override {   // the left half of the sprite over a 1000 x 1000 box
            DrawPolygon p;
            p.sprite = sprite;
            p.xform = gameObject()->worldMatrix();
            p.points = {{-500, -500}, {0, -500}, {0, 500}, {-500, 500}};
            p.uvs = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
            p.color = Color::white();
            ctx.list.polygon(p);
        }
    };
    for (bool piece : {false, true}) {
        SCOPED_TRACE(piece ? "sliced piece" : "quad");
        Runtime::Reset();
        SpriteRef small = sprites::Shape(ShapeKind::Circle, Color(0, 0, 1), {24, 24});
        if (piece) box("piece", {0, 0}, {1000, 1000})->AddComponent<PieceDraw>()->sprite = small;
        else quad({0, 0}, {1000, 1000}, Color::white(), small);
        draw();
        // Row by row the left edge follows the circle (radius 250 px here) within a pixel or so,
        // where a stretched 24 px copy would step in blocks of 20.
        float worst = 0;
        for (int y = kH / 2 - 200; y <= kH / 2 + 200; y += 3) {
            int x = 30;
            while (x < kW / 2 && nearTol(atPixel(x, y), kWhite, 100)) ++x;
            float dy = y + 0.5f - kH / 2.0f, ideal = kW / 2.0f - std::sqrt(250.0f * 250.0f - dy * dy);
            worst = std::max(worst, std::fabs(x + 0.5f - ideal));
        }
        EXPECT_LE(worst, 2.5f) << "a smooth edge, not a 24 px circle stretched to 500 px";
        EXPECT_PRED2(near, atPixel(kW / 2 - 100, kH / 2), kBlue);
        EXPECT_PRED2(near, atPixel(40, kH / 2 - 230), kWhite) << "the circle leaves its corners empty";
    }
}

// Emoji pictures come from their SVG at the size they are drawn, on any target (a full-screen
// window draws the canvas larger than 1080 x 1920): no picture is drawn larger than the raster
// it came from. The font's 136 x 128 glyph, the fallback, is enlarged, and the renderer says so.
TEST_F(RenderTest, EmojiAreNeverDrawnLargerThanTheirRaster) {
    if (sdl::VectorEmojiCount() == 0) GTEST_SKIP() << "built without the icon set";
    struct Case { int w, h; bool vector; float worstAtMost, worstAtLeast; };
    for (Case c : {Case{kW, kH, true, 1.0f, 0.5f}, Case{2400, 3840, true, 1.0f, 0.5f}, Case{3000, 3840, true, 1.0f, 0.5f},
                   Case{2400, 3840, false, 100, 7}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + (c.vector ? " from SVG" : " from the font"));
        std::optional<VectorEmojiOff> fontOnly;
        if (!c.vector) fontOnly.emplace();
        Runtime::Reset();
        auto target = SdlRenderer::CreateOffscreen(c.w, c.h);
        ASSERT_TRUE(target);
        quad({0, 200}, {980, 980}, Color::white(), sprites::Emoji("🚲"));
        quad({-300, -600}, {300, 300}, Color::white(), sprites::Emoji("✨", 64))->gameObject()->localRotation = 30;
        quad({300, -600}, {40, 40}, Color::white(), sprites::Emoji("🫧"));
        DrawList list;
        for (int frame = 0; frame < 2; ++frame) {   // the second from the caches
            BuildDrawList(list);
            target->render(list, Color::white());
            EXPECT_LE(target->worstMagnification(), c.worstAtMost) << target->worstMagnifiedSprite();
            EXPECT_GE(target->worstMagnification(), c.worstAtLeast) << target->worstMagnifiedSprite();
        }
    }
}

// Each picture drawn from its SVG looks like the font's glyph of it: the same shape in the same
// place and the same colours (a part lost, drawn unclipped or in a wrong colour shows up here).
// With `make shots` the two are kept side by side in emoji_contact_sheet_N.png (glyph left).
TEST_F(RenderTest, EverySvgPictureLooksLikeItsGlyph) {
    if (sdl::VectorEmojiCount() == 0) GTEST_SKIP() << "built without the icon set";
    const std::vector<std::string> all = sdl::VectorEmoji();
    if (sdl::FullSvgRenderer()) {   // the few with clip paths need librsvg, else their glyph stays
        for (const std::string& e : all) EXPECT_EQ(sdl::SourceOf(e), sdl::EmojiSource::Vector) << e;
    }
    constexpr int kCols = 5, kRows = 17, kCell = 108, kPic = 96;   // pairs of square cells, 1:1 pixels
    constexpr int kSheetW = 1080, kSheetH = 1920;
    auto drawSheet = [&](size_t first, bool vector) {
        std::optional<VectorEmojiOff> fontOnly;
        if (!vector) fontOnly.emplace();
        Runtime::Reset();
        for (size_t i = first; i < all.size() && i < first + kCols * kRows; ++i) {
            int k = static_cast<int>(i - first), col = k % kCols, row = k / kCols;
            for (int side = 0; side < 2; ++side)
                quad({-kSheetW / 2.0f + kCell * (2 * col + side + 0.5f), kSheetH / 2.0f - kCell * (row + 0.5f)},
                     {kPic, kPic}, Color::white(), sprites::Emoji(all[i]));
        }
        auto target = SdlRenderer::CreateOffscreen(kSheetW, kSheetH);
        DrawList list;
        BuildDrawList(list);
        target->render(list, Color::white());
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        target->readPixels(px, w, h);
        return px;
    };
    auto ink = [](const uint8_t* p) { return p[0] < 235 || p[1] < 235 || p[2] < 235; };
    for (size_t first = 0, sheet = 1; first < all.size(); first += kCols * kRows, ++sheet) {
        std::vector<uint8_t> glyph = drawSheet(first, false), svg = drawSheet(first, true);
        ASSERT_EQ(glyph.size(), static_cast<size_t>(kSheetW) * kSheetH * 4);
        for (size_t i = first; i < all.size() && i < first + kCols * kRows; ++i) {
            int k = static_cast<int>(i - first), col = k % kCols, row = k / kCols;
            int x0 = 2 * col * kCell, y0 = row * kCell;   // the left cell of the pair
            int both = 0, either = 0;
            double diff = 0;
            for (int y = y0; y < y0 + kCell; ++y)
                for (int x = x0; x < x0 + kCell; ++x) {
                    const uint8_t* a = &glyph[(static_cast<size_t>(y) * kSheetW + x) * 4];
                    const uint8_t* b = &svg[(static_cast<size_t>(y) * kSheetW + x) * 4];
                    bool ia = ink(a), ib = ink(b);
                    either += ia || ib;
                    if (!(ia && ib)) continue;
                    ++both;
                    diff += (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / 3.0;
                }
            double overlap = either ? static_cast<double>(both) / either : 0, meanDiff = both ? diff / both : 255;
            EXPECT_GE(overlap, 0.75) << all[i] << ": the picture's shape differs from the glyph's";
            EXPECT_LE(meanDiff, 40) << all[i] << ": the picture's colours differ from the glyph's";
        }
        if (harness::PicturesDir().empty()) continue;
        // The sheet: glyphs in the left cell of each pair, SVG rasters in the right.
        for (size_t y = 0; y < static_cast<size_t>(kSheetH); ++y)
            for (size_t x = 0; x < static_cast<size_t>(kSheetW); ++x)
                if ((x / kCell) % 2 == 1)
                    std::copy_n(&svg[(y * kSheetW + x) * 4], 4, &glyph[(y * kSheetW + x) * 4]);
        Runtime::Reset();
        auto* sheetLayer = box("sheet", {0, 0}, {kSheetW, kSheetH})->AddComponent<LayerDraw>();
        sheetLayer->w = kSheetW;
        sheetLayer->h = kSheetH;
        sheetLayer->px = std::move(glyph);
        std::filesystem::create_directories(harness::PicturesDir());
        EXPECT_TRUE(RenderSceneToPng((std::filesystem::path(harness::PicturesDir()) / ("emoji_contact_sheet_" + std::to_string(sheet) + ".png")).string()));
    }
}

// A target that shows the canvas enlarged (a big window, full screen) gets its texts drawn at
// the pixel size, lines broken as they were laid out: sharp, and in the same box.
TEST_F(RenderTest, TextOnALargeTargetIsDrawnAtItsPixelSizeInTheSameBox) {
    auto* t = box("t", {0, 0}, {500, 400})->AddComponent<TextDraw>();
    t->text = "Bạn không đủ khóa để mở";   // wraps onto two lines or more at 500
    t->size = 70;
    auto inkBox = [&](int w, int h, float& mag) {
        auto target = SdlRenderer::CreateOffscreen(w, h);
        DrawList list;
        BuildDrawList(list);
        target->render(list, Color::white());
        mag = target->worstTextMagnification();
        std::vector<uint8_t> px;
        int pw = 0, ph = 0;
        target->readPixels(px, pw, ph);
        float s = static_cast<float>(w) / 1080;
        Rect ink{1e9f, 1e9f, -1e9f, -1e9f};   // canvas units: x0, y0, x1, y1
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
                if (px[(static_cast<size_t>(y) * pw + x) * 4] < 128) {
                    float cx = (x + 0.5f - pw / 2.0f) / s, cy = (ph / 2.0f - y - 0.5f) / s;
                    ink = {std::min(ink.x, cx), std::min(ink.y, cy), std::max(ink.w, cx), std::max(ink.h, cy)};
                }
        return ink;
    };
    float magSmall = 0, magLarge = 0;
    Rect small = inkBox(1080, 1920, magSmall), large = inkBox(2160, 3840, magLarge);
    EXPECT_LE(magSmall, 1.05f);
    EXPECT_LE(magLarge, 1.05f) << "drawn at the pixel size, not stretched 2x";
    EXPECT_GT(small.h - small.y, 120) << "two lines or more";
    for (auto [a, b] : {std::pair{small.x, large.x}, {small.y, large.y}, {small.w, large.w}, {small.h, large.h}})
        EXPECT_NEAR(a, b, 6) << "the same box";
}

// Rasters made at the drawn size add up on a large screen: past its byte budget the renderer
// lets go of the textures drawn longest ago, never one the frame drew, and a sprite drawn again
// afterwards is rasterised again (no stale texture behind its fast path).
TEST_F(RenderTest, SpriteTexturesStayWithinTheirBudget) {
    renderer->spriteCacheBytes = 1 << 20;
    SpriteRef first = sprites::Shape(ShapeKind::Rect, Color(1, 0, 0), {400, 400});   // 640 kB
    QuadDraw* q = quad({0, 0}, {800, 800}, Color::white(), first);
    quad({-400, 800}, {100, 100}, Color::white(), sprites::Shape(ShapeKind::Rect, Color(0, 0, 1), {50, 50}));
    draw();
    for (int i = 1; i <= 8; ++i) {
        q->sprite = sprites::Shape(ShapeKind::Rect, Color(0, 1, 0, 0.5f + i * 0.05f), {400, 400});
        draw();
        EXPECT_LE(renderer->cachedSpriteBytes(), size_t{1} << 20);
    }
    q->sprite = first;
    draw();
    EXPECT_PRED2(near, at({0, 0}), kRed) << "drawn again after it was let go";
    EXPECT_PRED2(near, at({-400, 800}), kBlue) << "drawn every frame, kept";
}
