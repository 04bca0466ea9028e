#pragma once
// Scenes registered by name and build index, built by a function that creates their objects.
// Loads replace the active scene at the end of the frame (objects kept across loads stay);
// asynchronous loads complete over a few frames and can be awaited by a routine.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class GameObject;

// A pending asynchronous load. Progress goes 0 → 0.9 while loading, 1 when done.
struct SceneLoad {
  std::string sceneName;
  float progress = 0;
  bool isDone = false;
  int framesLeft = 2;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Registers a scene; a negative build index means "by name only".
  static void Register(const std::string& name, int buildIndex, Builder builder);
  static bool Exists(const std::string& name);
  static std::string NameOfIndex(int buildIndex);

  // Replaces the active scene at the end of this frame. Unknown names log and do nothing.
  static void Load(const std::string& name);
  static void Load(int buildIndex);
  static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
  static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);

  static Scene& ActiveScene();
  // Moves a root object (and its children) to the persistent scene.
  static void KeepAcrossLoads(GameObject* object);

  // Called after each scene load with the new scene; returns an id for RemoveLoadedListener.
  static int AddLoadedListener(std::function<void(Scene&)> listener);
  static void RemoveLoadedListener(int id);

  // The frame's step 8: carries out the load requested this frame, if any.
  static void ProcessPendingLoads();
  static void Reset();
};

}  // namespace engine
