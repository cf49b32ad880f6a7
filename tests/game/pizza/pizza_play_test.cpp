/*
 * Plays the whole pizza level with the simulated finger, station by station in order, and checks
 * that the finished pizza signals one dish and no result.
 */
#include "pizza_fixture.h"

using namespace engine;

TEST_F(PizzaTest, PlaysFromTheDoughToTheDishOnce) {
    Show();
    Shot("pizza_start", {O(lv->canBot), lv->thot});
    Roll();
    EXPECT_TRUE(lv->btnSotCaChua->gameObject()->activeInHierarchy());
    EXPECT_TRUE(lv->pizza->gameObject()->activeInHierarchy());
    SauceAndCheese();
    EXPECT_TRUE(lv->btnXucXich->gameObject()->activeInHierarchy());
    Toppings();
    Shot("pizza_toppings", {O(lv->pizza)});
    Bake();
    for (ThitPizza* t : lv->pizza->leanXucXich->gameObject()->GetComponentsInChildren<ThitPizza>())
        EXPECT_EQ(t->imgThit->sprite, t->sprChin) << "placed sausage baked";
    // A shrimp picks its baked sprite by its id, where a sausage has just one.
    for (TomPizza* t : lv->pizza->leanTom->gameObject()->GetComponentsInChildren<TomPizza>())
        EXPECT_EQ(t->imgTom->sprite, t->sprChin[static_cast<size_t>(t->id)]) << "placed shrimp baked";
    Shot("pizza_cutting", {O(lv->pizza), lv->daocatBanh});
    for (int k = 0; k < 3; ++k) {
        Cut(k);
        EXPECT_EQ(lv->cutsDone(), k + 1);
        seconds(1.1);
    }
    // The dish signal comes about 1.15 s after the last cut, so the loop's 1.1 s wait alone would
    // end just before it.
    seconds(0.5);
    Shot("pizza_done", {O(lv->skeletonPizzaChin), lv->thot});
    EXPECT_EQ(dishes, 1);
    seconds(3);
    // A late tap must not count the dish again.
    finger.tap(harness::Finger::At({0, 0}));
    EXPECT_EQ(dishes, 1);
    EXPECT_EQ(results, 0) << "a cooking level leaves the result to the eating scene";
}
