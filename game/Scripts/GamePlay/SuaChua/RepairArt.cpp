/*
 * Paints the art of the repair scenes in code and builds their tools and furniture. The surface
 * painters fill images pixel by pixel from seeded noise, so equal arguments give equal art, and
 * CoatLayer turns such a surface into an erasable layer. The tool builders make a hit area through
 * ToolObject, hang pictures under it and set the tips and skeletons its component needs before
 * handing it back. Nothing is kept between calls. Image rows run downwards while canvas y runs
 * upwards, so painters that test polygons flip the row first.
 */
#include "Scripts/GamePlay/SuaChua/RepairArt.h"

#include "Scripts/GamePlay/SceneKit/PixelPaint.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace RepairArt {

using scenekit::Decor;

namespace {

using scenekit::Mix;
using scenekit::Rng;
using scenekit::SetPixel;

// Spreads small neighbouring seeds far apart before they reach the generator; the added constant
// also keeps seed 0 from starting it at 0.
Rng Seeded(uint32_t seed) { return Rng(seed * 2654435761u + 0x9e3779b9u); }

// Cheap value noise in [0, 1) from a lattice hash.
float hashf(int x, int y, uint32_t seed) {
    // The arithmetic is unsigned on purpose: overflow wraps, and negative lattice coordinates
    // convert to large values, both well defined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps the low 16 bits, so the largest result is 65535/65536 and 1 is never reached.
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}
// Blends the hashes of the four lattice corners around the point. At x = 2.25 the columns are 2
// and 3 and u is 0.156, so the left column weighs about 84%.
float noise(float x, float y, uint32_t seed) {
    // floor, not a plain cast, because callers pass negative angles: -0.3 must fall in cell -1
    // with fx 0.7, where a cast would give cell 0 and fx -0.3.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float a = hashf(ix, iy, seed), b = hashf(ix + 1, iy, seed), c = hashf(ix, iy + 1, seed), d = hashf(ix + 1, iy + 1, seed);
    // The smoothing curve is flat at both ends of a cell, which hides the lattice lines a straight
    // blend would show.
    float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    return Lerp(Lerp(a, b, u), Lerp(c, d, u), v);
}

} // namespace

// Works in three passes: the mottled base inside the polygons, then flecks, then scratches. The
// later passes paint on opaque pixels alone, so the base must come first and the coat's outline
// stays that of the polygons.
SurfaceArt::ImageRef WornCoat(const Rect& box, const std::vector<Poly>& polys, Color base, Color fleck, int flecks,
                              uint32_t seed) {
    // A box that rounds to nothing still gives an image of one pixel.
    const int w = std::max(1, static_cast<int>(std::lround(box.w))), h = std::max(1, static_cast<int>(std::lround(box.h)));
    auto img = std::make_shared<RgbaImage>(w, h);
    Color dark = Mix(base, Color::black(), 0.25f);
    Color light = Mix(base, Color::white(), 0.2f);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            // The canvas point at the pixel's centre. Row 0 is the top of the box: with h = 100 it
            // lies at box.y + 99.5, and row 99 at box.y + 0.5.
            Vec2 q{box.x + x + 0.5f, box.y + (h - row) - 0.5f};
            if (!scenekit::InsideAny(polys, q)) continue;
            // Broad patches plus finer grain. The weights add up to 1, so n stays below 1; 0.25
            // lands halfway between dark and base, 0.75 halfway between base and light.
            float n = noise(x / 38.0f, row / 38.0f, seed) * 0.7f + noise(x / 9.0f, row / 9.0f, seed + 7) * 0.3f;
            Color c = n < 0.5f ? Mix(dark, base, n * 2) : Mix(base, light, (n - 0.5f) * 2);
            c.a = 1;
            SetPixel(*img, x, row, c);
        }
    Rng rng = Seeded(seed);
    auto opaque = [&](int x, int row) {
        // The bounds are tested before the alpha byte is read, since blots and strokes may run
        // past the image edge.
        return x >= 0 && row >= 0 && x < w && row < h && img->pixels[(static_cast<size_t>(row) * w + x) * 4 + 3] > 0;
    };
    // Rust flecks: ragged blots.
    for (int i = 0; i < flecks; ++i) {
        float cx = rng.range(0, w), cy = rng.range(0, h), r = rng.range(6, 22);
        for (int row = static_cast<int>(cy - r); row <= static_cast<int>(cy + r); ++row)
            for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
                float d = std::hypot(x - cx, row - cy) / r;
                if (d > 1 || !opaque(x, row)) continue;
                // The limit falls from 1.1 at the centre to 0.5 at the rim. Noise stays below 1,
                // so the inner sixth of a blot is solid and the rim breaks up. Adding i gives each
                // blot its own pattern.
                if (noise(x / 5.0f, row / 5.0f, seed + i) > 1.1f - d * 0.6f) continue;
                SetPixel(*img, x, row, Mix(fleck, Color::black(), 0.2f * d));
            }
    }
    // Scratches: thin pale strokes.
    for (int i = 0; i < flecks / 2; ++i) {
        // Half as many scratches as flecks, rounded down: 5 flecks give 2, a single one gives
        // none. Angles stay within 0.6 radians of horizontal.
        float x0 = rng.range(0, w), y0 = rng.range(0, h), a = rng.range(-0.6f, 0.6f), len = rng.range(30, 110);
        // A step shorter than a pixel leaves no gaps in the stroke.
        for (float t = 0; t < len; t += 0.7f) {
            int x = static_cast<int>(x0 + std::cos(a) * t), row = static_cast<int>(y0 + std::sin(a) * t);
            if (opaque(x, row)) SetPixel(*img, x, row, Mix(base, Color::white(), 0.55f));
        }
    }
    return img;
}

