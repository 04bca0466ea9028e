#pragma once
// The main loop and the owner of every object. One Runtime exists at a time (Get()).
//
// Frame order (the game's timing relies on it):
//  1. systems' BeginFrame (poll devices into this frame's input snapshot)
//  2. fixed steps: while the scaled accumulator holds a full step (0.02 s): behaviours'
//     OnFixedStep in creation order, systems' FixedStep (physics step, contact events),
//     routines waiting for the fixed step
//  3. host messages queued since the last frame, in arrival order
//  4. OnStart of every behaviour that has not started yet
//  5. OnUpdate of every active behaviour
//  6. routines and delayed calls that are due; systems' AfterUpdate (tweens)
//  7. OnLateUpdate; systems' LateUpdate (cameras)
//  8. scene loads requested this frame; destroyed objects removed
//  9. systems' Render; then systems' EndFrame
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

class Behaviour;
class Component;
class EngineSystem;
class GameObject;

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  static Runtime& Get();
  static bool Exists();

  // Runs one frame that lasted `realDelta` seconds.
  void Frame(double realDelta);
  // Destroys every object now (disable and destroy handlers run) while the devices still
  // exist; the destructor does the same for what is left.
  void DestroyAllObjects();
  // Tells every active behaviour that the application paused or resumed.
  void NotifyApplicationPause(bool paused);

  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  template <class T>
  T* GetSystem() const {
    for (EngineSystem* s : systems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }

  engine::Clock& GetClock() { return clock_; }
  RoutineScheduler& Routines() { return routines_; }
  // Live objects in creation order.
  const std::vector<GameObject*>& Objects() const { return objectOrder_; }
  size_t ObjectCount() const { return objects_.size(); }
  Scene& ActiveScene() { return *activeScene_; }
  Scene& PersistentScene() { return *persistentScene_; }

  // A request to quit the loop (the app reads it).
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Runs a game hook; an exception that escapes it is logged and the frame goes on (the rest
  // of that hook does not run).
  static void Guarded(const char* hook, const std::function<void()>& call);

  uint64_t AddDelayedCall(Behaviour* owner, std::function<void()> fn, double delay,
                          double interval);
  void CancelDelayedCall(uint64_t id);
  void CancelDelayedCalls(const Behaviour* owner);

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Behaviour;

  struct DelayedCall;

  GameObject* Adopt(std::unique_ptr<GameObject> object);
  void RegisterBehaviour(Behaviour* b);
  void RequestDestroy(GameObject* object);
  void RequestDestroy(Component* component);
  void RemoveDestroyed();
  void DestroyAllIn(Scene* scene);
  void ReplaceActiveScene(const std::string& name, int buildIndex);
  void RunFixedStep();
  void RunStarts();
  void RunDelayedCalls();

  engine::Clock clock_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> objectOrder_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pendingStarts_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  std::vector<EngineSystem*> systems_;
  std::vector<std::unique_ptr<DelayedCall>> delayedCalls_;
  uint64_t nextCallId_ = 1;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  bool quitRequested_ = false;
  bool behavioursDirty_ = false;
};

}  // namespace engine
