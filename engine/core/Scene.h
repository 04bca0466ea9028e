#pragma once
// A loaded scene: its name, build index and root objects. One scene is active at a time;
// objects kept across loads live in the persistent scene.
#include <string>
#include <vector>

namespace engine {

class Transform;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  const std::vector<Transform*>& Roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Runtime;
  std::string name_;
  int buildIndex_;
  std::vector<Transform*> roots_;
};

}  // namespace engine
