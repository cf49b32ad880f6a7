// Shared by the repair level tests: a level built from its template and shown, the finger, the
// results it reported, what it played, and gestures that work a tool over an area.
#pragma once
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/Sounds/SoundManager.h"
#include "harness/finger.h"
#include "harness/gestures.h"
#include "harness/level_fixture.h"
#include "harness/screen.h"

#include <optional>
#include <string>
#include <vector>

class RepairTest : public LevelTest {
protected:
    // Holds `tool` and sweeps it so that the point `tip` (a child of the tool, or the tool itself)
    // passes back and forth over `area` (canvas rectangle), rows `step` apart, then lets go.
    void Sweep(engine::Object* tool, engine::Object* tip, engine::Rect area, float step = 40, double rowTime = 0.25) {
        harness::Sweep(finger, tool, tip, area, step, rowTime);
    }
    // Holds `tool` and visits each point with its tip, pausing a moment on each.
    void Visit(engine::Object* tool, engine::Object* tip, const std::vector<engine::Vec2>& points, double dwell = 0.1) {
        engine::Vec2 grab = Centre(tool);
        engine::Vec2 off = (tip ? tip->canvasPosition() : grab) - grab;
        finger.press(tool);
        for (engine::Vec2 p : points) {
            finger.moveTo(harness::Target::At(p - off + engine::Vec2{6, 0}), 0.12);
            finger.moveTo(harness::Target::At(p - off), 0.05);
            finger.wait(dwell);
        }
        finger.release();
    }

    void ExpectOneWinThatStays() {
        EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
        seconds(5);
        EXPECT_EQ(results, std::vector<ResultPlay>{ResultPlay::Win});
    }
    static void Shot(const std::string& name, const std::vector<const engine::Object*>& mustShow) {
        harness::ExpectPicture(name, mustShow);
    }
    // The objects of sortable records, where the player finds them.
    template <class Records>
    static std::vector<const engine::Object*> Loose(const Records& records, std::vector<const engine::Object*> more = {}) {
        for (const auto& r : records) more.push_back(r.rectPosIncorrect);
        return more;
    }

};
