#pragma once
// "BossArena": the boss's stage layout ("Stage/BossArena", assets/Stage/BossArena.json) on
// the garden background, to play with: a backflip on the shed roof with the boss behind it,
// the neighbours watching, the orbiting finish camera. The stage's character is started as the
// in-game scene starts it, with the flip sandbox's overlay (score, hint, result); the finish
// camera takes over during the character's finish countdown and when the boss falls. R, or a
// press once the run has ended, starts again. The run's clear or fail belongs to the in-game
// scene, which this scene leaves out: here the boss only falls.
inline constexpr const char* BossArenaScene = "BossArena";
inline constexpr const char* BossArenaStage = "Stage/BossArena";
inline constexpr const char* BossArenaBackground = "Bg/HouseOutSide";

void RegisterBossArena();
