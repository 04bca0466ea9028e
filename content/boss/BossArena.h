#pragma once
// "BossArena": the boss's demonstration stage and scene.
inline constexpr const char* BossArenaScene = "BossArena";
inline constexpr const char* BossArenaStagePath = "Stage/BossArena";
void RegisterBossArena();
