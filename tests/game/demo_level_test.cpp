/*
 * Plays the demo level from its template: the tool is dragged to the plate, the drop is counted,
 * and the win signal follows after a delay. The fixture's start() shows the level and counts the
 * wins, which lets the tests check both that a win comes once and that none comes from a destroyed
 * level.
 */
#include "game_fixture.h"

#include "Scripts/Extension/FlashPanel.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Extension/TymPanel.h"
#include "Scripts/GamePlay/DemoLevel.h"

using namespace engine;
using harness::Finger;
using harness::Target;

class DemoLevelTest : public GameTest {
protected:
    DemoLevel* start() {
        Object* o = Instantiate(DemoLevel::MakeTemplate(), canvas);
        auto* lv = o->GetComponent<DemoLevel>();
        lv->ShowView();
        frames(1);
        Signals::Get<ResultGameSignals>().AddListener(this, [this](ResultPlay) { ++wins; });
        return lv;
    }
    int wins = 0;
};

TEST_F(DemoLevelTest, DropOnThePlateWinsOnceTwoSecondsLater) {
    DemoLevel* lv = start();
    // A miss must count no drop and must bring the tool back to its rest height of -450.
    Finger().drag(lv->tool, Target::At({0, 700}), 0.4);   // off the plate: goes home
    seconds(1);
    EXPECT_EQ(lv->drops(), 0);
    EXPECT_NEAR(lv->tool->AnchorPos().y, -450, 0.01);
    Finger().drag(lv->tool, lv->plate, 0.4);
    EXPECT_EQ(lv->drops(), 1);
    EXPECT_GE(rec->soundCount("sound_ingame/lau"), 1);
    // One second after the drop the sound has played but the win is still due; two more seconds
    // take it past its time.
    seconds(1.0);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    EXPECT_EQ(wins, 0);
    seconds(2.0);
    EXPECT_EQ(wins, 1);
    Finger().tap(lv->tool);   // disabled now: nothing more
    seconds(3);
    EXPECT_EQ(wins, 1);
}

TEST_F(DemoLevelTest, ALevelDestroyedBeforeItsWinReportsNothing) {
    DemoLevel* lv = start();
    Finger().drag(lv->tool, lv->plate, 0.4);
    // Stops between the drop and its win, so the win is still pending when the level is destroyed.
    seconds(1.5);
    Object::Destroy(lv->gameObject());
    start();   // the replay
    seconds(3);
    EXPECT_EQ(wins, 0);
}

TEST_F(DemoLevelTest, FeedbackButtonShowsFlashThenBrokenHeart) {
    start();
    Finger().tap("BtnFeedback");
    EXPECT_NE(World::get().FindFirst<FlashPanel>(), nullptr);
    seconds(0.2);
    EXPECT_NE(World::get().FindFirst<TymPanel>(), nullptr);
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1);
    EXPECT_EQ(rec->soundCount("sound_ui/TurnResult"), 1);
}
