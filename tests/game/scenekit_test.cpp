// The scene kit every level template draws with: pictures never steal the finger from the
// tools, outlines land where they were drawn, tools hold the finger without drawing, painted
// pixels stay inside the picture, and records hide their place where the level puts it away.
#include "Scripts/GamePlay/SceneKit/PixelPaint.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"
#include "Scripts/GamePlay/XapXep/SortSceneKit.h"
#include "harness/fixture.h"

#include <cmath>

using namespace engine;

// Checks builder functions by calling them and reading back the objects, sprites, points or pixels
// they return. The fixture adds nothing to EngineTest, and no test here advances a frame, so each
// expectation sees the state a builder leaves the moment it returns. Tests that need scene objects
// hang them under a "Root" of their own, while the painting and point-in-outline tests work on
// plain buffers and point lists. GoogleTest builds a new fixture object for each test, so none may
// count on another having run first.
class SceneKit : public EngineTest {};

namespace {
// Pixels are four bytes each, row after row, with alpha last: in a 40 px wide image, (20, 20) is
// byte (20 * 40 + 20) * 4 + 3 = 3283. Nothing checks the range, so callers must pass coordinates
// inside the image.
uint8_t AlphaAt(const RgbaImage& img, int x, int row) { return img.pixels[(static_cast<size_t>(row) * img.width + x) * 4 + 3]; }
} // namespace

TEST_F(SceneKit, PicturesLetTheFingerThroughAndOnlyEmojiKeepTheirAspect) {
    Object* root = Object::Create("Root");
    struct Case {
        const char* what;
        SpriteRef sprite;
        bool keepsAspect;
    };
    const Case cases[] = {
        {"emoji", sprites::Emoji("🧽", 128), true},
        {"shape", scenekit::Box(Color::white(), {200, 50}, 10), false},
        {"plain fill", nullptr, false},
    };
    for (const Case& c : cases) {
        Image* d = scenekit::Decor(*root, c.what, c.sprite, {10, 20}, {300, 300}, 15);
        EXPECT_FALSE(d->raycastTarget) << c.what;
        EXPECT_EQ(d->preserveAspect, c.keepsAspect) << c.what;
        EXPECT_EQ(d->gameObject()->anchoredPosition, (Vec2{10, 20})) << c.what;
        EXPECT_FLOAT_EQ(d->gameObject()->localRotation, 15) << c.what;
        // Touch is the caller's choice for a picture, whereas the decoration above takes no such
        // argument and must come out untouchable.
        for (bool touch : {false, true}) {
            Image* p = scenekit::Picture(*root, c.what, c.sprite, {0, 0}, {300, 300}, touch);
            EXPECT_EQ(p->raycastTarget, touch) << c.what;
            EXPECT_FALSE(p->preserveAspect) << c.what << ": a picture stretches to its box";
        }
    }
    Image* f = scenekit::Fill(*root, "Wall", Color::rgb(0x336699), {0, 0}, {1080, 800});
    EXPECT_EQ(f->color, Color::rgb(0x336699));
    EXPECT_FALSE(f->raycastTarget);
}

TEST_F(SceneKit, OutlinesLandWhereTheyWereDrawn) {
    Object* root = Object::Create("Root");
    // An L drawn in the parent's units, away from its origin.
    const scenekit::Points l{{100, 200}, {300, 200}, {300, 260}, {160, 260}, {160, 400}, {100, 400}};
    // The L spans x 100 to 300 and y 200 to 400, so its object must sit at the middle of that box,
    // (200, 300), and measure 200 x 200.
    Image* s = scenekit::Shape(*root, "L", l, Color::white());
    EXPECT_EQ(s->gameObject()->anchoredPosition, (Vec2{200, 300}));
    EXPECT_EQ(s->gameObject()->sizeDelta, (Vec2{200, 200}));
    ASSERT_EQ(s->sprite->points.size(), l.size());
    EXPECT_EQ(s->sprite->points.front(), (Vec2{0, 0})) << "the sprite's own points start at its box's corner";
    // Point 4 was drawn at (160, 400); less the box's corner (100, 200) that leaves (60, 200).
    EXPECT_EQ(s->sprite->points[4], (Vec2{60, 200}));

    // Both outlines count: x runs from -50 to 300 and y from 0 to 400. The margin of 10 is added
    // on every side, which makes the width 350 + 20 and the height 400 + 20.
    const Rect b = scenekit::Bounds({l, {{-50, 0}}}, 10);
    EXPECT_EQ(b.x, -60);
    EXPECT_EQ(b.y, -10);
    EXPECT_EQ(b.w, 370);
    EXPECT_EQ(b.h, 420);

    scenekit::Points full = scenekit::Ellipse({0, 0}, {100, 50}, 8);
    ASSERT_EQ(full.size(), 8u) << "a full turn does not repeat its first point";
    // Eight steps of 45 degrees put index 2 at 90 degrees, where y equals the vertical radius.
    EXPECT_NEAR(full[2].y, 50, 1e-3);
    scenekit::Points arc = scenekit::Ellipse({0, 0}, {100, 50}, 4, 0, 180);
    ASSERT_EQ(arc.size(), 5u) << "an arc keeps both its ends";
    EXPECT_NEAR(arc.back().x, -100, 1e-3);
}

