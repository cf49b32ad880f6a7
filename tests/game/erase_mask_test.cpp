/*
 * Drives the erase layer through hand-built input frames and direct stamps, then compares mask
 * bytes, change counts and progress with values worked out by hand. Most layer tests share one 16
 * x 16 setup with a flat brush, so a pixel's byte tells how many stamps hit it. State carries over
 * from one frame to the next, so the order of Step calls is part of each case: a press opens a
 * stroke, holds extend it and a release ends it. The later tests check the mask's sums, the
 * meter's completion rule and the brush's resampling on their own, where an exact byte matters
 * more than a gesture.
 */
#include "Rubfoil/Scripts/EraseLayer.h"
#include "Rubfoil/Scripts/EraseMeter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A 16 x 16 surface, one image unit per world unit, centred on its local origin: local (0, 0)
// is image (8, 8), which a 4 x 4 brush covers as mask columns and rows 6..9.
EraseLayer MakeLayer(uint8_t alpha = 64, ScratchQuality q = ScratchQuality::High) {
    EraseLayer layer(EraseGeometry{{16, 16}, {16, 16}, {1, 1}}, q);
    // The brush has the same alpha in all 16 pixels, so n overlapping stamps leave min(255, n *
    // alpha). With the default 64 that gives 64, 128, 192, 255, and the expected tables below rest
    // on it.
    layer.SetBrush(std::make_shared<EraseBrush>(AlphaImage(4, 4, alpha)));
    return layer;
}

ScratchInputFrame Pointer(bool pressed, bool held, bool released, EraseVec2 p) {
    ScratchInputFrame f;
    f.buttonPressed = pressed;
    f.buttonHeld = held;
    f.buttonReleased = released;
    f.pointerLocal = p;
    return f;
}
// A press frame is also a held frame, while a release frame is neither pressed nor held.
ScratchInputFrame Press(EraseVec2 p) { return Pointer(true, true, false, p); }
ScratchInputFrame Hold(EraseVec2 p) { return Pointer(false, true, false, p); }
ScratchInputFrame Release(EraseVec2 p) { return Pointer(false, false, true, p); }

int Touched(const EraseMask& m) {
    int n = 0;
    // Counts pixels that are not zero, however faint, so stamping the same place twice doesn't
    // raise the result.
    for (uint8_t v : m.Bytes()) n += v != 0;
    return n;
}

// Every pixel of the w x h block at (x, y) holds v.
bool Block(const EraseMask& m, int x, int y, int w, int h, uint8_t v) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (m.At(i, j) != v) return false;
    return true;
}

} // namespace

// Turning input off stops frames from being read but doesn't close a stroke. The release at the
// end goes unseen too, so the press, the release frame and the empty frame each add 64, which
// makes 192.
TEST(EraseLayer, InputOffReadsNothingButAnOpenStrokeKeepsStamping) {
    EraseLayer off = MakeLayer();
    off.SetInputEnabled(false);
    for (const auto& f : {Press({0, 0}), Hold({3, 0}), Hold({-3, 2}), Release({-3, 2})}) off.Step(f);
    EXPECT_EQ(Touched(off.Mask()), 0);
    EXPECT_EQ(off.Changes(), 0u);
    EXPECT_FALSE(off.IsScratched());

    // Switched off mid-stroke: the last point is stamped again every frame.
    EraseLayer open = MakeLayer();
    open.Step(Press({0, 0}));
    open.SetInputEnabled(false);
    open.Step(Release({0, 0}));
    open.Step({});
    EXPECT_TRUE(open.IsScratched());
    EXPECT_TRUE(Block(open.Mask(), 6, 6, 4, 4, 192));
}

// A pointer that doesn't move still stamps once per frame. The fourth stamp would reach 256 and is
// held at 255, and the layer goes on reporting a scratch after the pixels are full, until the
// release.
TEST(EraseLayer, RestingFingerDeepensEveryFrameUntilSaturated) {
    EraseLayer layer = MakeLayer();
    const uint8_t expected[] = {64, 128, 192, 255, 255};
    layer.Step(Press({0, 0}));
    for (uint8_t v : expected) {
        EXPECT_TRUE(layer.IsScratched());
        EXPECT_TRUE(Block(layer.Mask(), 6, 6, 4, 4, v)) << int(v);
        layer.Step(Hold({0, 0}));
    }
    EXPECT_EQ(Touched(layer.Mask()), 16);
    layer.Step(Release({0, 0}));
    EXPECT_FALSE(layer.IsScratched());
}

