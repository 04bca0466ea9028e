#include "content/stages/StageViewer.h"

#include <algorithm>
#include <memory>

#include "content/stages/FlipSandbox.h"
#include "content/stages/StageLayouts.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SkyMaterial.h"
#include "host/audio/BKMusic.h"
#include "ingame/BossPuppet.h"
#include "ingame/CameraModel.h"
#include "ingame/CameraVM.h"
#include "masterdata/MasterDataAssets.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

using Shared::Database::Game::SkyBoxType;
using Shared::Database::Game::StageNormalDTO;

std::string& ChosenStage() {
  static std::string name = "FirstHop";
  return name;
}

// Reloads the scene on R; holds the run's models for as long as the scene lives.
class StageViewerDirector : public engine::Behaviour {
 public:
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<CameraModel> camera;

 protected:
  void OnUpdate() override {
    if (engine::Input::GetKeyDown("R"))
      engine::SceneManager::Load(engine::SceneManager::ActiveScene().Name());
  }
};

void SetSky(SkyBoxType type) {
  if (type == SkyBoxType::Night) {
    if (auto sky = engine::ResourceStore::Default().Load<engine::SkyMaterial>(NightSkyPath)) {
      sky->Apply();
      return;
    }
  }
  if (auto* render = engine::Runtime::Get().GetSystem<engine::RenderSystem>())
    render->SetSkyLook(engine::SkyLook::Day);
}

engine::GameObject* Instantiate(const std::string& path) {
  auto prefab = engine::ResourceStore::Default().Load<engine::Prefab>(path);
  if (!prefab) engine::Log::Warning("StageViewer: nothing to show at \"" + path + "\"");
  return prefab ? prefab->Instantiate() : nullptr;
}

void Build() {
  const std::string name = ChosenStage();
  if (name.find('/') != std::string::npos) {  // a layout path such as "Bg/House", on its own
    SetSky(SkyBoxType::Day);
    Instantiate(name);
    return;
  }
  StageNormalDTO record;
  record.StageName = name;
  std::shared_ptr<const StageNormalMasterData> table = MasterDataAssets::StageNormal();
  auto found = std::find_if(table->Values.begin(), table->Values.end(),
                            [&](const StageNormalDTO& s) { return s.StageName == name; });
  if (found != table->Values.end()) {
    record = *found;
  } else {
    engine::Log::Warning("StageViewer: no stage named \"" + name + "\" in the stage table");
  }
  SetSky(record.SkyBoxType);
  engine::GameObject* stage = Instantiate(std::string(StageFolder) + "/" + name);
  if (!record.BgName.empty()) Instantiate(std::string(BgFolder) + "/" + record.BgName);
  engine::GameObject::Create("BKMusic")->AddComponent<BKMusic>();
  if (!stage) return;

  auto* director = engine::GameObject::Create("StageViewer")->AddComponent<StageViewerDirector>();
  if (PlayerViewModel* character = FindStageCharacter(stage)) {
    director->player = std::make_shared<PlayerModel>(record.BgName, 0);
    character->Init(director->player);
  }
  // As in the game, the boss's root (the puppet's grandparent) is hidden when the stage is
  // built and shown when the run plays, which here is at once; the world then holds its bodies
  // in the order the game's does, so a replay plays here as it does in the game.
  if (auto* boss = stage->GetComponentInChildren<BossPuppet>()) {
    engine::GameObject& root = boss->Root(&stage->GetTransform());
    root.SetActive(false);
    root.SetActive(true);
  }
  if (auto* cameras = stage->GetComponentInChildren<CameraVM>()) {
    director->camera = std::make_shared<CameraModel>();
    cameras->Init(director->camera);
    if (director->player) {
      std::weak_ptr<CameraModel> camera = director->camera;
      director->player->IsCountDown()
          .AsObservable()
          .Subscribe([camera](bool countDown) {
            if (auto c = camera.lock()) c->SetCountDown(countDown);
          })
          .AddTo(&director->Owner());
    }
  }
}

}  // namespace

void SetStageViewerStage(const std::string& stageName) {
  ChosenStage() = stageName;
}

void RegisterStageViewer() {
  RegisterStageLayouts();
  engine::SceneManager::Register(StageViewerScene, -1, Build);
}
