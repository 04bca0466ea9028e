#include "app/GameApp.h"

#include <charconv>
#include <cstdio>

#include "app/AssetLoaders.h"
#include "app/DesktopHost.h"
#include "app/FlipBot.h"
#include "app/HostOverlay.h"
#include "app/InputBridge.h"
#include "app/PlatformSystem.h"
#include "app/RunReport.h"
#include "app/Scenes.h"
#include "app/StageBot.h"
#include "app/StageTrial.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/StagePhysics.h"
#include "content/stages/StageViewer.h"
#include "engine/assets/AssetRequestSystem.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "host/ClientIde.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/GamepadVibrator.h"
#include "host/VibratorFactory.h"
#include "masterdata/DeviceLanguage.h"
#include "masterdata/LanguageManager.h"
#include "persistence/SaveDataManager.h"

namespace {

bool ParseStageOrder(const std::string& text, int& order) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), order);
  return ec == std::errc{} && end == text.data() + text.size() &&
         order >= SaveDataManager::MinStageOrder && order <= SaveDataManager::MaxStageOrder;
}

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "quorbelin: %s\n", message.c_str());
  return code;
}

}  // namespace

int GameApp::Run() {
  if (options_.bot && !options_.stageOrder.empty()) {
    int order = 0;
    if (!ParseStageOrder(options_.stageOrder, order))
      return Fail(2, "--stage-order takes a whole number 0..41");
    StageBot::Options bot{.seed = options_.seed, .stageOrder = order};
    bot.trials = options_.trials.value_or(bot.trials);
    std::puts(StageBot::ToJson(StageBot::Search(bot)).c_str());
    return 0;
  }
  if (options_.bot) {
    FlipBot::Options bot{.seed = options_.seed};
    bot.trials = options_.trials.value_or(bot.trials);
    if (options_.scene == GainerSandboxScene) bot.style = JumpStyle::Gainer;
    std::puts(FlipBot::ToJson(FlipBot::Search(bot)).c_str());
    return 0;
  }
  if (!options_.dataDir.empty()) engine::DataDirectory::Set(options_.dataDir);
  std::string error;
  if (!engine::DataDirectory::Prepare(&error)) return Fail(1, error);

  engine::PlatformSettings settings;
  settings.headless = options_.headless;
  settings.size = {options_.width, options_.height};
  settings.headlessFrameSeconds = 1.f / options_.fps;
  if (options_.safeArea) {
    auto area = engine::ParsePixelRect(*options_.safeArea);
    if (!area) return Fail(2, "--safe-area takes X,Y,W,H in whole pixels");
    settings.safeArea = *area;
  }
  std::unique_ptr<engine::Platform> platform = engine::Platform::Create(settings, error);
  if (!platform) return Fail(1, error);

  std::unique_ptr<engine::Renderer> renderer;
  if (platform->HasGraphics()) {
    renderer = engine::Renderer::Create(error);
    if (!renderer) return Fail(1, error);
  }

  engine::Runtime runtime;
  engine::Random::Seed(options_.seed);
  if (!options_.lang.empty()) {
    DeviceLanguage::SetOverride(DeviceLanguage::FromOption(options_.lang));
    // The template texts exist in Japanese and English: --lang ja and en choose them too (and
    // keep the choice, as the settings screen would); zh leaves the stored one.
    if (options_.lang != "zh")
      engine::Preferences::SetString(LanguageManager::LanguageKey,
                                     options_.lang == "ja" ? "jp" : "en");
  }
  engine::Input::SetPointerIsMouse(true);

  InputBridge bridge(platform->ScreenSize().height);
  bridge.onQuit = [&] { runtime.RequestQuit(); };
  bridge.onPause = [&](bool paused) { runtime.NotifyApplicationPause(paused); };
  platform->SetEventSink(&bridge);

  engine::InputSystem input;
  if (!options_.inputFile.empty()) {
    auto script = std::make_unique<engine::ScriptedInput>();
    if (!script->LoadFile(options_.inputFile, error)) return Fail(2, error);
    input.SetScript(std::move(script));
  }

  engine::ResourceStore& store = engine::ResourceStore::Default();
  // Pictures, sprite sheets, materials and fonts load by path from here on; sound clips while
  // the sound system below runs.
  AssetLoaders::Register(store);
  PlatformSystem platformSystem(*platform);
  engine::AssetRequestSystem assetRequests(store);
  engine::AudioSystem audio(engine::AudioSystem::OpenDevice(options_.headless), store);
  engine::PhysicsSystem physics(StagePhysics());
  engine::RenderSystem render(renderer.get());
  DesktopHostOptions hostOptions;
  hostOptions.assetsRoot = store.Root();
  hostOptions.configPath = options_.hostConfig;
  hostOptions.video = *DesktopHost::ParseVideoAnswer(options_.video);
  DesktopHost desktopHost(hostOptions);
  engine::UiSystem ui;  // after the input snapshot; draws over the 3D scene
  ui.SetFollowsScreen(true);
  if (renderer && !ui.EnableDrawing(error)) return Fail(1, error);
  // Frame order of the devices: platform events, then the input snapshot, then the rest.
  for (engine::EngineSystem* s : std::initializer_list<engine::EngineSystem*>{
           &platformSystem, &input, &assetRequests, &desktopHost, &audio, &physics, &render, &ui})
    runtime.AddSystem(s);
  ClientIdeSystem::SetTransport(&desktopHost);
  VibratorFactory::SetMaker([] { return std::make_unique<GamepadVibrator>(); });

  // What the desktop host shows of the native host's views: toasts and ad placeholders.
  HostOverlay* overlay = HostOverlay::Create();
  engine::Ref<HostOverlay> overlayRef(overlay);
  desktopHost.SetNoticeSink([overlayRef](const std::string&, const std::string& text) {
    if (overlayRef) overlayRef->ShowToast(text);
  });
  desktopHost.SetAdSink([overlayRef](const std::string& command, const std::string& parameter) {
    if (!overlayRef) return;
    if (command == ClientIde::Interstitial || command == ClientIde::TestInterstitial)
      overlayRef->ShowInterstitial(command);
    else
      overlayRef->ShowBanner(command, parameter);
  });

  // The one receiver of host answers lives for the whole run.
  engine::GameObject* receiver = engine::GameObject::Create(ClientIdeMessage::ObjectName);
  receiver->AddComponent<ClientIdeMessage>();
  engine::SceneManager::KeepAcrossLoads(receiver);

  RegisterScenes();
  if (!options_.stageOrder.empty()) {
    int order = 0;
    if (!ParseStageOrder(options_.stageOrder, order))
      return Fail(2, "--stage-order takes a whole number 0..41");
    StartAtStageOrder(order);
  }
  if (!options_.stage.empty()) SetStageViewerStage(options_.stage);
  std::string scene = options_.scene.empty() ? FirstScene() : options_.scene;
  if (!engine::SceneManager::Exists(scene)) return Fail(2, "no scene named '" + scene + "'");
  engine::SceneManager::Load(scene);

  double last = platform->Now();
  int64_t frame = 0;
  for (; options_.frames < 0 || frame < options_.frames; ++frame) {
    double now = platform->Now();
    double delta = options_.headless || options_.fixedFrameTime ? 1.0 / options_.fps : now - last;
    last = now;
    runtime.Frame(delta);
    bool lastFrame = options_.frames >= 0 && frame + 1 == options_.frames;
    if (lastFrame && !options_.screenshot.empty() && !platform->SaveScreenshot(options_.screenshot))
      return Fail(1, "could not write the screenshot " + options_.screenshot);
    platform->Present();
    if (runtime.QuitRequested() || platform->QuitRequested()) {
      ++frame;
      break;
    }
  }
  if (options_.report) std::puts(RunReport::Capture(static_cast<uint64_t>(frame)).ToJson().c_str());
  runtime.DestroyAllObjects();  // while the devices the components talk to still exist
  ClientIdeSystem::SetTransport(nullptr);
  return 0;
}