// A step is one unit at High and four at Low, so a move of 0.5 or 3.9 is too short to stamp. A
// short move also reads as not scratched for that frame, although the button is held.
TEST(EraseLayer, SegmentShorterThanOneStepDrawsNothing) {
    struct Case { ScratchQuality q; float move; bool draws; };
    const Case cases[] = {
        {ScratchQuality::High, 0.5f, false}, {ScratchQuality::High, 1.0f, true},
        {ScratchQuality::Low, 3.9f, false},  {ScratchQuality::Low, 4.0f, true},
    };
    for (const Case& c : cases) {
        EraseLayer layer = MakeLayer(64, c.q);
        layer.Step(Press({0, 0}));
        // Taken after the press, because the press stamps by itself and would hide whether the
        // move drew anything.
        const uint64_t before = layer.Changes();
        const auto mask = layer.Mask().Bytes();
        layer.Step(Hold({c.move, 0}));
        EXPECT_EQ(layer.Changes() != before, c.draws) << c.move;
        EXPECT_EQ(layer.IsScratched(), c.draws) << c.move;
        EXPECT_EQ(layer.Mask().Bytes() != mask, c.draws) << c.move;
    }
}

TEST(EraseLayer, LineStampsOncePerImageUnitAndLeavesTheEndPoint) {
    EraseLayer layer = MakeLayer();
    layer.Step(Press({0, 0}));                          // hole at column 6..9
    layer.Step(Hold({3, 0}));                           // stamps at x = 8, 9, 10, not 11
    // Column 6 gets the press and the stamp at 8, so 128. Column 7 also gets the one at 9, so 192.
    // Columns 8 and 9 get all four and saturate, and column 11 gets only the stamp at 10, so 64.
    const uint8_t row[] = {0, 0, 0, 0, 0, 0, 128, 192, 255, 255, 128, 64, 0, 0, 0, 0};
    for (int x = 0; x < 16; ++x) EXPECT_EQ(layer.Mask().At(x, 7), row[x]) << x;
}

TEST(EraseLayer, RestoreBringsTheSurfaceBack) {
    EraseLayer layer = MakeLayer();
    struct Case { ScratchMode mode; int frames; uint8_t after; };
    // The cases run on one layer in this order, each starting from the mask the last one left: 3 *
    // 64 = 192, then 192 - 128 = 64, then 64 - 128 stops at 0 instead of wrapping.
    const Case cases[] = {{ScratchMode::Erase, 3, 192}, {ScratchMode::Restore, 2, 64}, {ScratchMode::Restore, 2, 0}};
    layer.Step(Press({0, 0}));
    // Wipes the press's own stamp but leaves the stroke open, so the holds below still draw and
    // the first case counts exactly three stamps.
    layer.ClearInstantly();
    for (const Case& c : cases) {
        layer.SetMode(c.mode);
        for (int i = 0; i < c.frames; ++i) layer.Step(Hold({0, 0}));
        EXPECT_TRUE(Block(layer.Mask(), 6, 6, 4, 4, c.after)) << int(c.after);
    }
    EXPECT_EQ(layer.Mask().ErasedSum(), 0u);
}

