// The rules of the pizza level's stations, at their boundaries: where the pin rolls, when a
// rub is finished, how close a topping must land, how close the pizza must come to the oven
// and the board, and which cutter turns cut.
#include "pizza_fixture.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/SDK/Ads/AdViewCover.h"

#include "engine/sdk/ads_common/ad_sim.h"

using namespace engine;

TEST_F(PizzaTest, PinRollsOnlyStrictlyInsideItsSquareAndNotTwiceWithinAPause) {
    Show();
    struct Case { Vec2 at; bool rolls; };
    const Case cases[] = {{{300, 0}, false}, {{0, -300}, false}, {{-299.5f, 299.5f}, true}, {{0, 0}, true}};
    for (const Case& c : cases) {
        int before = lv->_frCan;
        lv->canBot->SetAnchorPos(c.at);
        lv->CanBotDrag(true);
        EXPECT_EQ(lv->_frCan - before, c.rolls ? 1 : 0) << c.at.x << ", " << c.at.y;
        seconds(0.35);
    }
    // Two moves within the pause advance one frame.
    int before = lv->_frCan;
    lv->CanBotDrag(true);
    seconds(0.2);
    lv->CanBotDrag(true);
    EXPECT_EQ(lv->_frCan - before, 1);
    seconds(0.35);
    // The last frame shows on a move; the pin leaves only at the release after it.
    while (lv->_frCan < static_cast<int>(lv->frCanBot.size())) {
        lv->CanBotDrag(true);
        seconds(0.35);
    }
    EXPECT_TRUE(lv->canBot->enableDrag);
    lv->CanBotDrag(false);
    EXPECT_FALSE(lv->canBot->enableDrag);
    seconds(2.1);
    EXPECT_TRUE(lv->btnSotCaChua->gameObject()->activeInHierarchy());
    EXPECT_FALSE(lv->imgCanPizza->gameObject()->activeInHierarchy());
}

TEST_F(PizzaTest, RubFinishesAtAReleaseAboveNinetyPercent) {
    Show();
    int done = 0;
    lv->pizza->InitScratchSotCaChua([&done] { ++done; }, 1.0f);
    frames(2);
    struct Case { float progress; int percent; bool finishes; };
    // 0.625 and 0.875 make exact halves (62.5, 87.5), which round to the even percentage.
    const Case cases[] = {{0.5f, 50, false}, {0.625f, 62, false}, {0.875f, 88, false}, {0.90f, 90, false}, {0.904f, 90, false}, {0.915f, 92, true}};
    for (const Case& c : cases) {
        rec->clear();
        lv->pizza->OnEraseProgress(c.progress);
        EXPECT_EQ(lv->pizza->_progressQuet, c.percent);
        lv->pizza->OnPauseQuet(c.progress);
        EXPECT_EQ(done, c.finishes ? 1 : 0) << c.progress;
        EXPECT_FALSE(SoundManager::Instance()->IsSoundPlaying()) << "every release stops the rubbing sound";
    }
    // The loop sound restarts only when the percentage rises again.
    rec->clear();
    lv->pizza->OnEraseProgress(0.915f);
    EXPECT_EQ(rec->soundCount("ve_sot"), 0);
    lv->pizza->OnEraseProgress(0.95f);
    EXPECT_EQ(rec->soundCount("ve_sot"), 1);
    // The cheese starts again from nothing and finishes its own step.
    int cheese = 0;
    lv->pizza->InitScratchChess([&cheese] { ++cheese; }, 1.0f);
    EXPECT_EQ(lv->pizza->_progressQuet, 0);
    lv->pizza->OnPauseQuet(0);
    EXPECT_EQ(cheese, 0);
}

