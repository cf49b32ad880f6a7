// The bicycle repair level and its saddle close-up, played to the win with the finger, and the
// rules of their steps.
#include "Scripts/GamePlay/SuaChua/lv2/lv2Repair.h"
#include "repair_fixture.h"

using namespace engine;

class BicyclePlay : public RepairTest {};

TEST_F(BicyclePlay, StartsWithTheBikeAndItsLitterThenTheSaddleCloseUp) {
    auto* lv = Show<lv2Repair>(lv2RepairTemplate());
    ASSERT_NE(lv, nullptr);
    seconds(1.2);
    Shot("lv2Repair_start", Loose(lv->rac, {lv->xeDap->gameObject(), lv->trash->gameObject()}));
    lv->repairYen->Repair([] {});
    seconds(1.2);
    RepairYen* y = lv->repairYen;
    Shot("RepairYen_start", {y->gameObject(), y->binhXit->gameObject()});
}

namespace {
Rect CanvasBox(const RubfoilManager* l) {
    Vec2 c = harness::Finger::CanvasCentre(l->gameObject());
    Vec2 s = l->gameObject()->size();
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
}
bool Shown(const RubfoilManager* l) { return l->gameObject()->activeSelf(); }
} // namespace

TEST_F(BicyclePlay, SaddleTearNewSaddleAndTapTargetSitOnTheSeatPost) {
    auto* lv = Show<lv2Repair>(lv2RepairTemplate());
    ASSERT_NE(lv, nullptr);
    XeDap* x = lv->xeDap;
    const Object* bike = x->gameObject()->Find("Bike");
    ASSERT_NE(bike, nullptr);
    const Object* newSaddle = x->gameObject()->Find("yenSin");
    ASSERT_NE(newSaddle, nullptr);
    const Vec2 torn = Centre(x->yenXeHong);
    EXPECT_NEAR(Vec2::Distance(Centre(newSaddle), torn), 0, 1);
    EXPECT_NEAR(Vec2::Distance(Centre(x->selectYenXe->gameObject()), torn), 0, 1);
    // The picture faces left: the handlebars are over the front wheel on the left, the seat post
    // rises from the pedals towards the back wheel on the right.
    const Vec2 c = Centre(bike);
    EXPECT_GT(torn.x, c.x + 80) << "over the handlebars, not the seat post";
    EXPECT_LT(torn.x, c.x + 260);
    EXPECT_GT(torn.y, c.y);
}

TEST_F(BicyclePlay, PlaysFromShowViewThroughTheSaddleToOneWin) {
    auto* lv = Show<lv2Repair>(lv2RepairTemplate());
    ASSERT_NE(lv, nullptr);
    XeDap* x = lv->xeDap;
    seconds(1.1);
    // 1. and 2. Open the bin, throw the litter in.
    finger.tap(lv->trash->napThung);
    seconds(0.6);
    ASSERT_TRUE(lv->trash->isOpen());
    for (ItemSortInfo& r : lv->rac) {
        DropAt(r.rectPosIncorrect, Centre(r.rectPosCorrect));
        seconds(0.3);
        EXPECT_TRUE(r.IsPlaced()) << r.rectPosIncorrect->name;
    }
    seconds(1.2);
    // 3. Oil.
    ASSERT_TRUE(Shown(x->nhotXe));
    for (int i = 0; i < 4 && Shown(x->nhotXe); ++i) Sweep(lv->reLauXe->gameObject(), lv->reLauXe->dauChui, CanvasBox(x->nhotXe));
    ASSERT_FALSE(Shown(x->nhotXe));
    seconds(1.2);
    // 4. Foam.
    std::vector<Vec2> spots;
    for (Image* s : x->bot) spots.push_back(Centre(s->gameObject()));
    Visit(lv->binhXit->gameObject(), lv->binhXit->botXit, spots, 0.02);
    ASSERT_FALSE(x->foamStep().active());
    Shot("lv2Repair_foam", {x->bot.front()->gameObject(), x->bot.back()->gameObject()});
    seconds(1.2);
    // 5. Scrub.
    std::vector<Vec2> marks;
    for (Image* m : x->xoayBot) marks.push_back(Centre(m->gameObject()));
    Visit(lv->banChaiXe->gameObject(), nullptr, marks, 0.05);
    seconds(1.2);
    // 6. Wipe the swirls.
    ASSERT_FALSE(x->_xoayBots.empty());
    Shot("lv2Repair_rag", {x->frameProgress, x->_xoayBots.front()->gameObject(), lv->reLauXe->gameObject()});
    for (int pass = 0; pass < 3 && Shown(x->_xoayBots.front()); ++pass)
        for (RubfoilManager* s : x->_xoayBots) {
            Vec2 c = Centre(s->gameObject());
            Sweep(lv->reLauXe->gameObject(), lv->reLauXe->dauChui, {c.x - 55, c.y - 55, 110, 110}, 22, 0.12);
        }
    ASSERT_FALSE(Shown(x->_xoayBots.front()));
    seconds(1.2);
    // 7. Tap the saddle: the close-up opens behind the flash.
    ASSERT_TRUE(x->selectYenXe->gameObject()->activeSelf());
    finger.tap(x->selectYenXe);
    seconds(1.2);
    RepairYen* y = lv->repairYen;
    ASSERT_TRUE(y->gameObject()->activeSelf());

    // Saddle 1: foam everywhere.
    std::vector<Vec2> foam;
    for (RubfoilManager* b : y->bot) foam.push_back(Centre(b->gameObject()));
    Visit(y->binhXit->gameObject(), y->binhXit->botXit, foam, 0.02);
    ASSERT_EQ(y->_typeDungCuSuaYen, TypeDungCuSuaYen::relau);
    frames(2);
    // 2: wipe it off.
    for (int pass = 0; pass < 3 && y->_typeDungCuSuaYen == TypeDungCuSuaYen::relau; ++pass)
        for (RubfoilManager* b : y->bot) Sweep(y->relau->gameObject(), y->relau->dauChui, CanvasBox(b), 30, 0.15);
    ASSERT_EQ(y->_typeDungCuSuaYen, TypeDungCuSuaYen::chaXap);
    seconds(1.1);
    // 3: sand.
    for (int i = 0; i < 4 && Shown(y->scMai); ++i) Sweep(y->chaXe->gameObject(), nullptr, CanvasBox(y->scMai));
    ASSERT_EQ(y->_typeDungCuSuaYen, TypeDungCuSuaYen::keo);
    seconds(1.1);
    // 4: snip the scraps.
    std::vector<Vec2> scraps;
    for (ItemYenXeThua* s : y->yenThua) scraps.push_back(Centre(s->gameObject()));
    Visit(y->keoCatYen->gameObject(), y->keoCatYen->dauKeo, scraps, 0.05);
    seconds(1.6);
    ASSERT_EQ(y->_typeDungCuSuaYen, TypeDungCuSuaYen::BatGao);
    seconds(1.1);
    // 5: pour the filler; 6: squeeze the glue.
    DropAt(y->batGao->gameObject(), Centre(y->posDoGao));
    seconds(2.2);
    seconds(1.1);
    ASSERT_EQ(y->_typeDungCuSuaYen, TypeDungCuSuaYen::loKeo);
    DropAt(y->loKeoDanYen->gameObject(), Centre(y->posXitKeo));
    seconds(2.2);
    ASSERT_EQ(y->_typeDungCuSuaYen, TypeDungCuSuaYen::banChai);
    Shot("RepairYen_mid", {y->banChaiXe->gameObject()});
    // 7: brush smooth.
    for (int i = 0; i < 4 && y->_typeDungCuSuaYen == TypeDungCuSuaYen::banChai; ++i)
        for (RubfoilManager* l : y->scChaKeo) Sweep(y->banChaiXe->gameObject(), nullptr, CanvasBox(l), 30);
    ASSERT_EQ(y->_typeDungCuSuaYen, TypeDungCuSuaYen::MayPhunSon);
    seconds(1.1);
    // 8: paint.
    for (int i = 0; i < 4 && Shown(y->scXitYen); ++i) Sweep(y->binhXitYen->gameObject(), y->binhXitYen->sonXit, CanvasBox(y->scXitYen));
    ASSERT_TRUE(y->finished());
    EXPECT_EQ(wins(), 0);
    seconds(1.3);
    EXPECT_FALSE(y->gameObject()->activeSelf());
    EXPECT_FALSE(x->yenXeHong->activeSelf());
    Shot("lv2Repair_end", {x->gameObject()});
    seconds(2.1);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 2);
    ExpectOneWinThatStays();
}

