/*
 * Runs one play of a stage, from the saved stage order to the result panel. OnWake looks up the
 * records, makes the model and calls Init, which builds the stage and then starts play or shows
 * the tutorial first. Bind turns the player's finish, goal and countdown into model calls, and the
 * model's state comes back through OnState, which wakes the boss or opens the result. A broken
 * stage ends in LeaveBrokenStage, which clears _stageBuilt so that OnWake stops there.
 */
#include "ingame/InGameSceneVM.h"

#include <cmath>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/rx/Streams.h"
#include "engine/scene/SkyMaterial.h"
#include "foundation/GameTimeScale.h"
#include "foundation/SceneTransitionManager.h"
#include "ingame/BossPuppet.h"
#include "ingame/CameraVM.h"
#include "ingame/ClearPanel.h"
#include "ingame/InGameSound.h"
#include "ingame/InGameUIVM.h"
#include "ingame/RunGhost.h"
#include "ingame/RunPacing.h"
#include "ingame/RunRecorder.h"
#include "ingame/SceneReload.h"
#include "ingame/ShowMePlayer.h"
#include "ingame/ShowMeSearch.h"
#include "ingame/TimingPrompt.h"
#include "persistence/BestRunStore.h"
#include "persistence/SaveDataManager.h"
#include "player/PlayerViewModel.h"
#include "shell/UIManager.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/StageFlow.h"
#include "shell/panels/WinPanel.h"
#include "shell/scenes/ShellScenes.h"

namespace {

// Cuts toward zero as the model does for the stored score: 59.9 shows as 59, so a run just short
// of a clear score of 60 does not show 60.
int Truncated(float score) {
  return static_cast<int>(std::trunc(score));
}

// When the fade does not take the request, the scene is loaded directly, so the change still
// happens.
void TransitionTo(const std::string& scene) {
  if (!SceneTransitionManager::FadeTo(scene)) engine::SceneManager::Load(scene);
}

bool AnyButtonDown(std::initializer_list<const char*> buttons) {
  for (const char* button : buttons)
    if (engine::Input::GetButtonDown(button)) return true;
  return false;
}

}  // namespace

int InGameSceneVM::NowStageOrder() const {
  SaveDataManager* progress = SaveDataManager::I();
  return progress ? progress->GetStageOrder() : 0;
}

void InGameSceneVM::SetNowStageOrder(int order) {
  if (SaveDataManager* progress = SaveDataManager::I()) progress->UpdateStageOrder(order);
}

// The result points into the master data table. InGameSceneModel copies the record, so the pointer
// is needed only during OnWake. With duplicate ids the first record wins.
const InGameSceneVM::StageNormalOrderDTO* InGameSceneVM::FindOrder(int orderId) const {
  if (!_stageNormalOrderMasterData) return nullptr;
  for (const StageNormalOrderDTO& order : _stageNormalOrderMasterData->Values)
    if (order.OrderId == orderId) return &order;
  return nullptr;
}

const InGameSceneVM::StageNormalDTO* InGameSceneVM::FindStage(int stageId) const {
  if (!_stageNormalMasterData) return nullptr;
  for (const StageNormalDTO& stage : _stageNormalMasterData->Values)
    if (stage.StageId == stageId) return &stage;
  return nullptr;
}