// Progress is the mean rounded to a whole byte, then divided by 255. The 0.9 mark lies at 229.5,
// between two bytes, so > and >= must agree: 229 reads 0.898 and 230 reads 0.902.
TEST(EraseMask, ProgressReadsLikeOneEightBitPixel) {
    struct Case { uint8_t even, odd; uint8_t byte; bool over90; };
    const Case cases[] = {
        {229, 229, 229, false},
        {230, 230, 230, true},
        {229, 230, 230, true},                          // mean 229.5 rounds up
        {228, 230, 229, false},
        {254, 255, 255, true},                          // 254.5 already reads as full
    };
    for (const Case& c : cases) {
        EraseMask mask({16, 16}, ScratchQuality::High);
        AlphaImage img(16, 16);
        // Half the 256 pixels take each value, so the mean is exactly (even + odd) / 2.
        for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = i % 2 ? c.odd : c.even;
        mask.Load(img);
        EXPECT_EQ(mask.ProgressByte(), c.byte);
        EXPECT_EQ(mask.Progress() > 0.9f, c.over90) << int(c.byte);
        EXPECT_EQ(mask.Progress() >= 0.9f, c.over90) << int(c.byte);
    }
    EraseMask full({16, 16}, ScratchQuality::High);
    full.Fill();
    EXPECT_EQ(full.Progress(), 1.0f);
}

TEST(EraseMask, RunningSumMatchesTheMaskAfterStamps) {
    EraseMask mask({16, 16}, ScratchQuality::High);
    const auto stamp = EraseBrush::SoftRound(7).Resampled({1, 1}, ScratchQuality::High);
    ASSERT_TRUE(stamp);
    // The centres run from -1.5 to 16.5 across, so some stamps hang over the edge, and every third
    // one restores, starting on an empty mask. The running sum must count only what really changed
    // after clipping and clamping.
    for (int i = 0; i < 40; ++i)
        mask.StampHole({float(i % 19) - 1.5f, float(i * 7 % 17)}, *stamp, i % 3 ? ScratchMode::Erase : ScratchMode::Restore);
    uint64_t sum = 0;
    for (uint8_t v : mask.Bytes()) sum += v;
    EXPECT_EQ(mask.ErasedSum(), sum);
}

TEST(EraseMeter, CompletesExactlyOnceAtTheEndValue) {
    EraseLayer layer = MakeLayer(255);
    EraseMeter meter;
    EXPECT_FALSE(meter.Update(layer, true).measured);   // nothing happened yet

    // 255 full pixels and one empty one give 65025 / 256 = 254.004, which rounds to 254, one byte
    // short of complete.
    AlphaImage nearly(16, 16, 255);
    nearly.pixels[0] = 0;                               // mean 254.0: not the end value
    layer.SetScratchTexture(nearly);
    auto r = meter.Update(layer, true);
    EXPECT_TRUE(r.measured);
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(meter.Update(layer, true).measured);   // no change, no reading

    layer.FillInstantly();
    r = meter.Update(layer, true);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.progress, 1.0f);
    layer.FillInstantly();
    EXPECT_FALSE(meter.Update(layer, true).measured);   // completed: measuring stopped

    meter.ResetProgress();
    EXPECT_FALSE(meter.Update(layer, true).measured);   // only changes after the reset count
    layer.FillInstantly();
    EXPECT_TRUE(meter.Update(layer, true).completed);

    // No ResetProgress is needed here: the change of mode alone lifts the stop left by the
    // completion above.
    layer.SetMode(ScratchMode::Restore);                // a new mode measures again, ending at 0
    layer.ClearInstantly();
    r = meter.Update(layer, true);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.progress, 0.0f);

    EraseLayer unheard = MakeLayer(255);
    EraseMeter quiet;
    // Without a listener a full mask isn't recorded as completed, so measuring goes on after each
    // new fill.
    for (int i = 0; i < 3; ++i) {
        unheard.FillInstantly();
        r = quiet.Update(unheard, false);               // nobody listens for completion
        EXPECT_TRUE(r.measured);
        EXPECT_FALSE(r.completed);
    }
}

TEST(EraseLayer, StampCountsWhenItOverlapsTheSurface) {
    // A 40 x 40 stamp (4 px brush scaled 10x); positions in image units.
    struct Case { EraseVec2 centre; bool counts; int touched; };
    // A stamp reaches 20 units each way from its centre. At -16 it spans -36 to 4, which leaves 4
    // columns * 16 rows = 64 pixels; at -30 it ends at -10 and must report false.
    const Case cases[] = {
        {{8, 8}, true, 256},                            // covers the surface, every corner outside
        {{-2, 8}, true, 256},                           // centred outside, still covers it
        {{-16, 8}, true, 64},                           // overlaps the first four columns
        {{-30, 8}, false, 0},                           // entirely outside
    };
    for (const Case& c : cases) {
        EraseLayer layer = MakeLayer();
        layer.SetBrushScale({10, 10});
        EXPECT_EQ(layer.ScratchHole(c.centre), c.counts) << c.centre.x;
        EXPECT_EQ(Touched(layer.Mask()), c.touched) << c.centre.x;
    }
}

