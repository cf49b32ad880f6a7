// A level left in the middle of one of its timed jobs (a dent pull, a paint job, the gel pour)
// takes the job with it: nothing of it acts on the level that replaces it, nor on itself.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/SuaChua/lv3/Lv3Repair.h"
#include "Scripts/GamePlay/SuaChua/lv4/HopPhan.h"
#include "Scripts/GamePlay/SuaChua/lv4/lv4Repair.h"
#include "Scripts/GamePlay/SuaChua/RepairTools.h"
#include "Scripts/GamePlay/SuaChua/lv3/ToolsLv3Repair.h"

#include <functional>

using namespace engine;

class LevelLeftMidJob : public ShippedGameTest {
protected:
    template <class L> L* enter(const std::string& name) {
        enterAndShow(levelNamed(name));
        seconds(1.2);
        return dynamic_cast<L*>(level());
    }
    // Replays (or goes home) while the job runs, then lets far more than the job's time pass.
    void leave(bool replay) {
        Weak<BaseLevel> old(level());
        if (replay) gm->Replay();
        else gm->BackMenu();
        seconds(0.1);
        EXPECT_FALSE(old.get()) << "the left level is gone";
        rec->clear();
        seconds(8);
    }
    // Puts a tool so that its tip sits on `spot`, and lets go of it there.
    void releaseTipAt(DragItem* tool, Object* tip, Object* spot) {
        Vec3 off = tip->position() - tool->gameObject()->position();
        Vec3 at = spot->position();
        tool->gameObject()->setPosition({at.x - off.x, at.y - off.y, 0});
        frames(1);
        finger.tap(tool);
    }
};

TEST_F(LevelLeftMidJob, NothingOfTheLeftJobActsAfterwards) {
    writeAds(R"({"load_delay": 0.1})");
    load();
    struct Job {
        const char* name;
        std::function<void()> start;   // enters the level and starts the job
        std::function<void()> check;   // on whatever level is shown afterwards
    };
    const Job jobs[] = {
        {"car: a dent pull",
         [&] {
             auto* lv = enter<Lv3Repair>("Lv3Repair");
             ASSERT_NE(lv, nullptr);
             lv->_toolsLv4Repair = ToolsLv4Repair::dayapxuat;
             lv->HutLomXe();
             seconds(1.1);
             releaseTipAt(lv->dayApSuat, lv->dayApSuat->dauTool, lv->posHutLomXe[0]);
             seconds(0.3);
         },
         [&] {
             if (auto* lv = dynamic_cast<Lv3Repair*>(level())) {
                 for (Object* d : lv->lomXe) EXPECT_TRUE(d->activeSelf());
                 EXPECT_EQ(lv->imgFill->fillAmount, 0.0f);
                 EXPECT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::voixitcar);
             }
         }},
        {"car: a paint job",
         [&] {
             auto* lv = enter<Lv3Repair>("Lv3Repair");
             ASSERT_NE(lv, nullptr);
             lv->_toolsLv4Repair = ToolsLv4Repair::binhxitson;
             lv->BinhXitSon();
             seconds(1.1);
             releaseTipAt(lv->xitSon, lv->xitSon->sonXit, lv->sonXe[0]);
             seconds(0.3);
         },
         [&] {
             if (auto* lv = dynamic_cast<Lv3Repair*>(level())) {
                 for (Object* s : lv->sonXe) EXPECT_TRUE(s->activeSelf());
                 EXPECT_FALSE(lv->_isRepairDone);
                 EXPECT_EQ(lv->_toolsLv4Repair, ToolsLv4Repair::voixitcar);
             }
         }},
        {"compact: the gel pour",
         [&] {
             auto* lv = enter<lv4Repair>("lv4Repair");
             ASSERT_NE(lv, nullptr);
             lv->UseGel();
             seconds(1.1);
             Vec3 target = lv->posThaGel->position();
             lv->gel->gameObject()->setPosition({target.x - 0.5f, target.y, 0});
             frames(1);
             finger.tap(lv->gel);
             seconds(0.2);
         },
         [&] {
             if (auto* lv = dynamic_cast<lv4Repair*>(level())) {
                 EXPECT_FALSE(lv->hopPhan->IsShowGel());
                 EXPECT_NE(lv->_typeTool, TypeToolLv4Repair::banchai);
             }
             EXPECT_EQ(rec->soundCount("bopgel"), 0);
         }},
    };
    for (bool replay : {true, false}) {
        for (const Job& job : jobs) {
            SCOPED_TRACE(std::string(job.name) + (replay ? ", replayed" : ", left for the menu"));
            job.start();
            leave(replay);
            job.check();
            EXPECT_TRUE(logged("analytics", "result_Win").empty()) << "no level reported a win";
        }
    }
}
