#pragma once
// What a behaviour is told when its object begins to touch another one.
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Component;

struct Contact {
  GameObject* other = nullptr;         // the object whose collider was touched
  Component* otherCollider = nullptr;  // that collider
  Component* selfCollider = nullptr;   // this side's collider
  Vec3 point{0};                       // world position of the first contact point, metres
  Vec3 normal{0};                      // world normal pointing from the other towards self
  Vec3 relativeVelocity{0};            // self minus other at the contact, m/s
};

}  // namespace engine