// Blot centres are drawn at random and kept when they fall inside the polygons; each blot is then
// clipped to them pixel by pixel, so one near an edge is cut off there.
SurfaceArt::ImageRef Mud(const Rect& box, const std::vector<Poly>& polys, Color c, int count, float r0, float r1,
                         uint32_t seed) {
    const int w = std::max(1, static_cast<int>(std::lround(box.w))), h = std::max(1, static_cast<int>(std::lround(box.h)));
    auto img = std::make_shared<RgbaImage>(w, h);
    auto at = [&](int x, int row) { return Vec2{box.x + x + 0.5f, box.y + (h - row) - 0.5f}; };
    auto in = [&](Vec2 q) { return scenekit::InsideAny(polys, q); };
    Rng rng = Seeded(seed);
    Color dark = Mix(c, Color::black(), 0.3f);
    // i counts placed blots and tries counts draws. With count 10 the loop gives up after 500
    // draws, so polygons that are tiny or outside the box yield fewer blots instead of hanging.
    for (int i = 0, tries = 0; i < count && tries < count * 50; ++tries) {
        float cx = rng.range(0, w), cy = rng.range(0, h);
        if (!in(at(static_cast<int>(cx), static_cast<int>(cy)))) continue;
        ++i;
        float r = rng.range(r0, r1);
        // The loops are clamped to the image, so no pixel outside it is written.
        for (int row = std::max(0, static_cast<int>(cy - r)); row <= std::min(h - 1, static_cast<int>(cy + r)); ++row)
            for (int x = std::max(0, static_cast<int>(cx - r)); x <= std::min(w - 1, static_cast<int>(cx + r)); ++x) {
                float d = std::hypot(x - cx, row - cy) / r;
                // The rim depends on the direction from the centre and lies between 0.75 and 1 of
                // r, which makes the outline ragged; i shifts the noise so that blots differ in
                // shape.
                float edge = 0.75f + 0.25f * noise(std::atan2(row - cy, x - cx) * 2 + i * 3.1f, 0.5f, seed);
                if (d > edge || !in(at(x, row))) continue;
                float n = noise(x / 6.0f, row / 6.0f, seed + 3);
                Color col = Mix(c, dark, n * 0.8f);
                col.a = 0.96f;
                SetPixel(*img, x, row, col);
            }
    }
    return img;
}

SurfaceArt::ImageRef FoamSwirl(int d, uint32_t seed) {
    auto img = std::make_shared<RgbaImage>(d, d);
    const float r = d / 2.0f;
    for (int row = 0; row < d; ++row)
        for (int x = 0; x < d; ++x) {
            float dx = x + 0.5f - r, dy = row + 0.5f - r;
            float dist = std::hypot(dx, dy) / r;
            // The rim stays below 0.92 of the radius, so the foam never touches the image border.
            float edge = 0.78f + 0.14f * noise(std::atan2(dy, dx) * 3 + 10, 0.5f, seed);
            if (dist > edge) continue;
            // A spiral of slightly blue-grey foam through white.
            float ang = std::atan2(dy, dx);
            // The angle jumps by a full turn at the left side, where the sine has the same value,
            // so the spiral has no seam there. A factor on ang must stay whole for that to hold.
            float spiral = std::sin(ang * 1 + dist * 14.0f);
            float n = noise(x / 7.0f, row / 7.0f, seed);
            Color c = Color::white();
            if (spiral > 0.55f) c = Color::rgb(0xD6E6F2);
            // Tested after the spiral, so the pale specks also cover its blue-grey arm.
            if (n > 0.72f) c = Color::rgb(0xEEF6FC);
            // Fades the outer tenth: halfway in, 0.05 inside the rim, a is 0.5 and the final alpha
            // 0.475.
            float a = std::clamp((edge - dist) / 0.1f, 0.0f, 1.0f);
            c.a = 0.95f * a;
            SetPixel(*img, x, row, c);
        }
    return img;
}

