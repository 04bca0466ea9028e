#pragma once
// The smallest animation a figure needs: a jointed figure posed by code, each frame. There are
// no clips. The figure names a body bone (the spine), a head bone (the neck) and any number of
// eye bones, Transforms below it whose forward axis (+z) is where they face. Each late update
// the animator puts every bone back to its rest pose (its local rotation when it was named
// here), lets the
// behaviours of its object that are LookPass set this frame's look (weights and point), and
// then turns the bones toward the point, from the body up:
// - the body bone turns `body` of the way from where it faces to the point,
// - then the head bone `head` of the way that is left from where the body turned it,
// - then each eye `eyes` of what is left for it;
// each share multiplied by the overall `weight`, each turn kept within the bone's reach
// (degrees) times (1 - clamp). So with weight 1, body 0.1 and head 0.8 the head ends up facing
// 82 % of the way to a point in reach, and the rest of the figure follows the body bone.
//
// The bones must be descendants of the animator's object; a bone that is gone is skipped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponents.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class FigureAnimator;

// Shares 0..1 (values outside are clamped when the look is applied).
struct LookWeights {
  float weight = 0;  // of the whole look; 0 leaves the figure in its rest pose
  float body = 0;
  float head = 0;
  float eyes = 0;
  float clamp = 0;  // 0: each bone may use its whole reach; 1: none of it
};

// A behaviour on the animator's object that sets the look each frame, before it is applied.
class LookPass {
 public:
  virtual ~LookPass() = default;
  virtual void OnLookPass(FigureAnimator& animator) = 0;
};

class FigureAnimator : public Behaviour {
 public:
  void SetBodyBone(Transform* bone, float reachDegrees);
  void SetHeadBone(Transform* bone, float reachDegrees);
  void AddEyeBone(Transform* bone, float reachDegrees);

  void SetLookWeights(const LookWeights& weights) { weights_ = weights; }
  const LookWeights& Weights() const { return weights_; }
  void SetLookPosition(Vec3 world) { lookPosition_ = world; }
  Vec3 LookPosition() const { return lookPosition_; }

  // Puts the bones back at rest and applies the look now (the late update does this).
  void Pose();

  const char* TypeName() const override { return "FigureAnimator"; }

 protected:
  void OnLateUpdate() override;

 private:
  struct Bone {
    Ref<Transform> transform;
    float reachDegrees = 0;
    Quat rest{1, 0, 0, 0};  // local rotation when the bone was named
  };
  // Turns `bone` by `share` of the way toward the look position, within its reach.
  void Turn(const Bone& bone, float share) const;

  Bone body_, head_;
  std::vector<Bone> eyes_;
  LookWeights weights_;
  Vec3 lookPosition_{0};
  CachedComponents<LookPass> passes_;
};

}  // namespace engine
