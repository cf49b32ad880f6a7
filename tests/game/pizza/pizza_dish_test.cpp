// The pizza dish in the eating scene: six slices on the peel, each on screen and taking the
// press at its centre, fed one by one to the girl until the meal is won, once.
#include "pizza_fixture.h"

#include "game/mucbang/feed_meal.h"

#include "Scripts/GamePlay/MucBang/BgMucBang.h"
#include "Scripts/GamePlay/MucBang/Lv1/PizzaDish.h"

using namespace engine;

TEST_F(PizzaTest, DishIsEatenSliceBySliceInTheEatingScene) {
    model().SetCurrentLevel(1);
    Object* o = Instantiate(BgMucBang::MakeTemplate({FoodMucDish{1, PizzaDishTemplate<FoodMuc>()}}), canvas);
    BgMucBang* meal = o->GetComponent<BgMucBang>();
    frames(1);
    Signals::Get<MucBangSignals>().Dispatch();
    frames(1);
    ASSERT_TRUE(meal->inMeal());
    ASSERT_EQ(meal->foodMuc.size(), 1u);
    std::vector<FoodMuc*> slices = meal->foodMuc[0].foodMuc;
    ASSERT_EQ(slices.size(), 6u);
    for (FoodMuc* s : slices) ExpectTouchable(s->gameObject());
    Shot("pizza_meal", harness::ObjectsOf(slices));
    FeedEveryPieceForOneWin(finger, meal, slices);
}
