#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Extension/ExecuteOnMainThread.h"
#include "Scripts/Extension/MonoSingleton.h"
