#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/AssetLoaders.h"
#include "app/DesktopHost.h"
#include "app/FlipBot.h"
#include "app/HostOverlay.h"
#include "app/InputBridge.h"
#include "app/PlatformSystem.h"
#include "app/ReplayFile.h"
#include "app/RunReport.h"
#include "app/Scenes.h"
#include "app/StageBot.h"
#include "app/StageFrameClock.h"
#include "app/StageTrial.h"
#include "app/StageWatcher.h"
#include "content/ads/NativeAdViews.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/StagePhysics.h"
#include "content/stages/StageViewer.h"
#include "engine/assets/AssetRequestSystem.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FileReader.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/net/PictureDownloader.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TerminationSignals.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiSystem.h"
#include "foundation/SettingManager.h"
#include "host/ClientIde.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/GamepadVibrator.h"
#include "host/VibratorFactory.h"
#include "ingame/RunPacing.h"
#include "ingame/ShowMeSearch.h"
#include "masterdata/DeviceLanguage.h"
#include "masterdata/LanguageManager.h"
#include "shell/ads/NativeAdRoutes.h"
#include "shell/scenes/ShellScenes.h"

namespace {

// Returns the code it is given, so a caller can report and return in one statement. Start uses 2
// for a bad option value and 1 when a device or folder fails.
int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "quorbelin: %s\n", message.c_str());
  return code;
}

}  // namespace

// The devices and systems of a run, in the order they are made (and so torn down in reverse).
struct GameApp::Session {
  std::unique_ptr<engine::Platform> platform;
  std::unique_ptr<engine::Renderer> renderer;
  engine::Runtime runtime;
  std::unique_ptr<InputBridge> bridge;
  engine::InputSystem input;
  std::unique_ptr<PlatformSystem> platformSystem;
  std::unique_ptr<engine::AssetRequestSystem> assetRequests;
  std::unique_ptr<engine::AudioSystem> audio;
  std::unique_ptr<engine::PhysicsSystem> physics;
  std::unique_ptr<engine::RenderSystem> render;
  std::unique_ptr<DesktopHost> desktopHost;
  std::unique_ptr<engine::PictureDownloader> pictures;  // the native ads' pictures
  std::unique_ptr<engine::UiSystem> ui;
  double last = 0;
  int64_t frame = 0;
  bool ended = false;
  StageFrameClock stageClock;  // while a stage runs in real time
  bool stageFrames = false;    // the last step ran on it
};

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

// Covers a run that was started but not finished. Finish then also prints the report if one was
// asked for.
GameApp::~GameApp() {
  if (session_) Finish();
}

