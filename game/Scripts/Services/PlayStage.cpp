#include "Scripts/Services/PlayStage.h"

namespace {
// Only ever compared with itself, so it needs no reset between worlds.
unsigned g_stage = 1;
} // namespace

namespace PlayStage {

unsigned Current() { return g_stage; }
void MoveOn() { ++g_stage; }

} // namespace PlayStage
