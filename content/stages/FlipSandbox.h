#pragma once
// "FlipSandbox" and "GainerSandbox": the ragdoll's playground. A checkered ground, a platform
// the character stands on and jumps from, a striped "Killer" block behind it, a green "Clear"
// pad and a glowing "Goal" hoop ahead of it, and a side camera that follows the hips. The stage
// itself is a prefab at "Stage/FlipSandbox" (the character under an object named "Player"),
// loaded as a stage would be; the scene adds the sun, the camera, a director that starts the
// run and restarts it on R, and the overlay with the score, a hint and the result.
#include <memory>

#include "content/character/Character.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PlayerModel;
class PlayerViewModel;

inline constexpr const char* FlipSandboxScene = "FlipSandbox";
inline constexpr const char* FlipSandboxStagePath = "Stage/FlipSandbox";
// The same stage with the gainer character.
inline constexpr const char* GainerSandboxScene = "GainerSandbox";
inline constexpr const char* GainerSandboxStagePath = "Stage/GainerSandbox";

// Placement of the stage's props along the character's forward axis (z, m); the character
// stands at z = 0 on top of the platform.
struct FlipSandboxLayout {
  static constexpr float PlatformTop = 0.5f;    // m above the ground
  static constexpr float PlatformBack = -4.5f;  // m
  static constexpr float PlatformFront = 1.5f;  // m
  static constexpr float KillerZ = -6.2f;       // m, centre of the killer block
  static constexpr float ClearZ = 3.4f;         // m, centre of the clear pad
  static constexpr float GoalZ = 3.4f;          // m, centre of the goal hoop
  static constexpr float GoalY = 2.6f;          // m, height of the goal hoop
};

// Builds the stage under `parent` with a character of the given style and make-up; returns
// the stage's root. The character is the first child of the stage's "Player" object.
engine::GameObject* BuildFlipSandboxStage(engine::Transform* parent, JumpStyle style,
                                          const RigTuning& tuning);
// The same with the style's shipped make-up.
engine::GameObject* BuildFlipSandboxStage(engine::Transform* parent, JumpStyle style);
// The character of a stage: the first child of its "Player" object; null when there is none.
PlayerViewModel* FindStageCharacter(engine::GameObject* stage);
// The sun and the cameras (a side camera following the hips of the stage's character).
void BuildFlipSandboxView(engine::GameObject* stage);
// Starts the run of the stage's character with a fresh model, as the in-game controller
// does; logs one line and answers null when the stage has no character under "Player".
std::shared_ptr<PlayerModel> StartFlipSandboxRun(engine::GameObject* stage);
// A run is over once it has finished (landed or crashed), or reached the goal and come to rest.
bool RunHasEnded(const PlayerModel& model);

// Registers both stage prefabs and their scenes.
void RegisterFlipSandbox();