TEST(EraseLayer, ToolTipErasesInsteadOfTheFinger) {
    EraseLayer layer = MakeLayer();
    // Local y grows upwards while mask rows grow downwards, so image y 10..13 lands on rows 5 down
    // to 2.
    layer.SetToolTip(EraseVec2{4, 4});                  // image (12, 12): columns 10..13, rows 2..5
    ScratchInputFrame f = Press({-6, -6});
    f.touchSupported = true;
    f.touches = {{0, TouchPhase::Stationary, {-6, -6}}};
    layer.Step(f);
    EXPECT_TRUE(Block(layer.Mask(), 10, 2, 4, 4, 64));
    EXPECT_EQ(Touched(layer.Mask()), 16);

    // The end point x = 14 is left out, so the stamp at 13 adds just column 14, four pixels high.
    layer.SetToolTip(EraseVec2{6, 4});                  // the tip's move is drawn as a line: x = 12, 13
    layer.Step(Hold({-6, -6}));
    EXPECT_EQ(Touched(layer.Mask()), 16 + 4);
}

TEST(EraseLayer, EachFingerStampsWhereItIs) {
    EraseLayer layer = MakeLayer();
    ScratchInputFrame f;
    f.touchSupported = true;
    // Both fingers begin at the local origin, yet the total of 32 below leaves no room for a stamp
    // there, nor for a line from there to their next positions.
    f.touches = {{0, TouchPhase::Began, {}}, {1, TouchPhase::Began, {}}};
    layer.Step(f);
    f.touches = {{0, TouchPhase::Stationary, {-6, -6}}, {1, TouchPhase::Stationary, {4, 4}},
                 {2, TouchPhase::Stationary, {40, 40}},  // off the surface: must not hide the others
                 {9, TouchPhase::Stationary, {0, 0}},    // beyond the slots: ignored
                 {-1, TouchPhase::Stationary, {0, 0}}};
    layer.Step(f);
    EXPECT_TRUE(layer.IsScratched());
    EXPECT_TRUE(Block(layer.Mask(), 0, 12, 4, 4, 64));
    EXPECT_TRUE(Block(layer.Mask(), 10, 2, 4, 4, 64));
    EXPECT_EQ(Touched(layer.Mask()), 32);
}

TEST(EraseLayer, InputSwitchedOnUnderAHeldFingerStartsWhereTheFingerIs) {
    EraseLayer layer = MakeLayer();
    layer.Step(Press({-6, 0}));
    // Ends the stroke before input goes off; an open one would keep stamping at (-6, 0).
    layer.Step(Release({-6, 0}));
    layer.SetInputEnabled(false);
    layer.Step(Press({6, 0}));                          // pressed while off: not seen
    layer.SetInputEnabled(true);
    layer.Step(Hold({6, 0}));
    layer.Step(Hold({6, 0}));
    EXPECT_TRUE(Block(layer.Mask(), 4, 6, 8, 4, 0));    // nothing streaked between the two
    EXPECT_TRUE(Block(layer.Mask(), 12, 6, 4, 4, 128));
}

TEST(EraseMask, NoCountedPixelsReadsZeroAndCutOffCountsOnlyOpaque) {
    struct Case { int opaqueColumns; int erasedColumns; uint8_t byte; };
    // With nothing counted the result is 0 rather than a division by zero. Half of the counted
    // pixels erased gives 127.5, which rounds up to 128.
    const Case cases[] = {{0, 16, 0}, {8, 8, 255}, {8, 4, 128}, {16, 8, 128}};
    for (const Case& c : cases) {
        AlphaImage surface(32, 32, 0);                  // twice the mask's size
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < c.opaqueColumns * 2; ++x) surface.pixels[y * 32 + x] = 200;
        EraseMask mask({16, 16}, ScratchQuality::High);
        mask.CountOpaque(surface, 128);
        EXPECT_EQ(mask.CountedPixels(), size_t(c.opaqueColumns) * 16);
        AlphaImage erased(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < c.erasedColumns; ++x) erased.pixels[y * 16 + x] = 255;
        mask.Load(erased);
        EXPECT_EQ(mask.ProgressByte(), c.byte) << c.opaqueColumns << " " << c.erasedColumns;
    }
}

