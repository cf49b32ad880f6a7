// The game's sounds. We ship no clip files: each path name the levels and the UI play is a small
// recipe for the synthesizer, registered once at start-up.
#pragma once

// The background tune on the music channel.
inline constexpr const char* kBackgroundMusic = "music/bg_game";

// Registers every clip the game plays, under the path names it plays them by (below "sound/").
// Safe to call again: the recipes are simply registered anew.
void RegisterGameSounds();
