#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Extension/ExecuteOnMainThread.h"
#include "Scripts/Utils/MonoSingleton.h"
