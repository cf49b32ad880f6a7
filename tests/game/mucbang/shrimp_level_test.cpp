// The shrimp level played through with the finger, and the rules of its steps that matter.
#include "game/game_fixture.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/MucBang/Level2/lvTwoMuc.h"

#include "engine/core/world.h"
#include "harness/screen.h"

using namespace engine;
using harness::Finger;
using harness::Target;

// Plays the shrimp level from the basin to the serving plate with a simulated finger, and checks
// by pixels that dirt and mud lie on the shrimp. The helpers each carry out one step and wait out
// the animation after it, so they have to be called in the level's own order: scrub, rinse, boil,
// grip, board, then the claws and the tail. Progress shows in which object is the shrimp's parent
// and in which items can be dragged. The fixture counts dish and result signals, because a
// finished level must send one dish and no result.
class ShrimpLevelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gdm->levelTwoData = LevelTwoData::Authored();
        // Both listeners use this fixture as their key, and TearDown has to remove each from its
        // own signal. The second counts a result of either kind, not just wins.
        Signals::Get<MucBangSignals>().AddListener(this, [this] { ++dishes; });
        Signals::Get<ResultGameSignals>().AddListener(this, [this](ResultPlay) { ++results; });
    }
    void TearDown() override {
        Signals::Get<MucBangSignals>().RemoveListener(this);
        Signals::Get<ResultGameSignals>().RemoveListener(this);
        GameTest::TearDown();
    }
    lvTwoMuc* start() {
        Object* o = Instantiate(lvTwoMucTemplate(), canvas);
        lv = o->GetComponent<lvTwoMuc>();
        lv->ShowView();
        frames(2);
        return lv;
    }
    // Back and forth over the shrimp with the brush until the scrub is over.
    void scrub() {
        // One pass sweeps eight rows, from 150 above the shrimp's centre down to 130 below it, 240
        // units to each side. The end of a drag decides whether the scrub is finished, so each
        // pass releases the brush and the next presses it again. Six passes are the limit, so a
        // scrub that never finishes fails the test and doesn't hang it.
        Vec2 c = Finger::CanvasCentre(lv->tom->rectTom);
        for (int pass = 0; pass < 6 && lv->banChai->enableDrag; ++pass) {
            Finger f;
            f.press(lv->banChai);
            for (float y = c.y + 150; y >= c.y - 150; y -= 40) {
                f.moveTo(Target::At({c.x - 240, y}), 0.15);
                f.moveTo(Target::At({c.x + 240, y - 20}), 0.15);
            }
            f.release();
        }
    }
    void rinse() {
        // The water runs for three seconds after the drag starts it, and the wait goes just past
        // that.
        Finger().drag(lv->voi, Target::At({100, 350}), 0.3);
        seconds(3.2);   // the water stops, the plate step starts
    }
    void crack(DapCang* step, const char* button) {
        Finger().tap(button);
        seconds(0.4);
        Vec2 c = Finger::CanvasCentre(step->imgCang->gameObject());
        Finger f;
        f.press(step->hammer);
        // Swinging between 40 and 120 units right of the claw keeps the hammer in a drag for 1.6
        // seconds, long enough for a row of blows.
        for (int i = 0; i < 8; ++i) f.moveTo(Target::At({c.x + (i % 2 ? 120.0f : 40.0f), c.y - 40}), 0.2);
        f.release();
        seconds(0.4);
        // A release while the last frame is still pending doesn't complete the step. The wait lets
        // that frame appear, and one more tap then gives the release that counts.
        if (!step->isDone) Finger().tap(step->hammer);
        seconds(0.6);   // the frame closes
    }
    void playToBoard() {
        scrub();
        ASSERT_FALSE(lv->banChai->enableDrag) << "scrub not finished: " << lv->tom->progressChai;
        rinse();
        seconds(4.0);   // the plate comes and goes, the stove flies in
        Finger().tap(lv->bepNauTom->nut);
        seconds(1.6);
        Finger().drag(lv->tom->rectTom, lv->nuocInNoi, 0.5);
        seconds(lv->kCookTime + 1.2);
        Finger().drag(lv->kep, lv->tom->rectTom, 0.5);
        seconds(3.2);
        Vec2 board = Finger::CanvasCentre(lv->thot);
        Finger().drag(lv->kep, Target::At({board.x, board.y - lv->levelTwoData().posTomInKep.y}), 0.5);
        seconds(0.7);
    }

    lvTwoMuc* lv = nullptr;
    int dishes = 0, results = 0;
};