int GameApp::Run() {
  engine::TerminationSignals::KeepDefault();
  if (options_.bot && options_.stageOrder) {
    StageBot::Options bot{.seed = options_.seed, .stageOrder = *options_.stageOrder};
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
  engine::TerminationSignals::Catch();
  if (int code = Start(); code != 0) return code;
  while (Step()) {
  }
  return Finish();
}

int GameApp::Start() {
  if (!options_.dataDir.empty()) engine::DataDirectory::Set(options_.dataDir);
  std::string error;
  // A folder that exists but takes no writes (read-only, full) still holds the player's
  // files: the game reads them, plays on with its stores in memory and tells the player.
  if (!engine::DataDirectory::Prepare(&error)) {
    if (!engine::DataDirectory::IsFolder()) return Fail(1, error);
    engine::Log::Warning(error + "; playing with the progress kept in memory only, every file " +
                         "there is left as it is");
  }
  if (!options_.screenshot.empty() && !engine::FileWriter::CanWrite(options_.screenshot, error))
    return Fail(2, "--screenshot " + error);
  std::optional<ReplayStart> replay;
  if (!options_.replayFile.empty()) {
    if (!options_.inputFile.empty()) return Fail(2, "--replay plays its own input: no --input");
    replay = PrepareReplay(options_.replayFile, options_.stageOrder, error);
    if (!replay) return Fail(2, error);
    options_.stageOrder = replay->stageOrder;
    if (options_.scene.empty()) options_.scene = ShellScenes::Game;
    if (!options_.fixedFrameTime) options_.fps = replay->fps;
    RunPacing::nextSeed = replay->seed;
  }

  // Text is drawn from the first frame in a window: fontconfig's start runs meanwhile.
  if (!options_.headless) engine::FontLibrary::FindFacesEarly();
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

  session_ = std::make_unique<Session>();
  Session& s = *session_;
  s.platform = std::move(platform);
  s.renderer = std::move(renderer);
  engine::Runtime& runtime = s.runtime;
  engine::Random::Seed(options_.seed);
  if (!options_.lang.empty()) {
    DeviceLanguage::SetOverride(DeviceLanguage::FromOption(options_.lang));
    // The game has one language: --lang chooses the template texts too (and keeps the choice,
    // as the settings screen would).
    engine::Preferences::SetString(LanguageManager::LanguageKey,
                                   options_.lang == "ja" ? "jp" : options_.lang);
  }
  engine::Input::SetPointerIsMouse(true);
  // On the desktop the game opens in a window until the player chooses full screen.
  if (!engine::Preferences::HasKey(SettingManager::IsFullScreenKey))
    engine::Preferences::SetInt(SettingManager::IsFullScreenKey, 0);

  s.bridge = std::make_unique<InputBridge>(s.platform->ScreenSize().height);
  s.bridge->onQuit = [&runtime] { runtime.RequestQuit(); };
  s.bridge->onPause = [&runtime](bool paused) { runtime.NotifyApplicationPause(paused); };
  s.platform->SetEventSink(s.bridge.get());

  if (!options_.inputFile.empty()) {
    auto script = std::make_unique<engine::ScriptedInput>();
    if (!script->LoadFile(options_.inputFile, error)) {
      session_.reset();
      return Fail(2, error);
    }
    s.input.SetScript(std::move(script));
  }
  if (replay) {
    auto script = std::make_unique<engine::ScriptedInput>();
    script->LoadText(replay->script, options_.replayFile, error);  // checked when it was read
    s.input.SetScript(std::move(script));
  }
  // A configuration named on the command line must be there; the shipped one may be missing.
  if (!options_.hostConfig.empty() && !engine::FileReader::CanRead(options_.hostConfig, error)) {
    session_.reset();
    return Fail(2, "--host-config " + error);
  }

  engine::ResourceStore& store = engine::ResourceStore::Default();
  // Pictures, sprite sheets, materials and fonts load by path from here on; sound clips while
  // the sound system below runs.
  AssetLoaders::Register(store);
  s.platformSystem = std::make_unique<PlatformSystem>(*s.platform);
  s.assetRequests = std::make_unique<engine::AssetRequestSystem>(store);
  s.audio = std::make_unique<engine::AudioSystem>(
      engine::AudioSystem::OpenDevice(options_.headless), store);
  s.physics = std::make_unique<engine::PhysicsSystem>(StagePhysics());
  s.render = std::make_unique<engine::RenderSystem>(s.renderer.get());
  DesktopHostOptions hostOptions;
  hostOptions.assetsRoot = store.Root();
  hostOptions.configPath = options_.hostConfig;
  hostOptions.video = *DesktopHost::ParseVideoAnswer(options_.video);
  s.desktopHost = std::make_unique<DesktopHost>(hostOptions);
  s.pictures = std::make_unique<engine::PictureDownloader>();
  s.ui = std::make_unique<engine::UiSystem>();  // after the input snapshot; draws over the 3D scene
  s.ui->SetFollowsScreen(true);
  if (s.renderer && !s.ui->EnableDrawing(error)) {
    session_.reset();
    return Fail(1, error);
  }
  // Frame order of the devices: platform events, then the input snapshot, then the rest.
  for (engine::EngineSystem* system : std::initializer_list<engine::EngineSystem*>{
           s.platformSystem.get(), &s.input, s.assetRequests.get(), s.desktopHost.get(),
           s.pictures.get(), s.audio.get(), s.physics.get(), s.render.get(), s.ui.get()})
    runtime.AddSystem(system);
  ClientIdeSystem::SetTransport(s.desktopHost.get());
  VibratorFactory::SetMaker([] { return std::make_unique<GamepadVibrator>(); });

  // What the desktop host shows of the native host's views: toasts and ad placeholders.
  HostOverlay* overlay = HostOverlay::Create();
  engine::Ref<HostOverlay> overlayRef(overlay);
  s.desktopHost->SetNoticeSink([overlayRef](const std::string&, const std::string& text) {
    if (overlayRef) overlayRef->ShowToast(text);
  });
  s.desktopHost->SetVideoPrompt(
      [overlayRef](const std::string& tag, std::function<void(bool)> answer) {
        if (overlayRef)
          overlayRef->PlayVideo(tag, std::move(answer));
        else
          answer(false);
      });
  DesktopHost* host = s.desktopHost.get();
  s.desktopHost->SetAdSink(
      [overlayRef, host](const std::string& command, const std::string& parameter) {
        if (!overlayRef) return;
        if (command == ClientIde::Interstitial || command == ClientIde::TestInterstitial) {
          overlayRef->ShowInterstitial(command);
        } else {
          overlayRef->SetBannerAtTop(host->BannerAtTop());
          overlayRef->ShowBanner(command, parameter);
        }
      });

  // The one receiver of host answers lives for the whole run.
  engine::GameObject* receiver = engine::GameObject::Create(ClientIdeMessage::ObjectName);
  NativeAdRoutes::Install(*receiver->AddComponent<ClientIdeMessage>());
  engine::SceneManager::KeepAcrossLoads(receiver);
  NativeAdViews::Create();

  RegisterScenes();
  // "Show me" on a stage without a run to show asks this program's stage bot for one.
  std::error_code ownPath;
  ShowMeSearch::program = std::filesystem::read_symlink("/proc/self/exe", ownPath).string();
  if (options_.watch) StageWatcher::Create();
  RunPacing::frameSeconds = 1.0 / options_.fps;
  if (options_.stageOrder) StartAtStageOrder(*options_.stageOrder);
  if (!options_.stage.empty()) SetStageViewerStage(options_.stage);
  std::string scene = options_.scene.empty() ? FirstScene() : options_.scene;
  if (!engine::SceneManager::Exists(scene)) {
    exitCode_ = Fail(2, "no scene named '" + scene + "'");
    return Finish();
  }
  engine::SceneManager::Load(scene);
  s.last = Now();
  return 0;
}

bool GameApp::Step() {
  if (!session_ || session_->ended) return false;
  Session& s = *session_;
  if (EndOnSignal()) return false;
  if (options_.frames >= 0 && s.frame >= options_.frames) {
    s.ended = true;
    return false;
  }
  double now = Now();
  const double frameTime = 1.0 / options_.fps;
  const bool realTime = (!options_.headless || clock_) && !options_.fixedFrameTime;
  const bool stageFrames = realTime && RunPacing::Lockstep();
  int frames = 1;
  double delta = frameTime;
  if (stageFrames) {
    // A stage runs on fixed frames, as many as real time has passed (StageFrameClock).
    if (!s.stageFrames) s.stageClock.Restart(s.last);
    frames = s.stageClock.Due(now, frameTime);
    while (frames == 0) {
      if (!clock_)
        std::this_thread::sleep_for(
            std::chrono::duration<double>(s.stageClock.WaitSeconds(frameTime)));
      now = Now();
      frames = s.stageClock.Due(now, frameTime);
    }
    // The frame shown is the last one: --frames ends on a drawn frame.
    if (options_.frames >= 0)
      frames = static_cast<int>(std::min<int64_t>(frames, options_.frames - s.frame));
  } else if (realTime && s.frame > 0) {
    // Menus follow real time. The first frame does not: the time since the start is the
    // setting up, and the clock of an input script or a replay counts it as one frame.
    delta = now - s.last;
  }
  s.stageFrames = stageFrames;
  s.last = now;
  for (int i = 0; i < frames; ++i) {
    // Frames that catch up draw nothing: only the one shown costs the drawing.
    s.runtime.Frame(delta, i + 1 == frames);
    ++s.frame;
    if (EndOnSignal()) return false;
    const bool lastFrame = options_.frames >= 0 && s.frame == options_.frames;
    if (lastFrame && !options_.screenshot.empty() &&
        !s.platform->SaveScreenshot(options_.screenshot)) {
      exitCode_ = Fail(1, "could not write the screenshot " + options_.screenshot);
      s.ended = true;
      return false;
    }
    if (s.runtime.QuitRequested()) break;
  }
  s.platform->Present();
  if (s.runtime.QuitRequested() || s.platform->QuitRequested()) s.ended = true;
  return !s.ended;
}

void GameApp::SetClock(std::function<double()> clock) {
  clock_ = std::move(clock);
}

double GameApp::Now() const {
  return clock_ ? clock_() : session_->platform->Now();
}

bool GameApp::EndOnSignal() {
  if (engine::TerminationSignals::Received() == 0) return false;
  // Every store writes through on each change, so what the frames changed is on disk already.
  exitCode_ = engine::TerminationSignals::ExitStatus();
  session_->ended = true;
  return true;
}

// The order is fixed: report, objects, transport, then devices. A second call finds no Session and
// just returns the stored code.
int GameApp::Finish() {
  if (!session_) return exitCode_;
  Session& s = *session_;
  // Captured while the game's objects still exist, and left out after a failure.
  if (options_.report && exitCode_ == 0)
    std::puts(RunReport::Capture(static_cast<uint64_t>(s.frame)).ToJson().c_str());
  s.runtime.DestroyAllObjects();  // while the devices the components talk to still exist
  // Must come before the reset, which destroys the desktop host this pointer refers to.
  ClientIdeSystem::SetTransport(nullptr);
  session_.reset();
  return exitCode_;
}

// The count goes with the Session, so it reads 0 before Start and again after Finish.
int64_t GameApp::Frames() const {
  return session_ ? session_->frame : 0;
}
