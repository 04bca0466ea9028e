#pragma once
// Plain values shared by the physics world and its components. World space is the engine's
// left-handed one (x right, y up, z forward); lengths in metres, masses in kilograms, angles in
// degrees unless a name says otherwise.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Handles into a PhysicsWorld. None (0) is never a live handle; handles are never reused.
enum class BodyId : uint32_t { None = 0 };
enum class ColliderId : uint32_t { None = 0 };
enum class HingeId : uint32_t { None = 0 };
enum class CharacterId : uint32_t { None = 0 };

enum class BodyKind {
  Static,     // never moves by itself; may be teleported
  Dynamic,    // moved by forces, contacts and joints
  Kinematic,  // moved only by MoveKinematic; pushes dynamic bodies, is never pushed
};

// One flag per world axis.
struct AxisLocks {
  bool x = false, y = false, z = false;
  bool operator==(const AxisLocks&) const = default;
};

struct BodySettings {
  BodyKind kind = BodyKind::Dynamic;
  Vec3 position{0};           // m, world
  Quat rotation{1, 0, 0, 0};  // world
  float mass = 1;             // kg; a dynamic body with mass <= 0 is refused and made static
  float drag = 0;             // 1/s: linear velocity decays as exp(-drag * t)
  float angularDrag = 0.05f;  // 1/s: angular velocity decays as exp(-angularDrag * t)
  bool useGravity = true;
  AxisLocks positionLocks{};     // world axes along which the body cannot move
  AxisLocks rotationLocks{};     // world axes about which the body cannot turn
  float maxAngularSpeed = 7;     // rad/s; the solved angular velocity is clamped to this
  bool overrideInertia = false;  // use `inertia` instead of the colliders' own
  Vec3 inertia{1};               // kg·m², principal moments about the body's local axes
  bool canSleep = true;          // a resting body may be put to sleep (cheap, bit-stable)
  // Bodies that share a nonzero group never collide with each other (the parts of one ragdoll,
  // whose joints keep them apart); 0: collides with every body.
  uint32_t collisionGroup = 0;
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

struct ColliderSettings {
  ShapeKind shape = ShapeKind::Box;
  Vec3 size{1};         // m, box: full extents along local x, y, z
  float radius = 0.5f;  // m, sphere and capsule
  float height = 2;     // m, capsule: end to end including both caps (at least 2 * radius)
  int direction = 1;    // capsule axis in the collider's frame: 0 x, 1 y, 2 z
  // Mesh: vertices in the collider's frame (m) and triangles as index triples. A mesh on a
  // static body collides as triangles; on a moving body as the convex hull of its vertices.
  std::vector<Vec3> vertices{};
  std::vector<uint32_t> indices{};
  Vec3 center{0};             // m, offset of the collider from its body's origin, body frame
  Quat rotation{1, 0, 0, 0};  // orientation of the collider in its body's frame
  float friction = 0.6f;      // >= 0; two colliders touch with the mean of their frictions
  float bounciness = 0;       // 0..1; two colliders touch with the larger of the two
  bool isTrigger = false;     // reports overlaps, never pushes
};

// A spring that drives a hinge towards a target angle. With damper 0 it never overshoots the
// target within one step, whatever the strength (it is solved as a capped velocity drive).
struct HingeSpring {
  float strength = 0;     // N·m/rad
  float damper = 0;       // N·m·s/rad
  float targetAngle = 0;  // degrees, in the hinge's own angle (0 = the pose at creation)
  bool operator==(const HingeSpring&) const = default;
};

struct HingeSettings {
  BodyId body = BodyId::None;       // the jointed body (dynamic)
  BodyId connected = BodyId::None;  // the other body; None joins the body to the world
  Vec3 anchor{0};                   // m, in `body`'s frame
  Vec3 axis{1, 0, 0};               // in `body`'s frame; positive angles turn clockwise along it
  bool useLimits = false;
  float minAngle = -90;  // degrees; min <= max, the range may exceed 360 in total only by intent
  float maxAngle = 90;   // degrees
  bool useSpring = false;
  HingeSpring spring{};
  bool enableCollision = false;  // whether the two jointed bodies collide with each other
  // Both bodies already stay in the plane across the axis: they turn only about it and do not
  // move along it (their rotation and position locks hold the other world axes). The hinge
  // then keeps only the anchors together in that plane and the angle: two or three solver rows
  // instead of five or six. Without those locks the bodies drift apart along the axis.
  bool planar = false;
};

struct CharacterSettings {
  Vec3 position{0};         // m, world position of the capsule's centre
  float radius = 0.5f;      // m
  float height = 2;         // m, end to end, upright capsule
  float skinWidth = 0.01f;  // m, gap kept to surfaces
  float slopeLimit = 45;    // degrees; steeper surfaces are walls
};

// Which sides of a character touched something during the last move.
struct CharacterFlags {
  bool below = false, sides = false, above = false;
};

// An axis-aligned box in world space (m); min > max on no axis.
struct Aabb {
  Vec3 min{0};
  Vec3 max{0};
};

struct RayHit {
  ColliderId collider = ColliderId::None;
  BodyId body = BodyId::None;
  Vec3 point{0};       // m, world
  Vec3 normal{0};      // world, unit, facing the ray's origin
  float distance = 0;  // m from the origin
};

// Two colliders that began touching during the last step.
struct ContactEvent {
  ColliderId a = ColliderId::None, b = ColliderId::None;
  BodyId bodyA = BodyId::None, bodyB = BodyId::None;
  Vec3 point{0};             // m, world
  Vec3 normal{0};            // world, unit, pointing from b towards a
  Vec3 relativeVelocity{0};  // m/s, a minus b at the point
  bool trigger = false;      // one of the two is a trigger
};

}  // namespace engine
