// One physics step of a scene with an 11-body, 10-hinge ragdoll standing on the ground and 50
// boxes (20 iterations, split impulse), and of the ragdoll alone with general hinges against
// planar ones (its bodies held to the plane the hinges turn in, as the game's character is).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

struct Part {
  Vec3 position;  // m, centre
  Vec3 size;      // m, box extents
  float mass;     // kg
};

struct Joint {
  int body, connected;
  Vec3 anchor;  // m, in the body's frame
  float min, max, strength;
};

class Scene {
 public:
  Scene(bool boxesSleep, int boxes, bool planar = false) {
    BodyId ground = world.CreateBody({.kind = BodyKind::Static, .position = {0, -0.5f, 0}});
    world.AddCollider(ground, {.size = {60, 1, 60}, .friction = 0.56f});
    // hips, torso, head, thighs, shins, feet, arms: about 1.7 m tall.
    const Part parts[] = {
        {{0, 0.95f, 0}, {0.3f, 0.2f, 0.2f}, 4.5f},
        {{0, 1.25f, 0}, {0.3f, 0.4f, 0.18f}, 1.2f},
        {{0, 1.6f, 0}, {0.22f, 0.22f, 0.22f}, 1.9f},
        {{-0.1f, 0.68f, 0}, {0.12f, 0.34f, 0.12f}, 0.4f},
        {{0.1f, 0.68f, 0}, {0.12f, 0.34f, 0.12f}, 0.4f},
        {{-0.1f, 0.3f, 0}, {0.1f, 0.42f, 0.1f}, 2.1f},
        {{0.1f, 0.3f, 0}, {0.1f, 0.42f, 0.1f}, 2.1f},
        {{-0.1f, 0.04f, 0.05f}, {0.1f, 0.08f, 0.25f}, 1},
        {{0.1f, 0.04f, 0.05f}, {0.1f, 0.08f, 0.25f}, 1},
        {{-0.25f, 1.2f, 0}, {0.08f, 0.5f, 0.08f}, 1},
        {{0.25f, 1.2f, 0}, {0.08f, 0.5f, 0.08f}, 1},
    };
    for (const Part& p : parts) {
      BodySettings body{.position = p.position,
                        .mass = p.mass,
                        .drag = 0.15f,
                        .angularDrag = 0.9f,
                        .maxAngularSpeed = 9.2f,
                        .canSleep = false};
      if (planar) {
        body.positionLocks = {.x = true};
        body.rotationLocks = {.y = true, .z = true};
      }
      BodyId b = world.CreateBody(body);
      world.AddCollider(b, {.size = p.size, .friction = 0.56f});
      rig.push_back(b);
    }
    world.SetInertia(rig[0], true, Vec3{5.5f});
    const Joint joints[] = {
        {1, 0, {0, -0.2f, 0}, -60, 30, 166},      {2, 1, {0, -0.11f, 0}, -5, 5, 0},
        {3, 0, {0, 0.17f, 0}, -30, 125, 349},     {4, 0, {0, 0.17f, 0}, -30, 125, 349},
        {5, 3, {0, 0.21f, 0}, -150, 2, 928},      {6, 4, {0, 0.21f, 0}, -150, 2, 928},
        {7, 5, {0, 0.04f, -0.05f}, -60, 45, 497}, {8, 6, {0, 0.04f, -0.05f}, -60, 45, 497},
        {9, 1, {0, 0.25f, 0}, -70, 200, 182},     {10, 1, {0, 0.25f, 0}, -70, 200, 182},
    };
    for (const Joint& j : joints)
      hinges.push_back(world.CreateHinge({.body = rig[j.body],
                                          .connected = rig[j.connected],
                                          .anchor = j.anchor,
                                          .axis = Axis::Right,
                                          .useLimits = true,
                                          .minAngle = j.min,
                                          .maxAngle = j.max,
                                          .useSpring = j.strength > 0,
                                          .spring = {j.strength, 0, 0},
                                          .planar = planar}));
    for (int i = 0; i < boxes; ++i) {
      const float x = 3.f + (i % 5) * 1.5f, z = -3.f + (i / 5 % 5) * 1.5f;
      BodyId box = world.CreateBody({.position = {x, 0.3f + 0.61f * (i / 25), z},
                                     .rotation = AngleAxis(11.f * i, Axis::Up),
                                     .canSleep = boxesSleep});
      world.AddCollider(box, {.size = Vec3{0.6f}, .friction = 0.56f});
    }
    for (int i = 0; i < 150; ++i) Step();  // settle
  }

  // What the game does each step: rewrite every spring, push the hips up, step.
  void Step() {
    for (HingeId h : hinges) {
      HingeSpring s = world.Spring(h);
      s.targetAngle = 5 * std::sin(frame * 0.02f);
      world.SetHingeSpring(h, s.strength > 0, s);
    }
    world.AddForce(rig[0], {0, 20, 0});
    world.Step(0.02f);
    ++frame;
  }

  PhysicsWorld world{PhysicsSettings{.solverIterations = 20, .splitImpulse = true}};
  std::vector<BodyId> rig;
  std::vector<HingeId> hinges;
  int frame = 0;
};

// The target scene: resting boxes asleep, as they are after settling.
void StepRigAndBoxes(benchmark::State& state) {
  Scene scene(true, 50);
  for (auto _ : state) scene.Step();
}
BENCHMARK(StepRigAndBoxes)->Unit(benchmark::kMicrosecond);

// Worst case: the 50 boxes kept awake.
void StepRigAndAwakeBoxes(benchmark::State& state) {
  Scene scene(false, 50);
  for (auto _ : state) scene.Step();
}
BENCHMARK(StepRigAndAwakeBoxes)->Unit(benchmark::kMicrosecond);

// The ragdoll alone.
void StepRig(benchmark::State& state) {
  Scene scene(true, 0);
  for (auto _ : state) scene.Step();
}
BENCHMARK(StepRig)->Unit(benchmark::kMicrosecond);

// The ragdoll alone on planar hinges.
void StepPlanarRig(benchmark::State& state) {
  Scene scene(true, 0, true);
  for (auto _ : state) scene.Step();
}
BENCHMARK(StepPlanarRig)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