TEST_F(PizzaTest, RealRubbingFillsTheBarAndOpensTheNextButton) {
    Show();
    Roll();
    finger.tap(lv->btnSotCaChua);
    EXPECT_FALSE(lv->btnSotCaChua->_img->raycastTarget) << "pressed once, the sauce button lets go";
    frames(2);
    Vec2 c = C(lv->pizza);
    finger.press(harness::Target::At(c + Vec2{-200, 60})).moveTo(harness::Target::At(c + Vec2{200, 60}), 0.4)
        .moveTo(harness::Target::At(c + Vec2{-200, -20}), 0.4).release();   // two strokes: not enough
    EXPECT_FALSE(lv->btnChess->gameObject()->activeInHierarchy());
    EXPECT_GT(lv->pizza->imgFill->fillAmount, 0.2f);
    EXPECT_LT(lv->pizza->imgFill->fillAmount, 0.9f);
    Shot("pizza_sauce_half", {O(lv->pizza), O(lv->pizza->imgFill)});
    Scrub();
    EXPECT_TRUE(lv->btnChess->gameObject()->activeInHierarchy());
    EXPECT_FALSE(lv->pizza->scCachua->gameObject()->activeInHierarchy()) << "the cover goes, the sauce stays";
    EXPECT_TRUE(lv->pizza->sotCaChua->activeInHierarchy());
    EXPECT_GE(rec->soundCount("ve_sot"), 1);
}

