// The result of a level, won or lost: grants the first-finish key, opens the next level, saves
// the progress, and leads on (after a win through an interstitial chance, after a loss behind a
// rewarded video).
#pragma once
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/PopupManager/BaseUIPopup.h"

#include <functional>

class GameModel;

class ResultGame : public BaseUIPopup {
public:
    engine::Button* btnSkip = nullptr;          // "next"
    engine::Image* imgLevel = nullptr;          // the level's thumbnail
    engine::Object* imgIconAds = nullptr;       // the advertisement badge on "next"
    engine::Object* objWin = nullptr;
    engine::Object* objLose = nullptr;
    engine::Object* objGetKey = nullptr;        // "+1 key"

    ResultGame();
    void Start() override;

    void ShowView(engine::SpriteRef sprite, ResultPlay resultPlay, std::function<void()> skip);
    void OnClickNext();
    void Skip();                                // closes and moves on, no advertisement
    ResultPlay resultPlay() const { return _resultPlay; }

private:
    void grantProgress();
    std::function<void()> _skipLevel;
    ResultPlay _resultPlay = ResultPlay::Win;
    GameModel* _gameModel;
};
