// Base of every level. A level is built from its template (its root object carries the level
// component), put under the level parent, and started with ShowView once it is on screen.
//
// Authoring a level template:
//   ItemLevelData e;
//   e.baseLevel = MakeLevelTemplate<MyLevel>("MyLevel", [](engine::Object& root, MyLevel& lv) {
//       lv.tool = AddDragItem<MyTool>(root, "Tool", sprite, {0, -600});   // fields set before Awake
//   });
//
// A level owns what it starts: tweens, delayed calls and routines are created with the level
// (or one of its objects) as owner, so none of them outlives it. The win goes through
// ReportWin / ReportWinAfter, which report at most once per level instance.
#pragma once
#include "Scripts/DataManager/GameModel.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <functional>
#include <string>

enum class TypeLevel { MucBang = 0, Sort = 1, Repair = 2, Clean = 3, Pet = 4 };

class BaseLevel : public engine::Component {
public:
    BaseLevel();
    virtual TypeLevel typeLevel() const = 0;
    virtual void ShowView() = 0;          // the level is on screen: start its first step

    // Dispatches ResultGameSignals(Win) unless this level already reported; false when it had.
    bool ReportWin();
    // The usual level end: the win 2 s (or `seconds`) later, in unscaled time, owned by the
    // level, so it never lands on a level that replaced this one.
    engine::TweenPtr ReportWinAfter(float seconds = 2.0f);
    bool hasReportedWin() const { return _reportedWin; }

protected:
    GameModel* _gameModel;

private:
    bool _reportedWin = false;
};

// A template whose root carries a level of type L; fill sets the level's fields and builds its
// objects before anything wakes.
template <class L>
engine::Template MakeLevelTemplate(std::string name, std::function<void(engine::Object& root, L& level)> fill) {
    static_assert(std::is_base_of_v<BaseLevel, L>, "MakeLevelTemplate<L>: L must derive from BaseLevel");
    return engine::Template{name, [fill = std::move(fill)](engine::Object& root) {
        L* lv = root.AddComponent<L>();
        if (fill) fill(root, *lv);
    }};
}