void InGameSceneVM::OnWake() {
  RunPacing::StartRun();
  _showMe = ShowMe::TakeRequest();
  // Seeded before the stage is built, so draws from engine::Random during building follow the seed
  // too. A demonstration's own seed goes before nextSeed.
  if (_showMe)
    engine::Random::Seed(_showMe->seed);
  else if (RunPacing::nextSeed)
    engine::Random::Seed(*RunPacing::nextSeed);
  // Cleared even when the demonstration's seed was used, so nextSeed cannot leak into a later run.
  RunPacing::nextSeed.reset();
  const int saved = NowStageOrder();
  const StageNormalOrderDTO* order = FindOrder(saved);
  if (!order) {
    engine::Log::Warning("stage order " + std::to_string(saved) +
                         " has no record in the stage order table; playing order 0");
    // The fallback applies to this run only: the saved order is not rewritten here.
    order = FindOrder(0);
  }
  const StageNormalDTO* stage = order ? FindStage(order->StageId) : nullptr;
  if (!stage) {
    LeaveBrokenStage(order ? "the stage table has no stage " + std::to_string(order->StageId)
                           : "the stage order table has no order 0");
    return;
  }
  auto model = std::make_shared<InGameSceneModel>(*order, *stage);
  // Must come before Init, which may already set the run playing.
  if (_showMe) model->SetCountsNothing();
  Init(model);
  // Init returns normally even when BuildStage gave up, so the flag is what tells the two apart;
  // the lines below need the built stage.
  if (!_stageBuilt) return;
  if (_camera) _camera->Init(model->Camera());
  if (UI) {
    UI->HasBoss = _boss != nullptr;
    UI->Init(model->UI());
  }
  StartReplays();
}

void InGameSceneVM::StartReplays() {
  engine::GameObject* replays = engine::GameObject::Create("Replays");
  replays->AddComponent<RunRecorder>()->Init(_prop, _player.Get(), !_showMe);
  const std::string& stage = _prop->Stage().StageName;
  if (_showMe) {
    replays->AddComponent<ShowMePlayer>()->Init(*_showMe, _prop, _player.Get(), UI.Get());
    return;
  }
  // A ghost needs a stage whose stored score reaches the clear score, a character and a stored
  // best run. One whose Init returns false is destroyed again.
  if (_prop->IsClear() && _player)
    if (std::optional<BestRun> best = BestRunStore().Load(stage))
      if (auto* ghost = replays->AddComponent<RunGhost>();
          !ghost->Init(*_player, std::move(best->poses)))
        engine::GameObject::Destroy(ghost);
}

// Sets what the lose card's offer does, so it has to run before ShowResultPanel. A stored run
// plays directly; otherwise a search is started on request; with no search available showMe is
// null. The failed run's score, pose and boss fall are copied into the ShowMeRun, so they do not
// depend on this model living on.
void InGameSceneVM::OfferShowMe() {
  if (!UI || !_prop->Counts()) return;
  const std::string& stage = _prop->Stage().StageName;
  ShowMeRun failed;
  failed.failedScore = Truncated(_prop->Player()->Score().Value());
  failed.poseHeld = _prop->Player()->IsCheckPose().Value();
  failed.bossFell = _prop->IsBossLoseBalance().Value();
  // Reset first, so that a search from an earlier offer does not remain when a stored run is found
  // or searching is unavailable.
  UI->showMeSearch = nullptr;
  if (std::optional<ShowMeRun> run = ShowMe::Find(stage)) {
    run->failedScore = failed.failedScore;
    run->poseHeld = failed.poseHeld;
    run->bossFell = failed.bossFell;
    UI->showMe = [run = std::move(*run)] { ShowMe::Play(run); };
    return;
  }
  if (!ShowMeSearch::Available()) {
    UI->showMe = nullptr;
    return;
  }
  // No run to show yet: the stage bot looks for one when the player asks.
  ShowMeSearch* search = Owner().GetComponent<ShowMeSearch>();
  if (!search) search = Owner().AddComponent<ShowMeSearch>();
  search->Init(stage, _prop->StageOrder().OrderId, std::move(failed));
  UI->showMeSearch = search;
  // Held as a Ref and tested when called, so a press after the search component is gone does
  // nothing.
  UI->showMe = [search = engine::Ref<ShowMeSearch>(search)] {
    if (search) search->Start();
  };
}

