#pragma once
// The game's version, written into every replay: a replay plays back only on the version that
// recorded it (the rig, the stages and the rules may differ between versions). Raise it with
// every release that changes how a run plays.
inline constexpr const char* GameVersion = "0.1.0";