// The dirty look is the shrimp's: every pixel it darkens is a pixel of the shrimp, none of the
// basin around it.
TEST_F(ShrimpLevelTest, DirtyLookLiesOnTheShrimpOnly) {
    start();
    ASSERT_FALSE(lv->tom->banTom.empty());
    harness::Screen screen;
    const harness::Frame dirty = screen.draw();
    // This frame leaves the shrimp out and shows the bare basin, the reference for where the
    // shrimp is visible.
    const harness::Frame noShrimp = screen.draw(lv->tom->rectTom);
    std::vector<float> alphas;
    for (Image* d : lv->tom->banTom) {
        alphas.push_back(d->color.a);
        // Clearing the alpha hides the dirt but leaves the rest of the scene as it was. The saved
        // values go back by index after the clean frame is drawn.
        d->color.a = 0;
    }
    const harness::Frame clean = screen.draw();
    for (size_t i = 0; i < alphas.size(); ++i) lv->tom->banTom[i]->color.a = alphas[i];
    // A pixel differs when any of red, green or blue is more than 8 apart, so tiny blending
    // differences don't count.
    auto differs = [](const harness::Frame& a, const harness::Frame& b, size_t px) {
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[px * 4 + c]) - int(b.rgba[px * 4 + c])) > 8) return true;
        return false;
    };
    int darkened = 0, offTheShrimp = 0;
    for (size_t px = 0; px < dirty.rgba.size() / 4; ++px) {
        if (!differs(dirty, clean, px)) continue;
        ++darkened;
        // If the clean frame matches the one without the shrimp, no shrimp shows at this pixel, so
        // the dirt there lies on the basin.
        if (!differs(clean, noShrimp, px)) ++offTheShrimp;
    }
    EXPECT_GT(darkened, 3000) << "the raw shrimp looks dirty";
    // Up to about one pixel in a hundred may stray, such as at soft edges: with 5000 darkened
    // pixels, 49 pass and 50 fail.
    EXPECT_LT(offTheShrimp, darkened / 100) << "of " << darkened << " darkened pixels, " << offTheShrimp << " lie on the basin";
}

TEST_F(ShrimpLevelTest, PlaysFromTheBasinToTheEatingSceneOnce) {
    start();
    harness::ExpectPicture("shrimp_start", {lv->bonRua, lv->banChai->gameObject(), lv->tom->rectTom});
    EXPECT_TRUE(lv->bonRua->activeSelf());
    EXPECT_FALSE(lv->bep->activeSelf());

    scrub();
    EXPECT_GT(lv->tom->progressChai, 90);
    EXPECT_FALSE(lv->tom->bunTom->gameObject()->activeSelf());
    EXPECT_TRUE(lv->voi->enableDrag);
    harness::ExpectPicture("shrimp_rinse", {lv->voi->gameObject(), lv->tom->rectTom});
    rinse();
    EXPECT_FALSE(lv->voi->enableDrag);
    // Dirt counts as gone when its object is hidden or its alpha has faded to 0.01 or less.
    for (const Image* dirt : lv->tom->banTom)
        EXPECT_FALSE(dirt->gameObject()->activeInHierarchy() && dirt->color.a > 0.01f) << "the rinse washed the dirty look off";
    seconds(4.0);
    EXPECT_FALSE(lv->bonRua->activeSelf());
    EXPECT_TRUE(lv->bep->activeSelf());

    Finger().tap(lv->bepNauTom->nut);
    EXPECT_TRUE(lv->bepNauTom->isOn());
    EXPECT_EQ(rec->soundCount("sound_ingame/bep_bat"), 1);
    seconds(1.6);
    EXPECT_TRUE(lv->conTomDrag->enableDrag);
    Finger().drag(lv->tom->rectTom, lv->nuocInNoi, 0.5);
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->vatLieuSong);
    seconds(1.0);
    harness::ExpectPicture("shrimp_boiling", {lv->bep, lv->tom->rectTom});
    // With the second already waited before the picture, this goes past the cooking time, and the
    // shrimp has moved from the raw parent to the cooked one.
    seconds(lv->kCookTime);
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->vatLieuChin);
    EXPECT_EQ(rec->soundCount("sound_ingame/tom_hum_nau_xong"), 1);
    seconds(1.2);

    Finger().drag(lv->kep, lv->tom->rectTom, 0.5);
    EXPECT_TRUE(lv->kepTom());
    seconds(3.2);
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->rectkep);
    EXPECT_TRUE(lv->thot->activeSelf());
    Vec2 board = Finger::CanvasCentre(lv->thot);
    // The shrimp hangs posTomInKep.y away from the tongs, so the tongs are aimed off by that much
    // to bring the shrimp to the board's centre. With an offset of -200 they would go 200 above
    // it.
    Finger().drag(lv->kep, Target::At({board.x, board.y - lv->levelTwoData().posTomInKep.y}), 0.5);
    seconds(0.7);
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->thot);

    crack(lv->frameBocTom->dapCangRight, "CangPhaiLight");
    EXPECT_TRUE(lv->frameBocTom->IsDoneCangLRight());
    EXPECT_FALSE(lv->tom->btnCangPhai->interactable) << "a part done can't be chosen again";
    Finger().tap("CangTraiLight");
    seconds(0.4);
    harness::ExpectPicture("shrimp_peel", {lv->frameBocTom->gameObject()});
    seconds(0.6);
    Finger().tap(Target::At({0, -800}));   // off the panel: nothing
    crack(lv->frameBocTom->dapCangLeft, "CangTraiLight");
    EXPECT_TRUE(lv->frameBocTom->IsDoneCangLeft());
    // Both claws are done but the tail is not, so no dish may be sent yet.
    EXPECT_EQ(dishes, 0);

    Finger().tap("DuoiLight");
    seconds(0.4);
    Finger().drag(lv->frameBocTom->catDuoi->knife, Target::At({0, -900}), 0.6);
    EXPECT_TRUE(lv->frameBocTom->catDuoi->isDone);
    EXPECT_EQ(rec->soundCount("chem_qua"), 1);
    // The finale: the knife steps aside, the shrimp goes to the serving plate, the sound plays.
    double waited = 0;
    // Steps one frame at a time to time the sound. The five second cap ends the loop if the sound
    // never plays, and the upper bound below then fails.
    while (rec->soundCount("sound_ui/hoan_thanh") == 0 && waited < 5) {
        frames(1);
        waited += Finger::kFrame;
    }
    EXPECT_GT(waited, 2.4);
    EXPECT_LT(waited, 3.1);
    EXPECT_EQ(lv->tom->rectTom->parent(), lv->diaTomBoc);
    harness::ExpectPicture("shrimp_served", {lv->diaTomBoc, lv->tom->rectTom});
    seconds(0.6);
    EXPECT_EQ(dishes, 0) << "the eating scene comes at the flash's full opacity";
    // The dish is sent between 0.6 and 0.7 seconds after the sound.
    seconds(0.1);
    EXPECT_EQ(dishes, 1);
    seconds(5);
    // Tapping a claw once the level is over must not bring a second dish.
    Finger().tap("CangTraiLight");
    seconds(2);
    EXPECT_EQ(dishes, 1);
    EXPECT_EQ(results, 0) << "a cooking level never reports its own result";
}

