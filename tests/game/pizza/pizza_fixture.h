// Shared by the pizza level tests: the level built from its template under a mini game scene,
// shown, and the moves a player makes at each station, done with the simulated finger.
#pragma once
#include "../game_fixture.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/MucBang/Lv1/PizzaArt.h"
#include "Scripts/GamePlay/MucBang/Lv1/lvOneMuc.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/input/input.h"
#include "harness/screen.h"

#include <cmath>
#include <string>
#include <vector>

class PizzaTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gdm->levelOneData = LevelOneData::Default();
        SoundManager::Instance();
        frames(1);
        engine::Signals::Get<MucBangSignals>().AddListener(this, [this] { ++dishes; });
        engine::Signals::Get<ResultGameSignals>().AddListener(this, [this](ResultPlay) { ++results; });
    }

    lvOneMuc* Show() {
        engine::Object* o = engine::Instantiate(lvOneMucTemplate(), canvas);
        lv = o->GetComponent<lvOneMuc>();
        lv->ShowView();
        frames(2);
        return lv;
    }

    static engine::Vec2 C(const engine::Object* o) { return harness::Finger::CanvasCentre(o); }
    static engine::Vec2 C(const engine::Component* c) { return C(c->gameObject()); }
    static constexpr float kHold = ToppingCopy::kHoldAbove * engine::kUnitsPerWorld;

    // Over the dough and back, long enough for every frame of the sheet.
    void Roll() {
        ExpectTouchable(lv->canBot->gameObject());
        engine::Vec2 mid = C(lv->thot);
        finger.press(lv->canBot).moveTo(harness::Target::At(mid), 0.3);
        for (int i = 0; i < 8; ++i)
            finger.moveTo(harness::Target::At(mid + engine::Vec2{i % 2 ? -120.0f : 120.0f, 40}), 0.35);
        finger.release();
        seconds(2.2);   // the pin waits and leaves; the shelf comes up
    }

    // Back and forth over a layer on the pizza until it is covered.
    void Scrub(float spacing = 40) {
        engine::Vec2 c = C(lv->pizza);
        const float r = PizzaArt::kSauceR + 20;
        finger.press(harness::Target::At(c + engine::Vec2{-r, r}));
        bool right = true;
        for (float y = r; y >= -r; y -= spacing) {
            finger.moveTo(harness::Target::At(c + engine::Vec2{right ? r : -r, y}), 0.15);
            finger.moveTo(harness::Target::At(c + engine::Vec2{right ? r : -r, y - spacing}), 0.03);
            right = !right;
        }
        finger.release();
    }

    void SauceAndCheese() {
        ExpectTouchable(lv->btnSotCaChua->gameObject());
        finger.tap(lv->btnSotCaChua);
        frames(2);
        Scrub();
        ExpectTouchable(lv->btnChess->gameObject());
        finger.tap(lv->btnChess);
        frames(2);
        Scrub();
    }

    // Takes a copy from the button and lets go just below the spot, so the copy, held above
    // the fingertip, lands on it.
    void Carry(EventClick* button, const engine::Object* spot) {
        finger.press(button).moveTo(harness::Target::At(C(spot) - engine::Vec2{0, kHold}), 0.5).release();
    }

    void Toppings() {
        ExpectTouchable(lv->btnXucXich->gameObject());
        for (const NguyenLieuInfo& s : lv->pizza->xucXichInfo) Carry(lv->btnXucXich, s.rect);
        ExpectTouchable(lv->btnTom->gameObject());
        for (size_t n = 0; n < lv->pizza->tomInfo.size(); ++n) {
            finger.press(lv->btnTom);
            TomPizza* t = lv->pizza->tomPizza;
            const engine::Object* spot = nullptr;
            for (const NguyenLieuInfo& s : lv->pizza->tomInfo)
                if (s.id == t->id) spot = s.rect;
            finger.moveTo(harness::Target::At(C(spot) - engine::Vec2{0, kHold}), 0.5).release();
        }
    }

    void Bake() {
        seconds(1.1);   // the oven slides in
        ExpectTouchable(lv->pizza->gameObject());
        finger.press(lv->pizza).moveTo(harness::Target::At(C(lv->lo)), 0.5).release();
        seconds(2.7);
        ExpectTouchable(lv->pizza->gameObject());
        finger.press(lv->pizza).moveTo(harness::Target::At(C(lv->thot)), 0.5).release();
        seconds(2.2);   // the oven leaves, the board moves to the cutting place
    }

    // A release with the finger along the cut's line, a little inside its window.
    void Cut(int k) {
        engine::Vec2 p = lv->daocatBanh->canvasPosition();
        float z = PizzaArt::kCutDeg[k] * engine::kDeg2Rad;
        finger.tap(harness::Target::At(p + engine::Vec2{-std::sin(z), std::cos(z)} * 300.0f));
    }

    // The object a press at its centre would take, and clear of the game's bars.
    static void ExpectTouchable(const engine::Object* o) {
        engine::Vec2 c = C(o);
        engine::Vec2 half = o->size() * 0.5f;
        EXPECT_LE(c.y + half.y, engine::kCanvasHeight / 2 - 200) << o->name << " under the top bar";
        EXPECT_GE(c.y - half.y, -engine::kCanvasHeight / 2 + 250) << o->name << " in the banner";
        EXPECT_LE(std::fabs(c.x) + half.x, engine::kCanvasWidth / 2) << o->name << " off the side";
        EXPECT_EQ(engine::input::RaycastTop(engine::Screen::CanvasToScreen(c)), o) << o->name << " is covered";
    }

    static void Shot(const std::string& name, const std::vector<const engine::Object*>& mustShow) {
        harness::ExpectPicture(name, mustShow);
    }
    static const engine::Object* O(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

    lvOneMuc* lv = nullptr;
    harness::Finger finger;
    int dishes = 0;
    int results = 0;
};
