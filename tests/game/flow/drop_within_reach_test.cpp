// Whatever the player drops, wherever, it comes back where a finger can take it again: past any
// edge of the screen, and under the banner, which takes the touches on it.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/Drag/DragItem.h"

#include "engine/input/input.h"

#include <cmath>

using namespace engine;
namespace ads = engine::sdk::ads;

namespace {

// The shown banner's strip, canvas space; none when no banner is up.
bool bannerRect(Rect& out) {
    for (const ads::AdView* v : ads::views::visible())
        if (v->format == ads::AdFormat::Banner) {
            out = ads::views::canvasRect(*v);
            return true;
        }
    return false;
}

// The canvas above the banner: what a finger can reach.
Rect reachable(const Rect& banner) {
    const float bottom = std::max(-kCanvasHeight / 2, banner.y + banner.h);
    return {-kCanvasWidth / 2, bottom, kCanvasWidth, kCanvasHeight / 2 - bottom};
}

// A point of the item where a press lands on the item itself (nothing above it takes it).
bool grabPoint(DragItem* item, Vec2& out) {
    const Object* o = item->gameObject();
    const Rect r = o->localRect();
    for (float fy : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f})
        for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            Vec2 c = o->worldMatrix().apply({r.x + r.w * fx, r.y + r.h * fy});
            for (Object* hit = input::RaycastTop(Screen::CanvasToScreen(c)); hit; hit = hit->parent()) {
                if (hit->GetComponent<DragItem>() == item) {
                    out = c;
                    return true;
                }
                if (hit->GetComponent<DragItem>()) break;   // another item takes the press
            }
        }
    return false;
}

bool draggable(const Weak<DragItem>& w) {
    DragItem* d = w.get();
    return d && d->enableDrag && d->gameObject()->activeInHierarchy();
}

} // namespace

class DropWithinReachTest : public ShippedGameTest {
protected:
    // Enters the level, waits for its tools to settle and for the banner, and hands back the
    // level's draggables that the finger may take now.
    std::vector<Weak<DragItem>> enterLevel(int lv) {
        PopupManager::CloseAllPopup();
        enterAndShow(lv);
        seconds(3);
        std::vector<Weak<DragItem>> out;
        if (!level()) return out;
        for (DragItem* d : level()->gameObject()->GetComponentsInChildren<DragItem>())
            if (d->enableDrag) out.emplace_back(d);
        return out;
    }

    // Drops the item with its centre at `to` (a finger holding it where it took it), lets any
    // slide end, and checks it ended within reach. False when no finger could take it.
    bool dropAt(const Weak<DragItem>& w, Vec2 to, const Rect& area, const std::string& what) {
        Vec2 grab;
        if (!grabPoint(w.get(), grab)) return false;
        const Vec2 offset = grab - harness::Finger::CanvasCentre(w.get()->gameObject());
        finger.press(harness::Finger::At(grab)).moveTo(harness::Finger::At(to + offset), 0.2).release();
        seconds(1.1);
        if (!draggable(w)) return true;   // the level took it (placed, put away, step over)
        Vec2 c = harness::Finger::CanvasCentre(w.get()->gameObject());
        EXPECT_TRUE(c.x >= area.x - 0.01f && c.x <= area.x + area.w + 0.01f && c.y >= area.y - 0.01f &&
                    c.y <= area.y + area.h + 0.01f)
            << what << " ends at (" << c.x << ", " << c.y << "), out of reach";
        return true;
    }
};

TEST_F(DropWithinReachTest, EveryDraggableOfEveryLevelComesBackWithinReach) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    int levels = 0;
    const std::shared_ptr<LevelData> catalogue = GameScene::LevelCatalogue();
    for (const LevelGroupInfo& g : catalogue->levels) levels += static_cast<int>(g.levelGroup.size());
    ASSERT_GT(levels, 10);
    for (int lv = 0; lv < levels; ++lv) {
        int drops = 0;
        // A fresh copy of the level for each item, so the countdown never runs out on a long list.
        for (size_t i = 0;; ++i) {
            std::vector<Weak<DragItem>> items = enterLevel(lv);
            if (i == 0) std::cerr << "lv " << lv << " " << level()->typeName() << " items " << items.size() << "\n";
            if (i >= items.size()) break;
            const Weak<DragItem>& w = items[i];
            Rect banner;
            ASSERT_TRUE(bannerRect(banner)) << "level " << lv << ": the banner should be up";
            const Rect area = reachable(banner);
            if (!draggable(w)) continue;
            const std::string name = "level " + std::to_string(lv) + " '" + w.get()->gameObject()->path() + "'";
            struct Leg { const char* name; Vec2 to; };
            const Vec2 at = harness::Finger::CanvasCentre(w.get()->gameObject());
            const Leg legs[] = {
                {"past the right edge", {kCanvasWidth / 2 + 150, at.y}},
                {"past the left edge", {-kCanvasWidth / 2 - 150, at.y}},
                {"past the top edge", {at.x, kCanvasHeight / 2 + 150}},
                {"past the bottom edge", {at.x, -kCanvasHeight / 2 - 150}},
                {"under the banner", {at.x, banner.y + banner.h / 2}},
            };
            for (const Leg& leg : legs) {
                if (!draggable(w)) break;
                drops += dropAt(w, leg.to, area, name + " dropped " + leg.name);
            }
        }
        EXPECT_GT(drops, 0) << "level " << lv << ": no draggable was tried";
    }
}
