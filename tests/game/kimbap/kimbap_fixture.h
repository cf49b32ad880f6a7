// The kimbap level built from its template and shown, a finger, and what the level reported:
// the dishes handed to the eating scene and any result. Each station can be played by a helper,
// so a test of a later step starts from there the way a player would get there.
#pragma once
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/MucBang/lv3/Lv3Muc.h"
#include "Scripts/GamePlay/MucBang/lv3/Lv3MucLevels.h"
#include "Scripts/Sounds/SoundManager.h"
#include "harness/finger.h"
#include "harness/fixture.h"

#include <optional>

class KimbapTest : public EngineTest {
protected:
    using Vec2 = engine::Vec2;
    void SetUp() override {
        EngineTest::SetUp();
        rec.emplace();
        SoundManager::Instance();
        frames(1);
        engine::Signals::Get<MucBangSignals>().AddListener(this, [this] { ++dishes; });
        engine::Signals::Get<ResultGameSignals>().AddListener(this, [this](ResultPlay) { ++results; });
        engine::Object* root = engine::Instantiate(Lv3MucTemplate());
        lv = root->GetComponent<Lv3Muc>();
        ASSERT_NE(lv, nullptr);
        lv->ShowView();
        seconds(1.1);
    }
    void TearDown() override {
        rec.reset();
        EngineTest::TearDown();
    }

    static Vec2 C(const engine::Object* o) { return harness::Finger::CanvasCentre(o); }
    static Vec2 C(const engine::Component* c) { return C(c->gameObject()); }
    void DragTo(const engine::Component* c, Vec2 to, double s = 0.3) {
        finger.press(c).moveTo(harness::Target::At(to), s).release();
    }
    void DragBy(const engine::Component* c, Vec2 by, double s = 0.3) { DragTo(c, C(c) + by, s); }
    // Up and down along an item's line for `s` seconds, then release.
    void Rub(const engine::Component* c, Vec2 span, double s) {
        Vec2 start = C(c);
        finger.press(c);
        for (double t = 0; t < s; t += 0.2) finger.moveTo(harness::Target::At(start + span * (int(t / 0.2) % 2 ? -1.f : 1.f)), 0.2);
        finger.release();
    }

    // The cooker opened and the rice bag cut: the bag is the finger's.
    void OpenAndCutBag() {
        finger.tap(lv->noiCom->napDong);
        seconds(1.1);
        DragBy(lv->tuiGao->knife, {320, 0});
        seconds(1.6);
    }
    // From the closed cooker to the two cooked heaps, the spoon ready.
    void CookRice() {
        NoiCom* noi = lv->noiCom;
        OpenAndCutBag();
        DragTo(lv->tuiGao, lv->tuiGao->posDoGao.xy());
        seconds(2.2);
        seconds(1.1);
        DragTo(lv->binhNuoc, lv->binhNuoc->posDo.xy());
        seconds(2.2);
        finger.tap(noi->napMo);
        finger.tap(noi->congTac);
        seconds(3.5);
    }
    void PlayCooker() {
        NoiCom* noi = lv->noiCom;
        CookRice();
        for (engine::Object* heap : {noi->com1, noi->com2}) {
            DragTo(noi->thiaCom, C(heap));
            seconds(0.6);
            DragTo(noi->thiaCom, C(noi->batCom));
            seconds(0.6);
        }
        seconds(2.2);
    }
    void PlayVegetables() {
        ThotKinbap* t = lv->thotKimbap;
        seconds(3.1);
        Rub(t->itenNao, {0, -150}, 2.2);
        seconds(3.2);
        DragTo(t->peiceNaos, C(t->diaCuQua));
        seconds(2.0);
        Rub(t->itenNao, {0, -150}, 2.2);
        seconds(2.2);
        DragTo(t->peiceNaos, C(t->diaCuQua));
        seconds(2.2);
    }
    void CutDown(Knife* k) {
        DragBy(k, {0, -320});
        seconds(0.8);
    }
    void PlaySausage() {
        ThotKinbap* t = lv->thotKimbap;
        seconds(1.3);
        CutDown(t->knife);
        CutDown(t->knife);
        DragBy(t->knife, {520, 0});
        seconds(0.8);
        DragBy(t->xucxic->voXucXic, {220, 0});
        seconds(0.8);
        DragBy(t->knife, {520, 0});
        seconds(2.3);
        for (int i = 0; i < 3; ++i) CutDown(t->knife);
        seconds(1.1);
        DragTo(t->miengXucXic, C(t->diaXucXic));
        seconds(2.7);
    }
    void LayRice() {
        CuonKimbap* m = lv->cuonKimbap;
        for (ComKimBap* c : m->batCom->com) {
            DragTo(c, C(m->laRong));
            seconds(0.6);
        }
        Rub(m->comInLaRong, {60, 0}, 2.6);
        seconds(0.4);
    }
    void LayFillings() {
        CuonKimbap* m = lv->cuonKimbap;
        for (DragItem* d : std::initializer_list<DragItem*>{m->diaCuQua->imgCarot, m->diaCuQua->imgDuaChuot, m->diaXucXic->xucXicInDia}) {
            DragTo(d, C(m->laRong));
            seconds(0.3);
        }
    }
    void SwipeMat(Vec2 by) {
        finger.press(harness::Target::At({0, -470})).moveTo(harness::Target::At(Vec2{0, -470} + by), 0.3).release();
    }

