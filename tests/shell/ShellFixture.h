#pragma once
// One small world for the shell's tests: a real Runtime with the UI system, the real preference
// store in a temp folder, the scripted host as the transport with the receiver, the real panel
// recipes and shell scenes, and a stand-in game scene whose "Scripts" object carries a fixed
// in-game HUD score (the in-game layer's view-model is not the shell's).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "content/panels/ShellContent.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "foundation/GameTimeScale.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/transport/ScriptedHost.h"
#include "masterdata/NewLanguageManager.h"
#include "shell/BrawnManager.h"
#include "shell/panels/IInGameUI.h"
#include "shell/scenes/GameScene.h"

namespace shelltest {

constexpr double Frame = 1.0 / 60.0;

// What the in-game HUD would report: a run's score against the clear score.
class StandInUI : public engine::Behaviour, public IInGameUI {
 public:
  int score = 0;
  int clear = 0;
  int GetScore() const override { return score; }
  int GetClearScore() const override { return clear; }
};

class ShellTest : public ::testing::Test {
 public:  // the table-driven tests reach these through a reference
  ShellTest() {
    static std::atomic<int> counter{0};
    dir = std::filesystem::temp_directory_path() /
          ("quorbelin-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::DataDirectory::Set(dir);
    engine::Preferences::Open(dir / engine::Preferences::FileName);
    engine::MessageQueue::Clear();
    engine::SceneManager::Reset();
    ui.SetScreenSize({1080, 1920});
    ui.SetReadsInput(false);
    runtime.AddSystem(&host);
    runtime.AddSystem(&ui);
    ClientIdeSystem::SetTransport(&host);
    engine::GameObject* receiver = engine::GameObject::Create(ClientIdeMessage::ObjectName);
    receiver->AddComponent<ClientIdeMessage>();
    engine::SceneManager::KeepAcrossLoads(receiver);
    NewLanguageManager::mLanguage = Language::English;
    panels::RegisterShellPanels();
    panels::RegisterShellScenes();
    engine::SceneManager::Register("GameScene", -1, [this] {
      panels::EnsureShellManagers();
      auto* stand = engine::GameObject::Create(IInGameUI::ScriptsObject)->AddComponent<StandInUI>();
      stand->score = runScore;
      stand->clear = clearScore;
      engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
    });
    logSink = engine::Log::AddSink(
        [this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    // The first run is over unless a test says otherwise.
    engine::Preferences::SetInt(BrawnManager::FirstRunPPName, 1);
    BrawnManager& wallet = BrawnManager::Instance();
    wallet.SetCoins(0);
    wallet.SetBrawns(BrawnManager::BrawnsMax);
    wallet.SetLevels(1);
    wallet.tempLevelId = 1;
  }
  ~ShellTest() override {
    engine::Log::RemoveSink(logSink);
    runtime.DestroyAllObjects();
    ClientIdeSystem::SetTransport(nullptr);
    GameTimeScale::ReleaseAll();
    engine::Preferences::Close();
    engine::DataDirectory::Set({});
    std::filesystem::remove_all(dir);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(Frame);
  }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / Frame + 0.5)); }
  // Loads `scene` now and runs the frame that builds it and starts its scripts.
  void Enter(const std::string& scene) {
    engine::SceneManager::Load(scene);
    RunFrames(2);
  }
  std::string ActiveScene() { return runtime.ActiveScene().Name(); }
  bool Logged(const std::string& part) const {
    for (const std::string& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // Every picture request is answered at once without a picture.
  void AnswerPicturesEmpty() {
    host.On("CustomizeImg", [](const std::string& index) {
      return std::vector<host::HostReply>{
          {ClientIdeMessage::ObjectName, "callImgArr", index + "_QVX_"}};
    });
  }
  void AnswerChannel(const std::string& json) {
    host.On("onChannelInfo", host::HostReply{ClientIdeMessage::ObjectName, "callChannel", json});
  }

  std::filesystem::path dir;
  engine::Runtime runtime;
  host::ScriptedHost host;
  engine::UiSystem ui;
  std::vector<std::string> log;
  int logSink = 0;
  int runScore = 120;
  int clearScore = 100;
};

}  // namespace shelltest
