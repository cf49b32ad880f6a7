/*
 * Announces a level's win through the signal hub, at once or after a delay.
 */
#include "Scripts/GamePlay/BaseLevel.h"

#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "engine/log/log.h"

BaseLevel::BaseLevel() : _gameModel(&Singleton<GameModel>::Instance()) {}

bool BaseLevel::ReportWin() {
    if (_reportedWin) {
        engine::log::warning("BaseLevel: " + typeName() + " reported its win twice; the second report is ignored.");
        return false;
    }
    if (!isAlive()) return false;   // being destroyed: the level that replaced it must not see this
    // Set before the dispatch, so a listener that calls ReportWin again is turned away.
    _reportedWin = true;
    engine::Signals::Get<ResultGameSignals>().Dispatch(ResultPlay::Win);
    return true;
}

engine::TweenPtr BaseLevel::ReportWinAfter(float seconds) {
    // Goes through ReportWin, so a win reported during the delay makes this one a logged no-op.
    return engine::tw::DelayedCall(this, seconds, [this] { ReportWin(); }, /*ignoreTimeScale=*/true);
}
