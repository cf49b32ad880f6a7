// The scooter repair level played to its win with the finger, and the rules of its steps.
#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"
#include "repair_fixture.h"

using namespace engine;

class ScooterPlay : public RepairTest {};

TEST_F(ScooterPlay, StartsWithTheMuddyScooterAndItsWheelInSight) {
    auto* lv = Show<Lv1Repair>(Lv1RepairTemplate());
    ASSERT_NE(lv, nullptr);
    XeTruot* x = lv->xeTruot;
    Shot("Lv1Repair_start", {x->gameObject(), x->banhXeTruot->gameObject(), x->banXe->gameObject()});
}

namespace {
// Turns a layer's centre and size into the rectangle that Sweep takes, whose x and y are the
// lowest corner since canvas y grows upwards. A layer of 100 by 60 centred on (10, 20) gives {-40,
// -10, 100, 60}.
Rect CanvasBox(const RubfoilManager* l) {
    Vec2 c = harness::Finger::CanvasCentre(l->gameObject());
    Vec2 s = l->gameObject()->size();
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
}
} // namespace

TEST_F(ScooterPlay, WheelTakesItsMudWithItWhenPulledOff) {
    auto* lv = Show<Lv1Repair>(Lv1RepairTemplate());
    ASSERT_NE(lv, nullptr);
    XeTruot* x = lv->xeTruot;
    Object* wheel = x->banhXeTruot->gameObject();
    const Vec2 was = Centre(wheel);
    const float radius = wheel->size().x / 2;
    std::vector<Object*> blots;
    // Passing true also collects hidden images, and rfind with position 0 matches only names that
    // begin with the prefix, which leaves out the wheel's other pictures.
    for (Image* im : wheel->GetComponentsInChildren<Image>(true))
        if (im->gameObject()->name.rfind("BunBanh", 0) == 0) blots.push_back(im->gameObject());
    ASSERT_FALSE(blots.empty()) << "the broken wheel comes in muddy";

    DropAt(wheel, was + Vec2{-300, -260});
    seconds(0.6);
    // The wheel must end more than a diameter away for the next check to mean anything: a blot
    // left inside the old disc is then farther than one radius from the new centre and fails.
    ASSERT_GT(Vec2::Distance(Centre(wheel), was), radius * 2) << "laid down away from the scooter";
    for (Object* b : blots) EXPECT_LE(Vec2::Distance(Centre(b), Centre(wheel)), radius) << b->name << " stayed behind";

    // Nothing of the body's mud hangs in the air where the wheel was.
    const RgbaImage* coat = x->banXe->ScratchSurfaceSprite.get();
    ASSERT_NE(coat, nullptr);
    const Vec2 c = Centre(x->banXe->gameObject()), size = x->banXe->gameObject()->size();
    int muddy = 0;
    for (int row = 0; row < coat->height; ++row)
        for (int col = 0; col < coat->width; ++col) {
            // Maps the centre of a coat pixel to the canvas. Row 0 is the top, so y falls as the
            // row grows. With 100 columns over 200 units centred on x = 0, column 0 lands at -100
            // + 0.5 * 2 = -99.
            Vec2 p{c.x - size.x / 2 + (col + 0.5f) * size.x / coat->width, c.y + size.y / 2 - (row + 0.5f) * size.y / coat->height};
            // Below the body, inside the wheel's old disc.
            if (Vec2::Distance(p, was) > radius * 0.9f || p.y > was.y - 20) continue;
            // Pixels take four bytes with alpha last, so any pixel that is not fully transparent
            // counts as mud.
            muddy += coat->pixels[(static_cast<size_t>(row) * coat->width + col) * 4 + 3] > 0;
        }
    EXPECT_EQ(muddy, 0);
}

