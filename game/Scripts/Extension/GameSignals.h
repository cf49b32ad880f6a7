// The game's signal types. Each is taken from the hub by its type:
//   engine::Signals::Get<ShowLevelSignals>().Dispatch(level);
#pragma once
#include "engine/signal/signal.h"

enum class ResultPlay { Win = 0, Lose = 1 };
inline const char* ResultPlayName(ResultPlay r) { return r == ResultPlay::Win ? "Win" : "Lose"; }

struct ResultGameSignals : engine::Signal<ResultPlay> {};   // a level ended
struct ShowLevelSignals : engine::Signal<int> {};           // the level list starts a level
struct ShowInterSignals : engine::Signal<> {};              // a moment for an interstitial
struct MucBangSignals : engine::Signal<> {};                // a dish is ready to eat
struct SetPizzaChinSignals : engine::Signal<> {};           // the pizza is baked
struct ChangeLanguageSignals : engine::Signal<> {};         // labels refresh their texts
struct ShowAdsRewardSignal : engine::Signal<bool> {};
struct UpdateProgressSignals : engine::Signal<int, int> {};
struct LoadAdsRewardSignal : engine::Signal<bool> {};
struct StartGameSignals : engine::Signal<> {};
struct UpDateHomeSignals : engine::Signal<> {};
struct UpdateCoinSignal : engine::Signal<> {};