TEST_F(SceneKit, ToolsHoldTheFingerWithoutDrawing) {
    Object* root = Object::Create("Root");
    DragItem* t = scenekit::HitTool<DragItem>(*root, "Tool", {40, -600}, {170, 220});
    ASSERT_NE(t->img, nullptr);
    // Colour alpha 0 and no sprite keep the tool unseen, so the raycast flag has to stay on for a
    // press to reach it.
    EXPECT_TRUE(t->img->raycastTarget);
    EXPECT_EQ(t->img->color.a, 0);
    EXPECT_EQ(t->img->sprite, nullptr);
    EXPECT_EQ(t->gameObject()->sizeDelta, (Vec2{170, 220}));

    Object* tip = scenekit::Tip(*t->gameObject(), "dauTool", {0, -20});
    EXPECT_EQ(tip->parent(), t->gameObject());
    EXPECT_EQ(tip->sizeDelta, (Vec2{10, 10}));

    auto data = scenekit::Anims("xit", sprites::Emoji("🧴", 128), {{"idle", 1, Motion::Bob, 0.02f, {}, nullptr}});
    Skeleton* sk = scenekit::AddSkeleton(*t->gameObject(), "anim", data, {0, 5}, {200, 200});
    EXPECT_EQ(sk->skeletonDataAsset, data);
    EXPECT_TRUE(sk->startingAnimation.empty()) << "a skeleton plays nothing until told";
    EXPECT_FALSE(sk->startingLoop);
    // The name and the loop flag have to change together, since both were just seen unset.
    scenekit::LoopFrom(sk, "idle");
    EXPECT_EQ(sk->startingAnimation, "idle");
    EXPECT_TRUE(sk->startingLoop);
}

TEST_F(SceneKit, PaintStaysInsideThePictureAndEveryDiscHasAnEdge) {
    auto img = scenekit::Blank(40, 40);
    scenekit::Disc(*img, 20, 20, 8, Color::rgb(0xFF0000));
    EXPECT_EQ(AlphaAt(*img, 20, 20), 255);
    EXPECT_EQ(AlphaAt(*img, 20, 30), 0) << "outside the radius stays clear";
    // A disc hanging over the corner paints what is inside and nothing else.
    scenekit::Disc(*img, -3, -3, 10, Color::white());
    // Pixel (39, 39) lies 6 px from this centre on both axes, about 8.5 away, so a radius of 10
    // reaches it.
    scenekit::Disc(*img, 45, 45, 10, Color::white());
    EXPECT_GT(AlphaAt(*img, 0, 0), 0);
    EXPECT_GT(AlphaAt(*img, 39, 39), 0);
    // Nothing is asserted after these three calls; they need only return without a fault. By plain
    // index arithmetic (-1, 5) would land on the last pixel of row 4, (40, 0) on the first of row
    // 1, and (5, 40) past the buffer.
    scenekit::SetPixel(*img, -1, 5, Color::white());
    scenekit::SetPixel(*img, 5, 40, Color::white());
    scenekit::BlendPixel(*img, 40, 0, Color::white(), 1);

    // A rim softer than a pixel is drawn as one pixel wide, so small blotches keep an edge.
    auto hard = scenekit::Blank(16, 16), one = scenekit::Blank(16, 16);
    scenekit::Disc(*hard, 8, 8, 5.3f, Color::white(), 0.2f);
    scenekit::Disc(*one, 8, 8, 5.3f, Color::white(), 1);
    EXPECT_EQ(hard->pixels, one->pixels);

    // Alpha 0.5 is 127.5 of 255 and must round up to 128. Red stays at 0x80 = 128 and isn't
    // halved, so the stored colour is not multiplied by its alpha.
    scenekit::FillPixels(*one, Color::rgb(0x80FF00, 0.5f));
    EXPECT_EQ(one->pixels[0], 128);
    EXPECT_EQ(one->pixels[1], 255);
    EXPECT_EQ(one->pixels[3], 128);
}