void InGameSceneVM::Init(std::shared_ptr<InGameSceneModel> prop) {
  // The base Init comes first because BuildStage reads the stage record through _prop. BuildStage
  // in turn must come before SetPlaying, since it switches the boss off and Playing switches it
  // on.
  VM::Init(std::move(prop));
  if (!BuildStage()) return;
  // From the first frame of the run: the character may squat before play starts. A
  // demonstration teaches with its own marks, so the prompts stay silent there.
  if (UI && UI->_timingPrompt && !_showMe && _prop->StageOrder().OrderId <= LastTimingPromptOrder)
    UI->_timingPrompt->Follow(_player.Get());
  // The tutorial is for a player on order 0 with no fails yet: order 0 with 0 fails shows it,
  // while order 0 with 1 fail, or order 3 with 0 fails, starts playing at once.
  if (_prop->FailCount() > 0 || _prop->StageOrder().OrderId != 0) {
    _prop->SetPlaying();
  } else if (UI) {
    engine::Ref<InGameSceneVM> self = this;
    UI->ShowTutorial([self] {
      if (self && self->_prop) self->_prop->SetPlaying();
    });
  }
}

void InGameSceneVM::Bind() {
  engine::GameObject* self = &Owner();
  PlayerModel& player = *_prop->Player();
  player.IsFinish()
      .Where([](bool finished) { return finished; })
      .Subscribe([this] { _prop->SetState(_prop->Player()->Score().Value()); })
      .AddTo(self);
  player.Score()
      .AsObservable()
      .Subscribe([this](float score) {
        if (UI) UI->UpdateScore(Truncated(score));
      })
      .AddTo(self);
  _prop->State()
      .AsObservable()
      .Subscribe([this](InGameState state) { OnState(state); })
      .AddTo(self);
  player.IsCountDown()
      .AsObservable()
      .Subscribe([this](bool countDown) { _prop->Camera()->SetCountDown(countDown); })
      .AddTo(self);
  // In the shell's game scene the back keys belong to the shell's panels (the pause card).
  engine::Streams::EveryUpdate(self)
      .Where([this](engine::Unit) { return !shellFlow && engine::Input::GetKeyDown("Escape"); })
      .Subscribe([] { TransitionTo(ShellScenes::Home); })
      .AddTo(self);
  engine::Streams::EveryUpdate(self)
      .Where([this](engine::Unit) {
        return !shellFlow && AnyButtonDown({"joystick button 9", "joystick button 10"});
      })
      .Subscribe([] { TransitionTo(ShellScenes::Home); })
      .AddTo(self);
  // The state is tested when the timer fires, not when it is set up, so a run that ended or has
  // not started by then gets no hint.
  engine::Streams::Timer(RetryHintSeconds)
      .Where([this](engine::Unit) { return _prop->State().Value() == InGameState::Playing; })
      .Subscribe([this] {
        if (UI) UI->ShowRetryText(_prop->InputType());
      })
      .AddTo(self);
  // The goal ends the run as a clear; the template's own run then thanks the player with its
  // clear panel, the shell's game goes on to the win card.
  player.IsClear()
      .Where([](bool clear) { return clear; })
      .Subscribe([this] {
        // ReachGoal runs the State subscribers before it returns, so for a run that was still open
        // the result panel has been asked for before the clear panel opens.
        _prop->ReachGoal(_prop->Player()->Score().Value());
        if (!shellFlow && !_showMe && UI && UI->_clearPanel) UI->_clearPanel->Show();
      })
      .AddTo(self);
}

