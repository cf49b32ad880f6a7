// A rewarded answer acts only on the level that asked for it. The tester's ads.json makes the
// direct network's rewarded load slow when the player asks (its first load, made at start,
// answers only after the whole test; the one the ask forces takes three seconds) and keeps the
// other ads out of the way, so every answer here comes well after the player tapped.
#include "game/shipped_game_fixture.h"
#include "harness/gestures.h"

#include "Scripts/GamePlay/Clean/lv1/CleanRoom.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/Popup/TimeUp.h"

#include "engine/log/log.h"

using namespace engine;

namespace {

constexpr const char* kSlowRewardedLoad = R"({
    "durations": {"rewarded": 2},
    "units": {
        "direct-rewarded": {"load": [{"ok": true, "delay": 1000}, {"ok": true, "delay": 3}]},
        "mediation-rewarded": {"fill_rate": 0},
        "direct-interstitial": {"fill_rate": 0}, "mediation-interstitial": {"fill_rate": 0},
        "mediation-banner": {"fill_rate": 0}, "mediation-mrec": {"fill_rate": 0}}})";

class LateAnswerTest : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        writeAds(kSlowRewardedLoad);
        load();
    }
    // Plays on until the countdown shows `text` (its last whole seconds).
    void playUntilTheCountdownReads(const std::string& text) {
        for (int i = 0; i < 60 * 200 && gm->txtTimeLeft->text != text; ++i) frames(1);
        ASSERT_EQ(gm->txtTimeLeft->text, text);
    }
    bool anyPopupOpen() const { return !PopupManager::IsAllPopupOff(); }

    // The room level by the finger, up to its last step: everything done but the last thing
    // put back on the bed, which is returned.
    ItemSortInfo* tidyRoomButOne(CleanRoom* lv) {
        auto carryOff = [this](std::vector<ItemSortInfo>& list) {
            for (ItemSortInfo& r : list) {
                Vec2 at = harness::Finger::CanvasCentre(r.rectPosIncorrect);
                finger.press(r.rectPosIncorrect).moveTo(harness::Target::At(at + Vec2{0, 1.6f * 192}), 0.3).release();
            }
            seconds(1.2);
        };
        auto sweep = [this](Object* tool, Object* tip, const RubfoilManager* layer, float step) {
            harness::Sweep(finger, tool, tip, harness::BoxOf(layer->gameObject()), step);
        };
        carryOff(lv->itemBed);
        carryOff(lv->khungGiuong);
        seconds(0.2);
        finger.tap(lv->trash->napThung);
        seconds(0.6);
        for (ItemSortInfo& r : lv->rac) place(r);
        seconds(1.2);
        for (int i = 0; i < 5 && lv->step() == 4; ++i) sweep(lv->mayHutBui->gameObject(), lv->mayHutBui->dauTool, lv->scBanSan, 40);
        seconds(1.2);
        for (int i = 0; i < 5 && lv->step() == 5; ++i)
            sweep(lv->choiLauNha->gameObject(), lv->choiLauNha->dauTool, lv->scBanGamGiuong, 30);
        seconds(1.4);
        for (ItemSortInfo& r : lv->khungGiuong) place(r);
        seconds(0.4);
        for (size_t i = 0; i + 1 < lv->itemBed.size(); ++i) place(lv->itemBed[i]);
        return lv->itemBed.empty() ? nullptr : &lv->itemBed.back();
    }
    void place(ItemSortInfo& r) {
        finger.press(r.rectPosIncorrect)
            .moveTo(harness::Target::At(harness::Finger::CanvasCentre(r.rectPosCorrect)), 0.3)
            .release();
        seconds(0.3);
    }
};

} // namespace

// The skip offer's video is answered after the countdown ran out: the skip was paid for, so it
// moves on and takes the time-up offer that opened over it along.
TEST_F(LateAnswerTest, ASkipPaidAfterTheCountdownRanOutMovesOnAndTakesTheTimeUpAlong) {
    model().SetKey(5);
    enterAndShow(2);
    playUntilTheCountdownReads("00:02");
    finger.tap(gm->uiGamePlay->FindDeep("BtnSkip")).wait(0.4);
    ASSERT_NE(openPopup<SkipLevel>(), nullptr);
    finger.tap(openPopup<SkipLevel>()->btnSkip);
    seconds(2.5);
    ASSERT_NE(openPopup<TimeUp>(), nullptr) << "time ran out while the video loads";
    EXPECT_EQ(model().CurrentLevel(), 2);

    seconds(5);   // the video comes, plays and pays
    EXPECT_EQ(logged("analytics", "reward_ads_success").size(), 1u);
    EXPECT_EQ(model().CurrentLevel(), 3);
    ASSERT_NE(level(), nullptr);
    EXPECT_FALSE(anyPopupOpen()) << "no stale time-up offer over the next level";
    EXPECT_NE(gm->txtTimeLeft->text, "00:00");
    seconds(10);
    EXPECT_FALSE(anyPopupOpen());
    EXPECT_EQ(model().CurrentLevel(), 3);
}

// The room's own win comes two seconds after its last step; time runs out in between and the
// player asks for a revive. The level has ended by the time the video pays: nothing is revived.
TEST_F(LateAnswerTest, ARevivePaidAfterTheLevelsOwnLateWinIsDropped) {
    const int room = levelNamed("CleanRoom");
    model().SetKey(5);
    enterAndShow(room);
    auto* lv = dynamic_cast<CleanRoom*>(level());
    ASSERT_NE(lv, nullptr);
    ItemSortInfo* last = tidyRoomButOne(lv);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(lv->step(), 7);

    engine::LogCapture logs;
    playUntilTheCountdownReads("00:01");
    place(*last);
    ASSERT_EQ(lv->step(), 8) << "the room is tidy; its win is on its way";
    for (int i = 0; i < 120 && !openPopup<TimeUp>(); ++i) frames(1);
    TimeUp* timeUp = openPopup<TimeUp>();
    ASSERT_NE(timeUp, nullptr);
    seconds(0.4);
    finger.tap(timeUp->btnRevive);
    seconds(2);
    ResultGame* result = openPopup<ResultGame>();
    ASSERT_NE(result, nullptr) << "the level's own win";
    EXPECT_EQ(result->resultPlay(), ResultPlay::Win);

    seconds(5);   // the video comes, plays and pays
    EXPECT_EQ(logged("analytics", "reward_ads_success").size(), 1u);
    EXPECT_TRUE(logs.contains("nothing is paid")) << "the dropped answer is logged";
    EXPECT_EQ(openPopup<ResultGame>(), result);
    seconds(static_cast<double>(GameManager::kReviveSeconds) + 5);
    EXPECT_EQ(openPopup<TimeUp>(), nullptr) << "no countdown runs on the won level";
    EXPECT_EQ(openPopup<ResultGame>(), result);

    finger.tap(result->btnSkip);
    seconds(1);
    EXPECT_EQ(model().CurrentLevel(), room + 1);
    EXPECT_NE(level(), nullptr);
}