TEST_F(SceneKit, OutlinesTellInsideFromOutside) {
    // A U: the notch between its arms is outside.
    const std::vector<Vec2> u{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    struct Case {
        Vec2 q;
        bool in;
    };
    // (15, 20) is the telling case: it is within the U's bounding box but between the arms, while
    // (15, 5) is in the base that joins them.
    const Case cases[] = {{{5, 20}, true}, {{25, 20}, true}, {{15, 5}, true}, {{15, 20}, false}, {{40, 5}, false}, {{-1, 5}, false}};
    for (const Case& c : cases) EXPECT_EQ(scenekit::Inside(u, c.q), c.in) << c.q.x << ", " << c.q.y;
    const std::vector<std::vector<Vec2>> two{u, {{100, 100}, {110, 100}, {110, 110}}};
    // The point is in the second outline only, so a search that stopped at the first would miss
    // it.
    EXPECT_TRUE(scenekit::InsideAny(two, {108, 102}));
    EXPECT_FALSE(scenekit::InsideAny(two, {15, 20}));
    EXPECT_FALSE(scenekit::InsideAny({}, {0, 0}));

    // Two generators with equal seeds must be drawn from in step; an extra draw from one would
    // shift all later pairs. The range includes its low end and excludes its high end.
    scenekit::Rng a(77), b(77);
    for (int i = 0; i < 100; ++i) {
        float v = a.range(-2, 3);
        EXPECT_EQ(v, b.range(-2, 3)) << "the same state paints the same picture";
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
    }
}

TEST_F(SceneKit, PutAwayRecordsHideTheirPlaceInTheirHome) {
    Object* root = Object::Create("Root");
    Object* objects = scenekit::Layer(*root, "Objects");
    Object* bin = scenekit::Node(*root, "Bin", {300, -500}, {260, 300});
    // The fields are filled by position, so their order matters. The first 25 tilts the loose
    // object and the second tilts its place in the bin.
    sortkit::Stowed can{"Lon", sprites::Emoji("🥫", 256), {-200, 100}, 25, {130, 130}, {0, 40}, 0.6f,
                        sprites::Emoji("🥫", 128), {120, 120}, 25, "slot_Lon"};
    ItemSortInfo r = sortkit::AddStowed(*objects, *bin, can, 3);
    EXPECT_EQ(r.id, 3);
    ASSERT_NE(r.rectPosCorrect, nullptr);
    EXPECT_EQ(r.rectPosCorrect->parent(), bin);
    EXPECT_EQ(r.rectPosCorrect->name, "slot_Lon");
    EXPECT_FALSE(r.rectPosCorrect->activeSelf()) << "the place shows only once the object is in";
    EXPECT_FLOAT_EQ(r.rectPosCorrect->localScale.x, 0.6f);
    EXPECT_EQ(r.rectPosCorrect->sizeDelta, (Vec2{120, 120}));
    EXPECT_FLOAT_EQ(r.rectPosCorrect->localRotation, 25);
    ASSERT_NE(r.rectPosIncorrect, nullptr);
    EXPECT_EQ(r.rectPosIncorrect->parent(), objects);
    EXPECT_EQ(r.rectPosIncorrect->anchoredPosition, (Vec2{-200, 100}));
    EXPECT_FLOAT_EQ(r.rectPosIncorrect->localRotation, 25);
    auto* item = r.rectPosIncorrect->GetComponent<ItemSort>();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->enableDrag) << "the level hands the object to the finger when its step starts";

    // Without overrides the place is the object itself, same name, size and upright.
    ItemSortInfo plain = sortkit::AddStowed(*objects, *bin, {"Goi", sprites::Emoji("🛏️", 256), {0, 0}, 8, {200, 120}, {10, 10}}, 0);
    // The loose object's tilt of 8 must not carry over to the place, which is why 0 is expected
    // below.
    EXPECT_EQ(plain.rectPosCorrect->name, "Goi");
    EXPECT_EQ(plain.rectPosCorrect->sizeDelta, (Vec2{200, 120}));
    EXPECT_FLOAT_EQ(plain.rectPosCorrect->localRotation, 0);
    EXPECT_EQ(plain.rectPosCorrect->GetComponent<Image>()->sprite, plain.rectPosIncorrect->GetComponent<Image>()->sprite);
}
