// Runs a player keeps and watches again, played headless as the game plays them: a recorded
// run replays to the same end bit for bit; the ghost of the best run shows its recorded pose
// at every frame and never changes the player's run; a damaged best run is moved aside; "show
// me" on the lose card plays a clearing run and comes back to the card, spending and counting
// nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "app/ReplayFile.h"
#include "app/StageTrial.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "foundation/GhostSetting.h"
#include "ingame/InGameSceneVM.h"
#include "ingame/RunGhost.h"
#include "ingame/RunPacing.h"
#include "ingame/RunRecorder.h"
#include "ingame/ShowMePlayer.h"
#include "ingame/ShowMeSearch.h"
#include "ingame/TimingPrompt.h"
#include "persistence/BestRunStore.h"
#include "persistence/PlatformDataPathProvider.h"
#include "player/PlayerViewModel.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/panels/LostPanel.h"
#include "shell/scenes/ShellScenes.h"

namespace {

namespace fs = std::filesystem;

std::string Committed(const std::string& stage) {
  std::ifstream in(fs::path(QUORBELIN_REPLAYS_DIR) / (stage + ".txt"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A hop that lands nowhere near the clear score.
constexpr const char* FailingHop = "0.5 press\n0.6 release\n";

// The world poses of the character's bodies, flattened as a pose track keeps them.
std::vector<float> BodyPoses() {
  std::vector<float> out;
  const auto* player = engine::GameObject::FindComponent<PlayerViewModel>();
  if (!player) return out;
  for (const engine::Transform* t : RunRecorder::Bodies(*player)) {
    const engine::Vec3 p = t->Position();
    const engine::Quat q = t->Rotation();
    out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return out;
}

// The pose the ghost shows: the recorded floats of its step, and its parts' placements.
std::vector<float> GhostPoses(const RunGhost& ghost) {
  const PoseTrack& track = ghost.Track();
  const float* first = track.At(ghost.ShownStep(), 0);
  return {first, first + track.bodies * PoseTrack::FloatsPerBody};
}

float GhostPlacementError(const RunGhost& ghost) {
  const std::vector<float> shown = GhostPoses(ghost);
  float worst = 0;
  for (int i = 0; i < ghost.Parts(); ++i) {
    const engine::Vec3 p = ghost.Part(i)->Position();
    const engine::Quat q = ghost.Part(i)->Rotation();
    const float placed[] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
    for (int k = 0; k < PoseTrack::FloatsPerBody; ++k)
      worst = std::max(worst, std::abs(placed[k] - shown[i * PoseTrack::FloatsPerBody + k]));
  }
  return worst;
}

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    static std::atomic<int> counter{0};
    root = fs::temp_directory_path() /
           ("quorbelin-replay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
  }
  void TearDown() override {
    engine::Log::SetConsoleEnabled(true);
    fs::remove_all(root);
  }

  StageTrialSettings On(const std::string& stage, const std::string& data) {
    StageTrialSettings settings;
    settings.stageOrder = FirstStageOrderOf(stage);
    settings.dataDirectory = (root / data).string();
    return settings;
  }
  // What a demonstration must leave as it was: energy, the stage's counters and best score.
  struct Counts {
    int energy = -1, failCount = -1, successCount = -1, highScore = -1;
  };
  static Counts CountsOf(const RunReport& now) {
    return {BrawnManager::Instance().Brawns(), now.run.failCount, now.run.successCount,
            now.run.highScore};
  }
  // Reads the counts `data` holds for `stage` (one frame of a fresh game) and checks them.
  void ExpectCounts(const std::string& stage, const std::string& data, const Counts& expected) {
    StageTrialSettings look = On(stage, data);
    look.maxSeconds = 1.0 / 60;
    const RunReport after = RunStageScript("", "nothing", look);
    EXPECT_EQ(after.run.failCount, expected.failCount);
    EXPECT_EQ(after.run.successCount, expected.successCount);
    EXPECT_EQ(after.run.highScore, expected.highScore);
    engine::DataDirectory::Set(root / data);
    EXPECT_EQ(BrawnManager::Instance().Brawns(), expected.energy);
    engine::Preferences::Close();
    engine::DataDirectory::Set({});
  }
  fs::path BestRuns(const std::string& data) {
    return root / data / SimpleFileSystem::PlatformDataPathProvider::RootFolderName /
           SimpleFileSystem::PlatformDataPathProvider::SharedFolderName / BestRunStore::FolderName;
  }
  // Clears `stage` with its committed replay in `data`, answering the poses of every frame.
  std::vector<std::vector<float>> ClearWithTheCommittedReplay(const std::string& stage,
                                                              const std::string& data) {
    std::vector<std::vector<float>> poses;
    StageTrialSettings settings = On(stage, data);
    settings.onFrame = [&](uint64_t) { poses.push_back(BodyPoses()); };
    const RunReport report = RunStageScript(Committed(stage), stage, settings);
    EXPECT_TRUE(StageRunCleared(report)) << stage;
    return poses;
  }

  fs::path root;
};

// On a stage without props that move and on one whose cars come from the random source.
TEST_F(ReplayTest, ARecordedRunReplaysToTheSameScoreAndFinalPoseBitForBit) {
  for (const std::string stage : {"FirstHop", "Crosswalk"}) {
    SCOPED_TRACE(stage);
    std::vector<float> firstPose, againPose;
    StageTrialSettings settings = On(stage, stage);
    settings.onFrame = [&](uint64_t) { firstPose = BodyPoses(); };
    const RunReport first = RunStageScript(Committed(stage), stage, settings);
    ASSERT_TRUE(StageRunCleared(first));
    std::string error;
    const std::optional<RunReplay> replay = RunReplay::Parse(RunRecorder::LastRun(), stage, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->stage, stage);
    EXPECT_EQ(replay->result, "Clear");
    EXPECT_EQ(replay->score, static_cast<int>(first.score));
    // The desktop's save key writes the same replay into the data directory.
    engine::DataDirectory::Set(root / stage);
    const std::string saved = RunRecorder::SaveLastRun();
    engine::DataDirectory::Set({});
    EXPECT_EQ(fs::path(saved).parent_path(), root / stage / RunRecorder::ReplayFolder);
    std::string readError;
    const std::optional<RunReplay> file = RunReplay::Read(saved, readError);
    ASSERT_TRUE(file) << readError;
    EXPECT_EQ(file->Text(), replay->Text());

    RunPacing::nextSeed = replay->seed;
    settings = On(stage, stage + "-again");
    settings.onFrame = [&](uint64_t) { againPose = BodyPoses(); };
    const RunReport again = RunStageScript(replay->Script(), stage, settings);
    EXPECT_EQ(again.ToJson(), first.ToJson());
    EXPECT_EQ(againPose, firstPose);
    ASSERT_FALSE(firstPose.empty());
  }
}

// A run played later in a session (after a hop cut short by a retry: the random source and the
// clock elsewhere than at a fresh start) replays in a fresh game to the same end.
TEST_F(ReplayTest, ARunRecordedAfterARetryReplaysFreshToTheSameEnd) {
  const std::string stage = "Crosswalk";
  // R while the hop is still on: a finished run is not retried.
  std::string script = std::string(FailingHop) + "1.0 key-down R\n1.05 key-up R\n";
  engine::ScriptedInput committed;
  std::string error;
  ASSERT_TRUE(committed.LoadText(Committed(stage), stage, error)) << error;
  for (const engine::ScriptedInput::Timed& t : committed.Events())
    script += std::to_string(t.time + 8.6) +  // after the loading screen
              (t.event.kind == engine::InputEvent::Kind::KeyDown ? " press\n" : " release\n");
  int scenes = 0;
  uint64_t lastSceneObject = 0;
  std::vector<float> endPose;
  RunReport end;
  StageTrialSettings settings = On(stage, "session");
  settings.toTheLimit = true;
  settings.maxSeconds = 34;
  settings.onFrame = [&](uint64_t frame) {
    const auto* run = engine::GameObject::FindComponent<InGameSceneVM>();
    if (run && run->Owner().Id() != lastSceneObject) {
      lastSceneObject = run->Owner().Id();
      ++scenes;
    }
    const RunReport now = RunReport::Capture(frame);
    // The retry in the shell's stage spends a brawn: the session has one.
    if (frame == 1) BrawnManager::Instance().SetBrawns(1);
    if (scenes == 2 && endPose.empty() && StageRunEnded(now)) {
      endPose = BodyPoses();
      end = now;
    }
  };
  RunStageScript(script, "session", settings);
  ASSERT_EQ(scenes, 2) << "the retry built the stage again";
  ASSERT_FALSE(endPose.empty()) << "the second run ended";
  const std::optional<RunReplay> replay = RunReplay::Parse(RunRecorder::LastRun(), stage, error);
  ASSERT_TRUE(replay) << error;

  std::vector<float> freshPose;
  RunPacing::nextSeed = replay->seed;
  settings = On(stage, "fresh");
  settings.onFrame = [&](uint64_t) { freshPose = BodyPoses(); };
  const RunReport fresh = RunStageScript(replay->Script(), stage, settings);
  EXPECT_EQ(fresh.score, end.score);
  EXPECT_EQ(fresh.run.state, end.run.state);
  EXPECT_EQ(freshPose, endPose);
}

TEST_F(ReplayTest, TheGhostShowsTheBestRunsPoseOfEveryFrameAndChangesNothingOfThePlayersRun) {
  const std::vector<std::vector<float>> best = ClearWithTheCommittedReplay("FirstHop", "best");
  ASSERT_TRUE(BestRunStore(BestRuns("best").string()).Load("FirstHop"));
  fs::copy(root / "best", root / "switched-off", fs::copy_options::recursive);
  engine::DataDirectory::Set(root / "switched-off");
  GhostSetting::SetEnabled(false);
  engine::Preferences::Close();
  engine::DataDirectory::Set({});
  fs::copy(root / "best", root / "no-best-run", fs::copy_options::recursive);
  fs::remove_all(BestRuns("no-best-run"));

  // The same failing hop with the ghost and without it.
  size_t compared = 0;
  bool ghostSeen = false;
  std::vector<float> withPose, withoutPose;
  StageTrialSettings settings = On("FirstHop", "best");
  settings.onFrame = [&](uint64_t frame) {
    withPose = BodyPoses();
    const RunGhost* ghost = engine::GameObject::FindComponent<RunGhost>();
    if (!ghost) return;
    ghostSeen = true;
    // From the first frame that steps the stage until the recording ends with the run (the
    // ghost then keeps its last pose).
    if (frame >= 2 && frame - 1 < best.size() && ghost->ShownStep() + 1 < ghost->Track().Steps()) {
      EXPECT_EQ(GhostPoses(*ghost), best[frame - 1]) << "frame " << frame;
      EXPECT_LT(GhostPlacementError(*ghost), 1e-5f) << "frame " << frame;
      ++compared;
    }
  };
  const RunReport with = RunStageScript(FailingHop, "hop", settings);
  EXPECT_TRUE(ghostSeen);
  EXPECT_GE(compared, 150u);

  // Switched off, the ghost shows nothing (G would bring it back); without a best run there is
  // none. Either way the run is the same to the bit.
  for (const char* data : {"switched-off", "no-best-run"}) {
    SCOPED_TRACE(data);
    settings = On("FirstHop", data);
    settings.onFrame = [&](uint64_t) {
      withoutPose = BodyPoses();
      const RunGhost* ghost = engine::GameObject::FindComponent<RunGhost>();
      for (int i = 0; ghost && i < ghost->Parts(); ++i)
        EXPECT_FALSE(ghost->Part(i)->Owner().ActiveInHierarchy()) << "the switch is off";
    };
    const RunReport without = RunStageScript(FailingHop, "hop", settings);
    EXPECT_EQ(with.ToJson(), without.ToJson());
    EXPECT_EQ(withPose, withoutPose);
  }
}

TEST_F(ReplayTest, ADamagedBestRunIsMovedAsideAndTheStagePlaysWithoutAGhost) {
  ClearWithTheCommittedReplay("FirstHop", "damaged");
  const fs::path file = BestRuns("damaged") / "FirstHop.run";
  fs::resize_file(file, fs::file_size(file) / 2);
  bool ghostSeen = false;
  StageTrialSettings settings = On("FirstHop", "damaged");
  settings.onFrame = [&](uint64_t) {
    ghostSeen |= engine::GameObject::FindComponent<RunGhost>() != nullptr;
  };
  const RunReport report = RunStageScript(FailingHop, "hop", settings);
  EXPECT_TRUE(StageRunEnded(report));
  EXPECT_FALSE(ghostSeen);
  EXPECT_FALSE(fs::exists(file));
  size_t aside = 0;
  for (const auto& entry : fs::directory_iterator(BestRuns("damaged")))
    aside += entry.path().filename().string().starts_with("FirstHop.run.corrupt-");
  EXPECT_EQ(aside, 1u);
}

// After a failed run the lose card's "show me" plays a clearing run (the committed replay on
// a fresh save, the stored best once there is one), marks its presses and releases, and
// comes back to the card; energy, score and counters stay as the failed run left them.
TEST_F(ReplayTest, ShowMeOnTheLoseCardPlaysAClearingRunAndComesBackWithoutSpendingEnergy) {
  ClearWithTheCommittedReplay("SofaFlip", "with-best");
  for (const auto& [data, source] : {std::pair{"fresh", "replay"}, {"with-best", "best"}}) {
    SCOPED_TRACE(data);
    struct Seen {
      Counts counts;
      bool asked = false, demoCleared = false, flashed = false, backOnTheCard = false;
      bool prompted = false, marksOverPanels = false;
      size_t ticks = 0, events = 0, fed = 0;
    } seen;
    StageTrialSettings settings = On("SofaFlip", data);
    settings.toTheLimit = true;
    settings.maxSeconds = 20;
    settings.onFrame = [&](uint64_t frame) {
      auto* lost = dynamic_cast<LostPanel*>(UIManager::Instance().Find(LostPanel::PanelName));
      const RunReport now = RunReport::Capture(frame);
      if (!seen.asked && lost && lost->HasStarted()) {
        seen.asked = true;
        seen.counts = CountsOf(now);
        ASSERT_TRUE(lost->showMeBtn && lost->showMeBtn->Owner().ActiveInHierarchy());
        lost->showMeBtn->Click();
        return;
      }
      if (const ShowMePlayer* demo = engine::GameObject::FindComponent<ShowMePlayer>()) {
        seen.demoCleared |= now.run.state == InGameState::Clear;
        // The marks alone teach the demonstration, under any card opened over it.
        const auto* prompt = engine::GameObject::FindComponent<TimingPrompt>();
        seen.prompted |= prompt && prompt->Shown() != TimingCue::None;
        const engine::Canvas* marks = demo->Strip()->Owner().GetComponentInParent<engine::Canvas>();
        const engine::Canvas* panels =
            lost ? lost->Owner().GetComponentInParent<engine::Canvas>() : nullptr;
        seen.marksOverPanels |= marks && panels && marks->sortOrder >= panels->sortOrder;
        seen.flashed |= demo->FlashText() == "Press";
        seen.fed = demo->Fed();
        seen.ticks = demo->Strip()->OwnerTransform().ChildCount() - 1;  // and the cursor
        seen.backOnTheCard |= demo->Returned() && lost && lost->HasStarted() &&
                              lost->showMeBtn->Owner().ActiveSelf();  // and offers it again
      }
    };
    RunStageScript(FailingHop, "hop", settings);
    ASSERT_TRUE(seen.asked) << "the failed run showed the lose card";
    const std::optional<ShowMeRun> shown = [&] {
      engine::DataDirectory::Set(root / data);
      std::optional<ShowMeRun> run = ShowMe::Find("SofaFlip");
      engine::DataDirectory::Set({});
      return run;
    }();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->source, source);
    EXPECT_TRUE(seen.demoCleared);
    EXPECT_TRUE(seen.flashed);
    EXPECT_EQ(seen.fed, shown->events.size());
    EXPECT_EQ(seen.ticks, shown->events.size());
    EXPECT_TRUE(seen.backOnTheCard);
    EXPECT_FALSE(seen.prompted) << "a timing prompt spoke over the demonstration";
    EXPECT_FALSE(seen.marksOverPanels) << "the marks draw over the shell's cards";
    ExpectCounts("SofaFlip", data, seen.counts);
  }
}

// A stage played as a window plays it (real time) on a scripted clock of a slow and uneven
// machine: frames of 7 to 52 ms.
struct UnevenRun {
  PoseTrack poses;  // every physics step of the run, as its recorder kept them
  RunReport end;
  int steps = 0;       // the app's steps (one picture each)
  double seconds = 0;  // on the clock
  int64_t frames = 0;
};
UnevenRun PlayOnUnevenFrames(AppOptions options) {
  options.headless = true;
  const double intervals[] = {0.030, 0.007, 0.052, 0.016, 0.041, 0.011};
  UnevenRun run;
  size_t reads = 0;
  {
    GameApp app(options);
    app.SetClock([&] { return run.seconds += intervals[reads++ % std::size(intervals)]; });
    EXPECT_EQ(app.Start(), 0);
    while (app.Step() && run.steps < 3000) {
      ++run.steps;
      const auto* recorder = engine::GameObject::FindComponent<RunRecorder>();
      run.end = RunReport::Capture(static_cast<uint64_t>(app.Frames()));
      run.frames = app.Frames();
      if (recorder && StageRunEnded(run.end)) {
        run.poses = recorder->Poses();
        break;
      }
    }
    app.Finish();
  }
  engine::Preferences::Close();
  engine::DataDirectory::Set({});
  return run;
}

// Such a run keeps to real time, not slow motion, and the run it records replays at the
// fixed frame time to the same end and the same pose at every physics step; the replay file
// played on the uneven clock again plays the same run.
TEST_F(ReplayTest, ARunPlayedOnUnevenFramesKeepsToRealTimeAndReplaysAtTheFixedFrameTime) {
  const std::string stage = "Crosswalk";
  AppOptions options;
  options.scene = ShellScenes::Game;
  options.stageOrder = FirstStageOrderOf(stage);
  options.inputFile = (fs::path(QUORBELIN_REPLAYS_DIR) / (stage + ".txt")).string();
  options.dataDir = (root / "uneven").string();
  const UnevenRun played = PlayOnUnevenFrames(options);
  ASSERT_TRUE(StageRunEnded(played.end));
  ASSERT_GT(played.poses.Steps(), 100u);
  // The game's time kept to the clock's: every second on it played 60 frames, a slow step
  // making up with more frames.
  EXPECT_NEAR(static_cast<double>(played.frames), played.seconds * 60, 3);
  EXPECT_LT(played.steps, played.frames * 0.7);
  std::string error;
  const std::optional<RunReplay> replay = RunReplay::Parse(RunRecorder::LastRun(), stage, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->score, static_cast<int>(played.end.score));

  PoseTrack fixedPoses;
  RunPacing::nextSeed = replay->seed;
  StageTrialSettings settings = On(stage, "fixed");
  settings.onFrame = [&](uint64_t) {
    if (const auto* recorder = engine::GameObject::FindComponent<RunRecorder>())
      fixedPoses = recorder->Poses();
  };
  const RunReport fixed = RunStageScript(replay->Script(), stage, settings);
  EXPECT_EQ(fixed.score, played.end.score);
  EXPECT_EQ(fixed.run.state, played.end.run.state);
  EXPECT_EQ(fixedPoses.Steps(), played.poses.Steps());
  EXPECT_TRUE(fixedPoses.values == played.poses.values) << "the pose of every physics step";

  const fs::path file = root / "uneven.txt";
  std::ofstream(file) << replay->Text();
  AppOptions again;
  again.replayFile = file.string();
  again.dataDir = (root / "again").string();
  const UnevenRun replayed = PlayOnUnevenFrames(again);
  EXPECT_EQ(replayed.end.score, played.end.score);
  EXPECT_TRUE(replayed.poses.values == played.poses.values) << "--replay on uneven frames";
}

// The bot's answer is outside input: anything but one JSON object that found a run of this
// stage with presses in a script that reads is refused with a reason.
TEST(ShowMeSearchAnswer, OnlyAFoundRunOfTheStageWithPressesIsTaken) {
  const std::string good =
      R"({"found":true,"stage":"FirstHop","input":"0.5 press\n0.9 release\n"})";
  std::string error;
  const std::optional<ShowMeRun> run = ShowMeSearch::ParseAnswer(good, "FirstHop", error);
  ASSERT_TRUE(run) << error;
  EXPECT_EQ(run->source, "bot");
  ASSERT_EQ(run->events.size(), 2u);
  EXPECT_TRUE(run->events[0].press);
  EXPECT_DOUBLE_EQ(run->events[1].seconds, 0.9);
  const std::pair<const char*, std::string> refused[] = {
      {"empty", ""},
      {"not JSON", "found a run"},
      {"cut off", good.substr(0, good.size() / 2)},
      {"not an object", "[true]"},
      {"nothing found", R"({"found":false,"stage":"FirstHop","input":"0.5 press\n"})"},
      {"found not a flag", R"({"found":"yes","stage":"FirstHop","input":"0.5 press\n"})"},
      {"another stage", R"({"found":true,"stage":"SofaFlip","input":"0.5 press\n"})"},
      {"no stage", R"({"found":true,"input":"0.5 press\n"})"},
      {"no input", R"({"found":true,"stage":"FirstHop"})"},
      {"input not text", R"({"found":true,"stage":"FirstHop","input":7})"},
      {"times out of order",
       R"({"found":true,"stage":"FirstHop","input":"0.9 press\n0.5 release\n"})"},
      {"a time not finite", R"({"found":true,"stage":"FirstHop","input":"nan press\n"})"},
      {"no press", R"({"found":true,"stage":"FirstHop","input":"0.5 key-down R\n"})"},
      {"two answers", good + good},
      {"nested deep", std::string(ShowMeSearch::MaxAnswerBytes / 2, '[') +
                          std::string(ShowMeSearch::MaxAnswerBytes / 2, ']')},
      {"a NUL inside", std::string(good).insert(5, 1, '\0')},
  };
  for (const auto& [what, text] : refused) {
    SCOPED_TRACE(what);
    error.clear();
    EXPECT_FALSE(ShowMeSearch::ParseAnswer(text, "FirstHop", error));
    EXPECT_FALSE(error.empty());
  }
}

// A stage with no run to show: the committed replays hidden, a fresh save, the game's own
// program for the bot. Restores the shipped settings afterwards.
class ShowMeSearchTest : public ReplayTest {
 protected:
  void SetUp() override {
    ReplayTest::SetUp();
    ShowMe::replayFolder = "NoReplays";
    ShowMeSearch::program = QUORBELIN_GAME;
  }
  void TearDown() override {
    ShowMe::replayFolder = "Replay";
    ShowMeSearch::program.clear();
    ShowMeSearch::timeLimitSeconds = 30;
    ShowMeSearch::trials = 0;
    ReplayTest::TearDown();
  }
  static LostPanel* Card() {
    auto* lost = dynamic_cast<LostPanel*>(UIManager::Instance().Find(LostPanel::PanelName));
    return lost && lost->HasStarted() ? lost : nullptr;
  }
  static std::string Caption(const LostPanel& card) {
    return card.showMeBtn->Owner().GetComponentInChildren<engine::UiLabel>()->Text();
  }
  static bool Gone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }
};

// "Show me" asks the stage bot: the card says it is looking while the game goes on, then the
// bot's clearing run plays and the card comes back; energy, score and counters stay as the
// failed run left them, and the card offers the run found at once from then on.
TEST_F(ShowMeSearchTest, ShowMeWithoutARunToShowPlaysTheBotsClearingRun) {
  const std::string stage = "SofaFlip";
  struct Seen {
    Counts counts;
    bool asked = false, demoCleared = false, backOnTheCard = false;
    int framesLooking = 0;
    std::string note;
    size_t fed = 0;
  } seen;
  // A slow machine (a sanitizer build) may take long to search: fewer tries (the first ten
  // clear this stage) and a higher limit.
  ShowMeSearch::trials = 10;
  ShowMeSearch::timeLimitSeconds = 150;
  StageTrialSettings settings = On(stage, "no-replay");
  settings.toTheLimit = true;
  settings.maxSeconds = 80;
  settings.onFrame = [&](uint64_t frame) {
    LostPanel* card = Card();
    const RunReport now = RunReport::Capture(frame);
    if (!seen.asked && card) {
      seen.asked = true;
      seen.counts = CountsOf(now);
      ASSERT_TRUE(card->showMeBtn && card->showMeBtn->Owner().ActiveInHierarchy());
      card->showMeBtn->Click();
      return;
    }
    const auto* search = engine::GameObject::FindComponent<ShowMeSearch>();
    if (card && search && search->GetState() == ShowMeSearch::State::Looking) {
      ++seen.framesLooking;
      seen.note = Caption(*card);
      EXPECT_FALSE(card->showMeBtn->interactable);
      // The frames go on meanwhile; a little real time each lets the search finish (up to
      // the limit: 80 s of frames of 40 ms).
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    if (const ShowMePlayer* demo = engine::GameObject::FindComponent<ShowMePlayer>()) {
      seen.demoCleared |= now.run.state == InGameState::Clear;
      seen.fed = demo->Fed();
      seen.backOnTheCard |= demo->Returned() && card && card->showMeBtn->interactable &&
                            card->showMeBtn->Owner().ActiveSelf() && Caption(*card) == "Show me";
    }
  };
  RunStageScript(FailingHop, "hop", settings);
  ASSERT_TRUE(seen.asked) << "the failed run showed the lose card";
  EXPECT_GE(seen.framesLooking, 2) << "the game went on while the bot looked";
  EXPECT_EQ(seen.note, "Finding a run...");
  const std::optional<ShowMeRun> found = ShowMe::Find(stage);
  ASSERT_TRUE(found) << "the run found is kept for the session";
  EXPECT_EQ(found->source, "bot");
  EXPECT_TRUE(seen.demoCleared) << "the bot's run clears when the game plays it";
  EXPECT_EQ(seen.fed, found->events.size());
  EXPECT_TRUE(seen.backOnTheCard);
  ExpectCounts(stage, "no-replay", seen.counts);
}

// A search that runs out of time, a bot that fails, one that cannot start, and the card left
// while the bot looks: nothing is played, the search's process is stopped and gone, the card
// says why in a few words and its home button still takes the player home.
TEST_F(ShowMeSearchTest, ATimeOutAFailureOrLeavingTheCardPlaysNothingAndLeavesTheCardUsable) {
  struct Case {
    const char* what;
    std::string program;
    double limit;
    bool leave;  // home while the bot looks
    const char* note;
  };
  const Case cases[] = {
      {"out of time", QUORBELIN_GAME, 0.3, false, "Not found in time"},
      {"the bot fails", "/bin/false", 30, false, "No run found"},
      {"no such program", "/nonexistent/quorbelin", 30, false, "No run found"},
      {"the card left", QUORBELIN_GAME, 30, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowMeSearch::program = c.program;
    ShowMeSearch::timeLimitSeconds = c.limit;
    bool asked = false, homeClicked = false, demo = false, reachedHome = false;
    pid_t pid = 0;
    std::string note;
    StageTrialSettings settings = On("FirstHop", c.what);
    settings.toTheLimit = true;
    settings.maxSeconds = 40;
    settings.onFrame = [&](uint64_t) {
      demo |= engine::GameObject::FindComponent<ShowMePlayer>() != nullptr;
      LostPanel* card = Card();
      const auto* search = engine::GameObject::FindComponent<ShowMeSearch>();
      if (homeClicked) {
        reachedHome |= !search && !engine::GameObject::FindComponent<InGameSceneVM>();
        return;
      }
      if (!card) return;
      if (!asked) {
        asked = true;
        card->showMeBtn->Click();
        return;
      }
      if (search && search->ProcessId() > 0) pid = search->ProcessId();
      const bool looking = search && search->GetState() == ShowMeSearch::State::Looking;
      if (looking && !c.leave) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if ((looking && c.leave && pid > 0) || (!looking && !homeClicked)) {
        note = Caption(*card);
        EXPECT_EQ(card->showMeBtn->interactable, false);
        EXPECT_TRUE(card->homeBtn->IsInteractable()) << "the card stays usable";
        card->homeBtn->Click();
        homeClicked = true;
      }
    };
    RunStageScript(FailingHop, "hop", settings);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(homeClicked);
    if (c.note) {
      EXPECT_EQ(note, c.note);
    }
    EXPECT_FALSE(demo) << "nothing was played";
    EXPECT_TRUE(reachedHome) << "home took the player home";
    if (c.program == QUORBELIN_GAME) {
      EXPECT_GT(pid, 0);
      EXPECT_TRUE(Gone(pid)) << "the bot's process was stopped and reaped";
    }
    EXPECT_FALSE(ShowMe::Find("FirstHop")) << "nothing was found to keep";
  }
}

}  // namespace
