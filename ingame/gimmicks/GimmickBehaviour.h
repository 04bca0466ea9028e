#pragma once
// The base of the stage's moving and reacting props. Each gimmick checks what it needs when it
// starts; one that cannot work (a missing body, corner point or template) says so in one
// warning line naming where it was written and its object, then stands still, and the stage
// plays on without it.
#include <string>

#include "engine/core/Behaviour.h"

class GimmickBehaviour : public engine::Behaviour {
 public:
  // Where the gimmick was written ("Stage/Park objects[3].components[0]"), for its log line;
  // empty when it was built in code.
  std::string source;

  // The object's names from its scene root down, joined by "/".
  static std::string PathOf(const engine::GameObject& object);

 protected:
  // Logs one warning: "<source>: <type> on "<object path>" <problem>".
  void Refuse(const std::string& problem) const;
};