SurfaceArt::ImageRef Patch(int w, int h, Color c, Color grain, uint32_t seed) {
    auto img = std::make_shared<RgbaImage>(w, h);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            // Both axes are scaled to -1..1, so the round test below gives an ellipse that follows
            // the image's proportions.
            float dx = (x + 0.5f) / w * 2 - 1, dy = (row + 0.5f) / h * 2 - 1;
            float dist = std::hypot(dx, dy);
            float edge = 0.85f + 0.12f * noise(std::atan2(dy, dx) * 2.5f + 5, 0.5f, seed);
            if (dist > edge) continue;
            float n = noise(x / 6.0f, row / 6.0f, seed);
            // Above 0.62 the pixel is pure grain; below it the share of grain is at most a
            // quarter, for example 20% at n = 0.5, so the grains stand out as spots.
            Color col = n > 0.62f ? grain : Mix(c, grain, n * 0.4f);
            col.a = std::clamp((edge - dist) / 0.08f, 0.0f, 1.0f);
            SetPixel(*img, x, row, col);
        }
    return img;
}

// The art should be painted for the same box, so that its pixels match canvas units and the
// polygons stay in place.
RubfoilManager* CoatLayer(Object& parent, const std::string& name, const Rect& box, SurfaceArt::ImageRef art, float brushPx) {
    CleaningSteps::LayerDef s;
    s.name = name;
    s.pos = box.center();
    s.size = {box.w, box.h};
    s.surface = std::move(art);
    // Art clipped to polygons has transparent surroundings; leaving them out of the count lets
    // progress follow the coat itself.
    s.cutOff = true;
    s.brush = std::make_shared<EraseBrush>(EraseBrush::SoftRound(static_cast<int>(brushPx), 0.7f));
    return CleaningSteps::AddLayer(parent, s);
}

// ---- sprites --------------------------------------------------------------------------------

SpriteRef SprayCan(Color body, const std::string& label) {
    // A can seen from the side: body, shoulder, cap and the nozzle button, 120 x 240 pixels.
    Poly p{{14, 0}, {106, 0}, {106, 168}, {96, 186}, {78, 196}, {78, 214}, {88, 214}, {88, 240},
           {40, 240}, {40, 214}, {42, 214}, {42, 196}, {24, 186}, {14, 168}};
    SpriteRef s = sprites::Polygon(p, body, Color::rgb(0x37474F), 5);
    return sprites::WithLabel(s, label, Color::white(), 24);
}

// Walks the circle in 72 steps of 5 degrees and shortens the radius around 0.8 radians. With dent
// 0.4 the radius drops from 112 to about 67 at the deepest point.
SpriteRef Tyre(float dent) {
    // A tyre 240 pixels across with a dent pushed in at the upper right.
    Poly p;
    const float r = 112, c = 120;
    for (int i = 0; i < 72; ++i) {
        float a = i * 5 * kDeg2Rad;
        float bump = std::cos(a - 0.8f);
        // k runs from 0 at the dent's border to 1 at its middle. Squaring it below eases the
        // border in: at k = 0.5 and dent 0.4 the radius loses just 10%.
        float k = bump > 0.55f ? (bump - 0.55f) / 0.45f : 0;
        float rr = r * (1 - dent * k * k);
        p.push_back({c + rr * std::cos(a), c + rr * std::sin(a)});
    }
    // Copies the sprite so that nativeSize is set on this tyre's own one; the size is the same for
    // every dent.
    auto s = std::make_shared<Sprite>(*sprites::Polygon(p, Color::rgb(0x263238), Color::rgb(0xB0BEC5), 26));
    s->nativeSize = {240, 240};
    return s;
}

SpriteRef SandingBlock() {
    return sprites::WithLabel(sprites::RoundedRect(Color::rgb(0xD7A86E), {200, 110}, 18, Color::rgb(0x8D6E63), 6),
                              "SAND", Color::rgb(0x5D4037), 30);
}