// Plays the steps in the order the level demands. The pauses between them give the next tool time
// to arrive, and sweeps are capped at a few passes, so a layer that will not clear fails an
// assertion instead of looping forever.
TEST_F(ScooterPlay, PlaysFromShowViewToOneWin) {
    auto* lv = Show<Lv1Repair>(Lv1RepairTemplate());
    ASSERT_NE(lv, nullptr);
    XeTruot* x = lv->xeTruot;

    // 1. Pull the wheel off.
    DropAt(x->banhXeTruot->gameObject(), Centre(x->banhXeTruot->gameObject()) + Vec2{-300, -260});
    seconds(0.6);
    Shot("Lv1Repair_wheel_off", {x->banXe->gameObject()});
    EXPECT_TRUE(lv->reLauXe->gameObject()->activeSelf());
    seconds(0.6);
    // 2. Wipe the mud: a good part of its box looks different once it is gone.
    harness::Screen screen;
    const Rect mud = CanvasBox(x->banXe);
    // Taken before the first wipe, as the reference for the comparison after it: over a tenth of
    // the pixels in the mud's box must have changed, which a layer that is hidden but was never
    // visible would not achieve.
    const harness::Frame muddy = screen.draw();
    for (int i = 0; i < 4 && x->banXe->gameObject()->activeSelf(); ++i) Sweep(lv->reLauXe->gameObject(), lv->reLauXe->dauChui, mud);
    ASSERT_FALSE(x->banXe->gameObject()->activeSelf()) << x->banXe->Progress->currentProgress();
    EXPECT_GT(harness::Screen::changed(muddy, screen.draw(), mud), harness::Screen::pixelsIn(muddy, mud) / 10);
    seconds(1.2);
    // 3. Foam.
    std::vector<Vec2> spots;
    // Centres are gathered before the tool is picked up; the foam spots are still hidden then, yet
    // their positions can already be read.
    for (Image* s : x->bot) spots.push_back(Centre(s->gameObject()));
    Visit(lv->binhXit->gameObject(), lv->binhXit->botXit, spots, 0.02);
    EXPECT_FALSE(x->foamStep().active());
    seconds(1.2);
    // 4. Scrub the smudges into swirls.
    std::vector<Vec2> marks;
    for (Image* m : x->xoayBotPos) marks.push_back(Centre(m->gameObject()));
    Visit(lv->banChaiXe->gameObject(), nullptr, marks, 0.05);
    // The swirls in _xoays come out of this scrubbing, so the brush step has to be over before the
    // first of them is used below.
    ASSERT_FALSE(x->brushStep().active());
    EXPECT_TRUE(x->frameProgress->activeSelf()) << "the bar is up for the rag";
    seconds(1.2);
    Shot("Lv1Repair_rag", {x->frameProgress, x->_xoays.front()->gameObject(), lv->reLauXe->gameObject()});
    // 5. Wipe each swirl.
    for (int pass = 0; pass < 3 && !x->_xoays.empty() && x->_xoays.front()->gameObject()->activeSelf(); ++pass)
        for (RubfoilManager* s : x->_xoays) {
            // A swirl is small, so its 110 unit square is swept in rows 22 apart instead of the
            // default 40. The loop looks at the first swirl to decide whether another pass is
            // needed.
            Vec2 c = Centre(s->gameObject());
            Sweep(lv->reLauXe->gameObject(), lv->reLauXe->dauChui, {c.x - 55, c.y - 55, 110, 110}, 22, 0.12);
        }
    ASSERT_FALSE(x->_xoays.front()->gameObject()->activeSelf());
    seconds(1.2);
    // 6. and 7. The two coats of paint.
    for (int i = 0; i < 4 && x->xitSonHong->gameObject()->activeSelf(); ++i) Sweep(lv->binhXit->gameObject(), lv->binhXit->sonXit, CanvasBox(x->xitSonHong));
    ASSERT_FALSE(x->xitSonHong->gameObject()->activeSelf());
    seconds(2.2);
    // The second coat uses the same bottle and nozzle point as the first, and is swept only after
    // a longer pause.
    for (int i = 0; i < 4 && x->xitSonXam->gameObject()->activeSelf(); ++i) Sweep(lv->binhXit->gameObject(), lv->binhXit->sonXit, CanvasBox(x->xitSonXam));
    ASSERT_FALSE(x->xitSonXam->gameObject()->activeSelf());
    seconds(1.2);
    // 8. and 9. Tap the blinking wheel, hammer it straight.
    finger.tap(x->banhXeTruot->btnSelect);
    seconds(0.5);
    ASSERT_TRUE(lv->bgRepair->gameObject()->activeSelf());
    Hammer* h = lv->bgRepair->dapBanhXe->hammer;
    Shot("Lv1Repair_hammer", {lv->bgRepair->gameObject(), h->gameObject()});
    // Each Centre is read after the move before it has ended, so the offsets add up from where the
    // hammer is by then, not from its starting place. The detours give enough travel to strike all
    // the frames.
    finger.press(h).moveTo(Centre(h->gameObject()) + Vec2{-150, 200}, 0.8).moveTo(Centre(h->gameObject()) + Vec2{-300, 100}, 0.8)
        .moveTo(Centre(h->gameObject()) + Vec2{-100, 250}, 0.8).release();
    seconds(0.4);
    // A last press and release, in case the stroke's own release did not end the step.
    finger.tap(h);
    seconds(0.5);
    EXPECT_TRUE(lv->bgRepair->dapBanhXe->isDone);
    EXPECT_FALSE(lv->bgRepair->gameObject()->activeSelf());
    // 10. Fit the new wheel where the old one was.
    ASSERT_TRUE(x->banhXeSin->gameObject()->activeSelf());
    // The old wheel has been laid down elsewhere, so its current centre is no guide. positionInit
    // keeps where it sat, in world units, and is scaled to the canvas units DropAt expects.
    DropAt(x->banhXeSin->gameObject(), x->banhXeTruot->positionInit * kUnitsPerWorld);
    seconds(0.6);
    // A wheel that has been accepted can no longer be dragged, which tells a fit from a mere drop
    // nearby.
    EXPECT_FALSE(x->banhXeSin->enableDrag);
    // 11. Stickers.
    finger.tap(lv->btnStickerDog);
    finger.tap(lv->btnStickerStar);
    // Two of the three stickers are on, and the win must wait for the last.
    EXPECT_EQ(wins(), 0);
    finger.tap(lv->btnStickerToe);
    Shot("Lv1Repair_end", {x->gameObject(), x->banhXeSin->gameObject()});
    seconds(2.1);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    ExpectOneWinThatStays();
}