    // One guided knife stroke: the knife waits at its start with the line laid along it, is held
    // to the line, cuts only at the stroke's end, and is not the finger's while it glides on to
    // `next`.
    struct Stroke { engine::Vec3 start, line; float angle; bool across; };
    void CutAlong(Knife* k, const engine::Object* line, const Stroke& c, Vec2 next) {
        SCOPED_TRACE(testing::Message() << "stroke from " << c.start.x << "," << c.start.y);
        ASSERT_TRUE(k->enableDrag);
        EXPECT_NEAR(k->AnchorPos().x, c.start.x, 1e-3);
        EXPECT_NEAR(k->AnchorPos().y, c.start.y, 1e-3);
        seconds(0.7);
        EXPECT_NEAR(k->gameObject()->localRotation, c.angle, 1e-3);
        EXPECT_TRUE(line->activeSelf());
        EXPECT_NEAR(line->anchoredPosition.x, c.line.x, 1e-3);
        EXPECT_NEAR(line->anchoredPosition.y, c.line.y, 1e-3);
        EXPECT_NEAR(line->localRotation, c.angle, 1e-3);
        DragBy(k, c.across ? Vec2{0, 150} : Vec2{150, 0});   // off the line: held to it, no cut
        EXPECT_NEAR(k->AnchorPos().x, c.start.x, 1e-3);
        EXPECT_NEAR(k->AnchorPos().y, c.start.y, 1e-3);
        EXPECT_TRUE(k->enableDrag);
        DragBy(k, c.across ? Vec2{520, 0} : Vec2{0, -320});   // to the end, where it cuts
        EXPECT_FALSE(k->enableDrag) << "gliding on, a release can't cut again";
        seconds(0.8);
        EXPECT_NEAR(k->AnchorPos().x, next.x, 1e-3);
        EXPECT_NEAR(k->AnchorPos().y, next.y, 1e-3);
    }
    // Strokes one after the other; after the last the knife is at `afterLast`.
    void CutInTurn(Knife* k, const engine::Object* line, std::initializer_list<Stroke> strokes, Vec2 afterLast) {
        for (auto it = strokes.begin(); it != strokes.end(); ++it)
            CutAlong(k, line, *it, it + 1 != strokes.end() ? (it + 1)->start.xy() : afterLast);
    }

    Lv3Muc* lv = nullptr;
    harness::Finger finger;
    std::optional<harness::Recorder> rec;
    int dishes = 0, results = 0;
};
