#pragma once
// The stage boss as a prefab recipe, registered at "Character/Boss": a chunky purple ragdoll
// with a gold crown, 2.4 m tall and 21.5 kg, that keeps its balance by itself (BossPuppet).
//
// Hierarchy: "Boss" (the unit the in-game scene hides until the run plays) -> "Rig" (the
// boss's frame, never moving) -> "Puppet" (BossPuppet) and the body parts beside it.
// Placing: the boss stands with its soles on its parent's origin and faces its parent's
// forward axis, which must lie along a world axis (its hips turn only about the side axis).

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

inline constexpr const char* BossCharacterPath = "Character/Boss";

// Builds the boss under `parent` (placed before the call); returns its root "Boss".
engine::GameObject* BuildBossCharacter(engine::Transform* parent);
// Registers "Character/Boss" in the default resource store.
void RegisterBossCharacter();
