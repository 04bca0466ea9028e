#pragma once
// The ghost of the best run: a translucent copy of the character that replays the stage's
// stored best clear beside the player, in step from the start. The ghost plays the recorded
// poses (it has no physics world of its own: no body, no collider, so it touches nothing and
// nothing touches it, and it costs a few placements per frame). After each frame's physics
// steps it shows the pose the best run had after as many steps; after the recording's end it
// keeps its last pose.
//
// Built from the live character: one node per body, in RunRecorder::Bodies order, carrying
// copies of the body's shapes (MeshRenderer, shadowless, GhostAlpha opaque). A pose track
// recorded for another number of bodies builds no ghost (logged).
//
// The switch: GhostSetting (foundation), which the desktop key ToggleKey also flips and stores.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "persistence/BestRun.h"

class PlayerViewModel;
namespace engine {
class Transform;
}

class RunGhost : public engine::Behaviour {
 public:
  static constexpr const char* ToggleKey = "G";
  static constexpr float GhostAlpha = 0.45f;

  // False (nothing built) when the track does not fit the character.
  bool Init(const PlayerViewModel& player, PoseTrack track);

  int Parts() const { return static_cast<int>(nodes_.size()); }
  engine::Transform* Part(int i) const { return nodes_.at(i).Get(); }
  // The step whose pose shows.
  size_t ShownStep() const { return shown_; }
  const PoseTrack& Track() const { return track_; }

  const char* TypeName() const override { return "RunGhost"; }

 protected:
  void OnFixedStep() override { ++steps_; }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Show(size_t step);

  PoseTrack track_;
  std::vector<engine::Ref<engine::Transform>> nodes_;
  size_t steps_ = 0;
  size_t shown_ = 0;
};
