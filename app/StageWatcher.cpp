#include "app/StageWatcher.h"

#include <optional>
#include <vector>

#include "content/stages/StageLayouts.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Clock.h"
#include "engine/core/FileReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "ingame/InGameSceneVM.h"
#include "ingame/SceneReload.h"

namespace {

// Over every other canvas but the fade.
constexpr int ErrorCanvasOrder = 900;

// The camera's placement, carried over a rebuild of the scene.
std::optional<engine::CameraPose> carried;

// The rebuilt scene's camera starts where the old one was and travels from there to the
// stage's shot, instead of cutting back to the start. Called once the scene is built, before
// its first frame is drawn.
void PlaceCarriedCamera() {
  if (!carried) return;
  if (auto* brain = engine::GameObject::FindComponent<engine::CameraBrain>()) {
    brain->StartFrom(*carried);
  } else if (auto* camera = engine::GameObject::FindComponent<engine::Camera>()) {
    camera->OwnerTransform().SetPosition(carried->position);
    camera->OwnerTransform().SetRotation(carried->rotation);
    camera->SetFieldOfView(carried->fieldOfView);
  }
  carried.reset();
}

// Reads one layout file anew; the layout, or null with the reader's error in `error`.
std::shared_ptr<engine::Prefab> ReadLayout(const std::string& path,
                                           const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!engine::FileReader::Read(file, text, error)) return nullptr;
  std::string logged;
  const int sink = engine::Log::AddSink([&logged](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error && logged.empty()) logged = line;
  });
  auto prefab = engine::LayoutLoader::LayoutFromText(text, path, &engine::ResourceStore::Default(),
                                                     engine::ComponentRegistry::Default());
  engine::Log::RemoveSink(sink);
  if (!prefab) error = file.string() + ":\n" + (logged.empty() ? "does not read" : logged);
  return prefab;
}

}  // namespace

StageWatcher* StageWatcher::Create() {
  engine::GameObject* root = engine::GameObject::Create("StageWatcher");
  engine::SceneManager::KeepAcrossLoads(root);
  root->AddComponent<engine::Canvas>()->sortOrder = ErrorCanvasOrder;
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::UiRect>();
  auto* band =
      engine::GameObject::Create("Error", &root->GetTransform())->AddComponent<engine::UiRect>();
  band->anchorMin = {0, 0};
  band->anchorMax = {1, 0};
  band->pivot = {0.5f, 0};
  band->sizeDelta = {0, 420};
  auto* back = band->Owner().AddComponent<engine::UiImage>();
  back->color = engine::Color{0.55f, 0.05f, 0.08f, 0.88f};
  back->acceptsPointer = false;
  auto* text =
      engine::GameObject::Create("Text", &band->OwnerTransform())->AddComponent<engine::UiRect>();
  text->Stretch();
  text->SetOffsetMin({40, 30});
  text->SetOffsetMax({-40, -30});
  auto* label = text->Owner().AddComponent<engine::UiLabel>();
  label->style.fontSize = 38;
  label->color = engine::Color{1, 1, 1, 1};
  label->style.richText = false;
  band->Owner().SetActive(false);
  auto* watcher = root->AddComponent<StageWatcher>();
  watcher->label_ = label;
  watcher->loaded_ =
      engine::SceneManager::AddLoadedListener([](engine::Scene&) { PlaceCarriedCamera(); });
  return watcher;
}

void StageWatcher::OnDestroy() {
  engine::SceneManager::RemoveLoadedListener(loaded_);
  carried.reset();
}

void StageWatcher::OnUpdate() {
  const double now = engine::Time::RealTime();
  const bool key = engine::Input::GetKeyDown(ReloadKey);
  if (!key && now - lastLook_ < LookSeconds) return;
  lastLook_ = now;
  Look(key);
}

void StageWatcher::Look(bool force) {
  const auto* run = engine::GameObject::FindComponent<InGameSceneVM>();
  if (!run || !run->GetModel()) return;
  const auto& stage = run->GetModel()->Stage();
  engine::ResourceStore& store = engine::ResourceStore::Default();
  const std::vector<std::string> paths = {std::string(StageFolder) + "/" + stage.StageName,
                                          std::string(BgFolder) + "/" + stage.BgName};
  bool changed = force;
  for (const std::string& path : paths) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(store.Root() / (path + ".json"), ec);
    auto [at, added] = seen_.try_emplace(path, time);
    // The layout in play is the last good one until a change reads: a rebuild of the scene
    // (R, a retry) keeps it even while its file is broken.
    if (added)
      if (auto playing = store.Load<engine::Prefab>(path)) store.Register(path, {playing, {}});
    if (!added && at->second != time) changed = true;
    at->second = time;
  }
  if (!changed) return;
  // Forgets the files read so far, so that the props the layouts include are read anew too.
  engine::ResourceStore::Default().Rescan();
  std::vector<std::shared_ptr<engine::Prefab>> layouts;
  for (const std::string& path : paths) {
    std::string error;
    auto layout = ReadLayout(path, store.Root() / (path + ".json"), error);
    if (!layout) {
      ShowError(error + "\n(the last good stage stays; save the file again to retry)");
      return;
    }
    layouts.push_back(std::move(layout));
  }
  for (size_t i = 0; i < paths.size(); ++i)
    engine::ResourceStore::Default().Register(paths[i], {layouts[i], {}});
  if (auto* camera = engine::GameObject::FindComponent<engine::Camera>())
    carried = engine::CameraPose{camera->OwnerTransform().Position(),
                                 camera->OwnerTransform().Rotation(), camera->FieldOfView()};
  ShowError("");
  ++reloads_;
  engine::Log::Info("--watch: " + paths[0] + " and " + paths[1] +
                    " read again; the stage is rebuilt");
  ReloadActiveScene();
}

void StageWatcher::ShowError(const std::string& error) {
  error_ = error;
  if (!label_) return;
  label_->SetText(error);
  label_->OwnerTransform().Parent()->Owner().SetActive(!error.empty());
  if (!error.empty()) engine::Log::Warning("--watch: " + error);
}
