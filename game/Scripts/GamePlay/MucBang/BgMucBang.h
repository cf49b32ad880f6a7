// The eating scene every cooking level ends in: the girl sits behind the table, the level's
// dish is on it, and the player feeds her the pieces one by one. When the last piece has been
// chewed and laughed about, the level is won.
//
// The scene belongs to the game scene, not to a level: the dishes are authored here, one per
// cooking level, and the one whose level is being played is shown.
#pragma once
#include "Scripts/DataManager/GameModel.h"
#include "Scripts/GamePlay/Drag/DragItem.h"

#include "engine/core/object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"

#include <vector>

// The girl's animations, by their place in her skeleton's list.
enum class AnimGirl { Cuoi = 0, HaMieng = 1, Idle = 2, Nhai = 3 };

// One piece of a dish. An eaten piece is hidden, so the active ones are still to be eaten.
class FoodMuc : public DragItem {
public:
    bool IsActive() const { return gameObject() && gameObject()->activeSelf(); }
};

struct FoodMucInfo {
    int level = 0;                      // the cooking level this dish belongs to
    engine::Object* doAn = nullptr;     // plate and decoration; shown only for its level
    std::vector<FoodMuc*> foodMuc;      // the pieces the player feeds
};

// An authored dish: built under the backdrop; every FoodMuc below its root is a piece.
struct FoodMucDish {
    int level = 0;
    engine::Template dish;
};

class BgMucBang : public engine::Component {
public:
    engine::Object* bg = nullptr;                 // the backdrop, covering the level
    engine::Object* miengGirl = nullptr;          // the girl's mouth: where pieces go
    engine::Skeleton* characterGirl = nullptr;
    std::vector<FoodMucInfo> foodMuc;
    engine::SequencePtr _sqMuc;                   // the wait before the win

    static constexpr float kEatDistance = 2.0f;   // world units from the mouth
    static constexpr float kWinDelay = 2.0f;      // seconds after the last piece's laugh

    void OnEnable() override;
    void OnDisable() override;

    void ShowView();                              // starts the meal of the current level
    void PickFood();
    void LeaveFood(FoodMuc* food);
    void HideBg();                                // the meal ends without a result

    bool inMeal() const { return bg && bg->activeSelf(); }

    // The girl: 🙂 at rest, 😮 with her mouth open, 😋 chewing, 😄 laughing.
    static engine::SkeletonDataRef GirlSkeleton();
    // The eating scene with its backdrop, girl, mouth and the given dishes, hidden.
    static engine::Template MakeTemplate(std::vector<FoodMucDish> dishes);

private:
    GameModel& model() const;
    // The girl's own animation list: only her next piece replaces it, nothing else in the
    // game does, so a meal's end test can't be dropped by another character starting one.
    void PlayGirlList(const std::vector<int>& numbers);
    void OnGirlAnimStart(int index);
    void EndTest();
    void EndMeal(unsigned meal);

    engine::SequencePtr _sqGirl;
    unsigned _meal = 0;                           // moves with every meal started or ended
};