void InGameSceneVM::OnState(InGameState state) {
  switch (state) {
    case InGameState::NotStarted:
      return;
    case InGameState::Playing:
      _prop->Player()->SetReady(true);
      engine::Log::Info("___IsPlaying ");
      // Undoes the switch-off in BuildStage, so the boss joins in only once play begins.
      if (engine::GameObject* boss = BossRoot()) boss->SetActive(true);
      if (_prop->StageOrder().OrderId <= LastTutorialHintOrder)
        engine::Streams::Timer(TutorialHintSeconds)
            .Subscribe([this] {
              if (UI) UI->ShowTutorialText();
            })
            .AddTo(&Owner());
      return;
    case InGameState::Clear:
      InGameSound::Play();
      [[fallthrough]];
    case InGameState::Fail:
      if (_showMe) return;  // the demonstration goes back to the lose card by itself
      // The verdict and the show-me offer are filled in before ShowResultPanel is called. On a
      // fail the model raises the fail count only after this handler returns, so code here still
      // reads the old count.
      if (UI && _player) UI->_runVerdict = _player->Verdict();
      if (state == InGameState::Fail) OfferShowMe();
      if (UI)
        UI->ShowResultPanel(_prop->Stage().ClearScore, Truncated(_prop->Player()->Score().Value()),
                            _prop->GetHighScore(), _prop->IsClear(),
                            _prop->Player()->IsCheckPose().Value(),
                            _prop->IsBossLoseBalance().Value(), _prop->InputType(),
                            _prop->StageOrder().OrderId, _prop->ReachedGoal());
      return;
  }
}

void InGameSceneVM::OnBossLoseBalance() {
  // A boss that falls after a clear does not take the clear away.
  if (_prop->State().Value() == InGameState::Clear) return;
  // The flag goes first because SetState reads it: with it set, even a stage with a clear score of
  // 0 ends in Fail. Player()->Finish() comes after, when the state is already final.
  _prop->SetBossLoseBalance(true);
  _prop->SetState(0);
  _prop->Player()->Finish();
  _prop->Camera()->SetCountDown(true);
  InGameSound::Play();
}