SpriteRef GlueTube() {
    Poly p{{30, 0}, {90, 0}, {96, 160}, {80, 176}, {72, 176}, {70, 236}, {50, 236}, {48, 176}, {40, 176}, {24, 160}};
    return sprites::WithLabel(sprites::Polygon(p, Color::rgb(0xFFF176), Color::rgb(0xF57F17), 5), "GLUE",
                              Color::rgb(0xE65100), 20);
}

// ---- furniture ------------------------------------------------------------------------------

ProgressBar AddProgressBar(Object& parent, Vec2 pos, float width) {
    ProgressBar bar;
    Image* frame = Decor(parent, "frameProgress",
                         sprites::RoundedRect(Color::rgb(0xFFFFFF, 0.95f), {width, 64}, 32, Color::rgb(0x5D4037), 6), pos,
                         {width, 64});
    // A child of the frame, so it is shown and hidden with it; 20 units smaller both ways, it
    // leaves a margin of 10 all round.
    Image* fill = Decor(*frame->gameObject(), "imgFill", sprites::RoundedRect(Color::rgb(0x66BB6A), {width - 20, 44}, 22),
                        {0, 0}, {width - 20, 44});
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    Decor(*frame->gameObject(), "icon", sprites::Emoji("✨", 96), {-width / 2 - 10, 0}, {90, 90});
    frame->gameObject()->SetActive(false);
    bar.frameProgress = frame->gameObject();
    bar.imgFill = fill;
    return bar;
}

Skeleton* AddSparkle(Object& parent, Vec2 pos, float size) {
    Skeleton* sk = scenekit::AddSkeleton(
        parent, "lapLanh", scenekit::Anims("lap_lanh", sprites::Emoji("✨", 256), {{"lap_lanh", 0.8f, Motion::Pulse, 0.12f, {}, nullptr}}),
        pos, {size, size});
    scenekit::LoopFrom(sk, "lap_lanh");
    sk->gameObject()->SetActive(false);
    return sk;
}

// ---- tools ----------------------------------------------------------------------------------

namespace {
// A tool's object: an invisible hit area the size of the tool, its pictures as children.
template <class T>
T* ToolObject(Object& parent, const std::string& name, Vec2 pos, Vec2 size, bool shown) {
    // The pictures are added beneath this object afterwards, so switching it off here hides them
    // too.
    T* t = scenekit::HitTool<T>(parent, name, pos, size);
    if (!shown) t->gameObject()->SetActive(false);
    return t;
}
using scenekit::Tip;
} // namespace

BanChaiXe* AddBrush(Object& parent, Vec2 pos, bool shown) {
    auto* b = ToolObject<BanChaiXe>(parent, "BanChaiXe", pos, {190, 170}, shown);
    Object& o = *b->gameObject();
    // The scrub point is the object's centre: the bristles sit there.
    Decor(o, "Bristles", sprites::RoundedRect(Color::rgb(0x4FC3F7), {170, 56}, 10, Color::rgb(0x0277BD), 4), {0, -10}, {170, 56});
    // Seven tufts 24 apart, from -72 to 72, centred under the bristle bar.
    for (int i = 0; i < 7; ++i)
        Decor(o, "Tuft" + std::to_string(i), sprites::RoundedRect(Color::rgb(0xE1F5FE), {12, 40}, 5), {-72.0f + i * 24, -36}, {12, 40});
    Decor(o, "Back", sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xA1887F), {180, 70}, Color::rgb(0x5D4037), 5), {0, 34}, {180, 70});
    Decor(o, "Handle", sprites::RoundedRect(Color::rgb(0x8D6E63), {90, 36}, 16, Color::rgb(0x5D4037), 4), {0, 72}, {90, 36});
    return b;
}

ReLauXe* AddRag(Object& parent, Vec2 pos, bool shown) {
    auto* r = ToolObject<ReLauXe>(parent, "ReLauXe", pos, {200, 170}, shown);
    Decor(*r->gameObject(), "Sponge", sprites::Emoji("🧽", 256), {0, 0}, {200, 170});
    r->dauChui = Tip(*r->gameObject(), "dauChui", {0, -20});
    return r;
}

// Idle must stay first, because AddAnim loops the front animation.
SkeletonDataRef FoamBottleData() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "binh_xit_bot";
    d->baseSprite = sprites::Emoji("🧴", 256);
    d->skins = {{"default", d->baseSprite}};
    d->animations = {{"idle", 1.2f, Motion::Bob, 0.02f, {}, nullptr}, {"xit", 0.3f, Motion::Shake, 0.03f, {}, nullptr}};
    return d;
}

