/*
 * Builds the warning line of a gimmick that cannot work, with the path that locates its object.
 */
#include "ingame/gimmicks/GimmickBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

std::string GimmickBehaviour::PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  // Each ancestor goes in front, so a Door under Hall under Stage gives "Stage/Hall/Door".
  for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
    path = t->Owner().Name() + "/" + path;
  return path;
}

void GimmickBehaviour::Refuse(const std::string& problem) const {
  const std::string where = source.empty() ? "" : source + ": ";
  engine::Log::Warning(where + TypeName() + " on \"" + PathOf(Owner()) + "\" " + problem);
}