void InGameSceneVM::OnUpdate() {
  // There is no model when OnWake found no stage record, and updates may still come until the
  // scene changes.
  if (!_prop) return;
  const bool retry =
      engine::Input::GetKeyDown("R") || engine::Input::GetButtonDown("joystick button 18");
  if (retry && !_showMe) Retry();
  const bool pointer = engine::Input::GetPointerDown(0) ||
                       (engine::Input::TouchCount() > 0 &&
                        engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
  if (pointer || engine::Input::GetKeyDown("Space") || engine::Input::GetKeyDown("Return"))
    _prop->SetInputType(::InputType::Keyboard);
  // Tested after the keyboard and pointer, so a pad press in the same frame wins.
  if (AnyButtonDown(
          {"joystick button 16", "joystick button 17", "joystick button 18", "joystick button 19"}))
    _prop->SetInputType(::InputType::GamePad);
}

void InGameSceneVM::Retry() {
  // Only a run that is on and not paused is retried: a card or a dialog over the stage (a
  // held game time) and a finished run keep their own buttons.
  const InGameState state = _prop->State().Value();
  if (!GameTimeScale::Running() ||
      (state != InGameState::NotStarted && state != InGameState::Playing))
    return;
  // The shell's game starts a stage only through the energy rule: one brawn, the loading scene.
  if (shellFlow) {
    // The fail is counted only if the reload was granted; a refused retry leaves the run and the
    // counter alone.
    if (StageFlow::SpendAndReload()) _prop->SetFailCount(_prop->FailCount() + 1);
    return;
  }
  // Giving up a run counts as a fail. It is written before the reload because the next run's Init
  // reads it: a retry on order 0 with 0 fails stores 1, and the tutorial is skipped.
  _prop->SetFailCount(_prop->FailCount() + 1);
  // The shell's cards live on the persistent canvas: the last run's result must not cover the
  // next one.
  UIManager& panels = UIManager::Instance();
  panels.HidePanel<WinPanel>();
  panels.HidePanel<LostPanel>();
  ReloadActiveScene();
}

void InGameSceneVM::ApplySky() {
  // A night stage takes the sky material when it loads. If it is missing, control falls through to
  // SetSkyLook below, which is why that call still chooses between Night and Day.
  if (_prop->Stage().SkyBoxType == Shared::Database::Game::SkyBoxType::Night) {
    if (auto sky = engine::ResourceStore::Default().Load<engine::SkyMaterial>(NightSkyPath)) {
      sky->Apply();
      return;
    }
    engine::Log::Warning(std::string(NightSkyPath) + " is missing; the built-in night sky shows");
  }
  // A day stage after a night one gets the day back: the sky holds across scene loads.
  if (!engine::Runtime::Exists()) return;
  if (auto* render = engine::Runtime::Get().GetSystem<engine::RenderSystem>())
    render->SetSkyLook(_prop->Stage().SkyBoxType == Shared::Database::Game::SkyBoxType::Night
                           ? engine::SkyLook::Night
                           : engine::SkyLook::Day);
}

bool InGameSceneVM::BuildStage() {
  ApplySky();
  const StageNormalDTO& stage = _prop->Stage();
  engine::Log::Info("_prop.Stage.StageName: " + stage.StageName);
  engine::ResourceStore& store = engine::ResourceStore::Default();
  // On failure this has already called LeaveBrokenStage with the reason, so callers only return
  // false. The reason separates a prefab that loaded but gave no object from a path that gave no
  // prefab, with the store's explanation added when it has one.
  auto instantiate = [&store, this](const std::string& path) -> engine::GameObject* {
    auto prefab = store.Load<engine::Prefab>(path);
    engine::GameObject* built = prefab ? prefab->Instantiate() : nullptr;
    if (!built) {
      const std::string why = prefab ? "" : store.WhyNoFile(path);
      LeaveBrokenStage(path + (prefab        ? " could not be built"
                               : why.empty() ? " is not a stage asset"
                                             : " is not a stage asset: " + why));
    }
    return built;
  };
  // Stored in the member at once, so that LeaveBrokenStage can destroy the stage if the background
  // or the character then fails.
  _stage = instantiate(StageFolder + stage.StageName);
  if (!_stage) return false;
  _background = instantiate(BackgroundFolder + stage.BgName);
  if (!_background) return false;
  _player = _stage->GetComponentInChildren<PlayerViewModel>();
  if (!_player) {
    LeaveBrokenStage(StageFolder + stage.StageName + " has no character under \"Player\"");
    return false;
  }
  _player->Init(_prop->Player());
  _boss = _stage->GetComponentInChildren<BossPuppet>();
  if (_boss) {
    // Tied to the owner's lifetime because the handler captures this.
    _boss->OnLoseBalance().Subscribe([this] { OnBossLoseBalance(); }).AddTo(&Owner());
    if (engine::GameObject* boss = BossRoot()) boss->SetActive(false);
  }
  _camera = _stage->GetComponentInChildren<CameraVM>();
  // Unlike the character, a missing camera switch does not stop the run; OnWake skips its Init.
  if (!_camera)
    engine::Log::Warning(StageFolder + stage.StageName +
                         " has no camera switch; the run keeps the scene's camera");
  _stageBuilt = true;
  return true;
}

engine::GameObject* InGameSceneVM::BossRoot() const {
  if (!_boss) return nullptr;
  // Handing over the stage's transform keeps Root below the stage. Otherwise a puppet placed high
  // in the hierarchy could yield the stage itself, and hiding the boss would hide the character
  // too.
  return &_boss->Root(_stage ? &_stage->GetTransform() : nullptr);
}

// Can be called at any point of the setup: before Init nothing is built and both references are
// empty, later whatever exists is destroyed instead of being left to run behind the fade.
void InGameSceneVM::LeaveBrokenStage(const std::string& why) {
  engine::Log::Warning("stage not played: " + why + "; back to " + leaveOnBrokenStage);
  if (_stage) engine::GameObject::Destroy(_stage.Get());
  if (_background) engine::GameObject::Destroy(_background.Get());
  _stageBuilt = false;
  TransitionTo(leaveOnBrokenStage);
}