SkeletonDataRef PaintBottleData(Color pink, Color silver) {
    auto d = std::make_shared<SkeletonData>();
    d->name = "binh_xit_son";
    d->baseSprite = SprayCan(pink, "PAINT");
    // The default skin and "lo_hong" share the pink body and differ in their label.
    d->skins = {{"default", d->baseSprite}, {"lo_hong", SprayCan(pink, "PINK")}, {"lo_bac", SprayCan(silver, "SILVER")}};
    d->animations = {{"idle", 1.2f, Motion::Bob, 0.02f, {}, nullptr},
                     {"lac", 0.6f, Motion::Wiggle, 18, {}, nullptr},
                     {"xit", 0.3f, Motion::Shake, 0.03f, {}, nullptr}};
    return d;
}

namespace {
// The data must hold at least one animation. It is moved into the skeleton, so the name is read
// back from there and not from the emptied argument.
Skeleton* AddAnim(Object& o, const std::string& name, Vec2 size, SkeletonDataRef data) {
    Skeleton* sk = scenekit::AddSkeleton(o, name, std::move(data), {0, 0}, size);
    scenekit::LoopFrom(sk, sk->skeletonDataAsset->animations.front().name);
    return sk;
}
} // namespace

BinhXitBot* AddFoamSpray(Object& parent, Vec2 pos, bool shown) {
    auto* b = ToolObject<BinhXitBot>(parent, "BinhXitBot", pos, {170, 220}, shown);
    b->anim = AddAnim(*b->gameObject(), "anim", {220, 220}, FoamBottleData());
    b->botXit = Tip(*b->gameObject(), "botXit", {-52, 92});   // the pump's spout
    return b;
}

XitSon* AddPaintSprayer(Object& parent, Vec2 pos, Color paint, bool shown) {
    auto* s = ToolObject<XitSon>(parent, "XitSon", pos, {130, 240}, shown);
    s->anim = AddAnim(*s->gameObject(), "anim", {120, 240},
                      scenekit::Anims("xit_son", SprayCan(paint, "PAINT"), {{"xit", 0.4f, Motion::Shake, 0.03f, {}, nullptr}}));
    // Must follow AddAnim, which picks the front animation, here the spraying one, as it is the
    // only one; a sprayer at rest has none to start with.
    s->anim->startingAnimation = "<None>";
    // 112 above the centre is 232 of the can's 240 pixels, inside the nozzle button.
    s->sonXit = Tip(*s->gameObject(), "sonXit", {0, 112});
    return s;
}

// Carries the data of both the foam and the paint bottle and a tip for each, and starts as the
// foam bottle. The tips match those of the two separate sprays.
BinhXit* AddScooterBottle(Object& parent, Vec2 pos, Color pink, Color silver) {
    auto* b = ToolObject<BinhXit>(parent, "BinhXit", pos, {170, 240}, false);
    b->xitBot = FoamBottleData();
    b->xitSon = PaintBottleData(pink, silver);
    b->animXit = AddAnim(*b->gameObject(), "animXit", {200, 240}, b->xitBot);
    b->botXit = Tip(*b->gameObject(), "botXit", {-52, 92});
    b->sonXit = Tip(*b->gameObject(), "sonXit", {0, 112});
    return b;
}

Trash* AddTrash(Object& parent, Vec2 pos) {
    Object* o = scenekit::Node(parent, "Trash", pos, {260, 300});
    Trash* t = o->AddComponent<Trash>();
    Decor(*o, "Body", sprites::Emoji("🗑️", 256), {0, -20}, {260, 260});
    // A bare marker beside the lid under the same parent, so its position and rotation are in the
    // lid's own terms.
    Object* rest = Object::Create("posNapThung", o);
    rest->anchoredPosition = {-170, 40};
    rest->localRotation = 70;
    t->posNapThung = rest;
    Object* lid = scenekit::Node(*o, "napThung", {0, 112}, {250, 56});
    Image* li = lid->AddComponent<Image>();
    li->sprite = sprites::RoundedRect(Color::rgb(0x78909C), {250, 56}, 22, Color::rgb(0x37474F), 6);
    Decor(*lid, "Handle", sprites::RoundedRect(Color::rgb(0x455A64), {80, 26}, 12), {0, 36}, {80, 26});
    t->napThung = lid->AddComponent<Button>();
    o->SetActive(false);
    return t;
}

} // namespace RepairArt
