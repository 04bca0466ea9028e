#include "content/ingame/InGameScenes.h"

#include "content/ingame/HomeScreens.h"
#include "content/ingame/InGameHud.h"
#include "content/ingame/TemplatePanels.h"
#include "content/panels/PanelKit.h"
#include "content/panels/ShellContent.h"
#include "content/stages/StageLayouts.h"
#include "content/widgets/Widgets.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSprite.h"
#include "foundation/SafeAreaBounds.h"
#include "foundation/SceneTransitionManager.h"
#include "foundation/WideScreenResize.h"
#include "ingame/ClearPanel.h"
#include "ingame/InGameSceneVM.h"
#include "ingame/InGameUIVM.h"
#include "ingame/PopupManager.h"
#include "ingame/ResultPanel.h"
#include "ingame/TemplateText.h"
#include "ingame/TutorialPanel.h"
#include "masterdata/LanguageManager.h"
#include "masterdata/LocalMasterDataModel.h"
#include "persistence/SaveDataManager.h"
#include "shell/UIManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/NewTutorialPanel.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/WinPanel.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/LoadingSceneVM.h"
#include "shell/scenes/ShellScenes.h"

namespace ingame_content {

using engine::GameObject;
using engine::UiRect;

namespace {

// The template HUD draws under the shell's panels (order 10), the template screens over them
// (a result or the clear card covers the shell's HUD) and under the fade (1000).
constexpr int HudCanvasOrder = 0;
constexpr int ScreensCanvasOrder = 20;

struct TemplateCanvas {
  engine::Transform* canvas;    // full screen: dims and panels
  engine::Transform* safeArea;  // the HUD, kept inside the safe area
};

TemplateCanvas BuildCanvas(const char* name, int sortOrder) {
  GameObject* root = GameObject::Create(name);
  root->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
  root->AddComponent<engine::CanvasScaler>();  // 1080 x 1920, matching the width
  root->AddComponent<UiRect>();
  root->AddComponent<WideScreenResize>();
  UiRect* safe = widgets::Fill(&root->GetTransform(), "SafeArea");
  safe->Owner().AddComponent<SafeAreaBounds>()->target = safe;
  return {&root->GetTransform(), &safe->OwnerTransform()};
}

void BuildCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->GetTransform().SetPosition({7, 1.6f, 0});
  camera->AddComponent<engine::Camera>()->SetFieldOfView(45);
  camera->AddComponent<engine::CameraBrain>();
}

// A stage or background that brings its own light keeps it; otherwise the default sun.
void EnsureSun() {
  if (GameObject::FindComponent<engine::DirectionalLight>()) return;
  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({50, -60, 0});
  sun->AddComponent<engine::DirectionalLight>();
}

}  // namespace

void BuildRunScene(const RunOptions& options) {
  panels::EnsureShellManagers();
  EnsureTemplateManagers();
  BuildCamera();
  const TemplateCanvas hud = BuildCanvas("InGameHud", HudCanvasOrder);
  engine::Transform* screens = BuildCanvas(ScreensCanvas, ScreensCanvasOrder).canvas;

  GameObject* scripts = GameObject::Create(IInGameUI::ScriptsObject);
  scripts->SetActive(false);  // wakes once every reference is set, as a loaded scene would
  auto* ui = scripts->AddComponent<InGameUIVM>();
  BuildInGameHud(hud.safeArea, *ui, {.stageInfo = !options.shellGame});
  ui->_resultPanel = BuildResultPanel(screens);
  ui->_clearPanel = BuildClearPanel(screens);
  ui->_tutorialPanel = BuildTutorialPanel(screens);
  auto* popups = scripts->AddComponent<PopupManager>();
  popups->SetDontDestroy(false);  // its popups live in this scene
  BuildPopups(screens, *popups);

  auto* run = scripts->AddComponent<InGameSceneVM>();
  run->UI = ui;
  LocalMasterDataModel* master = LocalMasterDataModel::I();
  run->_stageNormalMasterData = master->StageNormal();
  run->_stageNormalOrderMasterData = master->StageNormalOrder();
  run->leaveOnBrokenStage = options.leaveOnBrokenStage;
  if (options.shellGame) GameObject::Create("GameScene")->AddComponent<GameScene>();
  scripts->SetActive(true);
  EnsureSun();
}

namespace {

// The shell's stage panels live on the persistent canvas: a run left for the template home
// (Escape, the clear card) takes them away, as the shell's loading scenes do.
void HideShellStagePanels() {
  UIManager& ui = UIManager::Instance();
  for (const char* panel : {GamePanel::PanelName, PausePanel::PanelName, WinPanel::PanelName,
                            LostPanel::PanelName, NewTutorialPanel::PanelName})
    ui.HidePanel(panel);
}

// The template home screen over the day sky: its menu and settings screens (HomeScreens).
void BuildHome() {
  panels::EnsureShellManagers();
  EnsureTemplateManagers();
  HideShellStagePanels();
  const TemplateCanvas canvas = BuildCanvas("HomeCanvas", HudCanvasOrder);
  UiRect* sky = widgets::Fill(canvas.canvas, "Sky");
  widgets::SkyImage(sky)->acceptsPointer = false;
  sky->OwnerTransform().SetSiblingIndex(0);
  BuildHomeScreens(canvas.canvas, canvas.safeArea);
}

void BuildLoading() {
  panels::EnsureShellManagers();
  EnsureTemplateManagers();
  GameObject::Create("LoadingSceneVM")->AddComponent<LoadingSceneVM>();
}

}  // namespace

void EnsureTemplateManagers() {
  // Each is a persistent scene singleton: it keeps itself across scene loads when it wakes.
  LanguageManager* language = LanguageManager::I();
  if (!language) language = GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  // The texts are read once per process, in the stored language, whichever scene comes first.
  if (!language->HasTexts()) language->SetLanguage(language->CurrentLanguage());
  if (!LocalMasterDataModel::I())
    GameObject::Create("LocalMasterDataModel")->AddComponent<LocalMasterDataModel>();
  if (!SceneTransitionManager::I()) SceneTransitionManager::Create();
}

void RegisterInGameScenes() {
  using engine::SceneManager;
  SceneManager::Register(ShellScenes::Game, -1, [] {
    BuildRunScene({.shellGame = true, .leaveOnBrokenStage = ShellScenes::LoadHome});
  });
  SceneManager::Register(ShellScenes::InGame, -1, [] {
    BuildRunScene({.shellGame = false, .leaveOnBrokenStage = ShellScenes::Home});
  });
  SceneManager::Register(ShellScenes::Home, -1, BuildHome);
  SceneManager::Register(ShellScenes::Loading, -1, BuildLoading);
}

void LoadGameSceneAt(int order) {
  panels::RegisterShellPanels();
  engine::RenderAssetLoaders::Register(engine::ResourceStore::Default(),
                                       &engine::UiSprite::CutSheet);
  RegisterStageLayouts();
  RegisterInGameScenes();
  panels::EnsureShellManagers();
  SaveDataManager::I()->UpdateStageOrder(order);
  engine::SceneManager::Load(ShellScenes::Game);
}

}  // namespace ingame_content
