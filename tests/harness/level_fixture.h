// Base of the level tests: an empty world with a sound manager, a level built from its template
// and shown, the finger, the results the level reported, and what it played.
#pragma once
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Sounds/SoundManager.h"
#include "harness/finger.h"
#include "harness/fixture.h"

#include <optional>
#include <vector>

class LevelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rec.emplace();
        SoundManager::Instance();   // the game scene has one from the start: let it load its sounds
        frames(1);
        engine::Signals::Get<ResultGameSignals>().AddListener(this, [this](ResultPlay r) { results.push_back(r); });
    }
    void TearDown() override {
        rec.reset();
        EngineTest::TearDown();
    }

    // Builds the level, calls ShowView and lets its one-frame set-up run.
    template <class L>
    L* Show(const engine::Template& t) {
        engine::Object* root = engine::Instantiate(t);
        L* lv = root ? root->GetComponent<L>() : nullptr;
        if (!lv) {
            ADD_FAILURE() << "template " << t.name << " has no level on its root";
            return nullptr;
        }
        lv->ShowView();
        frames(2);
        return lv;
    }

    static engine::Vec2 Centre(const engine::Object* o) { return harness::Finger::CanvasCentre(o); }

    // Picks the object up and lets go of it over a canvas point.
    void DropAt(engine::Object* obj, engine::Vec2 canvas) {
        finger.press(obj).moveTo(harness::Target::At(canvas), 0.3).release();
    }

    int wins() const {
        int n = 0;
        for (ResultPlay r : results) n += r == ResultPlay::Win;
        return n;
    }

    harness::Finger finger;
    std::optional<harness::Recorder> rec;
    std::vector<ResultPlay> results;
};
