/*
 * Fixed answers: no state, no runtime check, the same result on every call.
 */
#include "Scripts/Utils/RvUtils.h"

bool RvUtils::IsAndroid() { return false; }
bool RvUtils::IsIOS() { return false; }
bool RvUtils::IsWeb() { return false; }
bool RvUtils::IsEditor() { return false; }
