// The pizza dish as the eating scene would show it: six slices, each a piece on the screen
// that a press at its centre takes, and a picture of the plate.
#include "pizza_fixture.h"

#include "Scripts/GamePlay/MucBang/Lv1/PizzaDish.h"

#include "engine/input/input.h"

using namespace engine;

TEST_F(PizzaTest, DishServesSixSlicesEachTouchable) {
    Object* scene = Object::Create("Backdrop", canvas);
    scene->stretchToParent();
    scene->AddComponent<Image>()->color = Color::rgb(0xFFE3EC);
    Object* dish = Instantiate(PizzaDishTemplate<DragItem>(), scene);
    auto pieces = dish->GetComponentsInChildren<DragItem>(true);
    ASSERT_EQ(pieces.size(), 6u);
    for (DragItem* p : pieces) p->SetDrag(true);
    frames(1);
    for (DragItem* p : pieces) {
        Vec2 c = C(p);
        EXPECT_GT(c.y - PizzaDish::kSliceSize / 2, -kCanvasHeight / 2 + 250) << p->gameObject()->name << " in the banner";
        EXPECT_LT(std::fabs(c.x) + PizzaDish::kSliceSize / 2, kCanvasWidth / 2) << p->gameObject()->name;
        EXPECT_EQ(input::RaycastTop(Screen::CanvasToScreen(c)), p->gameObject()) << p->gameObject()->name << " is covered";
    }
    Shot("pizza_dish");
}

