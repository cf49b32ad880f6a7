// Frames of the scene drawn headless and kept in memory, so a test says what its picture must
// show instead of only writing it:
//
//   harness::ExpectShown({lv->hammer, lv->wheel});     // each visible in its place, not covered
//   harness::Screen s;
//   auto before = s.draw();  ...wipe...  EXPECT_GT(s.changed(before, s.draw(), dirtBox), 2000);
//   harness::KeepPicture("Lv1Repair_start");           // a PNG only when `make shots` asks
//
// Frames are 540 x 960 by default (half the canvas); rectangles are canvas units (1080 x 1920,
// origin at the centre, y up), like everywhere in the tests.
#pragma once
#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine { class SdlRenderer; }

namespace harness {

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // top row first
};

class Screen {
public:
    explicit Screen(int width = 540, int height = 960);   // one renderer: its caches serve every frame
    ~Screen();
    // The scene as it is now; `leaveOut` and everything below it are not drawn.
    Frame draw(const engine::Object* leaveOut = nullptr);
    // Pixels of the canvas rectangle (the part on screen) where the two frames differ by more
    // than `tolerance` in some channel.
    static int changed(const Frame& a, const Frame& b, engine::Rect canvas, int tolerance = 24);
    static int pixelsIn(const Frame& f, engine::Rect canvas);
    // Share of the object's canvas box that changes when the object is left out of `whole`: how
    // much of it shows. 0 when it is off screen, hidden, transparent or covered.
    double shownShare(const engine::Object* o, const Frame& whole);
private:
    std::unique_ptr<engine::SdlRenderer> r_;
};

// Each object shows in its place: at least `share` of its box changes when it is left out (a
// thin tool held at a slant fills little of its box; hidden, covered or off screen gives 0).
void ExpectShown(const std::vector<const engine::Object*>& objects, double share = 0.05);
// Writes the scene to TIDYHANDS_SCREENS_DIR/<name>.png at full size when that is set (`make
// shots`); does nothing otherwise, so the test run writes no pictures.
void KeepPicture(const std::string& name);
// The picture `name` as the test sees it: each object shows in its place (failures name the
// picture), and the picture is kept when `make shots` asks for it.
void ExpectPicture(const std::string& name, const std::vector<const engine::Object*>& mustShow);

// The objects of a list of components, for ExpectShown and ExpectPicture.
template <class C>
std::vector<const engine::Object*> ObjectsOf(const std::vector<C*>& components) {
    std::vector<const engine::Object*> out;
    for (const C* c : components) out.push_back(c ? c->gameObject() : nullptr);
    return out;
}
// The folder pictures go to, or empty when none were asked for.
std::string PicturesDir();

} // namespace harness
