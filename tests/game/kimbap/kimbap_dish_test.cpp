// The kimbap as the player follows it through the shipped game: the slices the knife makes are
// the slices on the finished plate and the slices the girl eats.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/MucBang/BgMucBang.h"
#include "Scripts/GamePlay/MucBang/lv3/Lv3Muc.h"

namespace {
constexpr int kKimbapLevel = 5;

int CountNamed(const engine::Object* o, const std::string& name) {
    int n = 0;
    for (int i = 0; i < o->childCount(); ++i) n += o->child(i)->name == name;
    return n;
}
} // namespace

TEST_F(ShippedGameTest, KimbapRollPlateAndMealHaveTheSameSlices) {
    load();
    enterAndShow(kKimbapLevel);
    auto* lv = dynamic_cast<Lv3Muc*>(level());
    ASSERT_NE(lv, nullptr) << "catalogue entry " << kKimbapLevel << " is the kimbap";

    const CatKimBap* roll = lv->cuonKimbap->catKimbap;
    const engine::Object* cuts[] = {roll->ming1, roll->mieng2, roll->mieng3, roll->mieng4};
    int rolled = 0;
    for (const engine::Object* s : cuts) rolled += s != nullptr;
    EXPECT_EQ(rolled, 4) << "three cuts make four slices";

    EXPECT_EQ(CountNamed(lv->diaKimBap->gameObject(), "Slice"), rolled) << "the finished plate";

    const FoodMucInfo* dish = nullptr;
    for (const FoodMucInfo& f : gm->bgMucBang->foodMuc)
        if (f.level == kKimbapLevel) dish = &f;
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(static_cast<int>(dish->foodMuc.size()), rolled) << "the meal";
}