TEST(EraseLayer, CopiesEraseOnTheirOwn) {
    const EraseLayer layerTemplate = MakeLayer();
    EraseLayer a = layerTemplate, b = layerTemplate;
    a.FillInstantly();
    b.ScratchHole({8, 8});
    EXPECT_EQ(Touched(layerTemplate.Mask()), 0);
    EXPECT_EQ(Touched(a.Mask()), 256);
    EXPECT_EQ(Touched(b.Mask()), 16);
    EXPECT_EQ(b.Progress(), 4.0f / 255.0f);             // 16 * 64 / 256 = 4
}

TEST(EraseLayer, DirtyRectAndVisibleSurface) {
    EraseLayer layer = MakeLayer();
    RgbaImage surface(32, 32);                          // the visible image at twice the mask's size
    for (size_t i = 0; i < surface.pixels.size(); ++i) surface.pixels[i] = i % 4 == 3 ? 200 : 50;
    RgbaImage visible;
    EXPECT_EQ(layer.ComposeVisible(surface, {}, visible), (PixelRect{0, 0, 32, 32})); // first call: whole

    layer.ScratchHole({8, 8});
    layer.ScratchHole({9, 8});
    const PixelRect dirty = layer.TakeDirtyRect();
    // The right and bottom edges are exclusive. The stamps cover columns 6..9 and 7..10, so their
    // union ends at 11; composing at twice the size doubles each edge.
    EXPECT_EQ(dirty, (PixelRect{6, 6, 11, 10}));
    EXPECT_TRUE(layer.TakeDirtyRect().Empty());
    EXPECT_EQ(layer.ComposeVisible(surface, dirty, visible), (PixelRect{12, 12, 22, 20}));

    auto alphaAt = [&](int x, int y) { return visible.pixels[(size_t(y) * 32 + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(12, 12), 150);                    // 200 * (255 - 64) / 255
    EXPECT_EQ(alphaAt(15, 15), 100);                    // 200 * (255 - 128) / 255
    EXPECT_EQ(alphaAt(11, 12), 200);
    // Only alpha is scaled; the colour stays at 50, not multiplied by alpha.
    EXPECT_EQ(visible.pixels[(size_t(15) * 32 + 15) * 4], 50);
}

TEST(EraseBrush, ShrinkingKeepsTheBrushsCoverage) {
    AlphaImage checker(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker.pixels[y * 8 + x] = (x + y) % 2 ? 255 : 0;
    const auto low = EraseBrush(checker).Resampled({1, 1}, ScratchQuality::Low); // 8 px -> 2 px
    ASSERT_TRUE(low);
    ASSERT_EQ(low->width, 2);
    // Half the checker is opaque, so averaging gives about 127.5, where picking single pixels
    // would give 0 or 255.
    for (uint8_t a : low->alpha) EXPECT_NEAR(a, 128, 1);

    struct Case { EraseVec2 scale; int w, h; };
    // A tiny scale still keeps one pixel, since 8 * 0.01 would otherwise vanish, but a scale of
    // zero yields no stamp at all, so the result must be tested before use.
    const Case sizes[] = {{{1, 1}, 8, 8}, {{2, 1}, 16, 8}, {{0.01f, 1}, 1, 8}, {{0, 1}, 0, 0}};
    for (const Case& c : sizes) {
        const auto s = EraseBrush(checker).Resampled(c.scale, ScratchQuality::High);
        EXPECT_EQ(s ? s->width : 0, c.w);
        EXPECT_EQ(s ? s->height : 0, c.h);
    }

    const EraseBrush round = EraseBrush::SoftRound(16);
    EXPECT_EQ(round.Image().At(8, 8), 255);
    EXPECT_EQ(round.Image().At(0, 0), 0);
}