// The dirt is on the bicycle, not in the air around it: what the dirty look adds to the picture
// lies where the bicycle itself is drawn, and every mud mark and foam spot sits on a part of it.
TEST_F(BicyclePlay, DirtLiesOnTheBicycleNotOnTheSkyAroundIt) {
    auto* lv = Show<lv2Repair>(lv2RepairTemplate());
    ASSERT_NE(lv, nullptr);
    seconds(1.2);
    XeDap* x = lv->xeDap;
    const Object* bike = x->gameObject()->Find("Bike");
    ASSERT_NE(bike, nullptr);
    harness::Screen s;   // half the canvas: a pixel is two canvas units
    const harness::Frame whole = s.draw(), noBike = s.draw(bike), noDirt = s.draw(x->imgBanXe->gameObject());
    // Any change at all marks the bicycle (its pale spokes are close to the sky); the dirt must
    // change a pixel plainly.
    auto differs = [](const harness::Frame& a, const harness::Frame& b, int px, int py, int tolerance = 2) {
        const size_t i = (static_cast<size_t>(py) * a.width + px) * 4;
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) return true;
        return false;
    };
    int shows = 0, offBike = 0;
    for (int py = 0; py < whole.height; ++py)
        for (int px = 0; px < whole.width; ++px) {
            if (!differs(whole, noDirt, px, py, 24)) continue;
            ++shows;
            offBike += !differs(whole, noBike, px, py);   // the bicycle adds nothing here: sky or path
        }
    EXPECT_GT(shows, 2000) << "the dirty look shows";
    EXPECT_LT(offBike, shows / 50) << offBike << " of the dirty look's " << shows << " pixels lie off the bicycle";

    std::vector<Image*> spots = x->xoayBot;   // the mud marks, and where the spray's foam gathers
    spots.insert(spots.end(), x->bot.begin(), x->bot.end());
    for (Image* m : spots) {
        const Vec2 c = Centre(m->gameObject());
        const int cx = static_cast<int>((c.x + kCanvasWidth / 2) / 2), cy = static_cast<int>((kCanvasHeight / 2 - c.y) / 2);
        bool onBike = false;   // within 12 canvas units of a drawn part
        for (int dy = -6; dy <= 6 && !onBike; ++dy)
            for (int dx = -6; dx <= 6 && !onBike; ++dx) onBike = differs(whole, noBike, cx + dx, cy + dy);
        EXPECT_TRUE(onBike) << m->gameObject()->name << " at " << c.x << ", " << c.y << " is in the air";
    }
}
