// Where the play stands, for answers that come late. The level flow moves the stage on with
// every level started, ended (won or lost) and left. Whatever a screen asked for in one stage
// (a rewarded skip, revive or hint) may act only while the stage is still the same: a skip
// paid after the level was won, or a revive paid for a level already left, acts on nothing.
#pragma once

namespace PlayStage {

unsigned Current();
void MoveOn();
inline bool Still(unsigned stage) { return stage == Current(); }

} // namespace PlayStage
