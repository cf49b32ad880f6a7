/*
 * Draws the scene into memory and judges visibility by difference: an object counts as shown when
 * leaving it out changes enough pixels inside its canvas box. Canvas rectangles are first mapped
 * to pixel boxes, which both the counting and the comparing use. The picture writers render
 * separately to PNG and do nothing unless the environment names a folder.
 */
#include "harness/screen.h"

#include "engine/core/world.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace harness {

Screen::Screen(int width, int height) : r_(engine::SdlRenderer::CreateOffscreen(width, height)) {}
// Defined here because the header only forward-declares SdlRenderer, and unique_ptr needs the
// complete type to delete it.
Screen::~Screen() = default;

Frame Screen::draw(const engine::Object* leaveOut) {
    Frame f;
    if (!r_) {
        ADD_FAILURE() << "no offscreen renderer to draw with";
        return f;
    }
    engine::DrawList list;
    engine::BuildDrawList(list, leaveOut);
    r_->render(list, engine::kDefaultClearColor);
    if (!r_->readPixels(f.rgba, f.width, f.height)) ADD_FAILURE() << "the frame can't be read back";
    return f;
}

namespace {
// The pixel box of a canvas rectangle, cut to the frame: [x0, x1) x [y0, y1).
struct Box { int x0, y0, x1, y1; };
// Canvas y points up and pixel rows run down, so the rectangle's upper edge gives y0. In a 540 x
// 960 frame s is 0.5, and {-100, -50, 200, 100} becomes x 220 to 320, y 455 to 505.
Box PixelBox(const Frame& f, engine::Rect c) {
    const float s = static_cast<float>(f.width) / engine::kCanvasWidth;
    const float top = (f.height - engine::kCanvasHeight * s) / 2;   // letterbox, if any
    auto px = [&](float x) { return static_cast<int>(std::lround((x + engine::kCanvasWidth / 2) * s)); };
    auto py = [&](float y) { return static_cast<int>(std::lround(top + (engine::kCanvasHeight / 2 - y) * s)); };
    Box b{px(c.x), py(c.y + c.h), px(c.x + c.w), py(c.y)};
    b.x0 = std::clamp(b.x0, 0, f.width);
    b.x1 = std::clamp(b.x1, 0, f.width);
    b.y0 = std::clamp(b.y0, 0, f.height);
    b.y1 = std::clamp(b.y1, 0, f.height);
    return b;
}
} // namespace

int Screen::pixelsIn(const Frame& f, engine::Rect canvas) {
    Box b = PixelBox(f, canvas);
    return std::max(0, b.x1 - b.x0) * std::max(0, b.y1 - b.y0);
}

int Screen::changed(const Frame& a, const Frame& b, engine::Rect canvas, int tolerance) {
    // Frames that can't be compared count as unchanged, so a failed draw never passes for a
    // visible object.
    if (a.width != b.width || a.height != b.height || a.rgba.empty() || b.rgba.empty()) return 0;
    Box box = PixelBox(a, canvas);
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
            for (int k = 0; k < 3; ++k)
                if (std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])) > tolerance) {
                    ++n;
                    // A pixel counts once, however many channels differ. Alpha is not compared.
                    break;
                }
        }
    return n;
}

// `whole` must come from the same moment of the scene, since any other change inside the box would
// count too. With 400 of 5000 pixels changed the share is 0.08.
double Screen::shownShare(const engine::Object* o, const Frame& whole) {
    if (!o || !o->activeInHierarchy()) return 0;
    engine::Rect box = o->canvasBounds();
    int all = pixelsIn(whole, box);
    // An empty frame or a box wholly off screen has no pixels; this also avoids dividing by zero.
    if (all == 0) return 0;
    return static_cast<double>(changed(whole, draw(o), box)) / all;
}

void ExpectShown(const std::vector<const engine::Object*>& objects, double share) {
    Screen s;
    Frame whole = s.draw();
    for (const engine::Object* o : objects) {
        if (!o) {
            ADD_FAILURE() << "a missing object can't show";
            continue;
        }
        EXPECT_GE(s.shownShare(o, whole), share) << o->name << " doesn't show in its place";
    }
}

std::string PicturesDir() {
    const char* env = std::getenv("TIDYHANDS_SCREENS_DIR");
    return env && *env ? std::string(env) : std::string();
}

void KeepPicture(const std::string& name) {
    std::string dir = PicturesDir();
    if (dir.empty()) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::RenderSceneToPng((std::filesystem::path(dir) / (name + ".png")).string())) << name;
    // TIDYHANDS_SCREENS_SIZES="540x960,1400x1990": the same moment as windows of those sizes
    // show it (letterboxed canvas, ads measured for that window), as <name>@<w>x<h>.png.
    const char* sizes = std::getenv("TIDYHANDS_SCREENS_SIZES");
    if (!sizes) return;
    const int oldW = engine::Screen::width(), oldH = engine::Screen::height();
    std::string list = sizes;
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        int w = 0, h = 0;
        // Entries that don't parse or aren't positive are skipped silently.
        if (std::sscanf(list.substr(at, end - at).c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
            engine::Screen::setSize(w, h);
            const std::string file = name + "@" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            EXPECT_TRUE(engine::RenderSceneToPng((std::filesystem::path(dir) / file).string(), w, h)) << file;
        }
        at = end + 1;
    }
    // Put back so the rest of the test goes on at its own screen size.
    engine::Screen::setSize(oldW, oldH);
}

// The checks in ExpectShown don't stop the test, so the picture is kept even when one fails.
void ExpectPicture(const std::string& name, const std::vector<const engine::Object*>& mustShow) {
    SCOPED_TRACE(name);
    ExpectShown(mustShow);
    KeepPicture(name);
}

} // namespace harness
