/*
 * Turns layout fields into component recipes in two stages. The outer function reads each field
 * with its default and limits; the lambda it returns later adds the component to an object and
 * sets the values. The lambdas capture by value, so a recipe does not depend on the reader that
 * produced it. Object paths become objects only in the second stage, through LayoutRefs.
 */
#include "ingame/InGameComponents.h"

#include <string>

#include "engine/anim/FigureAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutContext.h"
#include "engine/scene/LayoutFields.h"
#include "engine/scene/LayoutReader.h"
#include "engine/scene/LayoutRefs.h"
#include "ingame/BossPuppet.h"
#include "ingame/CameraOrbit.h"
#include "ingame/LookAtController.h"
#include "ingame/PostProcessingVM.h"

namespace {

using engine::ComponentRecipe;
using engine::GameObject;
using engine::LayoutFields;
using engine::LayoutRefs;
using engine::ObjectRef;

constexpr float MaxDistance = engine::LayoutReader::MaxDistance;  // m
// Shared ceiling of the five balance values that are not angles.
constexpr float MaxGain = 1e6f;

ComponentRecipe Puppet(LayoutFields& f) {
  // This local instance only supplies the fallbacks, so the defaults stay written in one place,
  // the script itself.
  BossPuppet defaults;
  const float maxTilt = f.Float("maxTiltDegrees", defaults.maxTiltDegrees, 0, 180);
  const float minHeight = f.Float("minHeightRatio", defaults.minHeightRatio, 0, 1);
  const float limp = f.Float("limpSpring", defaults.limpSpring, 0, 1);
  // Starting from the whole default balance keeps the default of any member that is not read
  // below.
  BossBalance b = defaults.balance;
  b.uprightStrength = f.Float("uprightStrength", b.uprightStrength, 0, MaxGain);
  b.uprightDamping = f.Float("uprightDamping", b.uprightDamping, 0, MaxGain);
  b.maxUprightTorque = f.Float("maxUprightTorque", b.maxUprightTorque, 0, MaxGain);
  b.ankleGain = f.Float("ankleGain", b.ankleGain, 0, MaxGain);
  b.ankleSpeedGain = f.Float("ankleSpeedGain", b.ankleSpeedGain, 0, MaxGain);
  b.maxAnkleLean = f.Float("maxAnkleLean", b.maxAnkleLean, 0, 90);
  // Built now, because the reader is not passed to the lambda; the puppet carries the text as its
  // source.
  const std::string source = f.Context().Path() + " " + f.Where();
  return [=](GameObject& owner, LayoutRefs&) {
    auto* puppet = owner.AddComponent<BossPuppet>();
    puppet->source = source;
    puppet->maxTiltDegrees = maxTilt;
    puppet->minHeightRatio = minHeight;
    puppet->limpSpring = limp;
    puppet->balance = b;
  };
}

ComponentRecipe Orbit(LayoutFields& f) {
  CameraOrbit defaults;
  const ObjectRef target = f.Path("target", false);
  const float distance = f.Float("distance", defaults.distance, 0, MaxDistance);
  // A negative speed is accepted and reverses the circle, from +z toward +x.
  const float speed = f.Float("orbitSpeed", defaults.orbitSpeed, -1000, 1000);
  const engine::Vec3 axis = f.Vector("orbitAxis", defaults.orbitAxis, MaxDistance);
  return [=](GameObject& owner, LayoutRefs& refs) {
    auto* orbit = owner.AddComponent<CameraOrbit>();
    // A target that is not found leaves the orbit without one, and it then stands still.
    if (GameObject* t = refs.Find(target)) orbit->target.Reset(&t->GetTransform());
    orbit->distance = distance;
    orbit->orbitSpeed = speed;
    orbit->orbitAxis = axis;
  };
}

ComponentRecipe Animator(LayoutFields& f) {
  const ObjectRef body = f.Path("bodyBone", false);
  const ObjectRef head = f.Path("headBone", false);
  // These two defaults are literals here, not taken from the script. A reach is passed on only
  // together with its bone, so it has no effect when the bone is not found.
  const float bodyReach = f.Float("bodyReach", 30, 0, 180);
  const float headReach = f.Float("headReach", 70, 0, 180);
  return [=](GameObject& owner, LayoutRefs& refs) {
    auto* animator = owner.AddComponent<engine::FigureAnimator>();
    if (GameObject* b = refs.Find(body)) animator->SetBodyBone(&b->GetTransform(), bodyReach);
    if (GameObject* h = refs.Find(head)) animator->SetHeadBone(&h->GetTransform(), headReach);
  };
}

// Recipe for a script without fields: the reader is ignored and the component keeps its own
// defaults.
template <class T>
ComponentRecipe Plain(LayoutFields&) {
  return [](GameObject& owner, LayoutRefs&) { owner.AddComponent<T>(); };
}

}  // namespace

void RegisterInGameComponents(engine::ComponentRegistry& registry) {
  registry.Register("BossPuppet", Puppet);
  registry.Register("CameraOrbit", Orbit);
  registry.Register("FigureAnimator", Animator);
  registry.Register("LookAtController", Plain<LookAtController>);
  registry.Register("PostProcessingVM", Plain<PostProcessingVM>);
}
