#pragma once
// The in-game scripts that stage layouts may name, with their fields (JSON keys as the
// members are named; every field is optional and defaults to the script's own value):
// - "BossPuppet": maxTiltDegrees (0..180), minHeightRatio (0..1), limpSpring (0..1), and the
//   balance controller's uprightStrength (N·m/rad), uprightDamping (N·m·s/rad),
//   maxUprightTorque (N·m), ankleGain (degrees/m), ankleSpeedGain (degrees per m/s),
//   maxAnkleLean (degrees). Its body parts are found by name beside it (BossPuppet.h); the
//   ready-made boss is the prefab "Character/Boss".
// - "CameraOrbit": target (an object path), distance (m), orbitSpeed (rad/s), orbitAxis.
// - "FigureAnimator": bodyBone, headBone (object paths), bodyReach, headReach (degrees); and
//   "LookAtController" (no fields) on the same object, which turns them toward the player.
// - "PostProcessingVM" (no fields).
namespace engine {
class ComponentRegistry;
}

void RegisterInGameComponents(engine::ComponentRegistry& registry);