TEST_F(ShrimpLevelTest, MudLiesOnTheShrimpAndOnEveryPartOfIt) {
    start();
    Tom* tom = lv->tom;
    RubfoilManager* mud = tom->bunTom;
    ASSERT_NE(mud, nullptr);
    const RgbaImage* art = mud->ScratchSurfaceSprite.get();
    ASSERT_TRUE(art && art->Valid());
    const Object* layer = mud->gameObject();
    const Vec2 c = Finger::CanvasCentre(layer), size = layer->size();
    struct Part { const char* name; const Image* img; int mud = 0; };
    Part parts[] = {{"head", tom->head}, {"tail", tom->duoi}, {"left claw", tom->cangTrai}, {"right claw", tom->cangPhai}};
    int off = 0;
    for (int row = 0; row < art->height; ++row)
        for (int x = 0; x < art->width; ++x) {
            // The fourth byte of a pixel is its alpha, and fully transparent pixels carry no mud.
            if (art->pixels[(static_cast<size_t>(row) * art->width + x) * 4 + 3] == 0) continue;
            // Maps the pixel's centre to the canvas. Rows run down while canvas y runs up, so y is
            // taken from the top edge. For art 200 pixels wide on a layer 400 wide, column 0 lands
            // at c.x - 200 + 1.
            const Vec2 p{c.x - size.x / 2 + (x + 0.5f) * size.x / art->width, c.y + size.y / 2 - (row + 0.5f) * size.y / art->height};
            bool on = false;
            for (Part& part : parts) {
                const Object* o = part.img->gameObject();
                bool hit = false;   // on the part, or on its edge to within a unit
                for (Vec2 d : {Vec2{0, 0}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) hit = hit || o->containsCanvasPoint(p + d);
                // Where parts overlap, one mud pixel counts for each part it touches, but it is
                // off the shrimp only if it touches none.
                if (hit) on = true, ++part.mud;
            }
            off += !on;
        }
    EXPECT_EQ(off, 0) << "mud beside the shrimp, not on it";
    // The per-part minimum catches a part left bare, which the check for stray mud alone would let
    // through.
    for (const Part& part : parts) EXPECT_GT(part.mud, 200) << part.name;
}
