#pragma once
// The unlocked level count as the player earned it. The win card unlocks the next level in the
// preference store some frames after the clear is written to the stage progress, so a kill
// between the two would leave that level locked. The progress keeps the highest stage order
// cleared in the clear's own write; here the stored level count is raised to the level after
// it (stage order k is level k + 1, its clear opens level k + 2), stored and logged.
namespace LevelUnlocks {

// The level count after the raise; at most one past the last level (every level won). Without
// a progress store, or with no clear recorded, the stored count as it is.
int Reconcile();

}  // namespace LevelUnlocks
