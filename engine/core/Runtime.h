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
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

class Behaviour;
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

  // Runs one frame that lasted `realDelta` seconds. `draw` false: the systems draw nothing this
  // frame (Drawing()), all else runs as usual, as it does without a renderer; for frames that
  // catch up with real time before the one that is shown.
  void Frame(double realDelta, bool draw = true);
  bool Drawing() const { return drawing_; }
  // Destroys every object now (disable and destroy handlers run) while the devices still
  // exist; the destructor does the same for what is left.
  void DestroyAllObjects();
  // Tells every active behaviour that the application paused or resumed.
  void NotifyApplicationPause(bool paused);

  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  // The first added system of type T (or derived from it); null when none. The answer is
  // cached until systems are added or removed.
  template <class T>
  T* GetSystem() const {
    SystemSlot& slot = Slot(systemSlots_, SlotOf<T>());
    if (slot.version != systemsVersion_) {
      slot.system = nullptr;
      for (EngineSystem* s : systems_)
        if (auto* t = dynamic_cast<T*>(s)) {
          slot.system = t;
          break;
        }
      slot.version = systemsVersion_;
    }
    return static_cast<T*>(slot.system);
  }

  // Bumped whenever what component look-ups answer may change: a component added, enabled
  // or disabled, an object activated or deactivated, reparented or reordered among its
  // siblings, a destruction requested or carried out. Caches of look-ups compare it.
  uint64_t StructureVersion() const { return structureVersion_; }
  // The active-and-enabled components of type T (or derived from it) on active objects, in
  // object creation order and then component order; none whose destruction was requested.
  // Cached until the structure changes, so a frame without changes finds them without a
  // type look-up.
  template <class T>
  ComponentList<T> Live() {
    ListSlot& slot = Slot(listSlots_, SlotOf<T>());
    if (!slot.items || slot.version != structureVersion_) {
      auto items = std::make_shared<std::vector<T*>>();
      ForEachLiveComponent([&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) items->push_back(t);
      });
      slot.items = std::move(items);
      slot.version = structureVersion_;
    }
    return ComponentList<T>(std::static_pointer_cast<const std::vector<T*>>(slot.items));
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
  // of that hook does not run). A template, so a per-frame hook call wraps nothing.
  template <class Call>
  static void Guarded(const char* hook, Call&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      LogEscaped(hook, e.what());
    } catch (...) {
      LogEscaped(hook, nullptr);
    }
  }

  uint64_t AddDelayedCall(Behaviour* owner, std::function<void()> fn, double delay,
                          double interval);
  void CancelDelayedCall(uint64_t id);
  void CancelDelayedCalls(const Behaviour* owner);

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Behaviour;
  friend class Transform;

  struct DelayedCall;
  struct SystemSlot {
    uint64_t version = UINT64_MAX;
    EngineSystem* system = nullptr;
  };
  struct ListSlot {
    uint64_t version = UINT64_MAX;
    std::shared_ptr<const void> items;
  };
  // Logs an exception that escaped `hook` (what: its message, null when unknown).
  static void LogEscaped(const char* hook, const char* what);
  // One small index per type asked for, shared by every Runtime of the process.
  static size_t NextSlot();
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  template <class S>
  static S& Slot(std::vector<S>& slots, size_t index) {
    if (index >= slots.size()) slots.resize(index + 1);
    return slots[index];
  }
  void ForEachLiveComponent(const std::function<void(Component*)>& visit) const;
  void BumpStructure() { ++structureVersion_; }
  // Calls hook(args...) on every system added when the pass began (a system added by a hook
  // waits for the next pass).
  template <class... Args>
  void ForEachSystem(void (EngineSystem::*hook)(Args...), Args... args);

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
  std::vector<EngineSystem*> systemsInPass_;  // reused, so a pass does not allocate
  uint64_t systemsVersion_ = 0;
  uint64_t structureVersion_ = 0;
  mutable std::vector<SystemSlot> systemSlots_;
  std::vector<ListSlot> listSlots_;
  std::vector<std::unique_ptr<DelayedCall>> delayedCalls_;
  uint64_t nextCallId_ = 1;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  bool quitRequested_ = false;
  bool drawing_ = true;
  bool behavioursDirty_ = false;
};

}  // namespace engine
