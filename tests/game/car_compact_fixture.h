// Shared by the car and powder compact level tests: a level built from its template and shown,
// a finger that can steer a tool by its tip, the results reported, and pictures.
#pragma once
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "engine/input/input.h"
#include "Scripts/Sounds/SoundManager.h"
#include "harness/finger.h"
#include "harness/level_fixture.h"
#include "harness/screen.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

class CarCompactTest : public LevelTest {
protected:
    static engine::Vec2 At(const engine::Object* o) { return o->canvasPosition(); }

    // Picks the tool up, waits for its tilt to settle, then steers it so that `tip` passes
    // through every point in turn (canvas units). Stays pressed: the caller releases.
    void PressAndSettle(engine::Object* tool, double settle = 0.8) {
        finger.press(tool);
        finger.wait(settle);
    }
    void TipThrough(engine::Object* tip, const std::vector<engine::Vec2>& points, double perPoint = 0.06) {
        for (engine::Vec2 p : points) {
            engine::Vec2 offset = tip->canvasPosition() - finger.canvasPosition();
            finger.moveTo(harness::Target::At(p - offset), perPoint, 2);
        }
    }
    // Back and forth over a disc, rows `spacing` apart.
    static std::vector<engine::Vec2> Raster(engine::Vec2 c, float r, float spacing) {
        std::vector<engine::Vec2> out;
        bool right = true;
        for (float y = r; y >= -r - 0.1f; y -= spacing) {
            float half = std::sqrt(std::max(0.0f, r * r - y * y)) + spacing * 0.5f;
            for (int i = 0; i <= 6; ++i) {
                float t = static_cast<float>(i) / 6;
                float x = right ? -half + 2 * half * t : half - 2 * half * t;
                out.push_back(c + engine::Vec2{x, y});
            }
            right = !right;
        }
        return out;
    }
    static std::vector<engine::Vec2> Circle(engine::Vec2 c, float r, int n = 48) {
        std::vector<engine::Vec2> out;
        for (int i = 0; i <= n; ++i) {
            float a = 6.2831853f * i / n;
            out.push_back(c + engine::Vec2{std::cos(a) * r, std::sin(a) * r});
        }
        return out;
    }

    // Every object the finger can take now (draggables with dragging on, and `extra`) lies on
    // screen clear of the game's top and bottom bars, and a press at its centre takes it.
    static std::vector<engine::Object*> Touchables(engine::Object* level, std::vector<engine::Object*> extra = {}) {
        for (DragItem* d : level->GetComponentsInChildren<DragItem>())
            if (d->enableDrag) extra.push_back(d->gameObject());
        return extra;
    }
    static void ExpectTouchablesOnScreen(engine::Object* level, std::vector<engine::Object*> extra = {}) {
        constexpr float kTopBar = 200, kBottomBar = 250;
        extra = Touchables(level, std::move(extra));
        ASSERT_FALSE(extra.empty());
        for (engine::Object* o : extra) {
            engine::Rect b = o->canvasBounds();
            EXPECT_GE(b.x, -engine::kCanvasWidth / 2) << o->name;
            EXPECT_LE(b.x + b.w, engine::kCanvasWidth / 2) << o->name;
            EXPECT_LE(b.y + b.h, engine::kCanvasHeight / 2 - kTopBar) << o->name;
            EXPECT_GE(b.y, -engine::kCanvasHeight / 2 + kBottomBar) << o->name;
            engine::Vec2 c = harness::Finger::CanvasCentre(o);
            EXPECT_EQ(engine::input::RaycastTop(engine::Screen::CanvasToScreen(c)), o) << o->name << " is covered";
        }
    }

    static void Shot(const std::string& name, const std::vector<engine::Object*>& mustShow) {
        harness::ExpectPicture(name, {mustShow.begin(), mustShow.end()});
    }

};