TEST_F(PizzaTest, ToppingSnapsWithinItsRadiusOnlyOnAFittingSpot) {
    Show();
    Pizza* p = lv->pizza;
    GameExtension::Show(p->gameObject());
    p->ShowPosThit();
    p->ShowPosTom();
    int sausagesDone = 0;
    const Vec3 spot = p->xucXichInfo[0].rect->position();
    struct Case { float dx; bool snaps; };
    for (const Case& c : {Case{0.21f, false}, Case{0.19f, true}}) {
        p->SpawnXucxich([&sausagesDone] { ++sausagesDone; }, spot);
        ThitPizza* copy = p->_xucXich;
        ASSERT_NE(copy, nullptr);
        copy->gameObject()->setPosition({spot.x + c.dx, spot.y, 0});
        p->OnDragXucXich(false);
        EXPECT_EQ(!copy->enableDrag, c.snaps) << c.dx;
        EXPECT_EQ(p->xucXichInfo[0].rect->activeSelf(), !c.snaps) << c.dx;
    }
    // A second press while a copy waits spawns nothing more.
    p->SpawnXucxich({}, spot);
    p->SpawnXucxich({}, spot);
    EXPECT_EQ(p->leanXucXich->spawnedCount(), 2);
    EXPECT_EQ(sausagesDone, 0);

    // A shrimp fits only the spot it was drawn for; every id comes once.
    std::vector<int> ids;
    for (size_t n = 0; n < p->tomInfo.size(); ++n) {
        p->SpawnTom({}, spot);
        TomPizza* t = p->tomPizza;
        ids.push_back(t->id);
        const NguyenLieuInfo& other = p->tomInfo[static_cast<size_t>((t->id + 1) % p->tomInfo.size())];
        if (other.rect->activeSelf()) {
            t->gameObject()->setPosition(other.rect->position());
            p->OnDragTom(false);
            EXPECT_TRUE(t->enableDrag) << "shrimp " << t->id << " on spot " << other.id;
        }
        t->gameObject()->setPosition(p->tomInfo[static_cast<size_t>(t->id)].rect->position());
        p->OnDragTom(false);
        EXPECT_FALSE(t->enableDrag);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(p->rau->activeSelf() && p->nam->activeSelf() && p->oliu->activeSelf());
}

TEST_F(PizzaTest, OvenAndBoardTakeThePizzaWithinTheirRadii) {
    Show();
    GameExtension::Show(lv->pizza->gameObject());
    lv->DonTom();
    seconds(1.1);
    ASSERT_TRUE(lv->pizza->enableDrag);
    // Clamped inside the oven while dragged.
    lv->pizza->SetAnchorPos({200, 400});
    lv->PizzaLimitDrag(true);
    EXPECT_EQ(lv->pizza->AnchorPos(), (Vec2{130, 300}));
    lv->pizza->SetAnchorPos({-200, -900});
    lv->PizzaLimitDrag(true);
    EXPECT_EQ(lv->pizza->AnchorPos(), (Vec2{-130, -900})) << "no lower bound";

    const Vec3 oven = lv->lo->position();
    lv->pizza->gameObject()->setPosition({oven.x + 0.81f, oven.y, 0});
    lv->DragPizzaInLo();
    EXPECT_TRUE(lv->pizza->enableDrag) << "too far from the oven";
    lv->pizza->gameObject()->setPosition({oven.x + 0.79f, oven.y, 0});
    lv->DragPizzaInLo();
    EXPECT_FALSE(lv->pizza->enableDrag);
    seconds(0.6);
    EXPECT_TRUE(lv->cuaLoDong->activeSelf());
    EXPECT_EQ(rec->soundCount("sound_ui/ticking"), 1);
    Shot("pizza_baking", {lv->lo, lv->cuaLoDong});
    seconds(2.0);
    EXPECT_EQ(rec->soundCount("sound_ingame/may_nuong_banh_done"), 1);
    EXPECT_EQ(lv->pizza->imgPizza->sprite, lv->pizza->pizzaChin);
    ASSERT_TRUE(lv->pizza->enableDrag);

    const Vec3 board = lv->thot->position();
    lv->pizza->gameObject()->setPosition({board.x, board.y + 0.71f, 0});
    lv->DragPizzaChinInThot();
    EXPECT_TRUE(lv->pizza->enableDrag) << "too far from the board";
    lv->pizza->gameObject()->setPosition({board.x, board.y + 0.69f, 0});
    lv->DragPizzaChinInThot();
    EXPECT_FALSE(lv->pizza->enableDrag);
    seconds(2.1);
    EXPECT_TRUE(lv->daocatBanh->activeInHierarchy());
    EXPECT_EQ(lv->CutterStop(), 1);
}

TEST_F(PizzaTest, CutterCutsOnlyInsideItsOpenWindows) {
    Show();
    const LevelOneData& d = lv->lvl1();
    lv->daocatBanh->SetParent(lv->thot, false);
    struct Case { Vec3 stop; float z; bool green; bool cuts; };
    const Case cases[] = {
        {d.posDaoCatBanhOne, 0, false, false},   {d.posDaoCatBanhOne, 359, false, false},
        {d.posDaoCatBanhOne, 4.5f, false, true}, {d.posDaoCatBanhTwo, 56, false, false},
        {d.posDaoCatBanhTwo, 62, false, false},  {d.posDaoCatBanhTwo, 59, true, true},
        {d.posDaoCatBanhThree, 296, false, false}, {d.posDaoCatBanhThree, 302, false, false},
        {d.posDaoCatBanhThree, 299, true, true},
    };
    int sounds = 0;
    for (const Case& c : cases) {
        GameExtension::Show(lv->daocatBanh);
        lv->daocatBanh->anchoredPosition = {c.stop.x, c.stop.y};
        lv->daocatBanh->localRotation = c.z;
        lv->StatusLineCat();
        EXPECT_EQ(lv->line->color == lvOneMuc::LineGreen(), c.green) << c.z;
        int before = lv->cutsDone();
        lv->CatPizza();
        EXPECT_EQ(lv->cutsDone() != before, c.cuts) << c.z;
        EXPECT_EQ(rec->soundCount("sound_ingame/cat_pizza"), ++sounds) << "every release sounds";
    }
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    seconds(1.3);
    EXPECT_EQ(dishes, 1);
}

TEST_F(PizzaTest, LeavingTheLevelBeforeTheFlashSendsNoDish) {
    Show();
    lv->daocatBanh->SetParent(lv->thot, false);
    GameExtension::Show(lv->daocatBanh);
    lv->daocatBanh->anchoredPosition = {lv->lvl1().posDaoCatBanhThree.x, lv->lvl1().posDaoCatBanhThree.y};
    lv->daocatBanh->localRotation = 299;
    lv->CatPizza();
    seconds(1.05);   // the flash has started, its callback is 0.1 s away
    Object::Destroy(lv->gameObject());
    seconds(1);
    EXPECT_EQ(dishes, 0);
}

TEST_F(PizzaTest, OnATouchScreenOneLiftIsOneCut) {
    Show();
    input::SetTouchDevice(true);
    lv->daocatBanh->SetParent(lv->thot, false);
    GameExtension::Show(lv->daocatBanh);
    lv->daocatBanh->anchoredPosition = {lv->lvl1().posDaoCatBanhOne.x, lv->lvl1().posDaoCatBanhOne.y};
    frames(1);
    Cut(0);
    EXPECT_EQ(rec->soundCount("sound_ingame/cat_pizza"), 1);
    EXPECT_EQ(lv->cutsDone(), 1);
}

// A copy let go where no spot takes it stays loose; let go past an edge of the screen it comes
// back inside, where the finger can carry it onto its spot again.
TEST_F(PizzaTest, ALooseToppingLetGoOffTheScreenComesBackWithinReach) {
    Show();
    Roll();
    SauceAndCheese();
    const Vec2 button = C(lv->btnXucXich);
    const Vec2 drops[] = {{button.x, -kCanvasHeight / 2 - 200}, {kCanvasWidth / 2 + 200, button.y}, {-kCanvasWidth / 2 - 200, 0}};
    finger.press(lv->btnXucXich);
    ThitPizza* copy = lv->pizza->_xucXich;
    ASSERT_NE(copy, nullptr);
    for (Vec2 to : drops) {
        SCOPED_TRACE(std::to_string(to.x) + ", " + std::to_string(to.y));
        if (!finger.isDown()) finger.press(harness::Target::At(C(copy) - Vec2{0, kHold}));
        finger.moveTo(harness::Target::At(to), 0.5).release();
        seconds(1.0);
        const Vec2 at = C(copy);
        EXPECT_TRUE(copy->enableDrag) << "still loose";
        EXPECT_LE(std::fabs(at.x), kCanvasWidth / 2);
        EXPECT_LE(std::fabs(at.y), kCanvasHeight / 2);
    }
    // And it can still be carried onto its spot.
    const Object* spot = lv->pizza->xucXichInfo[0].rect;
    finger.press(harness::Target::At(C(copy) - Vec2{0, kHold})).moveTo(harness::Target::At(C(spot) - Vec2{0, kHold}), 0.5).release();
    EXPECT_FALSE(copy->enableDrag) << "placed";
}

// A banner that shows over a loose topping copy takes it clear; while the finger carries the
// copy the banner doesn't pull it away.
TEST_F(PizzaTest, ALooseToppingUnderABannerThatShowsComesClearButOneCarriedStaysWithTheFinger) {
    namespace ads = engine::sdk::ads;
    Show();
    Roll();
    SauceAndCheese();
    finger.press(lv->btnXucXich);
    ThitPizza* copy = lv->pizza->_xucXich;
    ASSERT_NE(copy, nullptr);
    const float low = -900;
    finger.moveTo(harness::Target::At({-300, low - kHold}), 0.5);
    auto showBanner = [] {
        ads::AdView& v = ads::views::get("test", "banner");
        v.format = ads::AdFormat::Banner;
        v.loaded = v.visible = true;
        Signals::Get<AdViewsGrewSignals>().Dispatch();
    };
    showBanner();
    seconds(1);
    EXPECT_NEAR(C(copy).y, low, 1) << "it stays with the finger that carries it";
    finger.release();
    seconds(1);
    ads::views::remove("test", "banner");
    frames(1);
    finger.press(harness::Target::At(C(copy) - Vec2{0, kHold})).moveTo(harness::Target::At({-300, low - kHold}), 0.5).release();
    seconds(1);
    ASSERT_TRUE(copy->enableDrag) << "loose, low, nothing covers it";
    EXPECT_NEAR(C(copy).y, low, 1);
    showBanner();
    seconds(1);
    EXPECT_GE(copy->gameObject()->canvasBounds().y, -960 + 137.5f - 0.5f) << "wholly above the banner";
    ads::views::remove("test", "banner");
}

// A lift over an overlay (a popup's dim, an ad) above the cutter is the overlay's: it cuts
// nothing, on a mouse or a touch screen; the same lift with the overlay gone cuts.
TEST_F(PizzaTest, ALiftOverAnOverlayCutsNothing) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        Show();
        input::SetTouchDevice(touch);
        lv->daocatBanh->SetParent(lv->thot, false);
        GameExtension::Show(lv->daocatBanh);
        lv->daocatBanh->anchoredPosition = {lv->lvl1().posDaoCatBanhOne.x, lv->lvl1().posDaoCatBanhOne.y};
        Object* layer = Object::Create("Popup", canvas);
        layer->stretchToParent();
        layer->AddComponent<Overlay>()->layer = 5;
        AddDim(layer);
        frames(1);
        ASSERT_TRUE(input::RaycastTop(Screen::CanvasToScreen(C(lv->daocatBanh)))->IsChildOf(layer));
        Cut(0);
        EXPECT_EQ(lv->cutsDone(), 0) << "cut through the overlay";
        Object::Destroy(layer);
        frames(1);
        Cut(0);
        EXPECT_EQ(lv->cutsDone(), 1);
        Object::Destroy(lv->gameObject());
        frames(1);
    }
}
