#pragma once
// An escalator: its stairs (children with a Stair script and a kinematic body) travel a closed
// loop of eight corner points, up the slope on top and back underneath, carrying whatever
// stands on them. The corners are in the escalator's local space (metres), in travel order
// (Destination). Without all eight the escalator says so once and its stairs stand still.
//
// The stairs are laid out along the loop when the stage is authored (stairPrefab, offsets and
// step counts describe that layout); the running game only moves them.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ingame/gimmicks/GimmickBehaviour.h"

namespace engine {
class Prefab;
}
class Stair;

class EscalatorPro : public GimmickBehaviour {
 public:
  // The corners of the loop in travel order.
  enum class Destination {
    ToSlopeStartPoint = 0,
    ToSlopeEndPoint = 1,
    ToEndPoint = 2,
    ToEndPointDown = 3,
    ToSlopeEndPointReturn = 4,
    ToSlopeStartPointReturn = 5,
    ToStartPointDown = 6,
    ToSartPoint = 7
  };
  static constexpr int CornerCount = 8;
  // The corner after `dest` along the loop: forwards 7 wraps to 0, reversed 0 wraps to 7.
  static Destination Advance(Destination dest, bool reversed);

  // Authoring: the stair laid along the loop, its offsets (m), the stairs on the slope and the
  // flat ones before and after it (at least 1 each), and their spacing (m).
  std::shared_ptr<engine::Prefab> stairPrefab;
  float stairOffsetX = -0.1f, stairOffsetY = -0.1f;
  int step = 3;
  int stepBefore = 1, stepAfter = 1;
  float stairSpacing = 0;

  // Travel speed factor: a stair moves speed × 3 metres per second.
  float speed = 0.15f;
  bool stopped = false;          // stairs stand still (corners and visibility still update)
  bool reversed = false;         // stairs travel the loop backwards
  bool disableCollider = false;  // stairs on the hidden return path lose their collider
  bool disableMesh = false;      // stairs on the hidden return path are not drawn
  // The loop's corners in local space, indexed by Destination.
  std::vector<engine::Vec3> destPoints = std::vector<engine::Vec3>(CornerCount, engine::Vec3(0));

  // destPoints[dest]; the origin when the escalator lacks that corner.
  engine::Vec3 GetTargetPointFromDestination(Destination dest) const;
  // Whether all eight corners are there (the stairs move only then).
  bool HasLoop() const { return destPoints.size() == CornerCount; }
  // Links each stair to its neighbour in travel order: the next in allStair going forwards
  // (the last to the first), the previous going backwards (the first to the last).
  void UpdateConnectedStair();
  // Turns the travel direction: every stair heads back to the corner it came from, and the
  // stairs are linked again. Setting the direction it already has changes nothing.
  void SetReversed(bool reversed);

  const char* TypeName() const override { return "EscalatorPro"; }

 protected:
  void OnStart() override;

 private:
  // The active stairs among the descendants, in hierarchy order, found at start.
  std::vector<engine::Ref<Stair>> allStair;
};
