/*
 * Keeps a process-wide table of scene builders and a queue of requested loads. Load and LoadAsync
 * only queue a request through Request; ProcessPendingLoads counts the queue down, swaps the
 * active scene, runs the builder and then tells the listeners. Scenes must be registered before
 * they are requested, because the name is checked at request time.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct Entry {
  int buildIndex;
  SceneManager::Builder builder;
};
struct State {
  std::map<std::string, Entry> scenes;
  std::vector<std::shared_ptr<SceneLoad>> pending;
  std::map<int, std::function<void(Scene&)>> listeners;
  int nextListener = 1;
};
State& S() {
  static State s;
  return s;
}
// Queues a load that lets `frames` calls of ProcessPendingLoads pass before it runs; 0 means the
// next call carries it out. Returns null for an unknown name.
std::shared_ptr<SceneLoad> Request(const std::string& name, int frames) {
  if (!SceneManager::Exists(name)) {
    Log::Error("scene '" + name + "' is not registered; the load is ignored");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = name;
  load->framesLeft = frames;
  S().pending.push_back(load);
  return load;
}
}  // namespace

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
  S().scenes[name] = {buildIndex, std::move(builder)};
}

bool SceneManager::Exists(const std::string& name) {
  return S().scenes.count(name) > 0;
}

// A negative index matches nothing, and an empty result means not found. If two scenes share an
// index, the first by name order wins.
std::string SceneManager::NameOfIndex(int buildIndex) {
  for (auto& [name, e] : S().scenes)
    if (e.buildIndex == buildIndex && buildIndex >= 0) return name;
  return {};
}

void SceneManager::Load(const std::string& name) {
  Request(name, 0);
}

void SceneManager::Load(int buildIndex) {
  std::string name = NameOfIndex(buildIndex);
  if (name.empty()) {
    Log::Error("no scene has build index " + std::to_string(buildIndex));
    return;
  }
  Load(name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
  return Request(name, 2);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex) {
  std::string name = NameOfIndex(buildIndex);
  if (name.empty()) {
    Log::Error("no scene has build index " + std::to_string(buildIndex));
    return nullptr;
  }
  return LoadAsync(name);
}

Scene& SceneManager::ActiveScene() {
  return Runtime::Get().ActiveScene();
}

void SceneManager::KeepAcrossLoads(GameObject* object) {
  if (!object) return;
  Transform& t = object->GetTransform();
  if (t.Parent()) {
    Log::Warning("only root objects can be kept across scene loads: '" + object->Name() + "'");
    return;
  }
  if (object->GetScene() == &Runtime::Get().PersistentScene()) return;
  // Detach runs while scene_ still names the old scene, Attach once it names the persistent one.
  object->Detach();
  object->scene_ = &Runtime::Get().PersistentScene();
  object->Attach();
  object->OnHierarchyChanged();
}

int SceneManager::AddLoadedListener(std::function<void(Scene&)> listener) {
  int id = S().nextListener++;
  S().listeners[id] = std::move(listener);
  return id;
}

void SceneManager::RemoveLoadedListener(int id) {
  S().listeners.erase(id);
}

void SceneManager::ProcessPendingLoads() {
  auto pending = S().pending;  // loads requested while building wait for the next frame
  for (auto& load : pending) {
    if (load->framesLeft > 0) {
      --load->framesLeft;
      // With the asynchronous start of 2, progress reads 0.3 after the first call and 0.6 after
      // the second; the third call builds the scene and sets 1.
      load->progress = 0.9f * (1.f - (load->framesLeft + 1) / 3.f);
      continue;
    }
    // Removed before the builder runs, so a builder that throws is not run again next frame.
    S().pending.erase(std::find(S().pending.begin(), S().pending.end(), load));
    const Entry& e = S().scenes.at(load->sceneName);
    Runtime& rt = Runtime::Get();
    rt.ReplaceActiveScene(load->sceneName, e.buildIndex);
    e.builder();
    load->progress = 1;
    load->isDone = true;
    // Iterating a copy lets a listener add or remove listeners; such changes take effect from the
    // next load.
    auto listeners = S().listeners;
    for (auto& [id, fn] : listeners) fn(rt.ActiveScene());
  }
}

void SceneManager::Reset() {
  S().pending.clear();
}

}  // namespace engine
