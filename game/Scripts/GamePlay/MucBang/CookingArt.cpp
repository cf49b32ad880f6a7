/*
 * Builds the cooking scenes' scenery and props from flat shapes and emoji. Kitchen and DishPlate
 * add objects under a root the caller owns, while the sprite functions return a picture scaled to
 * the size asked for and leave placing it to the caller. FrameSkeleton turns lists of emoji into
 * animation data, which AddSkeleton hangs in the scene as a looping, hidden object. Polygon points
 * are measured from the lower left corner, with y going up.
 */
#include "Scripts/GamePlay/MucBang/CookingArt.h"

using namespace engine;

namespace CookingArt {

using scenekit::Node;
using scenekit::Picture;

void Kitchen(Object& root, float counterTop) {
    const float top = kCanvasHeight / 2, bottom = -kCanvasHeight / 2;
    // The wall fills the span from the canvas top to counterTop, so its centre is counterTop +
    // wallH / 2. Tile positions below are relative to that centre, not to the canvas.
    const float wallH = top - counterTop;
    Image* wall = Picture(root, "Wall", nullptr, {0, counterTop + wallH / 2}, {kCanvasWidth, wallH});
    wall->color = Color::rgb(0xFFF4E2);
    // Tiles: a grid of pale squares with grout between them.
    Object* tiles = Node(root, "Tiles", {0, counterTop + wallH / 2}, {kCanvasWidth, wallH});
    SpriteRef tile = sprites::RoundedRect(Color::rgb(0xE8F4F8), {120, 120}, 10, Color::rgb(0xCFE3EA), 3);
    int i = 0;
    // Tiles are 126 wide at a pitch of 135, so 9 units of wall colour show as grout. The first
    // column is centred 60 from the left edge and overhangs it by 3. The last row may reach up to
    // 43 units below the wall, where the counter stands.
    for (float y = wallH / 2 - 70; y > -wallH / 2 + 20; y -= 135)
        for (float x = -kCanvasWidth / 2 + 60; x < kCanvasWidth / 2; x += 135)
            Picture(*tiles, "Tile" + std::to_string(i++), tile, {x, y}, {126, 126});
    // The shelf with jars, high on the wall (below the game's top bar).
    Picture(root, "Shelf", sprites::RoundedRect(Color::rgb(0xB07A4C), {900, 36}, 12, Color::rgb(0x7A4E2C), 4),
            {0, 590}, {900, 36});
    const char* jars[] = {"🧂", "🫙", "🌿", "🍯", "🧄"};
    // The loop count must match the jar list. The jars sit 170 apart around the middle: x is -340,
    // -170, 0, 170 and 340.
    for (int k = 0; k < 5; ++k)
        Picture(root, std::string("Jar") + std::to_string(k), sprites::Emoji(jars[k], 128), {-340.0f + 170 * k, 660},
                {110, 110})->preserveAspect = true;
    // The counter: a lip, then the wood down to the bottom edge.
    const float ch = counterTop - bottom;
    Picture(root, "Counter", sprites::Shape(ShapeKind::Rect, Color::rgb(0xD9A066), {64, 64}), {0, bottom + ch / 2},
            {kCanvasWidth, ch});
    // Grain lines hang from counterTop, so they move with it: at -40 they lie at y -130, -280,
    // -430, -580 and -730.
    for (int k = 0; k < 5; ++k)
        Picture(root, "Grain" + std::to_string(k), sprites::Shape(ShapeKind::Rect, Color::rgb(0xC98D55), {64, 8}),
                {0, counterTop - 90.0f - 150 * k}, {kCanvasWidth, 6});
    // Centred on the seam, the lip covers 20 units of wall and 20 of counter; the extra width
    // pushes its rounded ends towards the canvas edges.
    Picture(root, "CounterLip", sprites::RoundedRect(Color::rgb(0xA86B3C), {1080, 40}, 14), {0, counterTop},
            {kCanvasWidth + 20, 40});
}

SpriteRef Plate(Vec2 size, Color rim) {
    // The rim grows with the plate's height: a plate 200 high gets a rim 18 wide.
    return sprites::Shape(ShapeKind::Ellipse, Color::rgb(0xFFFFFF), size, rim, size.y * 0.09f);
}

void DishPlate(Object& root, Color rim, Color inner) {
    // Overwrites whatever size and place root had. The inner oval leaves 80 units of plate at each
    // side and 60 above and below.
    root.sizeDelta = {760, 460};
    root.anchoredPosition = {0, -420};
    scenekit::Decor(root, "Plate", scenekit::Oval(Color::rgb(0xFFFFFF), {760, 460}, rim, 14), {0, 0}, {760, 460});
    scenekit::Decor(root, "Inner", scenekit::Oval(inner, {600, 340}), {0, 0}, {600, 340});
}

SpriteRef Board(Vec2 size) {
    // A rounded board with a handle on the right; the hole is a darker notch.
    const float w = size.x, h = size.y, r = h * 0.18f;
    // Only the left corners are bevelled, by 18% of the height; the right side narrows into a
    // handle between 36% and 64% of the height. A 500 x 300 board has 54-unit bevels and a handle
    // from y 108 to 192.
    std::vector<Vec2> p = {{r, 0}, {w * 0.82f, 0}, {w * 0.86f, h * 0.32f}, {w, h * 0.36f}, {w, h * 0.64f},
                           {w * 0.86f, h * 0.68f}, {w * 0.82f, h}, {r, h}, {0, h - r}, {0, r}};
    return sprites::Polygon(p, Color::rgb(0xE2B07A), Color::rgb(0x9C6535), 8);
}

SpriteRef Pot(Vec2 size) {
    const float w = size.x, h = size.y;
    // One closed outline: left handle, base, right handle, rim. At 300 x 200 the body's upper part
    // spans x 30 to 270 and the handles y 156 to 180. Keep the points in order, or the edges
    // cross.
    std::vector<Vec2> p = {{0, h * 0.78f},  {w * 0.1f, h * 0.78f}, {w * 0.12f, h * 0.08f}, {w * 0.2f, 0},
                           {w * 0.8f, 0},   {w * 0.88f, h * 0.08f}, {w * 0.9f, h * 0.78f}, {w, h * 0.78f},
                           {w, h * 0.9f},   {w * 0.9f, h * 0.9f},  {w * 0.9f, h},         {w * 0.1f, h},
                           {w * 0.1f, h * 0.9f}, {0, h * 0.9f}};
    return sprites::Polygon(p, Color::rgb(0x2F8F9D), Color::rgb(0x1D5C66), 8);
}

SpriteRef StoveBody(Vec2 size) { return sprites::RoundedRect(Color::rgb(0x3C4650), size, 28, Color::rgb(0x1F262C), 6); }

SpriteRef Knob() {
    // A red knob with a white pointer line: upright at rotation 0 ("on").
    return sprites::WithLabel(sprites::Shape(ShapeKind::Circle, Color::rgb(0xE04B3A), {120, 120}, Color::rgb(0x8E2418), 6),
                              "|", Color::white(), 70);
}

SpriteRef Tongs(Vec2 size) {
    const float w = size.x, h = size.y;
    // Two arms joined at the top, spreading to the tips.
    std::vector<Vec2> p = {{w * 0.42f, h},        {w * 0.58f, h},        {w, h * 0.06f}, {w * 0.86f, 0},
                           {w * 0.5f, h * 0.78f}, {w * 0.14f, 0},        {0, h * 0.06f}};
    return sprites::Polygon(p, Color::rgb(0xC9D3DB), Color::rgb(0x56626C), 6);
}

// A corner radius of half the height makes the ends half circles. BarFill uses the same rule, so
// the two match when given the same size.
SpriteRef BarBack(Vec2 size) {
    return sprites::RoundedRect(Color::rgb(0xFFFFFF, 0.9f), size, size.y / 2, Color::rgb(0x6D4C41), 4);
}
SpriteRef BarFill(Vec2 size, Color c) { return sprites::RoundedRect(c, size, size.y / 2); }

SkeletonDataRef FrameSkeleton(const std::string& name, const std::vector<FrameAnim>& anims) {
    auto d = std::make_shared<SkeletonData>();
    d->name = name;
    for (const FrameAnim& a : anims) {
        SkeletonAnimation an;
        an.name = a.name;
        an.duration = a.duration;
        // Several emoji force frame playback whatever motion the entry asks for; the entry's own
        // motion counts only with one emoji or none.
        an.motion = a.emoji.size() > 1 ? Motion::Frames : a.motion;
        an.amount = a.amount;
        for (const std::string& e : a.emoji) an.frames.push_back(sprites::Emoji(e, 192));
        if (a.emoji.size() == 1) an.sprite = an.frames.front();
        d->animations.push_back(std::move(an));
    }
    // The base sprite comes from the first animation alone. If that one has no emoji it stays
    // unset, even when later animations have some.
    if (!anims.empty() && !anims.front().emoji.empty()) d->baseSprite = sprites::Emoji(anims.front().emoji.front(), 192);
    return d;
}

SkeletonDataRef Sparkle() {
    // Built on the first call and shared by every caller after that, so a change made through one
    // reference shows in all of them.
    static const SkeletonDataRef data = FrameSkeleton("sparkle", {{"sparkle", 0.9f, {"✨", "🌟", "✨", "💫"}}});
    return data;
}

Skeleton* AddSkeleton(Object& parent, const std::string& name, SkeletonDataRef data, Vec2 pos, Vec2 size) {
    Skeleton* sk = scenekit::AddSkeleton(parent, name, std::move(data), pos, size);
    // The data is checked through the skeleton because the parameter has been moved from by now.
    // Without animations there is nothing to loop, and the skeleton is still returned.
    if (sk->skeletonDataAsset && !sk->skeletonDataAsset->animations.empty())
        scenekit::LoopFrom(sk, sk->skeletonDataAsset->animations.front().name);
    sk->gameObject()->SetActive(false);
    return sk;
}

} // namespace CookingArt
