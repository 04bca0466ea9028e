/*
 * Registers how the shell's panels and scenes are built; nothing is built until a prefab or scene
 * is asked for. Panels are recipes in the ResourceStore, keyed by path. Each scene builder first
 * calls EnsureShellManagers, then adds its content. The managers are created on first need and the
 * shell's own group is kept across loads, so any scene can be the first one opened.
 */
#include "content/panels/ShellContent.h"

#include "content/panels/DialogPanels.h"
#include "content/panels/LevelPanels.h"
#include "content/panels/LoadingScreens.h"
#include "content/panels/MainPanelRecipe.h"
#include "content/panels/PrivacyScene.h"
#include "content/panels/StagePanels.h"
#include "content/widgets/SelectionRing.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRect.h"
#include "foundation/SettingManager.h"
#include "foundation/WideScreenResize.h"
#include "host/audio/AudioManager.h"
#include "host/audio/BKMusic.h"
#include "masterdata/NewLanguageManager.h"
#include "persistence/SaveDataManager.h"
#include "shell/NavigationFocus.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShowNotBtnView.h"
#include "shell/dialogs/JPrivacyPolicy.h"
#include "shell/scenes/LoadScene.h"
#include "shell/scenes/MenuScene.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/StartScene.h"

namespace panels {

using engine::GameObject;

namespace {

// Panels draw above the scenes' own canvases.
constexpr int PanelCanvasOrder = 10;

// The recipe stored under UIManager::CanvasPath. The sort order is what puts panels over a scene's
// canvas, and WideScreenResize is added as on the privacy canvas.
GameObject* BuildCanvas(engine::Transform* parent) {
  GameObject* canvas = GameObject::Create("UICanvas", parent);
  canvas->AddComponent<engine::Canvas>()->sortOrder = PanelCanvasOrder;
  canvas->AddComponent<engine::CanvasScaler>();  // 1080 x 1920, matching the width
  canvas->AddComponent<engine::UiRect>();
  canvas->AddComponent<WideScreenResize>();
  return canvas;
}

const std::vector<std::string> VoiceLines = {"Voice/Great", "Voice/Awesome", "Voice/NiceJump",
                                             "Voice/Perfect"};

}  // namespace

void RegisterShellPanels() {
  engine::ResourceStore& store = engine::ResourceStore::Default();
  store.RegisterPrefab(UIManager::CanvasPath, BuildCanvas);
  // Each name is joined to UIManager::PanelFolder to form the prefab's key, so it must match the
  // panel name used when asking UIManager for it. A new panel needs a row here.
  const std::pair<const char*, engine::Prefab::Recipe> recipes[] = {
      {"StartPanel", BuildStartPanel},     {"LoadPanel", BuildLoadPanel},
      {"MainPanel", BuildMainPanel},       {"GamePanel", BuildGamePanel},
      {"PausePanel", BuildPausePanel},     {"WinPanel", BuildWinPanel},
      {"LostPanel", BuildLostPanel},       {"NewTutorialPanel", BuildNewTutorialPanel},
      {"ExitPanel", BuildExitPanel},       {"LogoutPanel", BuildLogoutPanel},
      {"SidebarPanel", BuildSidebarPanel}, {"MsgPanel", BuildMsgPanel},
      {"TipsPanel", BuildTipsPanel},       {"LevelPanel", BuildLevelPanel},
      {"UnlockPanel", BuildUnlockPanel},   {"SettingPanel", BuildSettingPanel}};
  for (const auto& [name, recipe] : recipes)
    store.RegisterPrefab(std::string(UIManager::PanelFolder) + name, recipe);
}

namespace {

// The managers every scene of the game runs with, shell or template: the template's audio
// manager, the display settings (applied to the window when they wake), the keyboard and
// game-pad navigation and its ring.
void EnsureEveryScenesManagers() {
  // Each manager is made only if its lookup finds none, so this can run at every scene load
  // without making duplicates.
  if (!AudioManager::I()) {
    GameObject* audio = GameObject::Create("AudioManager");
    auto* manager = audio->AddComponent<AudioManager>();
    // Effects and music get separate child objects, so each has an AudioSource of its own.
    manager->seSource =
        GameObject::Create("Se", &audio->GetTransform())->AddComponent<engine::AudioSource>();
    manager->bgmSource =
        GameObject::Create("Bgm", &audio->GetTransform())->AddComponent<engine::AudioSource>();
  }
  if (!SettingManager::I()) GameObject::Create("SettingManager")->AddComponent<SettingManager>();
  // This one is found by searching for the component, and its object is then kept across loads, so
  // the search succeeds in later scenes.
  if (!GameObject::FindComponent<NavigationFocus>()) {
    GameObject* focus = GameObject::Create("NavigationFocus");
    focus->AddComponent<NavigationFocus>();
    engine::SceneManager::KeepAcrossLoads(focus);
  }
  widgets::SelectionRing::Ensure();
}

}  // namespace

// Safe to call repeatedly. The general managers are checked every time; the shell's own group is
// checked as a whole.
void EnsureShellManagers() {
  EnsureEveryScenesManagers();
  // BKMusic stands for the whole group: once it exists, the language and save managers are taken
  // to exist and the routes to be installed. Anything added below therefore runs just once, with
  // the group's creation.
  if (BKMusic::Instance()) return;
  GameObject* managers = GameObject::Create("ShellManagers");
  auto* music = managers->AddComponent<BKMusic>();
  // BKMusic gets its own source, separate from the one AudioManager uses for music.
  music->bgmSource =
      GameObject::Create("Bgm", &managers->GetTransform())->AddComponent<engine::AudioSource>();
  music->talkVoiceRes = VoiceLines;
  managers->AddComponent<NewLanguageManager>();
  managers->AddComponent<SaveDataManager>();
  // Keeps the object with all three managers and the music source under it, so music and loaded
  // state can outlast a scene change.
  engine::SceneManager::KeepAcrossLoads(managers);
  JPrivacyPolicy::InstallRoutes();
}

// Privacy and Start are registered with an index as well as a name; the rest pass -1 and are
// opened by name. Apart from the privacy scene, each builder just creates an object with the
// scene's component and leaves the rest to it.
void RegisterShellScenes() {
  using engine::SceneManager;
  // The managers come before the content here and in each builder below, so components can rely on
  // them from their first call.
  SceneManager::Register(ShellScenes::Privacy, ShellScenes::PrivacyIndex, [] {
    EnsureShellManagers();
    BuildPrivacyScene();
  });
  SceneManager::Register(ShellScenes::Start, ShellScenes::StartSceneIndex, [] {
    EnsureShellManagers();
    GameObject::Create("StartScene")->AddComponent<StartScene>();
  });
  SceneManager::Register(ShellScenes::Main, -1, [] {
    EnsureShellManagers();
    GameObject::Create("MenuScene")->AddComponent<MenuScene>();
    // The home screen asks the host for its icon ad.
    GameObject::Create("IconAdRequest")->AddComponent<AdShowNotBtnView>();
  });
  SceneManager::Register(ShellScenes::Load, -1, [] {
    EnsureShellManagers();
    GameObject::Create("LoadScene")->AddComponent<LoadScene>();
  });
  SceneManager::Register(ShellScenes::LoadHome, -1, [] {
    EnsureShellManagers();
    GameObject::Create("LoadHomeScene")->AddComponent<LoadHomeScene>();
  });
}

}  // namespace panels
