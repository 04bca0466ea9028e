#pragma once
// The game's in-game scenes on a real runtime: the physics world the stages run in, the input
// system (events fed by the test), a scripted host recording every command, the stores on
// real files in a temp folder, and the shell's and the in-game layer's content registered as
// the app registers it. The master data is the test's own: stage orders 0..3 play the flip
// sandbox stage (the real character and props) on a plain background, order 3 with a boss.
// Frames hold one physics step (0.02 s), so seconds convert to frames exactly.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/ingame/InGameScenes.h"
#include "content/panels/ShellContent.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/StagePhysics.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/transport/ScriptedHost.h"
#include "ingame/BossPuppet.h"
#include "ingame/InGameSceneVM.h"
#include "ingame/InGameUIVM.h"
#include "masterdata/LocalMasterDataModel.h"
#include "shell/UIManager.h"
#include "tests/ingame/InGameFixture.h"

namespace ingame_test {

inline constexpr const char* TestStage = "FlipSandbox";
inline constexpr const char* TestBackground = "Bg/TestYard";
inline constexpr const char* BossStage = "BossYard";

// A boss that loses its balance when the test says so.
class StandInBoss : public BossPuppet {
 public:
  void Fall() { LoseBalance(); }
};

class GameSceneFixture : public StoresFixture {
 protected:
  GameSceneFixture() {
    engine::Input::Reset();
    runtime.AddSystem(&input);
    runtime.AddSystem(&physics);
    runtime.AddSystem(&host);
    ClientIdeSystem::SetTransport(&host);
    CreateReceiver();
    RegisterContent();
    clearScores = {100, 150, 200, 250};
  }
  ~GameSceneFixture() override {
    runtime.DestroyAllObjects();
    ClientIdeSystem::SetTransport(nullptr);
    runtime.RemoveSystem(&host);
    runtime.RemoveSystem(&physics);
    runtime.RemoveSystem(&input);
    engine::Input::Reset();
  }

  static void RegisterContent() {
    panels::RegisterShellPanels();
    panels::RegisterShellScenes();
    RegisterFlipSandbox();
    ingame_content::RegisterInGameScenes();
    engine::ResourceStore& store = engine::ResourceStore::Default();
    store.RegisterPrefab(TestBackground, [](engine::Transform* parent) {
      return engine::GameObject::Create("TestYard", parent);
    });
    // The flip sandbox with a boss: root (shown and hidden as one) -> rig -> puppet.
    store.RegisterPrefab(std::string("Stage/") + BossStage, [](engine::Transform* parent) {
      engine::GameObject* stage = BuildFlipSandboxStage(parent, JumpStyle::Backflip);
      engine::GameObject* root = engine::GameObject::Create("Boss", &stage->GetTransform());
      engine::GameObject* rig = engine::GameObject::Create("Rig", &root->GetTransform());
      engine::GameObject::Create("Puppet", &rig->GetTransform())->AddComponent<StandInBoss>();
      return stage;
    });
  }

  // The stage table: StageIds 1..4 (orders 0..3) with `clearScores`; `bossOrder` has the boss.
  std::shared_ptr<StageNormalMasterData> Stages() const {
    auto table = std::make_shared<StageNormalMasterData>();
    for (int i = 0; i < 4; ++i) {
      StageNormalDTO s = Stage(clearScores[i], i == bossOrder ? BossStage : TestStage, "TestYard");
      s.StageId = i + 1;
      table->Values.push_back(s);
    }
    return table;
  }
  std::shared_ptr<StageNormalOrderMasterData> Orders() const {
    auto table = std::make_shared<StageNormalOrderMasterData>();
    for (int i = 0; i < 4; ++i) table->Values.push_back(Order(i, i + 1));
    return table;
  }

  // Starts the stores and the test's master data, then loads `scene` with the saved order.
  void Play(int stageOrder, const std::string& scene = "GameScene") {
    StartStores();
    UseTables(Stages());
    Progress().UpdateStageOrder(stageOrder);
    Load(scene);
  }
  void UseTables(std::shared_ptr<const StageNormalMasterData> stages) {
    LocalMasterDataModel* master = LocalMasterDataModel::I();
    if (!master)
      master =
          engine::GameObject::Create("LocalMasterDataModel")->AddComponent<LocalMasterDataModel>();
    master->SetTables(nullptr, std::move(stages), Orders());
  }
  // Every object goes, as when the process ends; the next Play starts like a new process.
  void Restart() {
    runtime.DestroyAllObjects();
    CreateReceiver();
  }
  static void CreateReceiver() {
    engine::GameObject* receiver = engine::GameObject::Create(ClientIdeMessage::ObjectName);
    receiver->AddComponent<ClientIdeMessage>();
    engine::SceneManager::KeepAcrossLoads(receiver);
  }
  void Load(const std::string& scene) {
    engine::SceneManager::Load(scene);
    Frame();
  }

  void Frame() { runtime.Frame(frameSeconds); }
  int Frames(double seconds) const { return static_cast<int>(std::lround(seconds / frameSeconds)); }
  void Run(double seconds) {
    for (int i = 0, n = Frames(seconds); i < n; ++i) Frame();
  }
  // Runs until `done` holds or `seconds` have passed; returns whether it held.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (int i = 0, n = Frames(seconds); i < n; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  void Key(const std::string& name) {
    engine::Input::Feed({.kind = engine::InputEvent::Kind::KeyDown, .name = name});
    Frame();
    engine::Input::Feed({.kind = engine::InputEvent::Kind::KeyUp, .name = name});
    Frame();
  }
  void Pad(int button) {
    engine::Input::Feed(
        {.kind = engine::InputEvent::Kind::PadDown, .name = std::to_string(button)});
    Frame();
    engine::Input::Feed({.kind = engine::InputEvent::Kind::PadUp, .name = std::to_string(button)});
    Frame();
  }

  InGameSceneVM* Run() const { return engine::GameObject::FindComponent<InGameSceneVM>(); }
  InGameSceneModel& Model() const { return *Run()->GetModel(); }
  InGameUIVM* Hud() const { return engine::GameObject::FindComponent<InGameUIVM>(); }
  std::string Scene() const { return engine::SceneManager::ActiveScene().Name(); }
  bool Showing(const char* panel) const {
    const BasePanel* p = UIManager::Instance().Find(panel);
    return p && p->Owner().ActiveInHierarchy();
  }

  std::array<int, 4> clearScores;
  int bossOrder = 3;
  double frameSeconds = engine::Clock::FixedStep;  // s per frame
  engine::PhysicsSystem physics{StagePhysics()};
  engine::InputSystem input;
  host::ScriptedHost host;
};

}  // namespace ingame_test
