/*
 * Follows toast bubbles from show to hide by stepping time and reading their size, alpha and pool
 * state. A bubble comes from the pool, grows, stays until its time is up, its condition holds or
 * it is clicked, then shrinks and goes back. Since bubbles are reused, one test checks that an
 * earlier run cannot close a later toast.
 */
#include "game_fixture.h"

#include "Scripts/Toast/Toast.h"
#include "engine/pool/pool.h"

using namespace engine;

class ToastTest : public GameTest {};

TEST_F(ToastTest, TimedToastGrowsStaysAndShrinksAway) {
    ToastItem* t = Toast::Show("You aren't enough keys", 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Toast::lastMess(), "You aren't enough keys");
    EXPECT_EQ(t->txtMessage->text, "You aren't enough keys");
    Object* o = t->gameObject();
    seconds(0.15);
    EXPECT_GT(o->size().y, 0);
    EXPECT_LT(o->size().y, ToastItem::kHeight);
    seconds(0.2);   // 0.35 s
    EXPECT_FLOAT_EQ(o->size().y, ToastItem::kHeight);
    EXPECT_FLOAT_EQ(t->_canvasGroup->alpha, 1);
    EXPECT_GT(o->size().x, ToastItem::kPadding) << "width follows the text";
    seconds(1.9);   // 2.25 s
    // Past the 2 s asked for and still at full height, so the stay is not counted from the call to
    // Show.
    EXPECT_FLOAT_EQ(o->size().y, ToastItem::kHeight);
    EXPECT_TRUE(Pool::IsSpawned(o));
    seconds(0.4);   // 2.65 s
    EXPECT_FALSE(Pool::IsSpawned(o));
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(ToastTest, NewestBubbleComesFirst) {
    ToastItem* a = Toast::Show("one", 2);
    frames(2);
    ToastItem* b = Toast::Show("two", 2);
    ASSERT_NE(a, b);
    EXPECT_EQ(b->gameObject()->GetSiblingIndex(), 0);
    EXPECT_EQ(a->gameObject()->GetSiblingIndex(), 1);
    EXPECT_NE(Toast::Instance()->toastCanvas->GetComponent<Overlay>(), nullptr) << "drawn above everything";
}

TEST_F(ToastTest, ABubbleTakenBackEarlyIsNotClosedByItsOldRun) {
    ToastItem* a = Toast::Show("first", 0.5f);
    // At 0.4 s the 0.5 s toast is still up, so hiding it cuts its run short.
    seconds(0.4);
    Toast::HideAllToast();
    EXPECT_FALSE(Pool::IsSpawned(a->gameObject()));
    ToastItem* b = Toast::Show("second", 2);
    EXPECT_EQ(a, b) << "the pooled bubble is handed out again";
    seconds(1.5);   // the first toast would have closed by now
    EXPECT_TRUE(Pool::IsSpawned(b->gameObject()));
    EXPECT_FLOAT_EQ(b->gameObject()->size().y, ToastItem::kHeight);
    EXPECT_EQ(b->txtMessage->text, "second");
}

TEST_F(ToastTest, ClickClosesAndUntilWaitsForItsCondition) {
    int clicked = 0;
    ToastItem* f = Toast::ShowFloat("tap me", 10, [&] { ++clicked; });
    seconds(0.4);
    // Clicked early in a 10 s stay, so the close seen 0.35 s later can only come from the click.
    f->OnToastClick();
    seconds(0.35);
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(Pool::IsSpawned(f->gameObject()));

    bool ready = false;
    ToastItem* u = Toast::ShowUntil("loading", [&] { return ready; });
    // The condition reads ready by reference, so the bubble must outlast this wait and close only
    // after the flag changes.
    seconds(3);
    EXPECT_TRUE(Pool::IsSpawned(u->gameObject()));
    ready = true;
    seconds(0.4);
    EXPECT_FALSE(Pool::IsSpawned(u->gameObject()));
}
