#pragma once
// The ragdoll character as a prefab recipe: hips, torso, head, thighs, shins ("shin_L",
// "shin_R"), feet and arms as bodies with colliders, linked by hinges about the character's
// side axis, with a PlayerViewModel and a Flips script on its main object. Registered at
// "Character/Backflip" and "Character/Gainer".
#include "content/character/RigTuning.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class JumpStyle { Backflip, Gainer };

inline constexpr const char* BackflipCharacterPath = "Character/Backflip";
inline constexpr const char* GainerCharacterPath = "Character/Gainer";

// The shipped make-up of each style's character (RigTuning.h).
RigTuning ShippedMakeUp(JumpStyle style);

// Builds the character standing with its feet on its parent's origin, facing the parent's
// forward axis; returns its main object (the one with PlayerViewModel). The parent must be
// placed before the call: the hips' position and rotation locks follow the facing.
engine::GameObject* BuildCharacter(engine::Transform* parent, JumpStyle style,
                                   const RigTuning& tuning);
// The same with the style's shipped make-up.
engine::GameObject* BuildCharacter(engine::Transform* parent, JumpStyle style);
// Registers both characters in the default resource store.
void RegisterCharacters();
