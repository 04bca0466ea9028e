// One frame of the shell's home screen: the main panel's per-frame energy refill and counters,
// the layout of the whole UI and the build of its draw batch (no GPU), on the real panel
// recipe, with the host answering its pictures empty. Target: at most 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "content/panels/ShellContent.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/transport/ScriptedHost.h"
#include "shell/BrawnManager.h"

namespace {

void BM_MainPanelFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("quorbelin-bench-shell-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::DataDirectory::Set(dir);
  engine::Preferences::Open(dir / "prefs.sqlite");
  {
    engine::Runtime runtime;
    host::ScriptedHost host;
    engine::UiSystem ui;
    ui.SetScreenSize({1080, 1920});
    ui.SetReadsInput(false);
    runtime.AddSystem(&host);
    runtime.AddSystem(&ui);
    ClientIdeSystem::SetTransport(&host);
    host.On("CustomizeImg", [](const std::string& index) {
      return std::vector<host::HostReply>{
          {ClientIdeMessage::ObjectName, "callImgArr", index + "_QVX_"}};
    });
    engine::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
    panels::RegisterShellPanels();
    panels::RegisterShellScenes();
    BrawnManager::Instance().SetBrawns(17);  // the timer shows and counts
    engine::SceneManager::Load("MainScene");
    for (int i = 0; i < 120; ++i) runtime.Frame(1.0 / 60);  // past the pop-ins and fades
    for (auto _ : state) runtime.Frame(1.0 / 60);
    state.counters["quads"] = static_cast<double>(ui.Batch().QuadCount());
    runtime.DestroyAllObjects();
    ClientIdeSystem::SetTransport(nullptr);
  }
  engine::Preferences::Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MainPanelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
